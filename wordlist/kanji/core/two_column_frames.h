#pragma once
// The frames of the two-column grade sheets: the header box with the grade's labels, two
// blocks of five numbered rows side by side, each row with a solid answer box, and strips of
// dotted practice squares at the foot of the page, introduced by an instruction on the
// middle and upper sheets.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// Lower grades (Lower2: two strips of 21 mm squares, no instruction), middle (Middle2: two
// strips of 18 mm squares, the first 19 mm) and upper grades (Upper2: three strips of 16 by
// 15 mm cells). Each leaves width 1, dotted, and the last number's font size.
void drawSheetLower2(const plat::SheetPage& page);
void drawSheetMiddle2(const plat::SheetPage& page);
void drawSheetUpper2(const plat::SheetPage& page);

}  // namespace kanji
