#include "wordlist/english/core/english_print.h"

#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_sheets.h"
#include "wordlist/english/core/practice_pages.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {
namespace {

// The page unit and the face by the sheet font rule, at the start of every page.
void applySheetFont(plat::Printer& p, const wordlist::ChosenFont& font) {
  p.setScaleMode(plat::ScaleMode::Millimetres);
  p.setFontName(wordlist::sheetFontName(font, p.fontName(), kEnglishSheetFace));
}

void beginPage(plat::Printer& p, const wordlist::ChosenFont& font) {
  p.newPage();
  applySheetFont(p, font);
}

}  // namespace

plat::PrintResult printEnglishSheets(const EnglishPrintRequest& r, plat::Printer& printer) {
  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return plat::PrintResult::failed(wordlist::kPrintFailedMessage);
  const double k = wordlist::paperFactor(r.paper);
  const EnglishSheet& sheet = englishSheet(r.sheet, r.answers);
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    applySheetFont(p, r.font);
    p.setForeColour(wordlist::startingTextColour(r.font));
    sheet.words(p, *lines, k);
    sheet.frame(p, k, r.nameLabel);
    if (r.practicePage) {
      beginPage(p, r.font);
      drawFourLinePracticePage(p, k);
    }
    if (r.answers == EnglishAnswerMode::PracticePrint) {
      beginPage(p, r.font);
      printEnglishPracticeSheet(p, *lines, k, r.nameLabel);
    }
    if (r.answers == EnglishAnswerMode::AnswerPage) {
      beginPage(p, r.font);
      wordlist::printAnswerPage(p, *lines, k, {.text = kAnswerCheckLabel, .sizePt = 18});
    }
  });
}

}  // namespace english
