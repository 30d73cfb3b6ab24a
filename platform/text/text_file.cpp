#include "platform/text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/atomic_write.h"
#include "platform/files/file_system.h"
#include "platform/text/cp932.h"

namespace plat {
namespace {

// A plain file opened for reading, closed when it goes. A folder, a pipe or a device is never
// opened for long: it is refused before it could block the reader or be read without end.
class PlainFileForReading {
 public:
  explicit PlainFileForReading(const std::filesystem::path& path) {
    switch (pathKind(path)) {
      case PathKind::Missing: problem_ = {FileProblem::Missing}; return;
      case PathKind::NotAFile: problem_ = {FileProblem::NotAFile}; return;
      case PathKind::File: break;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
      problem_ = readResultOf(errno);
      return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      problem_ = {FileProblem::NotAFile};
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~PlainFileForReading() {
    if (fd_ >= 0) ::close(fd_);
  }
  PlainFileForReading(const PlainFileForReading&) = delete;
  PlainFileForReading& operator=(const PlainFileForReading&) = delete;
  // Why the file is not open; ok() when it is.
  const FileResult& problem() const { return problem_; }

  // Appends up to `count` bytes to `bytes`: the number read (0 at the end), -1 on an error.
  ssize_t readInto(std::string& bytes, std::size_t count) {
    const std::size_t before = bytes.size();
    bytes.resize(before + count);
    ssize_t n;
    do n = ::read(fd_, bytes.data() + before, count);
    while (n < 0 && errno == EINTR);
    bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    return n;
  }

 private:
  int fd_ = -1;
  FileResult problem_;
};

constexpr std::size_t kReadChunkBytes = 64 * 1024;

// Where the `maxLines`-th line of `bytes` ends (after its LF), searching from `from`;
// `lineEnds` counts the line ends seen so far. npos when it lies further on.
std::size_t endOfLines(std::string_view bytes, std::size_t from, std::size_t maxLines, std::size_t& lineEnds) {
  // LF is never the second byte of a CP932 character, so lines are counted on the bytes.
  for (std::size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && ++lineEnds == maxLines) return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

FileHead readFileHead(const std::filesystem::path& path, ReadLimit limit) {
  PlainFileForReading file(path);
  if (!file.problem().ok()) return {.problem = file.problem()};
  FileHead head;
  std::string& bytes = head.bytes;
  std::size_t lineEnds = 0;
  if (limit.lines == 0) return head;
  // One byte past the limit tells a file that goes on from one that ends there.
  const std::size_t wanted = limit.bytes == kWholeFile ? kWholeFile : limit.bytes + 1;
  while (bytes.size() < wanted) {
    const std::size_t from = bytes.size();
    const ssize_t n = file.readInto(bytes, std::min(kReadChunkBytes, wanted - from));
    if (n < 0) return {.problem = readResultOf(errno)};
    if (n == 0) return head;
    if (const std::size_t end = endOfLines(bytes, from, limit.lines, lineEnds); end != std::string_view::npos) {
      bytes.resize(std::min(end, limit.bytes));
      head.cut = end > limit.bytes;
      return head;
    }
  }
  bytes.resize(limit.bytes);
  head.cut = true;
  return head;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  FileHead head = readFileHead(path, {});
  if (!head) return std::nullopt;
  return std::move(head.bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      std::string_view last = text.substr(start);
      if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
      lines.emplace_back(last);
      break;
    }
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitLines(decodeCp932(*bytes));
}

std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path, std::size_t maxLines) {
  return readCp932Lines(path, firstLinesOf(maxLines));
}

std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path, ReadLimit limit) {
  const FileHead head = readFileHead(path, limit);
  if (!head) return std::nullopt;
  return splitLines(decodeCp932(head.bytes));
}

std::optional<std::string> readCp932Text(const std::filesystem::path& path) { return readCp932Text(path, ReadLimit{}); }

std::optional<std::string> readCp932Text(const std::filesystem::path& path, ReadLimit limit) {
  const FileHead head = readFileHead(path, limit);
  if (!head) return std::nullopt;
  return decodeCp932(head.bytes);
}

bool writeCp932Text(const std::filesystem::path& path, std::string_view utf8) {
  return replaceCp932Text(path, utf8).ok();
}

FileResult replaceCp932Text(const std::filesystem::path& path, std::string_view utf8, Durability durability) {
  return replaceFile(path, encodeCp932(utf8), durability);
}

bool writeCp932Lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                     Durability durability) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return replaceCp932Text(path, text, durability).ok();
}

std::string LineReader::next() {
  if (position_ >= lines_.size()) {
    ++position_;
    return {};
  }
  return lines_[position_++];
}

}  // namespace plat
