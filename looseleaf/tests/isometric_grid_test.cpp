// The isometric lattice: cells √3 times as wide as high rounded to whole millimetres, centred
// like the square grids; four strokes a cell that join into verticals and lines at 30°, the
// frame drawing the leftmost line, and the logo under the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "looseleaf/tests/support/grid_checks.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::LineStyle;
using namespace checks;

using IsometricGrid = plat::testkit::PlatformTest;

constexpr GridSide kBottomLeftTopRight[] = {GridSide::Bottom, GridSide::Left, GridSide::Top, GridSide::Right};

struct LatticeCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  double cellWidthMm, cellHeightMm;
  GridPlace grid;
};

// clang-format off
const LatticeCase kLatticeCases[] = {
    {.name = "B5, box, pitch 10", .settings = {.size = SheetSize::B5},
     .cellWidthMm = 17, .cellHeightMm = 9.81495, .grid = {.columns = 8, .leftMm = 21.5, .rightMm = 157.5, .topMm = 36, .rows = 20, .bottomMm = 232.2991}},
    {.name = "A4, box, pitch 10", .settings = {},
     .cellWidthMm = 17, .cellHeightMm = 9.81495, .grid = {.columns = 10, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 271.5589}},
    {.name = "A4, left binding, printed", .settings = {.binding = Binding::Left},
     .cellWidthMm = 17, .cellHeightMm = 9.81495, .grid = {.columns = 10, .leftMm = 21.5, .rightMm = 191.5, .topMm = 36, .rows = 24, .bottomMm = 271.5589}},
    {.name = "A4, left binding, previewed", .settings = {.binding = Binding::Left}, .target = DrawTarget::Preview,
     .cellWidthMm = 17, .cellHeightMm = 9.81495, .grid = {.columns = 10, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 271.5589}},
    {.name = "A4, pitch 20: the cells fill the width", .settings = {.pitchMm = 20},
     .cellWidthMm = 35, .cellHeightMm = 20.20726, .grid = {.columns = 5, .leftMm = 15, .rightMm = 190, .topMm = 36, .rows = 11, .bottomMm = 258.2799}},
    {.name = "A4, pitch 3: the cells fill the width", .settings = {.pitchMm = 3},
     .cellWidthMm = 5, .cellHeightMm = 2.88675, .grid = {.columns = 35, .leftMm = 15, .rightMm = 190, .topMm = 36, .rows = 83, .bottomMm = 275.6004}},
    {.name = "A4, pitch 4: the cells fill the width", .settings = {.pitchMm = 4},
     .cellWidthMm = 7, .cellHeightMm = 4.04145, .grid = {.columns = 25, .leftMm = 15, .rightMm = 190, .topMm = 36, .rows = 59, .bottomMm = 274.4457}},
    {.name = "B5, no field, pitch 1", .settings = withoutNameField({.size = SheetSize::B5, .pitchMm = 1}),
     .cellWidthMm = 2, .cellHeightMm = 1.15470, .grid = {.columns = 74, .leftMm = 15.5, .rightMm = 163.5, .topMm = 15, .rows = 191, .bottomMm = 235.5478}},
    {.name = "B5, wide margin, pitch 50: a single column", .settings = {.size = SheetSize::B5, .pitchMm = 50, .wideBottomMargin = true},
     .cellWidthMm = 87, .cellHeightMm = 50.22947, .grid = {.columns = 1, .leftMm = 46, .rightMm = 133, .topMm = 36, .rows = 3, .bottomMm = 186.6884}},
};
// clang-format on

using Points = std::set<std::pair<long, long>>;  // in hundredths of a millimetre

long hundredths(double mm) { return std::lround(mm * 100); }

// A point of the set within a hundredth of a millimetre of (x, y).
bool holds(const Points& points, double x, double y) {
  for (long dx = -1; dx <= 1; ++dx)
    for (long dy = -1; dy <= 1; ++dy)
      if (points.count({hundredths(x) + dx, hundredths(y) + dy})) return true;
  return false;
}

TEST_F(IsometricGrid, TheLatticeFillsTheCentredCellsAndItsFrame) {
  for (const LatticeCase& c : kLatticeCases) {
    SCOPED_TRACE(c.name);
    LeafSettings settings = c.settings;
    settings.paperType = 24;
    settings.logoText = "L";
    const Drawn drawn = drawPaper(settings, c.target);
    const Lines lines = drawn.lines();
    const size_t strokes = 4 * static_cast<size_t>(c.grid.columns * c.grid.rows);
    ASSERT_EQ(lines.size(), strokes + 4);
    const Extent box = outlineOf(c.grid);
    expectFrame(lastLines(lines, 4), kBottomLeftTopRight, box, 3);
    const Lines lattice = firstLines(lines, strokes);
    const double w = c.cellWidthMm, h = c.cellHeightMm;
    // The rightmost column's top cell first: its middle, its right side, its two diagonals.
    expectLine(lattice[0], c.grid.rightMm - w / 2, c.grid.topMm, c.grid.rightMm - w / 2, c.grid.topMm + h);
    expectLine(lattice[1], c.grid.rightMm, c.grid.topMm, c.grid.rightMm, c.grid.topMm + h);
    expectLine(lattice[2], c.grid.rightMm, c.grid.topMm, c.grid.rightMm - w, c.grid.topMm + h);
    expectLine(lattice[3], c.grid.rightMm - w, c.grid.topMm, c.grid.rightMm, c.grid.topMm + h);
    // Verticals every half cell; the grid left has none of its own.
    expectEvenlySpaced(verticalXs(lattice), c.grid.leftMm + w / 2, w / 2, 2 * static_cast<size_t>(c.grid.columns));
    const Extent reach = extentOf(lattice);
    EXPECT_NEAR(reach.leftMm, c.grid.leftMm, kToleranceMm) << "the leftmost column has its diagonals";
    EXPECT_NEAR(reach.rightMm, c.grid.rightMm, kToleranceMm);
    EXPECT_NEAR(reach.topMm, c.grid.topMm, kToleranceMm);
    EXPECT_NEAR(reach.bottomMm, c.grid.bottomMm, kToleranceMm);
    // Every diagonal rises or falls at 30° across one cell, and goes on straight in the next
    // cell down unless it reaches a side or the bottom of the grid.
    Points fallingRight, fallingLeft;  // start points
    Lines diagonals;
    for (const auto& stroke : lattice) {
      if (std::fabs(stroke.x1 - stroke.x2) < kToleranceMm) continue;
      ASSERT_NEAR(std::fabs(stroke.x2 - stroke.x1), w, kToleranceMm);
      ASSERT_NEAR(stroke.y2 - stroke.y1, h, kToleranceMm);
      (stroke.x2 > stroke.x1 ? fallingRight : fallingLeft).insert({hundredths(stroke.x1), hundredths(stroke.y1)});
      diagonals.push_back(stroke);
    }
    for (const auto& d : diagonals) {
      const bool atEdge = std::fabs(d.x2 - c.grid.leftMm) < kToleranceMm || std::fabs(d.x2 - c.grid.rightMm) < kToleranceMm ||
                          std::fabs(d.y2 - c.grid.bottomMm) < kToleranceMm;
      if (atEdge) continue;
      const auto& goesOn = d.x2 > d.x1 ? fallingRight : fallingLeft;
      ASSERT_TRUE(holds(goesOn, d.x2, d.y2)) << d.x2 << ", " << d.y2;
    }
    expectTextAt(drawn.texts(), "L", c.grid.rightMm - 17, c.grid.bottomMm + 1);
  }
}

}  // namespace
}  // namespace looseleaf
