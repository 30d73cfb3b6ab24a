#pragma once
// The frames of the one-column grade sheets: the header box with the grade's labels, the
// problem numbers, and on every row a solid answer box and a dotted retry box, with a note
// by the first retry box.

#include "platform/print/surface.h"

namespace kanji {

// Lower grades (type 2, boxes 17 mm high, labels in kana), middle (type 4) and upper grades
// (type 6), both 15 mm high. Each leaves width 1, dotted, and the note's font size.
void drawSheetLower1(plat::Surface& s, double k);
void drawSheetMiddle1(plat::Surface& s, double k);
void drawSheetUpper1(plat::Surface& s, double k);

}  // namespace kanji
