/*
 * Keeps each band's column layout for strips of writing squares and draws runs of those strips.
 * bandSquares returns a reference to a function-local static constant, so the result stays valid
 * after the call. drawSquareStrips sets its own pen, then for each strip draws the outline and
 * then the dividers.
 */
#include "wordlist/kanji/core/square_strips.h"

namespace kanji {

// Returns the column layout that the practice-squares pages and the two-column frame strips share
// for a band.
const SquareColumns& bandSquares(KanjiGradeBand band) {
  // Lower: dividers at 36, 57 and so on up to 141 leave seven 21 mm squares between 15 and 162.
  static constexpr SquareColumns kLower{.x1Mm = 15, .x2Mm = 162, .firstDividerXMm = 36, .dividerPitchMm = 21, .dividers = 6};
  // The first divider stands 19 mm from the strip's start, the others 18 mm apart.
  static constexpr SquareColumns kMiddle{.x1Mm = 15, .x2Mm = 160, .firstDividerXMm = 34, .dividerPitchMm = 18, .dividers = 7};
  // Upper: dividers at 32, 48 and so on up to 144 leave nine 16 mm squares between 16 and 160.
  static constexpr SquareColumns kUpper{.x1Mm = 16, .x2Mm = 160, .firstDividerXMm = 32, .dividerPitchMm = 16, .dividers = 8};
  // Only Lower and Middle return early; Upper, and any other value, reaches the final return of
  // kUpper.
  switch (band) {
    case KanjiGradeBand::Lower: return kLower;
    case KanjiGradeBand::Middle: return kMiddle;
    case KanjiGradeBand::Upper: break;
  }
  return kUpper;
}

void drawSquareStrips(const plat::SheetPage& page, const SquareColumns& columns, const StripRun& run) {
  page.pen(1, plat::LineStyle::Dotted);
  for (int strip = 0; strip < run.strips; ++strip) {
    // Each strip's top is an offset from the first one. For example, with first top 184 and pitch
    // 23, strip 1 runs from 207 to 228.
    const double top = run.firstTopMm + run.pitchMm * strip, bottom = top + run.heightMm;
    page.box(columns.x1Mm, top, columns.x2Mm, bottom);
    for (int d = 0; d < columns.dividers; ++d) {
      const double x = columns.firstDividerXMm + columns.dividerPitchMm * d;
      page.line(x, top, x, bottom);
    }
  }
}

}  // namespace kanji
