#pragma once
// The geometry that the grid papers share: whole columns (a cell, or a cell and the strip beside
// it) centred across the frame's width, rows of cells from 5 mm below the frame top down to the
// bottom limit, the ways the grids walk their passes and lines, the outer frame and the logo
// under the grid. Each family of papers gives its cell, pitches, centring and limits.

#include <span>

#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

// How the width left beside the whole columns is split between the two sides.
enum class Centring {
  ExactHalves,             // half of it each side, so the grid may start on a half millimetre
  WholeMillimetresHalved,  // cut to whole millimetres first, then halved
};

struct GridFamily {
  double cellWidthMm = 0;    // a cell across
  double columnPitchMm = 0;  // one column to the next: the cell and the strip at its right
  double rowHeightMm = 0;    // a cell down
  double rowPitchMm = 0;     // one row to the next: the row and the strip below it
  Centring centring = Centring::ExactHalves;
  double rowsPastLimitMm = 0;  // how far below the bottom limit the last row may still end
};

// Square cells, the pitch on a side.
GridFamily squareCells(const PageFrame& frame);
// Rows of square cells for horizontal writing, with a strip of 0.4 × the side under each row.
GridFamily manuscriptRows(const PageFrame& frame);
// Columns of square cells with a strip of `stripShare` × the side at the right of each, cut to
// whole millimetres before centring; the columns run down to 2 mm below the bottom limit.
GridFamily stripColumns(const PageFrame& frame, double stripShare);
// Cells √3 × the pitch wide, rounded to whole millimetres, and as high as a lattice triangle's
// side.
GridFamily isometricCells(const PageFrame& frame);

inline constexpr double kRootThree = 1.7320508;  // the value the drafting papers are drawn with

struct GridGeometry {
  GridFamily family;
  int columns = 0;
  double leftMm = 0;   // the binding shift included, as every x below
  double rightMm = 0;  // the right of the last column, its strip included
  double shiftMm = 0;
  double topMm = 0;
  int rows = 0;        // the first row is always there
  double bottomMm = 0;  // the bottom of the last row

  double columnLeftMm(int column) const { return leftMm + column * family.columnPitchMm; }
  double rowTopMm(int row) const { return topMm + row * family.rowPitchMm; }
  double rowBottomMm(int row) const { return rowTopMm(row) + family.rowHeightMm; }
};

GridGeometry gridGeometry(const PageFrame& frame, const GridFamily& family);

// How the square-cell grids count the passes in which they outline their rows, each pass one
// column narrower, from the grid right leftwards.
enum class PassCount {
  OffsetWithinWidth,     // offsets 0, one cell, two cells, … while the offset is below the width
  CentreRightOfMargin,   // while the middle of the box's rightmost cell, unshifted, lies right of 15 mm
  OnePerColumn,
};

// The passes counted; the last one can have no width (its box ends at the grid left).
int passCount(const GridGeometry& grid, const PageFrame& frame, PassCount rule);
bool passHasWidth(const GridGeometry& grid, double boxRightMm);

// Calls `drawRow(boxRightMm, row)` for every pass, from the grid right leftwards, and within a
// pass for every row from the top. A pass without width is left out: its lines would lie on
// the grid left, where every pass draws.
template <typename DrawRow>
void forEachPassRow(const GridGeometry& grid, const PageFrame& frame, PassCount rule, DrawRow&& drawRow) {
  const int passes = passCount(grid, frame, rule);
  for (int pass = 0; pass < passes; ++pass) {
    const double boxRightMm = grid.rightMm - pass * grid.family.cellWidthMm;
    if (!passHasWidth(grid, boxRightMm)) break;
    for (int row = 0; row < grid.rows; ++row) drawRow(boxRightMm, row);
  }
}

// Calls `drawAt(yMm, column)` for the cell lines of the column grids, at the top and every cell
// down while they stay within the bottom limit, and within each line for every column from the
// left.
template <typename DrawAt>
void forEachCellLineColumn(const GridGeometry& grid, const PageFrame& frame, DrawAt&& drawAt) {
  for (int k = 0; grid.topMm + k * grid.family.rowHeightMm <= frame.bottomLimitMm; ++k)
    for (int column = 0; column < grid.columns; ++column) drawAt(grid.topMm + k * grid.family.rowHeightMm, column);
}

// The outline of a pass's box over one row: its top from the grid left, its left side, its right
// side and its bottom from the grid left.
void drawRowBox(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid, double boxRightMm, int row);

enum class GridSide { Top, Bottom, Left, Right };
// Solid and two dots wider than the rule width, one side after another in the order given.
void drawGridFrame(plat::Surface& surface, const PageFrame& frame, const GridGeometry& grid,
                   std::span<const GridSide> order);
inline constexpr GridSide kFrameBottomFirst[] = {GridSide::Bottom, GridSide::Left, GridSide::Top, GridSide::Right};
inline constexpr GridSide kFrameRightFirst[] = {GridSide::Right, GridSide::Left, GridSide::Top, GridSide::Bottom};

// The logo 17 mm left of the grid's right and 1 mm below its bottom.
void drawLogoUnderGrid(plat::Surface& surface, const SheetContext& sheet, const GridGeometry& grid);

}  // namespace looseleaf
