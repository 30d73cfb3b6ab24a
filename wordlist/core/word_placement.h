#pragma once
// The words of a sheet: the three header lines and the ten questions of the working copy,
// each at its own place and size. One routine serves every template; a template is a row.

#include <array>

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"

namespace wordlist {

// How the ten questions of two columns are numbered.
enum class QuestionOrder {
  DownColumns,  // 1 to 5 down the first column, 6 to 10 down the second
  AcrossRows,   // row by row, the first column before the second: odd numbers left, even right
};

struct WordPlacement {
  std::array<plat::TextPlace, 3> header;  // lines 1 to 3
  double questionSizePt;
  double firstColumnXMm;
  double secondColumnXMm = 0;  // 0: one column of ten; else the second column of questions
  double firstRowYMm;
  double rowPitchMm;
  QuestionOrder order = QuestionOrder::DownColumns;
};

// Reads the next 13 lines (header and questions) and prints them on the page.
void printWords(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines);
// The two halves of printWords, for a sheet that prints something of its own between them:
// the next 3 lines at the header's places, and the next 10 at the questions'.
void printHeaderLines(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines);
void printQuestions(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines);

// Lines 1 and 2 of the grade and English templates: the title at (18, 17) in 18 pt and the
// instruction at (18, 26) in 15 pt.
inline constexpr plat::TextPlace kTemplateTitle{.sizePt = 18, .xMm = 18, .yMm = 17};
inline constexpr plat::TextPlace kTemplateInstruction{.sizePt = 15, .xMm = 18, .yMm = 26};

// The two general templates: one column at a pitch of 19, and at 16 leaving the foot of the
// page free for the answer strip.
inline constexpr WordPlacement kWordsGeneral1{
    .header = {{{.sizePt = 16, .xMm = 18, .yMm = 17}, {.sizePt = 12, .xMm = 18, .yMm = 26}, {.sizePt = 12, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 12, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr WordPlacement kWordsGeneral2{
    .header = {{{.sizePt = 16, .xMm = 18, .yMm = 17}, {.sizePt = 12, .xMm = 18, .yMm = 26}, {.sizePt = 12, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 12, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 16};

}  // namespace wordlist
