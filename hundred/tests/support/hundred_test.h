#pragma once
// Helpers of the hundred-problem tests: a program folder of the test's own with a fixed clock
// and recorded messages, the recorder, a folder the code under test cannot write to, and
// fixtures.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"

namespace hundred::checks {

namespace fs = std::filesystem;

inline constexpr double kMmTolerance = 0.05;

class HundredTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override;
  fs::path folder() const { return folder_.path(); }
  fs::path sheetFile() const { return folder_.path() / "kwo.txt"; }
  // Every job of the process's printer goes into `recording`.
  void record();
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  std::vector<QString> messages;

 private:
  plat::testkit::TempFolder folder_;
};

// The bytes of a fixture in tests/data.
std::string fixture(const std::string& name);

// The file names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder);

// Runs `step` in a child process that may read `folder` but not write to it (as the user
// nobody when the tests run as root, else with the folder made read-only); returns its exit
// status (the step's result), or -1 when it did not end normally.
int runWithoutWriteAccess(const fs::path& folder, const std::function<int()>& step);

// Makes a FIFO at `path`.
void makeFifo(const fs::path& path);

// CR LF separated lines of a file's bytes; fails the test where a line end is another.
std::vector<std::string> crlfLines(const std::string& bytes);

}  // namespace hundred::checks
