#include "platform/ui/process.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/ui/windows.h"

namespace plat::ui {
namespace fs = std::filesystem;

namespace {

const char* envValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// The user's cache folder ($XDG_CACHE_HOME, or .cache in the home folder): it lies in the
// user's home, where no other user can create a name first.
fs::path cacheFolder() {
  if (const char* cache = envValue("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute()) return cache;
  const char* home = envValue("HOME");
  if (!home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : nullptr;
  }
  return home ? fs::path(home) / ".cache" : fs::path();
}

// True when `folder` is a folder (not a link) of the user's that only the user may use;
// made so when it is missing.
bool isPrivateFolder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // The user's own folder, opened up by the user: closed again.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
  return true;
}

}  // namespace

fs::path SingleInstanceLock::lockFolder() {
  fs::path base;
  if (const char* runtime = envValue("XDG_RUNTIME_DIR")) {
    base = runtime;
  } else {
    base = cacheFolder();
    std::error_code ec;
    if (!base.empty()) fs::create_directories(base, ec);
  }
  if (base.empty()) return {};
  const fs::path folder = base / "plovana";
  return isPrivateFolder(folder) ? folder : fs::path();
}

SingleInstanceLock::SingleInstanceLock(const std::string& programName) {
  const fs::path folder = lockFolder();
  if (folder.empty()) return;
  const fs::path path = folder / ("plovana-" + programName + ".lock");
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  struct stat st {};
  const bool ours = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
  // The lock goes with the process, so a copy that crashed never blocks the next start.
  if (ours && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  if (ours && errno == EWOULDBLOCK) state_ = State::HeldByAnotherCopy;
  ::close(fd_);
  fd_ = -1;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool startProgram(const fs::path& path, const fs::path& workingFolder) {
  if (!fileExists(path)) return false;
  return QProcess::startDetached(QString::fromStdString(path.string()), {},
                                 QString::fromStdString(workingFolder.string()));
}

bool openWithDesktop(const QString& addressOrPath) {
  const QUrl url = QUrl::fromUserInput(addressOrPath);
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool isSecondCopy(const SingleInstanceLock* lock, const QString& message) {
  if (!lock || lock->acquired()) return false;
  showMessage(message);
  return true;
}

}  // namespace plat::ui
