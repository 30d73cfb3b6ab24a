#pragma once
// Where the answers of a word list (its lines 14 to 23, read on from the working copy) are
// printed: a strip at the foot of general sheet 2, beside the rows of general sheet 1, or in
// a column of their own on an answer page.

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"

namespace wordlist {

// A dotted cut line from (15, 215) to (160, 215) in `colour`, then the ten answers at 9 pt in
// `colour`, answers 1 to 5 on y 220 and 6 to 10 on y 225, at x 15, 45, 75, 105 and 135.
void printBottomAnswerStrip(const plat::SheetPage& page, SheetLines& lines, plat::Rgb colour);

// The ten answers at 12 pt in `colour` at x 120, each on its row of general sheet 1
// (y 48 + 19 × (n − 1)).
void printAnswersBesideRows(const plat::SheetPage& page, SheetLines& lines, plat::Rgb colour);

// The ten answers at x 21 from y 46 in the current font size, each followed by an empty line.
void printAnswerColumn(const plat::SheetPage& page, SheetLines& lines);

// An answer page: the heading at (21, 30) in `sizePt`, then the answer column in that size.
struct AnswerPageHeading {
  const char* text;
  double sizePt;
};
void printAnswerPage(const plat::SheetPage& page, SheetLines& lines, const AnswerPageHeading& heading);

}  // namespace wordlist
