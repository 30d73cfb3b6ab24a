#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/files/fault_injection.h"
#include "platform/files/file_system.h"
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

// Puts the written bytes on the disk before the file takes its name: ext4 and XFS may commit
// the name of a file whose data is still on its way, which after a power cut stands for an
// empty file or one of zeros. Starting the write is not enough, it must have ended. 0, or the
// errno value of the sync or the write.
int putOnDisk(int fd, const fs::path& target, Durability durability) {
  if (durability == Durability::Synced) {
    if (const int fault = injectedFileFault(FileStep::Sync, target)) return fault;
    return ::fsync(fd) == 0 ? 0 : errno;
  }
  if (const int fault = injectedFileFault(FileStep::Flush, target)) return fault;
  // The file's own bytes, without the commit of the whole file system that a sync forces.
  constexpr unsigned kWriteAndWait = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  return ::sync_file_range(fd, 0, 0, kWriteAndWait) == 0 ? 0 : errno;
}

// Writes the whole new content into the temporary file, puts it on the disk and closes it.
// 0, or the errno value of the step that failed.
int writeTemporary(TemporaryFile& temporary, std::string_view bytes, const fs::path& target, Durability durability) {
  int error = writeAll(temporary.fd(), bytes, target);
  if (!error) error = putOnDisk(temporary.fd(), target, durability);
  if (!error) error = injectedFileFault(FileStep::Close, target);
  if (const int closeError = temporary.close(); closeError && !error) error = closeError;
  return error;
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

// Puts the folder, and the rename in it, on the disk: until the file system's next commit a
// power cut would bring the old name back. Only a synced write waits for it. A failure is not
// reported: the new content stands whole under its name by then, while a failed write tells
// its caller that the old file stands; and a folder that may be written but not read, or a
// file system that does not sync folders, would fail every save. The write is then as durable
// as the file system's next commit makes it.
void commitFolderOf(const fs::path& target, Durability durability) {
  if (durability != Durability::Synced || injectedFileFault(FileStep::SyncFolder, target)) return;
  const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileResult replaceFile(const fs::path& target, std::string_view bytes, Durability durability) {
  mode_t mode = 0;
  bool exists = false;
  if (const int error = checkTarget(target, mode, exists)) return fileResultOf(error);
  removeStaleTemporaries(folderOf(target), target.filename().string());

  TemporaryFile temporary(target);
  if (temporary.failed()) return fileResultOf(errno);
  if (exists) ::fchmod(temporary.fd(), mode);  // the file keeps its permissions
  int error = writeTemporary(temporary, bytes, target, durability);
  if (!error) error = injectedFileFault(FileStep::Rename, target);
  // A plain rename: the old file goes with it, in the same step of the file system.
  if (!error && ::rename(temporary.path().c_str(), target.c_str()) != 0) error = errno;
  if (error) return fileResultOf(error);  // the temporary file goes with `temporary`
  temporary.renamed();
  commitFolderOf(target, durability);
  return {};
}

std::string NumberedName::operator()(std::uint64_t number) const {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(number));
  return stem + digits + extension;
}

AddedFile addNumberedFile(const fs::path& folder, const NumberedName& name, std::uint64_t first, std::string_view bytes,
                          Durability durability) {
  removeStaleTemporariesMatching(folder, name.pattern());
  const fs::path firstName = folder / name(first);
  TemporaryFile temporary(firstName);
  if (temporary.failed()) return {.result = fileResultOf(errno)};
  if (const int error = writeTemporary(temporary, bytes, firstName, durability)) return {.result = fileResultOf(error)};
  // A name that another writer took meanwhile is passed over; 0 comes after the last number.
  for (std::uint64_t number = first; number != 0; ++number) {
    const fs::path candidate = folder / name(number);
    int error = injectedFileFault(FileStep::Rename, candidate);
    if (!error && ::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) != 0)
      error = errno;
    if (!error) {
      temporary.renamed();
      commitFolderOf(candidate, durability);
      return {.path = candidate};
    }
    if (error != EEXIST) return {.result = fileResultOf(error)};
  }
  return {.result = fileResultOf(EEXIST)};
}

}  // namespace plat
