#pragma once
// Checks of the grid papers on their recorded lines: lines by pen, the distinct places of the
// vertical and the horizontal lines, the extent of a drawing and its outer frame.

#include <span>
#include <vector>

#include "looseleaf/core/grid_geometry.h"
#include "looseleaf/core/leaf_settings.h"
#include "platform/print/recorded_op.h"

namespace looseleaf::checks {

using Lines = std::vector<plat::RecordedOp>;

// Where a grid stands: its columns and rows and its outline, the binding shift included.
struct GridPlace {
  int columns;
  double leftMm, rightMm, topMm;
  int rows;
  double bottomMm;
};

// The settings with the paper kind `type`.
LeafSettings withKind(LeafSettings settings, int type);

Lines withPen(const Lines& lines, int widthDots, plat::LineStyle style);
Lines firstLines(const Lines& lines, size_t count);
Lines lastLines(const Lines& lines, size_t count);

// Sorted and distinct within the tolerance: the x of every vertical line, the y of every
// horizontal one.
std::vector<double> verticalXs(const Lines& lines);
std::vector<double> horizontalYs(const Lines& lines);

// `count` values from `first`, `stepMm` apart.
void expectEvenlySpaced(const std::vector<double>& values, double firstMm, double stepMm, size_t count);

struct Extent {
  double leftMm, topMm, rightMm, bottomMm;
};
Extent extentOf(const Lines& lines);
Extent outlineOf(const GridPlace& grid);

// Four solid lines of `widthDots`, the sides of the box in the order given.
void expectFrame(const Lines& four, std::span<const GridSide> order, const Extent& box, int widthDots);

}  // namespace looseleaf::checks
