#pragma once
// The English-word printer's print action after the printer dialog: one job of one to three
// pages from the working copy: the chosen sheet, then the four-line practice page, the
// practice print or the answer page as chosen. Every failure aborts the job; the window says
// the one failure message for all of them.

#include <filesystem>

#include "platform/print/paper_scale.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/english/core/english_choices.h"

namespace english {

// The printer's own face, unless the font dialog's face is still the printer's.
inline constexpr const char* kEnglishSheetFace = "ＭＳゴシック";

struct EnglishPrintRequest {
  EnglishSheetType sheet = EnglishSheetType::Sheet1;
  EnglishAnswerMode answers = EnglishAnswerMode::None;
  bool practicePage = false;  // "練習用紙も印刷(&L)"
  EnglishNameLabel nameLabel = EnglishNameLabel::Name;
  plat::ScaledPaper paper = plat::ScaledPaper::A4;
  std::optional<plat::ChosenFont> font;  // what the font dialog of the window keeps
  std::filesystem::path workingCopy;  // of the folder the browser shows
};

// Prints the request as one job. Every page starts in millimetres with the face of the sheet
// font rule; the job starts in the chosen font's text colour (black when none). Failed with
// wordlist::kNoDataOrCancelledMessage when the folder has no working copy, else with the job's own
// failure (a working copy shorter than the pages read discards the job).
plat::PrintResult printEnglishSheets(const EnglishPrintRequest& request, plat::Printer& printer);

}  // namespace english
