/*
 * Derives each grid family's cell and pitches from the frame's pitch, fits whole columns and rows
 * into the frame, and draws the row boxes, the outer frame and the logo in millimetres through
 * frameLine. gridGeometry runs first, because the pass counts, the boxes, the frame and the logo
 * all read the edges it sets.
 */
#include "looseleaf/core/grid_geometry.h"

#include <cmath>

#include "manuscript_grid/core/manuscript_grid.h"

namespace looseleaf {
namespace {

constexpr double kGridBelowFrameTopMm = 5;
constexpr double kColumnsPastLimitMm = 2;
constexpr double kMarginMm = 15;  // the left edge of the frame, unshifted
constexpr double kLogoLeftOfGridMm = 17;
constexpr double kLogoBelowGridMm = 1;
constexpr int kFrameExtraDots = 2;
// Positions are whole or half millimetres where a pass's box closes; well below any of them.
constexpr double kNoWidthMm = 1e-9;

}  // namespace

GridFamily squareCells(const PageFrame& frame) {
  const double side = frame.pitchMm;
  return {.cellWidthMm = side, .columnPitchMm = side, .rowHeightMm = side, .rowPitchMm = side};
}

// Rows stay one side high but step by the side plus the strip, which leaves the strip between
// rows.
GridFamily manuscriptRows(const PageFrame& frame) {
  const double side = frame.pitchMm;
  return {.cellWidthMm = side,
          .columnPitchMm = side,
          .rowHeightMm = side,
          .rowPitchMm = side + side * manuscript_grid::kStripShareOfCell};
}

GridFamily stripColumns(const PageFrame& frame, double stripShare) {
  const double side = frame.pitchMm;
  return {.cellWidthMm = side,
          .columnPitchMm = side + side * stripShare,
          .rowHeightMm = side,
          .rowPitchMm = side,
          .centring = Centring::WholeMillimetresHalved,
          .rowsPastLimitMm = kColumnsPastLimitMm};
}

// Example: a 5 mm pitch gives round(8.66) = 9 mm across and 9 / 1.7320508 ≈ 5.196 mm down.
GridFamily isometricCells(const PageFrame& frame) {
  const double width = static_cast<double>(std::lround(kRootThree * frame.pitchMm));
  const double height = width / kRootThree;
  return {.cellWidthMm = width, .columnPitchMm = width, .rowHeightMm = height, .rowPitchMm = height};
}

GridGeometry gridGeometry(const PageFrame& frame, const GridFamily& family) {
  GridGeometry grid{.family = family, .shiftMm = frame.shiftMm};
  // Example: 181.5 mm at a 7 mm pitch gives 25 columns and 6.5 mm spare, which is 3.25 mm each
  // side, or 3 mm when cut to whole millimetres first.
  grid.columns = static_cast<int>(std::floor(frame.widthMm / family.columnPitchMm));
  double spareMm = frame.widthMm - grid.columns * family.columnPitchMm;
  if (family.centring == Centring::WholeMillimetresHalved) spareMm = std::floor(spareMm);
  grid.leftMm = frame.leftMm + spareMm / 2;
  grid.rightMm = grid.leftMm + grid.columns * family.columnPitchMm;
  grid.topMm = frame.topMm + kGridBelowFrameTopMm;
  const double lowestBottomMm = frame.bottomLimitMm + family.rowsPastLimitMm;
  // Row 0 is always kept; each further row is added only while its bottom stays within the limit
  // plus rowsPastLimitMm.
  grid.rows = 1;
  while (grid.rowBottomMm(grid.rows) <= lowestBottomMm) ++grid.rows;
  grid.bottomMm = grid.rowBottomMm(grid.rows - 1);
  return grid;
}

int passCount(const GridGeometry& grid, const PageFrame& frame, PassCount rule) {
  const double cell = grid.family.cellWidthMm;
  int passes = 0;
  switch (rule) {
    case PassCount::OffsetWithinWidth:
      while (passes * cell < frame.widthMm) ++passes;
      break;
    case PassCount::CentreRightOfMargin:
      while (grid.rightMm - grid.shiftMm - passes * cell - cell / 2 > kMarginMm) ++passes;
      break;
    case PassCount::OnePerColumn:
      passes = grid.columns;
      break;
  }
  return passes;
}

// The tolerance treats a box whose right has landed on the grid left, give or take rounding, as
// empty.
bool passHasWidth(const GridGeometry& grid, double boxRightMm) { return boxRightMm - grid.leftMm > kNoWidthMm; }

void drawRowBox(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid, double boxRightMm, int row) {
  const double left = grid.leftMm;
  const double top = grid.rowTopMm(row);
  const double bottom = grid.rowBottomMm(row);
  frameLine(surface, frame, left, top, boxRightMm, top);
  frameLine(surface, frame, left, top, left, bottom);
  frameLine(surface, frame, boxRightMm, top, boxRightMm, bottom);
  frameLine(surface, frame, left, bottom, boxRightMm, bottom);
}

void drawGridFrame(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid,
                   std::span<const GridSide> order) {
  surface.setDrawStyle(plat::LineStyle::Solid);
  surface.setDrawWidth(frame.ruleWidthDots + kFrameExtraDots);
  const double l = grid.leftMm, r = grid.rightMm, t = grid.topMm, b = grid.bottomMm;
  for (const GridSide side : order) {
    switch (side) {
      case GridSide::Top: frameLine(surface, frame, l, t, r, t); break;
      case GridSide::Bottom: frameLine(surface, frame, l, b, r, b); break;
      case GridSide::Left: frameLine(surface, frame, l, t, l, b); break;
      case GridSide::Right: frameLine(surface, frame, r, t, r, b); break;
    }
  }
}

void drawLogoUnderGrid(plat::Surface& surface, const SheetContext& sheet, const GridGeometry& grid) {
  // Both coordinates follow the grid, so the logo moves with the binding shift already in rightMm.
  drawLogo(surface, sheet.settings.logoText, grid.rightMm - kLogoLeftOfGridMm, grid.bottomMm + kLogoBelowGridMm);
}

}  // namespace looseleaf
