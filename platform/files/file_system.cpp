#include "platform/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <system_error>

#include "platform/files/fault_injection.h"

namespace plat {
namespace fs = std::filesystem;

namespace {
fs::path& programFolderOverride() {
  static fs::path folder;
  return folder;
}

bool sameLetterIgnoringCase(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string asciiLowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = asciiLower(c);
  return lower;
}

std::string withAsciiCaseTurned(std::string_view name) {
  std::string turned(name);
  for (char& c : turned) c = c == asciiLower(c) ? asciiUpper(c) : asciiLower(c);
  return turned;
}

fs::path executablePath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}
}  // namespace

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool fileExists(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const std::string name = path.filename().string();
  return !name.empty() && name.front() != '.';
}

bool renameReplacing(const fs::path& from, const fs::path& to) { return renameFile(from, to).ok(); }

FileResult renameFile(const fs::path& from, const fs::path& to) {
  if (const int fault = injectedFileFault(FileStep::Rename, to)) return fileResultOf(fault);
  return fileResultOf(::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno);
}

FileResult removeFile(const fs::path& path) {
  if (const int fault = injectedFileFault(FileStep::Remove, path)) return fileResultOf(fault);
  return fileResultOf(::unlink(path.c_str()) == 0 ? 0 : errno);
}

PathKind pathKind(const fs::path& path) {
  // A link that leads nowhere is missing: a rename replaces the link, not what it names.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return PathKind::Missing;
  return S_ISREG(st.st_mode) ? PathKind::File : PathKind::NotAFile;
}

FolderSpellings::FolderSpellings(fs::path folder) : folder_(std::move(folder)) {}

bool FolderSpellings::listed() {
  if (listingTried_) return !entries_.empty();
  listingTried_ = true;
  if (injectedFileFault(FileStep::List, folder_)) return false;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    entriesByFoldedName_.try_emplace(asciiLowerCase(entry), entry);
    entries_.insert(std::move(entry));
  }
  if (ec) {
    entries_.clear();
    entriesByFoldedName_.clear();
  }
  return !entries_.empty();
}

std::optional<std::string> FolderSpellings::otherSpellingOf(std::string_view name) {
  struct stat st {};
  if (tellsCaseApart_ || ::lstat((folder_ / name).c_str(), &st) != 0) return std::nullopt;
  // On a folder that tells case apart the name with its case turned reaches nothing (or a file
  // of its own, which only the list tells from the same one).
  const std::string turned = withAsciiCaseTurned(name);
  if (turned != name && ::lstat((folder_ / turned).c_str(), &st) != 0 && errno == ENOENT) {
    tellsCaseApart_ = true;
    return std::nullopt;
  }
  // Only the folder's own list tells the spellings apart: the name reaches the file either way.
  if (!listed()) return std::nullopt;  // a folder that cannot be listed: taken as it always was
  if (entries_.count(std::string(name))) return std::nullopt;
  if (const auto it = entriesByFoldedName_.find(asciiLowerCase(name)); it != entriesByFoldedName_.end()) {
    return it->second;
  }
  // Reached, yet not listed under its name: the folder folds more than ASCII case, or the file
  // came after the list was read. Either way it is not one this step knows for its own.
  return std::string(name);
}

std::optional<std::string> otherSpellingIn(const fs::path& folder, std::string_view name) {
  return FolderSpellings(folder).otherSpellingOf(name);
}

HeldEmptyFile::HeldEmptyFile(FolderSpellings& folder, const std::string& name) {
  const fs::path path = folder.folder() / name;
  if (pathKind(path) == PathKind::NotAFile) return;
  if (folder.otherSpellingOf(name)) return;
  if (injectedFileFault(FileStep::Create, path)) return;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
}

HeldEmptyFile::~HeldEmptyFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
  // Iterative match with backtracking over the last "*".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || sameLetterIgnoringCase(pattern[p], name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

int deleteChosen(const fs::path& folder, const std::function<bool(std::string_view name)>& chosen) {
  int count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (!chosen(it->path().filename().string())) continue;
    if (removeFile(it->path()).ok()) ++count;
  }
  return count;
}

std::string NumberedFileNames::operator()(int i) const {
  return std::string(head) + std::to_string(i) + std::string(tail);
}

bool NumberedFileNames::holds(std::string_view name) const {
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return false;
  const std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  int i = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), i);
  // Only the digits as operator() writes them: no sign, no leading zero, no blank.
  return result.ec == std::errc() && i >= first && i <= last && digits == std::to_string(i);
}

fs::path programFolder() {
  if (!programFolderOverride().empty()) return programFolderOverride();
  const fs::path exe = executablePath();
  return exe.empty() ? fs::current_path() : exe.parent_path();
}

void setProgramFolder(const fs::path& folder) { programFolderOverride() = folder; }

std::string programName() { return executablePath().filename().string(); }

std::string programFileName(std::string_view tableName) {
  std::string name(tableName);
  if (name.size() > 4) {
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".exe") name.resize(name.size() - 4);
  }
  return name;
}

}  // namespace plat
