#pragma once
// The print settings of a fraction sheet: N problems written as five-line blocks, printed by
// a fraction layout under the grade's title and the name-and-score box of grades 3 to 6; the
// answers at the foot are counted on from the block lines (81 to 96 for 16 problems), so each
// footer row still holds K of them.

#include "drills/framework/sheets/print_handlers.h"

namespace drill {

struct FractionSheetBasics {
  int problems = 16;  // 16 blocks in two columns, 8 in one
  const TitleBlock& title;
  const Layout& layout;
  Guard guard = Guard::Off;
  // The answers at the bottom.
  double footerYMm = 255;
  double answerSizePt = 10;
  int answersPerRow = 4;
  const char* answerGap = kFourBlanks;
};

PrintSettings fractionSheetPrintSettings(const FractionSheetBasics& basics);

}  // namespace drill
