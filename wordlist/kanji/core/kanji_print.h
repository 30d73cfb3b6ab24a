#pragma once
// The kanji printer's print action after the printer dialog: the chosen sheet from the
// working copy, then the pages the options ask for, or the answers. Every
// failure aborts the job; a missing or short working copy says the word-list printers' one
// message, a failure of the printer its own reason.

#include <filesystem>
#include <string>

#include "platform/print/paper_scale.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/kanji/core/kanji_sheets.h"

namespace kanji {

// The kanji printer's own face: vertical gothic, unless the font dialog's face is still in use.
inline constexpr const char* kKanjiSheetFace = "@ＭＳゴシック";
inline constexpr const char* kAnswerCheckHeading = "▽答えあわせをしましょう。";

struct KanjiPrintRequest {
  KanjiSheet sheet = KanjiSheet::General1;
  plat::ScaledPaper paper = plat::ScaledPaper::A4;
  KanjiAnswerMode answers = KanjiAnswerMode::None;
  bool practiceSquares = false;
  std::optional<plat::ChosenFont> font;  // what the font dialog of the window keeps
  std::filesystem::path workingCopy;  // of the folder the browser shows
};

// Prints the request: one job, and a second with the red answer copy where the sheet's answers
// go there. Every job starts from the sheet font rule and the chosen font's text colour (black
// when none), so red answers never carry over into the next sheet. Failed with
// wordlist::kNoDataOrCancelledMessage when the folder has no working copy or it is too short for
// the sheet, else with the job's own failure. A sheet that is none of the list is a fault of the
// table (kanjiSheetRow throws) and begins no job.
plat::PrintResult printKanjiSheets(const KanjiPrintRequest& request, plat::Printer& printer);

}  // namespace kanji
