/*
 * Supports the launcher window tests. The fixture points the platform's program folder at a fresh
 * temporary folder and sends message texts into `messages`, answering each with Ok. Recording
 * scripts and waitForRuns let tests see which programs started and in which folder. ProgramCopy
 * places a built program and kills every process running it on destruction. PrivateRuntimeFolder
 * swaps XDG_RUNTIME_DIR for its lifetime, and LockThatCannotBeMade uses one to make a lock fail.
 */
#include "launcher/tests/support/launcher_test.h"

#include <signal.h>
#include <unistd.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QThread>
#include <fstream>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/text/text_file.h"
#include "platform/ui/windows.h"

namespace launcher::checks {

void LauncherTest::SetUp() {
  plat::setProgramFolder(folder_.path());
  plat::ui::setMessageHook([this](const plat::ui::MessageRequest& r) {
    messages.push_back(r.text);
    return plat::ui::MessageAnswer::Ok;
  });
}

void writeRecordingProgram(const fs::path& file) {
  // The script appends "<working folder> <its own name>" to ran.txt in its working folder;
  // owner_all makes it executable.
  plat::testkit::writeBytes(file, "#!/bin/sh\necho \"$(pwd) $(basename \"$0\")\" >> ran.txt\n");
  fs::permissions(file, fs::perms::owner_all);
}

std::vector<std::string> waitForRuns(const fs::path& folder, size_t count) {
  std::vector<std::string> lines;
  waitUntil(
      [&] {
        // A missing or unreadable ran.txt counts as no lines yet.
        lines = plat::readCp932Lines(folder / "ran.txt").value_or(std::vector<std::string>{});
        return lines.size() >= count;
      },
      5000);
  // After enough lines appear, it waits 100 ms and rereads the file, so a surplus run makes the
  // returned list longer than expected.
  QThread::msleep(100);  // a late extra run would show now
  return plat::readCp932Lines(folder / "ran.txt").value_or(std::vector<std::string>{});
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
  // Polls every 20 ms and checks done once more after the time is up, so a condition met during
  // the last sleep still counts.
  for (int waited = 0; waited < milliseconds; waited += 20) {
    if (done()) return true;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return done();
}

ProgramCopy::ProgramCopy(const fs::path& builtProgram, const fs::path& destination) : file_(destination) {
  fs::create_directories(destination.parent_path());
  fs::copy_file(builtProgram, destination, fs::copy_options::overwrite_existing);
  fs::permissions(destination, fs::perms::owner_all);
}

std::vector<int> ProgramCopy::running() const {
  std::vector<int> pids;
  std::error_code ec;
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only entries with all-digit names under /proc are processes.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code linkError;
    // Entries whose exe link cannot be read, such as processes that have ended, are skipped.
    const fs::path exe = fs::read_symlink(it->path() / "exe", linkError);
    if (!linkError && exe == file_) pids.push_back(std::stoi(name));
  }
  return pids;
}

ProgramCopy::~ProgramCopy() {
  for (int pid : running()) ::kill(pid, SIGKILL);
  // Waits up to five seconds for the killed processes to disappear.
  waitUntil([this] { return running().empty(); }, 5000);
}

PrivateRuntimeFolder::PrivateRuntimeFolder(const fs::path& folder) {
  // Remembers whether the variable existed, so the destructor can unset it instead of setting it
  // empty.
  if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
    old_ = old;
    hadOld_ = true;
  }
  fs::create_directories(folder);
  // owner_all gives the 0700 mode that the XDG base directory rules require for a runtime folder.
  fs::permissions(folder, fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
  if (hadOld_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

LockThatCannotBeMade::LockThatCannotBeMade(const fs::path& runtimeFolder, const std::string& name)
    : runtime_(runtimeFolder) {
  // A plain file named "plovana" sits where the folder of locks belongs, so creating the lock
  // reports CannotBeMade.
  plat::testkit::writeBytes(runtimeFolder / "plovana", "");
  lock_ = std::make_unique<plat::ui::SingleInstanceLock>(name + "-" + std::to_string(::getpid()));
  EXPECT_EQ(lock_->state(), plat::ui::SingleInstanceLock::State::CannotBeMade);
}

}  // namespace launcher::checks
