#include "wordlist/core/sheet_lines.h"

#include "wordlist/core/word_list.h"

namespace wordlist {

const std::string& SheetLines::next() {
  if (position_ >= lines_.size()) throw WorkingCopyTooShort();
  return lines_[position_++];
}

std::optional<SheetLines> openWorkingCopy(const std::filesystem::path& file) {
  auto lines = readWordList(file);
  if (!lines) return std::nullopt;
  return SheetLines(std::move(*lines));
}

}  // namespace wordlist
