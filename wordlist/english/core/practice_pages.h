#pragma once
// The two pages the English-word printer may add after its sheet, each on a page of its own:
// a page of four-line rulings only, and a practice print of the ten answers, each with a box
// and a ruling to copy it into. Both use rulings 4 mm apart; laid out for B5, times k.

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_choices.h"

namespace english {

// Ten rulings from x 15 to 160, baselines 26 to 224 every 22 mm. Reads nothing.
void drawFourLinePracticePage(const plat::SheetPage& page);

// Its own header (date line, a name line, the name label), "◆練習をしましょう。", the numbers,
// boxes and rulings, then the next ten lines of the working copy (the answers).
void printEnglishPracticeSheet(const plat::SheetPage& page, wordlist::SheetLines& lines, EnglishNameLabel name);

}  // namespace english
