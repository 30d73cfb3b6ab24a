// The square grids: the cells outlined row by row in passes, each pass one column narrower,
// with thick lines every five or a diagonal in every cell where the kind has them, the outer
// frame and the logo under the grid.
#include "looseleaf/core/grid_geometry.h"
#include "looseleaf/core/grid_papers.h"

namespace looseleaf {
namespace {

constexpr int kCellsPerBand = 5;
constexpr int kThickExtraDots = 2;

struct SquareGridKind {
  PassCount passes = PassCount::OffsetWithinWidth;
  bool thickRows = false;     // every fifth row line, counted up from the grid bottom
  bool thickColumns = false;  // every fifth column line, counted right from the grid left
  bool diagonals = false;     // one per cell, from its top-right to its bottom-left corner
};

constexpr SquareGridKind kPlainGrid{};
constexpr SquareGridKind kThickRowsGrid{.thickRows = true};
constexpr SquareGridKind kThickRowsAndColumnsGrid{.thickRows = true, .thickColumns = true};
constexpr SquareGridKind kCabinetGrid{.passes = PassCount::OnePerColumn, .diagonals = true};

// The grid top is never drawn here, even where a band ends on it: the frame draws it.
void drawThickRowLines(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid) {
  const double bandMm = kCellsPerBand * grid.family.rowPitchMm;
  for (int j = 0; grid.bottomMm - j * bandMm > grid.topMm; ++j) {
    surface.setDrawWidth(frame.ruleWidthDots + kThickExtraDots);
    const double y = grid.bottomMm - j * bandMm;
    frameLine(surface, frame, grid.leftMm, y, grid.rightMm, y);
  }
}

// Bounded by the frame's right edge, unshifted: a last line on it is left to the frame.
void drawThickColumnLines(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid) {
  const double bandMm = kCellsPerBand * grid.family.columnPitchMm;
  const double frameRightMm = frame.rightMm - frame.shiftMm;
  for (int j = 0; grid.leftMm - grid.shiftMm + j * bandMm < frameRightMm; ++j) {
    surface.setDrawWidth(frame.ruleWidthDots + kThickExtraDots);
    const double x = grid.leftMm + j * bandMm;
    frameLine(surface, frame, x, grid.topMm, x, grid.bottomMm);
  }
}

void drawSquareGrid(plat::Surface& surface, const SheetContext& sheet, const SquareGridKind& kind) {
  const PageFrame frame = pageFrame(sheet);
  const GridGeometry grid = gridGeometry(frame, squareCells(frame));
  setThinLines(surface, frame);
  forEachPassRow(grid, frame, kind.passes, [&](double boxRightMm, int row) {
    drawRowBox(surface, frame, grid, boxRightMm, row);
    if (kind.diagonals)
      frameLine(surface, frame, boxRightMm, grid.rowTopMm(row), boxRightMm - grid.family.cellWidthMm,
                grid.rowBottomMm(row));
  });
  surface.setDrawStyle(plat::LineStyle::Solid);
  if (kind.thickRows) drawThickRowLines(surface, frame, grid);
  if (kind.thickColumns) drawThickColumnLines(surface, frame, grid);
  drawGridFrame(surface, frame, grid, kFrameBottomFirst);
  drawLogoUnderGrid(surface, sheet, grid);
}

}  // namespace

void drawGridPaper(plat::Surface& surface, const SheetContext& sheet) { drawSquareGrid(surface, sheet, kPlainGrid); }

void drawGridThickRowsEvery5Paper(plat::Surface& surface, const SheetContext& sheet) {
  drawSquareGrid(surface, sheet, kThickRowsGrid);
}

void drawGridThickEvery5Paper(plat::Surface& surface, const SheetContext& sheet) {
  drawSquareGrid(surface, sheet, kThickRowsAndColumnsGrid);
}

void drawCabinetGridPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawSquareGrid(surface, sheet, kCabinetGrid);
}

}  // namespace looseleaf
