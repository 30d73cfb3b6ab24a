#include "wordlist/easyprint/core/easy_print.h"

#include "platform/print/print_types.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"

namespace easyprint {
namespace {

plat::Rgb answerColour(EasyAnswers answers) {
  return answers == EasyAnswers::Red ? plat::paletteColour(12) : plat::paletteColour(0);
}

// Words and frame of the sheet, from the page unit, the face and the colour every job starts with.
void printSheet(const EasySheetRow& row, const wordlist::JobPage& page, wordlist::SheetLines& lines) {
  page.start();
  wordlist::printWords(*row.words, page, lines);
  row.frame(page);
}

plat::PrintResult noWorkingCopy() { return plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage); }

}  // namespace

plat::PrintResult printEasySheets(const EasyPrintRequest& r, plat::Printer& printer) {
  return printEasySheetRow(easySheetRow(r.sheet), r, printer);
}

plat::PrintResult printEasySheetRow(const EasySheetRow& row, const EasyPrintRequest& r, plat::Printer& printer) {
  const double k = plat::paperFactor(r.paper);
  // Where the answers go, if they print.
  const auto answersGo = [&](EasyAnswerPlace place) { return r.answers != EasyAnswers::None && row.answers == place; };
  const plat::Rgb colour = answerColour(r.answers);

  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return noWorkingCopy();
  const plat::PrintResult sheet = wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const wordlist::JobPage page(p, k, r.font, kEasySheetFace);
    printSheet(row, page, *lines);
    if (answersGo(EasyAnswerPlace::BottomStrip)) wordlist::printBottomAnswerStrip(page, *lines, colour);
  });
  if (!sheet.printed() || !answersGo(EasyAnswerPlace::SecondSheet)) return sheet;

  // The answer sheet: the working copy read again from its first line, the same sheet, and
  // the answers in its boxes.
  auto again = wordlist::openWorkingCopy(r.workingCopy);
  if (!again) return noWorkingCopy();
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const wordlist::JobPage page(p, k, r.font, kEasySheetFace);
    printSheet(row, page, *again);
    wordlist::printAnswersBesideRows(page, *again, colour);
  });
}

}  // namespace easyprint
