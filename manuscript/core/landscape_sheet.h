#pragma once
// The B4 landscape spread for vertical writing: two halves of cell columns, the left and the
// right page, either side of a narrow centre column that carries a fishtail mark, a title and
// a school name; a thin frame round each half and a thick one round the whole spread, a "№"
// field above each half by the centre column, the footer under the left half and the optional
// star marks. Lines of writing are counted from the right: the right half's rightmost column
// is line 1. One routine draws every B4 sheet on the printer page and on the preview picture
// alike; the sheets differ only in their cell side, how far their halves stand apart and the
// footer.

#include "manuscript/core/sheet_settings.h"
#include "platform/print/surface.h"

namespace manuscript {

struct LandscapeLayout {
  int cellMm;           // the side of a cell
  double correctionMm;  // each half moves this far outwards (inwards when negative)
  const char* footerLabel;
};

enum class Half { Left, Right };

// Where the parts of a spread lie, in mm from the top-left corner of the landscape page.
struct LandscapeGeometry {
  double cellMm = 0;
  double gapMm = 0;    // the blank strip right of each column: 0.4 × the side
  double pitchMm = 0;  // a column and its strip
  int rows = 0;        // cells per column
  int columnsPerHalf = 0;
  double topMm = 0;     // of the grid
  double bottomMm = 0;  // of the grid
  double halfEndMm = 0;  // in a half's own x: where the last column's strip ends
  // From a half's own x to the page's: the half's place, the centring and the fine shift.
  double leftShiftMm = 0;
  double rightShiftMm = 0;

  // A half's own x (its first column starts at 15) on the page.
  double sheetX(Half half, double ownMm) const;
  // Column 0 is the leftmost of its half.
  double columnLeftMm(Half half, int column) const;
  // The centre column: from the left half's frame to the right half's first column.
  double centreLeftMm() const;
  double centreRightMm() const;
  double centreMidMm() const;
  // The right edge of a line of writing (1: the rightmost column), where its strip begins.
  double lineRightEdgeMm(int line) const;
  int cells() const { return 2 * rows * columnsPerHalf; }
};

LandscapeGeometry landscapeGeometry(const LandscapeLayout& layout, int fineShiftMm);

// Draws the spread in the chosen colour, width and fine shift; only the cell lines take the
// chosen style. Every text is in "ＭＳ 明朝" bold. Restores nothing on the surface.
void drawLandscapeSheet(plat::Surface& surface, const LandscapeLayout& layout, const SheetSettings& settings);

}  // namespace manuscript
