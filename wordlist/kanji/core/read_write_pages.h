#pragma once
// The read-and-write practice page: a header band with title, instructions and a name field
// (no score field), ten numbered rows with a bracket pair beside each answer word for its
// reading, and beside them rows of dotted squares for writing, which keep their own pitch
// and do not line up with the numbered rows.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// Lower grades all in kana, 8 rows of 4 squares of 21 mm; middle 9 × 5 of 18 mm; upper
// 10 × 5 of 16 mm. Each leaves width 1, dotted, and the font size of ⑩.
void drawReadWritePracticeLower(const plat::SheetPage& page);
void drawReadWritePracticeMiddle(const plat::SheetPage& page);
void drawReadWritePracticeUpper(const plat::SheetPage& page);

}  // namespace kanji
