#include "platform/files/atomic_write.h"

#include <fcntl.h>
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

// The rename is kept across a power cut only once the folder is on the disk too; the file is
// whole either way, so a failure here is not the write's.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileResult replaceFile(const fs::path& target, std::string_view bytes) {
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
  if (!error) error = injectedFileFault(FileStep::Sync, target);
  if (!error && ::fsync(fd) != 0) error = errno;
  if (!error) error = injectedFileFault(FileStep::Close, target);
  if (const int closeError = temporary.close(); closeError && !error) error = closeError;
  if (!error) error = injectedFileFault(FileStep::Rename, target);
  if (!error && ::rename(temporary.path().c_str(), target.c_str()) != 0) error = errno;
  if (error) return fileResultOf(error);  // the temporary file goes with `temporary`
  temporary.renamed();
  syncFolder(folder);
  return {};
}

}  // namespace plat
