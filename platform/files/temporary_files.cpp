#include "platform/files/temporary_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/files/fault_injection.h"
#include "platform/files/file_system.h"

namespace plat {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = ".plovana-";
constexpr std::string_view kEnd = ".tmp";
constexpr std::size_t kRandomLength = 12;
constexpr std::size_t kNameMaxBytes = 255;
constexpr std::size_t kTargetMaxBytes = kNameMaxBytes - 1 - kMark.size() - kRandomLength - kEnd.size();

bool isRandomPart(std::string_view part) {
  if (part.size() != kRandomLength) return false;
  for (const char c : part)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// The file at `path` was left by a write that stopped: nobody holds its lock, and the name
// still names the file that was locked. Removes it then.
bool removeIfStale(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat held {}, named {};
  // A file system without locks answers with an error other than EWOULDBLOCK: then nothing
  // tells a running write from a stopped one, and the file stays.
  const bool stale = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                     ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev;
  const bool removed = stale && removeFile(path).ok();
  ::close(fd);
  return removed;
}

template <typename TargetTest>
int removeStaleWhere(const fs::path& folder, TargetTest isTarget) {
  int count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string target = temporaryTarget(it->path().filename().string());
    if (!target.empty() && isTarget(target) && removeIfStale(it->path())) ++count;
  }
  return count;
}

std::string cutTarget(std::string_view targetName) {
  return std::string(targetName.substr(0, std::min(targetName.size(), kTargetMaxBytes)));
}

}  // namespace

std::string temporaryNameFor(std::string_view targetName) {
  static std::mt19937_64 random(std::random_device{}());
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = "." + cutTarget(targetName);
  name += kMark;
  for (std::size_t i = 0; i < kRandomLength; ++i) name += kDigits[random() % 36];
  name += kEnd;
  return name;
}

std::string temporaryTarget(std::string_view name) {
  const std::size_t frame = 1 + kMark.size() + kRandomLength + kEnd.size();
  if (name.size() <= frame || name.front() != '.' || !name.ends_with(kEnd)) return {};
  const std::size_t randomAt = name.size() - kEnd.size() - kRandomLength;
  if (!isRandomPart(name.substr(randomAt, kRandomLength))) return {};
  if (name.substr(randomAt - kMark.size(), kMark.size()) != kMark) return {};
  return std::string(name.substr(1, randomAt - kMark.size() - 1));
}

TemporaryFile::TemporaryFile(const fs::path& target) {
  if (const int fault = injectedFileFault(FileStep::Create, target)) {
    errno = fault;
    return;
  }
  const fs::path folder = folderOf(target);
  const std::string targetName = target.filename().string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = folder / temporaryNameFor(targetName);
    writeFd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (writeFd_ < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    if (lock()) {
      created_ = true;
      return;
    }
    // A cleaner took the new file for a stale one in the moment before the lock: it is gone.
    ::close(writeFd_);
    writeFd_ = -1;
  }
  errno = EEXIST;
}

bool TemporaryFile::lock() {
  // The lock lies on a description of its own, which outlives the close of the written one.
  lockFd_ = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (lockFd_ < 0) return true;  // unlocked, but the write goes on
  struct stat st {};
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    if (::fstat(lockFd_, &st) == 0 && st.st_nlink > 0) return true;
  } else if (errno != EWOULDBLOCK) {
    return true;  // a file system without locks: unlocked, but the write goes on
  }
  ::close(lockFd_);
  lockFd_ = -1;
  return false;
}

int TemporaryFile::close() {
  if (writeFd_ < 0) return 0;
  // A close that fails is not retried: on Linux the file is closed all the same.
  const int result = ::close(writeFd_) == 0 ? 0 : errno;
  writeFd_ = -1;
  return result;
}

TemporaryFile::~TemporaryFile() {
  if (writeFd_ >= 0) ::close(writeFd_);
  if (created_ && !renamed_) ::unlink(path_.c_str());
  if (lockFd_ >= 0) ::close(lockFd_);
}

int removeStaleTemporaries(const fs::path& folder, std::string_view targetName) {
  const std::string target = cutTarget(targetName);
  return removeStaleWhere(folder, [&](const std::string& name) { return name == target; });
}

int removeStaleTemporariesMatching(const fs::path& folder, std::string_view targetPattern) {
  return removeStaleWhere(folder, [&](const std::string& name) { return matchesWildcard(name, targetPattern); });
}

int removeStaleTemporariesOf(const fs::path& folder, const std::function<bool(std::string_view targetName)>& chosen) {
  return removeStaleWhere(folder, chosen);
}

int removeLeftFiles(const fs::path& folder, const std::function<bool(std::string_view name)>& chosenFile,
                    const std::function<bool(std::string_view targetName)>& chosenTarget) {
  int count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (chosenFile(name)) {
      std::error_code typeError;
      if (it->is_regular_file(typeError) && removeFile(it->path()).ok()) ++count;
      continue;
    }
    const std::string target = temporaryTarget(name);
    if (!target.empty() && chosenTarget(target) && removeIfStale(it->path())) ++count;
  }
  return count;
}

}  // namespace plat
