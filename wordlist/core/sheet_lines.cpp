#include "wordlist/core/sheet_lines.h"

#include "platform/text/text_file.h"
#include "wordlist/core/word_list.h"

namespace wordlist {

const std::string& SheetLines::next() {
  if (position_ >= lines_.size()) throw WorkingCopyTooShort();
  return lines_[position_++];
}

std::optional<SheetLines> openWorkingCopy(const std::filesystem::path& file) {
  // No sheet reads past the answers: the copy is read no further, however large it is.
  const auto lines = plat::readCp932Lines(file, plat::ReadLimit{.lines = kLinesUsed, .bytes = kMaxWordListBytes});
  if (!lines) return std::nullopt;
  return SheetLines(std::move(*lines));
}

plat::PrintResult printWorkingCopyJob(plat::Printer& printer, const std::function<void(plat::Printer&)>& draw) {
  bool tooShort = false;
  plat::PrintResult result = plat::printJob(printer, [&](plat::Printer& p) {
    try {
      draw(p);
    } catch (const WorkingCopyTooShort&) {
      tooShort = true;
      throw;  // the job is discarded all the same
    }
  });
  if (tooShort) return plat::PrintResult::failed(kNoDataOrCancelledMessage);
  return result;
}

}  // namespace wordlist
