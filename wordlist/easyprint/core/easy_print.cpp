/*
 * Turns an easy-print request into the shared word-list sheet jobs. printEasySheets finds the row
 * for the requested sheet and passes it on. printEasySheetRow takes the words, frame and answer
 * place from that row, and the paper scale, font, working copy and answer choice from the request.
 */
#include "wordlist/easyprint/core/easy_print.h"

#include "platform/print/print_types.h"
#include "wordlist/core/sheet_jobs.h"

namespace easyprint {
namespace {

// Red maps to palette colour 12, and Black and None to colour 0. For None the colour is still
// passed, but answersPrint is false.
plat::Rgb answerColour(EasyAnswers answers) {
  return answers == EasyAnswers::Red ? plat::paletteColour(12) : plat::paletteColour(0);
}

}  // namespace

plat::PrintResult printEasySheets(const EasyPrintRequest& r, plat::Printer& printer) {
  return printEasySheetRow(easySheetRow(r.sheet), r, printer);
}

// Answers print unless the request says None, with no pages after the sheet and no answer-page
// heading.
plat::PrintResult printEasySheetRow(const EasySheetRow& row, const EasyPrintRequest& r, plat::Printer& printer) {
  // The answer sheet starts as the sheet does, from the page unit, the face and the colour
  // every job starts with.
  return wordlist::printSheetJobs(printer, {.words = row.words,
                                            .frame = row.frame,
                                            .answers = row.answers,
                                            .k = plat::paperFactor(r.paper),
                                            .font = r.font,
                                            .ownFace = kEasySheetFace,
                                            .workingCopy = r.workingCopy,
                                            .answersPrint = r.answers != EasyAnswers::None,
                                            .answerColour = answerColour(r.answers),
                                            .secondJobStart = wordlist::SecondJobStart::AsTheSheet,
                                            .pagesAfterSheet = {},
                                            .answerPageHeading = std::nullopt});
}

}  // namespace easyprint
