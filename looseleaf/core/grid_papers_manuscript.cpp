// The manuscript grids: rows of cells for horizontal writing, columns of cells with a strip
// beside each for vertical writing, and the kanji practice columns whose row rules cross the
// strips too.
#include "looseleaf/core/grid_geometry.h"
#include "looseleaf/core/grid_papers.h"
#include "manuscript_grid/core/manuscript_grid.h"

namespace looseleaf {
namespace {

constexpr double kKanjiPracticeStripShare = 0.3;

// Every line is thin: no frame, no emphasis. The logo keeps the place of the ruled papers
// below the last row, whatever the width of the rows.
void drawHorizontalManuscript(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  const GridGeometry grid = gridGeometry(frame, manuscriptRows(frame));
  setThinLines(surface, frame);
  forEachPassRow(grid, frame, PassCount::OffsetWithinWidth,
                 [&](double boxRightMm, int row) { drawRowBox(surface, frame, grid, boxRightMm, row); });
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, grid.bottomMm + 1);
}

// The cell lines stop at the bottom limit while the columns and the frame reach the deepest
// whole cell 2 mm below it, so at a side of 1 mm the lowest band is 2 mm deep.
template <typename DrawColumnAt>
void drawStripColumns(plat::Surface& surface, const SheetContext& sheet, double stripShare,
                      DrawColumnAt&& drawColumnAt) {
  const PageFrame frame = pageFrame(sheet);
  const GridGeometry grid = gridGeometry(frame, stripColumns(frame, stripShare));
  setThinLines(surface, frame);
  forEachCellLineColumn(grid, frame, [&](double yMm, int column) { drawColumnAt(frame, grid, yMm, column); });
  drawGridFrame(surface, frame, grid, kFrameRightFirst);
  drawLogoUnderGrid(surface, sheet, grid);
}

// A cell line across the column's cells only, and the column's two edges.
void verticalManuscriptColumnAt(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid, double yMm,
                                int column) {
  const double left = grid.columnLeftMm(column);
  const double right = left + grid.family.cellWidthMm;
  frameLine(surface, frame, left, yMm, right, yMm);
  frameLine(surface, frame, left, grid.topMm, left, grid.bottomMm);
  frameLine(surface, frame, right, grid.topMm, right, grid.bottomMm);
}

// A row rule across the cell and one across the strip (the two overlap), then the cell's two
// edges and the strip's right edge.
void kanjiPracticeColumnAt(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid, double yMm,
                           int column) {
  const double left = grid.columnLeftMm(column);
  const double cell = grid.family.cellWidthMm;
  const double strip = grid.family.columnPitchMm - cell;
  frameLine(surface, frame, left, yMm, left + cell, yMm);
  frameLine(surface, frame, left + strip, yMm, left + strip + cell, yMm);
  for (const double x : {left, left + cell, grid.columnLeftMm(column + 1)})
    frameLine(surface, frame, x, grid.topMm, x, grid.bottomMm);
}

}  // namespace

void drawManuscriptHorizontalPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawHorizontalManuscript(surface, sheet);
}

void drawManuscriptVerticalPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawStripColumns(surface, sheet, manuscript_grid::kStripShareOfCell,
                   [&](const PageFrame& frame, const GridGeometry& grid, double yMm, int column) {
                     verticalManuscriptColumnAt(surface, frame, grid, yMm, column);
                   });
}

void drawKanjiPracticePaper(plat::Surface& surface, const SheetContext& sheet) {
  drawStripColumns(surface, sheet, kKanjiPracticeStripShare,
                   [&](const PageFrame& frame, const GridGeometry& grid, double yMm, int column) {
                     kanjiPracticeColumnAt(surface, frame, grid, yMm, column);
                   });
}

}  // namespace looseleaf
