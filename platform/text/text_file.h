#pragma once
// Plain text files in code page 932 with CR LF line ends.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/atomic_write.h"
#include "platform/files/file_result.h"

namespace plat {

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// How far a reader reads: to the end of its `lines`-th line at most (LF included), and
// `bytes` bytes at most. A reader that uses the first lines of a file reads no further, so
// a huge file costs it no more than a small one.
struct ReadLimit {
  std::size_t lines = kWholeFile;
  std::size_t bytes = kWholeFile;
};

// The longest line, line end included, that a reader of the first lines of a program's own
// data file takes (a problem sheet, a window position): those lines hold a problem, an answer
// or a number of a few dozen bytes, and a line of a kilobyte is wider than any page they print.
inline constexpr std::size_t kDataLineBytes = 1024;

// How far a reader that uses the first `lines` lines of a data file reads: those lines, and no
// more bytes than they can take, so that a file without line ends is not read whole.
constexpr ReadLimit firstLinesOf(std::size_t lines) { return {.lines = lines, .bytes = lines * kDataLineBytes}; }

// The leading bytes of a file, or why they could not be read (Missing, NotAFile,
// NoReadPermission, Failed). A folder, a pipe or a device is never read.
struct FileHead {
  FileResult problem;
  std::string bytes;
  // The byte limit stopped the reader: the file goes on before the lines it was to read end.
  bool cut = false;
  explicit operator bool() const { return problem.ok(); }
};
FileHead readFileHead(const std::filesystem::path& path, ReadLimit limit);

// The whole file as bytes; nullopt when it cannot be read or is not a plain file (a folder,
// a pipe or a device is never read).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Splits text into lines: CR LF, LF alone and a last line without an end are all accepted.
// A final line end does not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);

// The file's lines converted from CP932 to UTF-8; nullopt when it cannot be read.
std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path);
// Only the first `maxLines` lines of a data file, read no further than their end and than the
// bytes they can take (firstLinesOf); a line cut there is the last line.
std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path, std::size_t maxLines);
// Only what the limit lets through; a line cut by the byte limit is the last line.
std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path, ReadLimit limit);

// The file's whole text converted from CP932 to UTF-8, line ends kept as they are.
std::optional<std::string> readCp932Text(const std::filesystem::path& path);
// Only what the limit lets through, likewise.
std::optional<std::string> readCp932Text(const std::filesystem::path& path, ReadLimit limit);

// Writes UTF-8 text converted to CP932 exactly as given (no line end added), whole or not at
// all (replaceFile). Returns false when it cannot be written; the file is then unchanged.
bool writeCp932Text(const std::filesystem::path& path, std::string_view utf8);
// The same, with the reason when it fails.
FileResult replaceCp932Text(const std::filesystem::path& path, std::string_view utf8,
                            Durability durability = Durability::Synced);

// Writes each line converted to CP932 and followed by CR LF.
bool writeCp932Lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                     Durability durability = Durability::Synced);

// Reads lines one at a time; past the end it yields empty lines, so that a reader of a
// file shorter than it expects still finishes its job.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::string next();
  bool atEnd() const { return position_ >= lines_.size(); }
  size_t position() const { return position_; }
  size_t size() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t position_ = 0;
};

}  // namespace plat
