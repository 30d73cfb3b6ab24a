#pragma once
// Helpers of the launcher's window tests: a program folder of the test's own, recorded
// messages, stand-in program files and the copies of real programs the tests start.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/process.h"

namespace launcher::checks {

namespace fs = std::filesystem;

// Each test starts from a clean slate with an empty program folder and records the message
// boxes.
class LauncherTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override;
  fs::path folder() const { return folder_.path(); }
  std::vector<QString> messages;

 private:
  plat::testkit::TempFolder folder_;
};

// A program file that appends its working folder and its name to "ran.txt" there and ends.
void writeRecordingProgram(const fs::path& file);
// The lines of "ran.txt" in `folder` once `count` of them are there (after at most a few
// seconds; fewer when they never come).
std::vector<std::string> waitForRuns(const fs::path& folder, size_t count);

// Polls `done` for up to `milliseconds`, processing events; true when it became true.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000);

// A copy of a built program placed in a test's folder (so that its own folder is that
// folder). Every process running it is killed when the copy goes, also when a check fails.
class ProgramCopy {
 public:
  ProgramCopy(const fs::path& builtProgram, const fs::path& destination);
  ~ProgramCopy();
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;
  // The process ids running the copy.
  std::vector<int> running() const;

 private:
  fs::path file_;
};

// Gives started programs a runtime folder of their own (their single-instance locks live
// there) for the life of the object.
class PrivateRuntimeFolder {
 public:
  explicit PrivateRuntimeFolder(const fs::path& folder);
  ~PrivateRuntimeFolder();

 private:
  std::string old_;
  bool hadOld_ = false;
};

// A single-instance lock that cannot be made: the runtime folder given for it holds a file
// where the folder of the locks belongs.
class LockThatCannotBeMade {
 public:
  LockThatCannotBeMade(const fs::path& runtimeFolder, const std::string& name);
  const plat::ui::SingleInstanceLock& lock() const { return *lock_; }

 private:
  PrivateRuntimeFolder runtime_;
  std::unique_ptr<plat::ui::SingleInstanceLock> lock_;
};

}  // namespace launcher::checks
