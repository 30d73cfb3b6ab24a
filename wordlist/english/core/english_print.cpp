#include "wordlist/english/core/english_print.h"

#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_sheets.h"
#include "wordlist/english/core/practice_pages.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {

plat::PrintResult printEnglishSheets(const EnglishPrintRequest& r, plat::Printer& printer) {
  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage);
  const double k = wordlist::paperFactor(r.paper);
  const EnglishSheet& sheet = englishSheet(r.sheet, r.answers);
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    wordlist::startSheetPage(p, r.font, kEnglishSheetFace);
    p.setForeColour(wordlist::startingTextColour(r.font));
    sheet.words(p, *lines, k);
    sheet.frame(p, k, r.nameLabel);
    if (r.practicePage) {
      wordlist::nextSheetPage(p, r.font, kEnglishSheetFace);
      drawFourLinePracticePage(p, k);
    }
    if (r.answers == EnglishAnswerMode::PracticePrint) {
      wordlist::nextSheetPage(p, r.font, kEnglishSheetFace);
      printEnglishPracticeSheet(p, *lines, k, r.nameLabel);
    }
    if (r.answers == EnglishAnswerMode::AnswerPage) {
      wordlist::nextSheetPage(p, r.font, kEnglishSheetFace);
      wordlist::printAnswerPage(p, *lines, k, {.text = kAnswerCheckLabel, .sizePt = 18});
    }
  });
}

}  // namespace english
