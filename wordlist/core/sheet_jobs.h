#pragma once
// The print jobs of a word-list sheet with its answers, as the kanji and easy-print printers
// both print them: the sheet's job from the working copy, and, where the sheet's row puts the
// answers on a second job, the same sheet again with the answers beside its rows.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/print/chosen_font.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_placement.h"

namespace wordlist {

// Where the answers of a sheet go when they print.
enum class AnswerPlace {
  SecondJob,    // a job of its own after the sheet's: the same sheet again, the answers beside its rows
  BottomStrip,  // in a strip below a dotted cut line at the foot of the sheet
  AnswerPage,   // a page of their own at the end of the sheet's job, under the request's heading
};

// How the second job starts.
enum class SecondJobStart {
  AsTheSheet,       // as the sheet's job: millimetres, the face of the font rule, the starting text colour
  KeepUnitAndFace,  // the starting text colour alone; the unit and face stay as the sheet's job left them
};

struct SheetJobs {
  // The sheet's row: its words, its frame and where its answers go.
  const WordPlacement* words;
  FrameRoutine frame;
  AnswerPlace answers;
  // The request.
  double k;                              // the paper factor
  std::optional<plat::ChosenFont> font;  // what the font dialog of the window keeps
  std::string_view ownFace;              // the printer's own face of the font rule
  std::filesystem::path workingCopy;
  bool answersPrint;  // the answers were asked for
  plat::Rgb answerColour;
  // Where the two printers differ: how their second job starts, the pages the kanji printer
  // adds to the sheet's job after the sheet (none when empty), and the heading of the answer
  // page (a row whose answers go there needs one).
  SecondJobStart secondJobStart;
  std::function<void(const JobPage& page, SheetLines& lines)> pagesAfterSheet;
  std::optional<AnswerPageHeading> answerPageHeading;
};

// Prints the sheet's job, then the second job where the answers go there and the first was sent.
// The second reads the working copy again from its first line, since it prints the sheet again.
// Answers on a page of their own come last in the sheet's job, after pagesAfterSheet.
// Failed with kNoDataOrCancelledMessage when there is no working copy or it is too short, else
// with the job's own failure; when the second job fails, the sheet's job has been sent.
// A row that puts its answers on a page of their own without a heading for it is a fault of
// the caller: std::invalid_argument, before any job.
plat::PrintResult printSheetJobs(plat::Printer& printer, const SheetJobs& jobs);

}  // namespace wordlist
