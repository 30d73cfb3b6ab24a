#pragma once
// Single-instance test, starting programs and opening addresses.

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/windows.h"

namespace plat::ui {

// Holds a lock while the program runs, in a folder of the user's own (mode 0700, owned by
// the user): "plovana" in the user's runtime folder (XDG_RUNTIME_DIR), or in the user's cache
// folder when there is none. A second copy of the same program finds the lock taken. A lock
// that cannot be made (no such folder can be had safely, a file of another user in the way)
// keeps no copy from running: the program starts without one.
class SingleInstanceLock {
 public:
  enum class State { Held, HeldByAnotherCopy, CannotBeMade };
  explicit SingleInstanceLock(const std::string& programName);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  // False only when another copy holds the lock: the program may run.
  bool acquired() const { return state_ != State::HeldByAnotherCopy; }
  State state() const { return state_; }
  // The private folder of the locks, made and checked; empty when none can be had safely.
  static std::filesystem::path lockFolder();

 private:
  int fd_ = -1;
  State state_ = State::CannotBeMade;
};

// The start-up step of a program that runs once: true (and `message` shown in a message box with
// the program's title) when another copy holds the lock, so that this copy ends.
bool isSecondCopy(const SingleInstanceLock* lock, const QString& message);

// What a second copy says before it ends, without or with a full stop: each program's table
// names the one it shows.
inline constexpr const char* kAlreadyRunning = "すでに実行されています";
inline constexpr const char* kAlreadyRunningSentence = "すでに実行されています。";

// The start of a program that runs one copy at a time: its title goes on its message boxes;
// when another copy holds `lock` the message `alreadyRunning` is shown and the result is null
// (the program ends); otherwise it is the first window that `makeWindow` makes.
template <class MakeWindow>
auto startSingleCopy(const SingleInstanceLock* lock, const QString& programTitle, const QString& alreadyRunning,
                     MakeWindow makeWindow) -> decltype(makeWindow()) {
  setProgramTitle(programTitle);
  if (isSecondCopy(lock, alreadyRunning)) return nullptr;
  return makeWindow();
}

// Starts the program file at `path` with `workingFolder` as its current folder.
// False when it does not exist or cannot be started.
bool startProgram(const std::filesystem::path& path, const std::filesystem::path& workingFolder);

// Opens a web address or a local file with the desktop's handler. False when none takes it.
bool openWithDesktop(const QString& addressOrPath);

}  // namespace plat::ui
