#pragma once
// Single-instance test, starting programs and opening addresses.

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

namespace plat::ui {

// Holds a lock in the user's runtime folder while the program runs. A second copy of the
// same program finds the lock taken.
class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(const std::string& programName);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  // False when another copy holds the lock.
  bool acquired() const { return fd_ >= 0; }
  static std::filesystem::path lockFolder();

 private:
  int fd_ = -1;
};

// Starts the program file at `path` with `workingFolder` as its current folder.
// False when it does not exist or cannot be started.
bool startProgram(const std::filesystem::path& path, const std::filesystem::path& workingFolder);

// Opens a web address or a local file with the desktop's handler. False when none takes it.
bool openWithDesktop(const QString& addressOrPath);

}  // namespace plat::ui
