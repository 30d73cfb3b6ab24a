#include "platform/ui/process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdlib>
#include <system_error>

#include "platform/files/file_system.h"

namespace plat::ui {
namespace fs = std::filesystem;

fs::path SingleInstanceLock::lockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return fs::path(runtime);
  fs::path folder = fs::temp_directory_path() / ("plovana-" + std::to_string(::getuid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::permissions(folder, fs::perms::owner_all, ec);
  return folder;
}

SingleInstanceLock::SingleInstanceLock(const std::string& programName) {
  const fs::path path = lockFolder() / ("plovana-" + programName + ".lock");
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  // The lock goes with the process, so a copy that crashed never blocks the next start.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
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

}  // namespace plat::ui
