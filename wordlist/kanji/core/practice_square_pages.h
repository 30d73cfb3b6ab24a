#pragma once
// The practice-squares page: strips of empty dotted writing squares down the page, with the
// squares of the band's two-column sheet, and on the lower and middle pages a pair of
// brackets in the margin. Nothing of the word list is printed on it.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// Lower: nine strips of 21 mm squares and 18 pt brackets; middle: ten strips of 18 mm
// squares (the first 19 mm wide) and 15 pt brackets; upper: twelve strips of 16 mm squares
// and no text. The last strip ends at y 228. Each leaves width 1, dotted.
void drawPracticeSquaresLower(const plat::SheetPage& page);
void drawPracticeSquaresMiddle(const plat::SheetPage& page);
void drawPracticeSquaresUpper(const plat::SheetPage& page);

}  // namespace kanji
