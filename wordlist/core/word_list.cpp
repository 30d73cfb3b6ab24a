/*
 * Turns read lines into the CR LF text that the editor shows and the working copy holds, reads
 * word-list files within the byte cap, and joins names to the data folder.
 */
#include "wordlist/core/word_list.h"

#include "platform/text/cp932.h"
#include "platform/text/text_file.h"

namespace wordlist {

std::string loadedListText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // Every line, the last included, gets CR LF: ["a","b"] gives "a\r\nb\r\n".
    text += "\r\n";
  }
  return text;
}

std::string workingCopyText(std::string_view listText) {
  std::string text(listText);
  // One more line end, so a text ending "b\r\n" ends "b\r\n\r\n" in the copy.
  text += "\r\n";
  return text;
}

WordListLines readWordListLines(const std::filesystem::path& file, std::size_t maxLines) {
  const plat::FileHead head = plat::readFileHead(file, {.lines = maxLines, .bytes = kMaxWordListBytes});
  if (!head) return {.kind = WordListLines::Kind::Unreadable};
  if (head.cut) return {.kind = WordListLines::Kind::TooLarge};
  // Decoded from CP932 and split into lines only after the size check.
  return {.lines = plat::splitLines(plat::decodeCp932(head.bytes))};
}

std::optional<std::vector<std::string>> readWordList(const std::filesystem::path& file) {
  WordListLines read = readWordListLines(file);
  if (!read.read()) return std::nullopt;
  return std::move(read.lines);
}

std::filesystem::path inFolder(const std::filesystem::path& folder, std::string_view fileName) {
  // The path library joins with one separator, also when the folder is a root ("/").
  return folder / std::filesystem::path(std::string(fileName));
}

}  // namespace wordlist
