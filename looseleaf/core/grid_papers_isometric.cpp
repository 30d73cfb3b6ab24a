// The isometric lattice: cells √3 times as wide as high, each carrying its middle vertical, its
// right side and both diagonals, so that the lines join into a lattice of equilateral triangles
// with one vertical side; the frame's left side is the lattice's leftmost line.
#include "looseleaf/core/grid_geometry.h"
#include "looseleaf/core/grid_papers.h"

namespace looseleaf {

void drawIsometricGridPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  const GridGeometry grid = gridGeometry(frame, isometricCells(frame));
  setThinLines(surface, frame);
  const double width = grid.family.cellWidthMm;
  forEachPassRow(grid, frame, PassCount::OnePerColumn, [&](double cellRightMm, int row) {
    const double right = cellRightMm;
    const double middle = right - width / 2;
    const double left = right - width;
    const double top = grid.rowTopMm(row);
    const double bottom = grid.rowBottomMm(row);
    frameLine(surface, frame, middle, top, middle, bottom);
    frameLine(surface, frame, right, top, right, bottom);
    frameLine(surface, frame, right, top, left, bottom);
    frameLine(surface, frame, left, top, right, bottom);
  });
  drawGridFrame(surface, frame, grid, kFrameBottomFirst);
  drawLogoUnderGrid(surface, sheet, grid);
}

}  // namespace looseleaf
