#pragma once
// The writing ruling of one line of English handwriting: a solid baseline 3 dots wide, two
// dotted guide lines above it and a dotted descender line below, `spacingMm` apart. Laid out
// for B5 and scaled by the paper factor k like every word-list sheet.

#include "wordlist/core/sheet_drawing.h"

namespace english {

// A column of rulings one under another, `pitchMm` apart from baseline to baseline.
struct RulingColumn {
  double x1Mm;
  double x2Mm;
  double firstBaselineMm;
  double pitchMm;
  int count;
  double spacingMm;  // between the four lines of one ruling
};

// One ruling from x1 to x2 with its baseline at `baselineMm`: the baseline first (3 dots,
// solid), then the lines at b − 2s, b − s and b + s (1 dot, dotted). Leaves width 1, dotted.
void drawFourLineRuling(const plat::SheetPage& page, double x1Mm, double x2Mm, double baselineMm, double spacingMm);

// The column's rulings from the top down.
void drawRulingColumn(const plat::SheetPage& page, const RulingColumn& column);

}  // namespace english
