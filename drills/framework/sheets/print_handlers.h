#pragma once
// The three print actions of a worksheet window: the worksheet alone, the answers on a
// page before it, or the answers at the foot of the same page. Each reads the answer part of
// the problem file (skipping or printing it), then prints the title, the name-and-score box
// and the layout, which reads the problem part from where the answers end.

#include <filesystem>
#include <optional>
#include <string>

#include "drills/framework/sheets/layouts.h"
#include "drills/framework/sheets/name_boxes.h"
#include "drills/framework/sheets/titles.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace drill {

inline constexpr const char* kStandardFooterRule =
    "------------------------------------  答え合わせをしましょう  ------------------------------------";
inline constexpr const char* kGrade1FooterRule =
    "-----------------------------------  こたえあわせをしましょう  -----------------------------------";
inline constexpr const char* kFourBlanks = "    ";

inline constexpr const char* kNoProblemFileMessage =
    "問題ファイル（kwo.dat）が見つかりません。「問題作成」で問題を作ってから印刷してください。";

// The problem-file guard of the sheet and separate-sheet actions: with it, a missing problem
// file closes the window instead of printing.
enum class Guard { Off, On };

struct PrintSettings {
  int answerCount = 20;  // answer lines (N, or 2N on two-line sheets)
  Guard guard = Guard::Off;  // the problem-file guard of the sheet and separate-sheet actions
  const TitleBlock* title = nullptr;
  const NameScoreBox* header = nullptr;
  const Layout* layout = nullptr;
  // The separate answer sheet.
  double answerSheetTextSizePt = 15;
  double answerSheetXMm = 35;
  double answerSheetYMm = 25;
  std::string answerSheetNote;  // after the answers: an empty line and this line (none when empty)
  // The answers at the bottom.
  double footerYMm = 255;
  double footerTextSizePt = 12;
  std::string footerRule = kStandardFooterRule;
  std::optional<double> answerTextSizePt = 12;  // none: the answers keep the footer's size
  int answersPerRow = 5;
  std::string answerGap = kFourBlanks;
  int counterOffset = 0;  // P: the answer rows are counted from P + 1
};

// The footer rule of a name box's grade: standard, or in kana on the grade-1 sheets.
const char* footerRuleFor(const NameScoreBox& header);

// What the print settings of every sheet name; the rest takes the values of most sheets.
struct SheetBasics {
  int answerCount = 20;
  const TitleBlock& title;
  const NameScoreBox& header;
  const Layout& layout;
  int answersPerRow = 5;  // K, the answers in a footer row
  Guard guard = Guard::Off;
};

// The print settings of most sheets: N answer lines, footer rows of K at 12 pt from y 255, the
// rule of the name box's grade, the answer sheet at 15 pt from (35, 25); set the other members
// where a sheet differs.
PrintSettings sheetPrintSettings(const SheetBasics& basics);

// The answers at the foot of a sheet: where their rule stands, their size and how many a row.
struct FooterAnswers {
  double yMm = 255;
  double answerSizePt = 12;
  int answersPerRow = 5;
};

// The print settings of a sheet of N answer lines under `title` and the name-and-score box of
// grades 3 to 6, its answers at the foot as `footer` says.
PrintSettings scoredSheetPrintSettings(const TitleBlock& title, const Layout& layout, int answerCount, Guard guard,
                                       FooterAnswers footer);

// What differs between the sheets of 20 two-line problems (each an equation or a sentence,
// then its line of the number to find).
struct TwoLineSheetBasics {
  const TitleBlock& title;
  const Layout& layout;  // of 40 lines in two columns
  double answerSizePt;   // of the answers at the bottom
  int blanksAfterLine;   // between the answer lines of a footer row
  Guard guard = Guard::Off;
};
// Their print settings: 40 lines in each part under the grade 3 to 6 name box; at the bottom
// four lines (two problems) a row from y 245.
PrintSettings twoLineSheetPrintSettings(const TwoLineSheetBasics& basics);

enum class PrintMode { ProblemSheet, AnswersOnSeparateSheet, AnswersAtBottom };

// The problem-file guard, asked before a print action: true when the settings carry it for
// `mode` (the sheet and separate-sheet actions) and the problem file is missing, so that the
// window closes at once, silently, and nothing is printed.
bool guardClosesWindow(PrintMode mode, const PrintSettings& settings, const std::filesystem::path& problemFile);

// Runs one print action on the problem file at `problemFile`. Printed, or Failed with what to
// tell the user: kNoProblemFileMessage when the file is missing (nothing is printed), the
// message of plat::printJob when the printer fails or drawing stops (the job is abandoned).
plat::PrintResult runPrintAction(PrintMode mode, const PrintSettings& settings, const std::filesystem::path& problemFile,
                                 plat::Printer& printer);

}  // namespace drill
