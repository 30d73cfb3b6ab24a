#pragma once
// The frames of the one-column grade sheets: the header box with the grade's labels, the
// problem numbers, and on every row a solid answer box and a dotted retry box, with a note
// by the first retry box.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// Lower grades (Lower1, boxes 17 mm high, labels in kana), middle (Middle1) and upper grades
// (Upper1), both 15 mm high. Each leaves width 1, dotted, and the note's font size.
void drawSheetLower1(const plat::SheetPage& page);
void drawSheetMiddle1(const plat::SheetPage& page);
void drawSheetUpper1(const plat::SheetPage& page);

}  // namespace kanji
