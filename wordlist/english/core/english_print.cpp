/*
 * Prints one job from the working copy: the chosen sheet's words, then its frame, on the first
 * page, then any extra pages, each opened with page.next(). All routines that read words share the
 * same SheetLines, so a later page reads on from where the sheet stopped.
 */
#include "wordlist/english/core/english_print.h"

#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_sheets.h"
#include "wordlist/english/core/practice_pages.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {

plat::PrintResult printEnglishSheets(const EnglishPrintRequest& r, plat::Printer& printer) {
  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  // A missing working copy fails before any printer job starts.
  if (!lines) return plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage);
  const double k = plat::paperFactor(r.paper);
  const EnglishSheet& sheet = englishSheet(r.sheet, r.answers);
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const wordlist::JobPage page(p, k, r.font, kEnglishSheetFace);
    page.start();
    sheet.words(page, *lines);
    sheet.frame(page, r.nameLabel);
    if (r.practicePage) {
      page.next();
      drawFourLinePracticePage(page);
    }
    // PracticePrint and AnswerPage are values of one answer mode, so at most one of these two
    // pages follows. Adding the optional practice page makes at most three pages.
    if (r.answers == EnglishAnswerMode::PracticePrint) {
      page.next();
      printEnglishPracticeSheet(page, *lines, r.nameLabel);
    }
    if (r.answers == EnglishAnswerMode::AnswerPage) {
      page.next();
      wordlist::printAnswerPage(page, *lines, {.text = kAnswerCheckLabel, .sizePt = 18});
    }
  });
}

}  // namespace english
