#pragma once
// Plain text files in code page 932 with CR LF line ends.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/atomic_write.h"
#include "platform/files/file_result.h"

namespace plat {

// The whole file as bytes; nullopt when it cannot be read or is not a plain file (a folder,
// a pipe or a device is never read).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Splits text into lines: CR LF, LF alone and a last line without an end are all accepted.
// A final line end does not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);

// The file's lines converted from CP932 to UTF-8; nullopt when it cannot be read.
std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path);
// Only the first `maxLines` lines: the file is read no further than their end.
std::optional<std::vector<std::string>> readCp932Lines(const std::filesystem::path& path, std::size_t maxLines);

// The file's whole text converted from CP932 to UTF-8, line ends kept as they are.
std::optional<std::string> readCp932Text(const std::filesystem::path& path);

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
