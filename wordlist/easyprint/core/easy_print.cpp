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
void printSheet(const EasySheetRow& row, const EasyPrintRequest& r, plat::Printer& p, wordlist::SheetLines& lines,
                double k) {
  wordlist::startSheetPage(p, r.font, kEasySheetFace);
  p.setForeColour(wordlist::startingTextColour(r.font));
  wordlist::printWords(*row.words, p, lines, k);
  row.frame(p, k);
}

plat::PrintResult noWorkingCopy() { return plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage); }

}  // namespace

plat::PrintResult printEasySheets(const EasyPrintRequest& r, plat::Printer& printer) {
  const EasySheetRow& row = easySheetRow(r.sheet);
  const double k = wordlist::paperFactor(r.paper);
  const bool answers = r.answers != EasyAnswers::None;
  const plat::Rgb colour = answerColour(r.answers);

  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return noWorkingCopy();
  const plat::PrintResult sheet = wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    printSheet(row, r, p, *lines, k);
    if (answers && r.sheet == EasySheet::AnswerStrip) wordlist::printBottomAnswerStrip(p, *lines, k, colour);
  });
  if (!sheet.printed() || !answers || r.sheet != EasySheet::AnswersOnSecondSheet) return sheet;

  // The answer sheet: the working copy read again from its first line, the same sheet, and
  // the answers in its boxes.
  auto again = wordlist::openWorkingCopy(r.workingCopy);
  if (!again) return noWorkingCopy();
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    printSheet(row, r, p, *again, k);
    wordlist::printAnswersBesideRows(p, *again, k, colour);
  });
}

}  // namespace easyprint
