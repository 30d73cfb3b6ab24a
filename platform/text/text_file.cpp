#include "platform/text/text_file.h"

#include <fstream>
#include <iterator>

#include "platform/text/cp932.h"

namespace plat {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  // A folder or a device is not a text file (an ifstream would open a folder).
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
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

std::optional<std::string> readCp932Text(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return decodeCp932(*bytes);
}

bool writeCp932Text(const std::filesystem::path& path, std::string_view utf8) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::string bytes = encodeCp932(utf8);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool writeCp932Lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return writeCp932Text(path, text);
}

std::string LineReader::next() {
  if (position_ >= lines_.size()) {
    ++position_;
    return {};
  }
  return lines_[position_++];
}

}  // namespace plat
