/*
 * Turns the file system into the rows of the drive, folder and file lists. Folders are read with
 * error codes, not exceptions, so a folder that cannot be read gives an empty or shorter list;
 * names stay the bytes on disk and only shownFileName and shownFolderPath decode them. Sorting
 * ignores ASCII case, and mounts are filtered by file-system type and folder.
 */
#include "wordlist/core/folders.h"

#include <QStorageInfo>
#include <QStringDecoder>
#include <algorithm>
#include <set>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/text/cp932.h"

namespace wordlist {
namespace fs = std::filesystem;

namespace {

std::string lowered(std::string text) {
  // Each byte is lowered on its own, passed as unsigned char so bytes above 127 reach tolower as
  // valid values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string la = lowered(a), lb = lowered(b);
  // Names equal but for case are ordered by their bytes, so "A.dat" always comes before "a.dat"
  // and the order never depends on the folder's.
  return la != lb ? la < lb : a < b;
}

bool isHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

// Compares whole path elements, so /run/media/x starts with /run but /running does not.
bool startsWithFolder(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

bool matchesPatternList(std::string_view name, std::string_view patterns) {
  size_t start = 0;
  // The <= lets an empty last piece after a final ";" be reached; empty pieces are skipped, so
  // "*.dat;;*.txt" tries two patterns.
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    const std::string_view one = patterns.substr(start, end - start);
    if (!one.empty() && plat::matchesWildcard(name, one)) return true;
    start = end + 1;
  }
  return false;
}

bool isListedName(std::string_view name, std::string_view patterns) {
  return !name.empty() && name.front() != '.' && matchesPatternList(name, patterns);
}

std::string shownFileName(std::string_view bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoded text is not used: decoding only sets hasError when the bytes are not valid UTF-8.
  [[maybe_unused]] const QString decoded = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return utf8.hasError() ? plat::decodeCp932(bytes) : std::string(bytes);
}

std::string shownFolderPath(const fs::path& path) {
  std::string shown;
  for (const fs::path& part : path) {
    if (part.empty()) continue;  // a trailing separator
    if (part == "/") {
      shown += '/';
      continue;
    }
    if (!shown.empty() && shown.back() != '/') shown += '/';
    shown += shownFileName(part.string());
  }
  return shown;
}

std::vector<std::string> listMatchingFiles(const fs::path& folder, std::string_view patterns) {
  std::vector<std::string> names;
  std::error_code ec;
  // increment(ec) instead of ++ keeps a read error from throwing; the loop then stops with the
  // names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (!isListedName(name, patterns)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

std::vector<FolderEntry> folderListEntries(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  // lexically_normal drops "." and ".." parts without touching the disk, so /a/b/../c gives the
  // entries /, /a and /a/c at depths 0, 1 and 2.
  const fs::path chosen = folder.lexically_normal();
  fs::path walked;
  int depth = 0;
  for (const fs::path& part : chosen) {
    if (part.empty()) continue;
    walked /= part;
    entries.push_back({.path = walked, .name = part.string(), .depth = depth++, .kind = FolderEntry::Kind::Above});
  }
  // An empty path has no parts and gives no entries at all, not even the root.
  if (entries.empty()) return entries;
  entries.back().kind = FolderEntry::Kind::Chosen;
  std::vector<std::string> below;
  std::error_code ec;
  for (fs::directory_iterator it(chosen, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (!isHiddenName(name)) below.push_back(name);
  }
  std::sort(below.begin(), below.end(), lessIgnoringCase);
  for (const std::string& name : below) {
    // Sub-folders get the depth one past the chosen folder's, since depth was incremented after
    // it.
    entries.push_back({.path = walked / name, .name = name, .depth = depth, .kind = FolderEntry::Kind::Below});
  }
  return entries;
}

bool isReadableFolder(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

std::vector<MountPoint> userMountPointsOf(const std::vector<MountPoint>& all) {
  static const std::set<std::string> systemFileSystems{
      "proc",  "sysfs",   "devtmpfs", "devpts",    "tmpfs",  "cgroup",  "cgroup2",    "mqueue",  "securityfs",
      "pstore", "bpf",    "debugfs",  "tracefs",   "hugetlbfs", "configfs", "fusectl", "autofs", "binfmt_misc",
      "efivarfs", "ramfs", "rpc_pipefs", "nsfs",   "squashfs", "overlay", "shm"};
  static const char* const systemFolders[] = {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/etc", "/var/lib"};
  // The root is put first before any mount is seen, so it is listed even when no mount reports
  // "/"; a mount at "/" only fills in its file system and device.
  std::vector<MountPoint> chosen{{.root = "/"}};
  for (const MountPoint& m : all) {
    const fs::path root = m.root.lexically_normal();
    if (root == "/") {
      chosen.front().fileSystem = m.fileSystem;
      chosen.front().device = m.device;
      continue;
    }
    if (systemFileSystems.count(m.fileSystem)) continue;
    bool underSystemFolder = false;
    for (const char* f : systemFolders) underSystemFolder = underSystemFolder || startsWithFolder(root, f);
    // Memory sticks and discs appear below /run/media.
    if (underSystemFolder && !startsWithFolder(root, "/run/media")) continue;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;  // a file mounted over a file
    bool known = false;
    // A root met twice, as with a mount stacked on another, is listed once with the first one's
    // details.
    for (const MountPoint& c : chosen) known = known || c.root == root;
    if (!known) chosen.push_back({.root = root, .fileSystem = m.fileSystem, .device = m.device});
  }
  // The sort starts after the first element so the root stays first.
  std::sort(chosen.begin() + 1, chosen.end(), [](const MountPoint& a, const MountPoint& b) { return a.root < b.root; });
  return chosen;
}

std::vector<MountPoint> userMountPoints() {
  std::vector<MountPoint> all;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    all.push_back({.root = volume.rootPath().toStdString(),
                   .fileSystem = volume.fileSystemType().toStdString(),
                   .device = volume.device().toStdString()});
  }
  return userMountPointsOf(all);
}

fs::path mountPointOf(const fs::path& folder, const std::vector<fs::path>& roots) {
  fs::path best = "/";
  size_t bestLength = 0;
  const fs::path normal = folder.lexically_normal();
  for (const fs::path& root : roots) {
    // Length counts path elements, so /media/usb (3) beats /media (2) for /media/usb/words; when
    // no root matches the result is "/".
    const size_t length = std::distance(root.begin(), root.end());
    if (startsWithFolder(normal, root) && length > bestLength) {
      best = root;
      bestLength = length;
    }
  }
  return best;
}

}  // namespace wordlist
