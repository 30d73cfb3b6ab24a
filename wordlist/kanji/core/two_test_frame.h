#pragma once
// The frame of the two-test sheet: a header box with a score field for each test, the
// problem numbers, a dotted answer box per row for the second test at the head of the rows
// and a solid one for the first test at their foot, a dotted fold line between the questions
// and the first test's boxes, the two headings and the instruction to fold.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// TwoTests. Leaves width 5, solid, and the instruction's font size.
void drawSheetTwoTests(const plat::SheetPage& page);

}  // namespace kanji
