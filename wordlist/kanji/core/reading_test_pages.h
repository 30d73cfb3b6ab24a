#pragma once
// The reading-test page: a header band with the test's title, its instruction, the name and
// score fields, and ten numbered rows, each with an empty box where the pupil writes the
// reading of the answer word that the print action puts beside it.

#include "wordlist/core/sheet_drawing.h"

namespace kanji {

// Lower grades all in kana, middle and upper grades in kanji. Each leaves width 3, solid,
// and the font size of ⑩.
void drawReadingTestLower(const plat::SheetPage& page);
void drawReadingTestMiddle(const plat::SheetPage& page);
void drawReadingTestUpper(const plat::SheetPage& page);

}  // namespace kanji
