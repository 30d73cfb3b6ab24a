#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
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

namespace {

// Gives a whole temporary file a name of a numbered series without ever replacing a file that
// stands under it, by the first way the folder allows: a rename that refuses to replace (most
// local file systems); a hard link, the temporary name then removed (NFS, whose client takes no
// rename flag); else, where a folder has neither (a FAT memory stick, some FUSE file systems),
// a plain rename to a name found free while the folder is locked, a lock that every program of
// the suite takes for it, so that no two of them take one name. Each way shows the file under
// its name only whole.
class NameClaim {
 public:
  explicit NameClaim(const fs::path& folder) : folder_(folder) {}
  ~NameClaim() {
    if (folderFd_ >= 0) ::close(folderFd_);  // lets the lock go
  }
  NameClaim(const NameClaim&) = delete;
  NameClaim& operator=(const NameClaim&) = delete;

  // 0 when the temporary file took the name; EEXIST when a file stands there; or the errno
  // value that stops the claim.
  int claim(TemporaryFile& temporary, const fs::path& candidate) {
    if (way_ == Way::RenameFlag) {
      const int error = injectedOr(FileStep::RenameWithoutReplacing, candidate, [&] {
        return ::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
      });
      if (error == 0) temporary.renamed();
      if (!refusesTheFlag(error)) return error;
      way_ = Way::Link;
    }
    if (way_ == Way::Link) {
      const int error = injectedOr(FileStep::Link, candidate,
                                   [&] { return ::link(temporary.path().c_str(), candidate.c_str()); });
      // Linked: the temporary name goes with `temporary`, the file stands under both till then.
      if (!hasNoLinks(error)) return error;
      way_ = Way::LockedFolder;
    }
    if (const int error = lockFolder()) return error;
    struct stat st {};
    if (::lstat(candidate.c_str(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    if (::rename(temporary.path().c_str(), candidate.c_str()) != 0) return errno;
    temporary.renamed();
    return 0;
  }

 private:
  enum class Way { RenameFlag, Link, LockedFolder };

  template <typename Call>
  static int injectedOr(FileStep step, const fs::path& path, Call call) {
    if (const int fault = injectedFileFault(step, path)) return fault;
    return call() == 0 ? 0 : errno;
  }
  // A file system that takes no rename flag answers EINVAL (a kernel without the call ENOSYS).
  static bool refusesTheFlag(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }
  // One without hard links answers EPERM (the temporary file is the writer's own).
  static bool hasNoLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

  // 0, or the errno value of the folder's open. Where a folder takes no lock the claim goes on
  // unlocked, as every whole write does on such a file system.
  int lockFolder() {
    if (folderFd_ >= 0) return 0;
    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return errno;
    while (::flock(folderFd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    return 0;
  }

  fs::path folder_;
  Way way_ = Way::RenameFlag;
  int folderFd_ = -1;
};

}  // namespace

AddedFile addNumberedFile(const fs::path& folder, const NumberedName& name, std::uint64_t first, std::string_view bytes,
                          Durability durability) {
  removeStaleTemporariesMatching(folder, name.pattern());
  const fs::path firstName = folder / name(first);
  TemporaryFile temporary(firstName);
  if (temporary.failed()) return {.result = fileResultOf(errno)};
  if (const int error = writeTemporary(temporary, bytes, firstName, durability)) return {.result = fileResultOf(error)};
  NameClaim claim(folder);
  // A name that another writer took meanwhile is passed over; 0 comes after the last number.
  for (std::uint64_t number = first; number != 0; ++number) {
    const fs::path candidate = folder / name(number);
    int error = injectedFileFault(FileStep::Rename, candidate);
    if (!error) error = claim.claim(temporary, candidate);
    if (!error) {
      commitFolderOf(candidate, durability);
      return {.path = candidate};
    }
    if (error != EEXIST) return {.result = fileResultOf(error)};
  }
  return {.result = fileResultOf(EEXIST)};
}

}  // namespace plat
