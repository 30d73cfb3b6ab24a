#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/files/fault_injection.h"
#include "platform/files/temporary_files.h"

namespace plat {
namespace fs = std::filesystem;

namespace {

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

// True once the temporary file stands as the target. A file renamed over another makes some
// file systems (ext4) write it out at once; where the write is not to wait for the disk, the
// two names are exchanged instead, and the old file, now under the temporary name, goes with
// the temporary file. 0, or the errno value of the rename.
int moveIntoPlace(TemporaryFile& temporary, const fs::path& target, bool exchange) {
  if (exchange &&
      ::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    return 0;  // the temporary name holds the old file now, removed with `temporary`
  }
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) return errno;
  temporary.renamed();
  return 0;
}

}  // namespace

FileResult replaceFile(const fs::path& target, std::string_view bytes, Durability durability) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  mode_t mode = 0;
  bool exists = false;
  if (const int error = checkTarget(target, mode, exists)) return fileResultOf(error);
  removeStaleTemporaries(folder, target.filename().string());

  TemporaryFile temporary(target);
  if (temporary.failed()) return fileResultOf(errno);
  const int fd = temporary.fd();
  int error = 0;
  if (exists) ::fchmod(fd, mode);  // the file keeps its permissions
  error = writeAll(fd, bytes, target);
  if (durability == Durability::Synced) {
    if (!error) error = injectedFileFault(FileStep::Sync, target);
    if (!error && ::fsync(fd) != 0) error = errno;
  }
  if (!error) error = injectedFileFault(FileStep::Close, target);
  if (const int closeError = temporary.close(); closeError && !error) error = closeError;
  if (!error) error = injectedFileFault(FileStep::Rename, target);
  if (!error) error = moveIntoPlace(temporary, target, exists && durability == Durability::RenameOnly);
  if (error) return fileResultOf(error);  // the temporary file goes with `temporary`
  // The folder is not synced: the file is whole under either name, and the rename reaches
  // the disk with the file system's next commit.
  return {};
}

}  // namespace plat
