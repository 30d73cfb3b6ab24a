#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include "platform/files/fault_injection.h"

namespace plat {
namespace fs = std::filesystem;

namespace {

// Hidden and random: never a name of the programs or of the user's, never matched by
// "ppp*.dat", never seen by FileExists.
std::string temporaryName() {
  static std::mt19937_64 random(std::random_device{}());
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = ".plovana-";
  for (int i = 0; i < 12; ++i) name += kDigits[random() % 36];
  return name + ".tmp";
}

// Creates the temporary file in `folder`; the fd, or -1 with errno set.
int createTemporary(const fs::path& folder, const fs::path& target, fs::path& temporary) {
  if (const int fault = injectedFileFault(FileStep::Create, target)) {
    errno = fault;
    return -1;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / temporaryName();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// 0, or the errno value of the write that failed.
int writeAll(int fd, std::string_view bytes, const fs::path& target) {
  do {
    if (const int fault = injectedFileFault(FileStep::Write, target)) return fault;
    if (bytes.empty()) break;
    const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), std::size_t{1} << 20));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  } while (!bytes.empty());
  return 0;
}

// 0, or the errno value that stops the write: the target is not a plain file, or the user
// may not write it. `mode` gets the permissions of an existing target.
int checkTarget(const fs::path& target, mode_t& mode, bool& exists) {
  struct stat st {};
  exists = ::stat(target.c_str(), &st) == 0;
  if (!exists) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  if (::access(target.c_str(), W_OK) != 0) return errno;
  mode = st.st_mode & 07777;
  return 0;
}

// 0, or the errno value of the rename. A file renamed over another makes some file systems
// (ext4) write it out at once; where the write is not to wait for the disk, the two names are
// exchanged instead and the old file, now under the temporary name, removed.
int moveIntoPlace(const fs::path& temporary, const fs::path& target, bool exchange) {
  if (exchange && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(temporary.c_str());  // one left by a stop here is an old, hidden file
    return 0;
  }
  return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileResult replaceFile(const fs::path& target, std::string_view bytes, Durability durability) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  mode_t mode = 0;
  bool exists = false;
  if (const int error = checkTarget(target, mode, exists)) return fileResultOf(error);

  fs::path temporary;
  int fd = createTemporary(folder, target, temporary);
  if (fd < 0) return fileResultOf(errno);
  int error = 0;
  if (exists) ::fchmod(fd, mode);  // the file keeps its permissions
  error = writeAll(fd, bytes, target);
  if (durability == Durability::Synced) {
    if (!error) error = injectedFileFault(FileStep::Sync, target);
    if (!error && ::fsync(fd) != 0) error = errno;
  }
  if (!error) error = injectedFileFault(FileStep::Close, target);
  // A close that fails is not retried: on Linux the file is closed all the same.
  if (::close(fd) != 0 && !error) error = errno;
  fd = -1;
  if (!error) error = injectedFileFault(FileStep::Rename, target);
  if (!error) error = moveIntoPlace(temporary, target, exists && durability == Durability::RenameOnly);
  if (error) {
    ::unlink(temporary.c_str());
    return fileResultOf(error);
  }
  // The folder is not synced: the file is whole under either name, and the rename reaches
  // the disk with the file system's next commit.
  return {};
}

}  // namespace plat
