#pragma once
// Strips of dotted writing squares: an outline from x1 to x2 with dividers between the
// squares, repeated down the page. The practice strips of the two-column sheets and the
// practice-squares pages of a band share the band's strip ends and dividers.

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/kanji/core/grade_band.h"

namespace kanji {

// Along x: where a strip starts and ends and where its dividers stand.
struct SquareColumns {
  double x1Mm;
  double x2Mm;
  double firstDividerXMm;
  double dividerPitchMm;
  int dividers;
};

// Down the page: the strips' top edges and their height.
struct StripRun {
  double firstTopMm;
  double pitchMm;  // from one strip's top to the next
  int strips;
  double heightMm;
};

// The band's squares: lower 15 to 162 at 21 mm, middle 15 to 160 at 18 mm (its first square
// 19 mm), upper 16 to 160 at 16 mm.
const SquareColumns& bandSquares(KanjiGradeBand band);

// Width 1, dotted: each strip from the top down, its outline and then its dividers by x.
void drawSquareStrips(const plat::SheetPage& page, const SquareColumns& columns, const StripRun& run);

}  // namespace kanji
