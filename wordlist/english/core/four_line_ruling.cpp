#include "wordlist/english/core/four_line_ruling.h"

#include "wordlist/core/sheet_drawing.h"

namespace english {

void drawFourLineRuling(plat::Surface& s, double k, double x1Mm, double x2Mm, double baselineMm, double spacingMm) {
  wordlist::setPen(s, 3, plat::LineStyle::Solid);
  wordlist::lineMm(s, k, x1Mm, baselineMm, x2Mm, baselineMm);
  wordlist::setPen(s, 1, plat::LineStyle::Dotted);
  for (const double offset : {-2 * spacingMm, -spacingMm, spacingMm}) {
    wordlist::lineMm(s, k, x1Mm, baselineMm + offset, x2Mm, baselineMm + offset);
  }
}

void drawRulingColumn(plat::Surface& s, double k, const RulingColumn& column) {
  for (int i = 0; i < column.count; ++i) {
    drawFourLineRuling(s, k, column.x1Mm, column.x2Mm, column.firstBaselineMm + column.pitchMm * i, column.spacingMm);
  }
}

}  // namespace english
