/*
 * Draws four-line rulings, each a thick solid baseline with three dotted lines, and columns of
 * them at a fixed pitch.
 */
#include "wordlist/english/core/four_line_ruling.h"

namespace english {

void drawFourLineRuling(const plat::SheetPage& page, double x1Mm, double x2Mm, double baselineMm,
                        double spacingMm) {
  page.pen(3, plat::LineStyle::Solid);
  page.line(x1Mm, baselineMm, x2Mm, baselineMm);
  page.pen(1, plat::LineStyle::Dotted);
  // With the baseline at 63 and a spacing of 5, the dotted lines fall at 53, 58 and 68, so the
  // solid baseline is the third line from the top.
  for (const double offset : {-2 * spacingMm, -spacingMm, spacingMm}) {
    page.line(x1Mm, baselineMm + offset, x2Mm, baselineMm + offset);
  }
}

void drawRulingColumn(const plat::SheetPage& page, const RulingColumn& column) {
  // A count of zero draws nothing.
  for (int i = 0; i < column.count; ++i) {
    drawFourLineRuling(page, column.x1Mm, column.x2Mm, column.firstBaselineMm + column.pitchMm * i, column.spacingMm);
  }
}

}  // namespace english
