#include "manuscript/core/sheet_strokes.h"

#include "manuscript_grid/core/manuscript_grid.h"
#include "platform/print/lines_within.h"

namespace manuscript {
namespace {

using manuscript_grid::singleMm;
using manuscript_grid::strokeLine;

void placeText(plat::Surface& s, double x, double y, double sizePt) {
  s.setFontSize(sizePt);
  s.setCurrentX(singleMm(x));
  s.setCurrentY(singleMm(y));
}

}  // namespace

void printAt(plat::Surface& s, double x, double y, double sizePt, const char* words) {
  placeText(s, x, y, sizePt);
  s.printLine(words);
}

void printAtWithin(plat::Surface& s, double x, double y, double sizePt, const std::string& words, double widthMm) {
  // A hair more room than the width, so that a text of exactly that width, measured against an
  // edge that was added up in floating point, prints uncondensed.
  constexpr double kRoundingAllowanceMm = 1e-6;
  placeText(s, x, y, sizePt);
  plat::printWithin(s, {words}, s.currentX() + widthMm + kRoundingAllowanceMm);
}

void strokeCellColumns(plat::Surface& s, const CellColumns& grid, plat::Rgb colour) {
  // Counted in whole rows, so that the lowest edge is reached exactly.
  for (int k = 0; grid.topMm + k * grid.cellMm <= grid.lowestRowEdgeMm; ++k) {
    const double y = grid.topMm + k * grid.cellMm;
    for (int i = 0; i < grid.columns; ++i) {
      const double left = grid.firstLeftMm + i * grid.pitchMm;
      const double right = left + grid.cellMm;
      strokeLine(s, left, y, right, y, colour);
      strokeLine(s, left, grid.topMm, left, grid.sidesEndMm, colour);
      strokeLine(s, right, grid.topMm, right, grid.sidesEndMm, colour);
    }
  }
}

}  // namespace manuscript
