#include "wordlist/core/word_list.h"

#include <system_error>

#include "platform/text/text_file.h"

namespace wordlist {

std::string loadedListText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string workingCopyText(std::string_view listText) {
  std::string text(listText);
  text += "\r\n";
  return text;
}

std::optional<std::vector<std::string>> readWordList(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return plat::readCp932Lines(file);
}

std::filesystem::path inFolder(const std::filesystem::path& folder, std::string_view fileName) {
  // The path library joins with one separator, also when the folder is a root ("/").
  return folder / std::filesystem::path(std::string(fileName));
}

}  // namespace wordlist
