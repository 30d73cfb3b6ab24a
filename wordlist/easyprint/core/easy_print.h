#pragma once
// The easy-print printer's print action after the printer dialog: the chosen sheet from the
// working copy, with its answers in the strip, or as a second job that prints the sheet again
// with the answers in its boxes. Every failure aborts the job it happens in; the window says
// the one failure message for all of them.

#include <filesystem>

#include "platform/print/paper_scale.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/easyprint/core/easy_sheets.h"

namespace easyprint {

// The easy-print printer's own face: vertical mincho, unless the font dialog's face is still in use.
inline constexpr const char* kEasySheetFace = "@ＭＳ 明朝";

struct EasyPrintRequest {
  EasySheet sheet = EasySheet::AnswersOnSecondSheet;
  plat::ScaledPaper paper = plat::ScaledPaper::A4;
  EasyAnswers answers = EasyAnswers::Black;
  std::optional<plat::ChosenFont> font;  // what the font dialog of the window keeps
  std::filesystem::path workingCopy;  // of the folder the browser shows
};

// Prints the request. Every job starts from the sheet font rule and the chosen font's text
// colour (black when none), so red answers never carry over into the next sheet. Failed with
// wordlist::kNoDataOrCancelledMessage when the folder has no working copy, else with the job's own
// failure; when the answer job fails, the sheet before it has been sent.
plat::PrintResult printEasySheets(const EasyPrintRequest& request, plat::Printer& printer);
// The same on the sheet of `row`, which printEasySheets finds for request.sheet: its words, its
// frame, and its answers where the row puts them.
plat::PrintResult printEasySheetRow(const EasySheetRow& row, const EasyPrintRequest& request, plat::Printer& printer);

}  // namespace easyprint
