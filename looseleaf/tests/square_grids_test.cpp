// The square grids (plain, thick lines every five rows, every five rows and columns, cabinet
// diagonals): one grid geometry for all four, the passes that outline the rows, the thick lines
// and their bands, the diagonals, the frame and the logo, for each size, margin, name field,
// pitch, binding and target.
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

using SquareGrids = plat::testkit::PlatformTest;

constexpr int kGrid = 11, kThickRows = 12, kThickRowsAndColumns = 13, kCabinet = 23;
constexpr GridSide kBottomLeftTopRight[] = {GridSide::Bottom, GridSide::Left, GridSide::Top, GridSide::Right};

struct GridCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  GridPlace grid;
  double logoXMm, logoYMm;
};

// clang-format off
const GridCase kGridCases[] = {
    {.name = "A4, box, pitch 10", .settings = {.logoText = "L"},
     .grid = {.columns = 17, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 276}, .logoXMm = 170.5, .logoYMm = 277},
    {.name = "B5, box, pitch 10", .settings = {.size = SheetSize::B5, .logoText = "L"},
     .grid = {.columns = 14, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .rows = 20, .bottomMm = 236}, .logoXMm = 142.5, .logoYMm = 237},
    {.name = "B5, wide margin", .settings = {.size = SheetSize::B5, .wideBottomMargin = true, .logoText = "L"},
     .grid = {.columns = 14, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .rows = 19, .bottomMm = 226}, .logoXMm = 142.5, .logoYMm = 227},
    {.name = "B5, no field, pitch 50: a fifth row would pass the limit",
     .settings = withoutNameField({.size = SheetSize::B5, .pitchMm = 50, .logoText = "L"}),
     .grid = {.columns = 2, .leftMm = 39.5, .rightMm = 139.5, .topMm = 15, .rows = 4, .bottomMm = 215}, .logoXMm = 122.5, .logoYMm = 216},
    {.name = "B5, wide margin, pitch 50", .settings = {.size = SheetSize::B5, .pitchMm = 50, .wideBottomMargin = true, .logoText = "L"},
     .grid = {.columns = 2, .leftMm = 39.5, .rightMm = 139.5, .topMm = 36, .rows = 3, .bottomMm = 186}, .logoXMm = 122.5, .logoYMm = 187},
    {.name = "B5, underline, pitch 7", .settings = {.size = SheetSize::B5, .pitchMm = 7, .nameField = NameFieldKind::Underline, .logoText = "L"},
     .grid = {.columns = 21, .leftMm = 16, .rightMm = 163, .topMm = 31, .rows = 29, .bottomMm = 234}, .logoXMm = 146, .logoYMm = 235},
    {.name = "A4, no field, wide margin, pitch 7: the cells fill the width",
     .settings = withoutNameField({.pitchMm = 7, .wideBottomMargin = true, .logoText = "L"}),
     .grid = {.columns = 25, .leftMm = 15, .rightMm = 190, .topMm = 15, .rows = 35, .bottomMm = 260}, .logoXMm = 173, .logoYMm = 261},
    {.name = "A4, pitch 25: the cells fill the width", .settings = {.pitchMm = 25, .logoText = "L"},
     .grid = {.columns = 7, .leftMm = 15, .rightMm = 190, .topMm = 36, .rows = 9, .bottomMm = 261}, .logoXMm = 173, .logoYMm = 262},
    {.name = "B5, pitch 1: the cells fill the width", .settings = {.size = SheetSize::B5, .pitchMm = 1, .logoText = "L"},
     .grid = {.columns = 149, .leftMm = 15, .rightMm = 164, .topMm = 36, .rows = 200, .bottomMm = 236}, .logoXMm = 147, .logoYMm = 237},
    {.name = "A4, left binding, printed", .settings = {.binding = Binding::Left, .logoText = "L"},
     .grid = {.columns = 17, .leftMm = 21.5, .rightMm = 191.5, .topMm = 36, .rows = 24, .bottomMm = 276}, .logoXMm = 174.5, .logoYMm = 277},
    {.name = "A4, right binding, printed", .settings = {.binding = Binding::Right, .logoText = "L"},
     .grid = {.columns = 17, .leftMm = 11.5, .rightMm = 181.5, .topMm = 36, .rows = 24, .bottomMm = 276}, .logoXMm = 164.5, .logoYMm = 277},
    {.name = "A4, left binding, previewed: not moved", .settings = {.binding = Binding::Left, .logoText = "L"},
     .target = DrawTarget::Preview,
     .grid = {.columns = 17, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 276}, .logoXMm = 170.5, .logoYMm = 277},
    {.name = "B5, left binding, printed", .settings = {.size = SheetSize::B5, .binding = Binding::Left, .logoText = "L"},
     .grid = {.columns = 14, .leftMm = 23.5, .rightMm = 163.5, .topMm = 36, .rows = 20, .bottomMm = 236}, .logoXMm = 146.5, .logoYMm = 237},
};
// clang-format on

TEST_F(SquareGrids, AllFourKindsShareTheGridItsFrameAndItsLogo) {
  for (const GridCase& c : kGridCases) {
    for (const int type : {kGrid, kThickRows, kThickRowsAndColumns, kCabinet}) {
      SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(type));
      const Drawn drawn = drawPaper(withKind(c.settings, type), c.target);
      const Lines lines = drawn.lines();
      expectFrame(lastLines(lines, 4), kBottomLeftTopRight, outlineOf(c.grid), c.settings.ruleWidthDots + 2);
      const Lines thin = withPen(lines, c.settings.ruleWidthDots, LineStyle::Solid);
      const double pitch = c.settings.pitchMm;
      // Every cell edge once at least, none beyond the grid.
      expectEvenlySpaced(verticalXs(thin), c.grid.leftMm, pitch, static_cast<size_t>(c.grid.columns) + 1);
      expectEvenlySpaced(horizontalYs(thin), c.grid.topMm, pitch, static_cast<size_t>(c.grid.rows) + 1);
      ASSERT_EQ(drawn.texts().size(), 1u);
      expectTextAt(drawn.texts(), "L", c.logoXMm, c.logoYMm);
      EXPECT_EQ(drawn.texts()[0].font.size, 6);
      EXPECT_EQ(drawn.ops.back().kind, plat::RecordedOp::Kind::Text);
    }
  }
}

// Each pass outlines every row from the grid left to its box's right, one column narrower than
// the pass before; a pass left without width draws nothing.
TEST_F(SquareGrids, ThePlainGridOutlinesItsRowsInOnePassPerColumn) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    const Lines lines = drawPaper(withKind(c.settings, kGrid), c.target).lines();
    const size_t perPass = 4 * static_cast<size_t>(c.grid.rows);
    ASSERT_EQ(lines.size(), perPass * static_cast<size_t>(c.grid.columns) + 4);
    const double s = c.settings.pitchMm;
    for (int pass = 0; pass < c.grid.columns; ++pass) {
      SCOPED_TRACE(pass);
      const double right = c.grid.rightMm - pass * s;
      const auto* row0 = &lines[perPass * static_cast<size_t>(pass)];
      expectLine(row0[0], c.grid.leftMm, c.grid.topMm, right, c.grid.topMm);
      expectLine(row0[1], c.grid.leftMm, c.grid.topMm, c.grid.leftMm, c.grid.topMm + s);
      expectLine(row0[2], right, c.grid.topMm, right, c.grid.topMm + s);
      expectLine(row0[3], c.grid.leftMm, c.grid.topMm + s, right, c.grid.topMm + s);
      expectLine(row0[perPass - 1], c.grid.leftMm, c.grid.bottomMm, right, c.grid.bottomMm);
    }
  }
}

// The thick lines lie between the thin grid and the frame: the horizontal ones every five rows
// up from the grid bottom (never on the grid top), then the vertical ones every five columns
// right from the grid left while they lie left of the frame's unshifted right edge.
struct ThickCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  std::vector<double> rowYsMm;
  std::vector<double> columnXsMm;  // of the kind with thick columns
};

const ThickCase kThickCases[] = {
    {.name = "B5, box, pitch 10: a top band of five rows, a right band of four columns",
     .settings = {.size = SheetSize::B5},
     .rowYsMm = {236, 186, 136, 86},
     .columnXsMm = {19.5, 69.5, 119.5}},
    {.name = "B5, wide margin: a top band of four rows",
     .settings = {.size = SheetSize::B5, .wideBottomMargin = true},
     .rowYsMm = {226, 176, 126, 76},
     .columnXsMm = {19.5, 69.5, 119.5}},
    {.name = "A4, underline: a top band of four rows, a right band of two columns",
     .settings = {.nameField = NameFieldKind::Underline},
     .rowYsMm = {271, 221, 171, 121, 71},
     .columnXsMm = {17.5, 67.5, 117.5, 167.5}},
    {.name = "B5, pitch 50: only the grid bottom and the grid left",
     .settings = {.size = SheetSize::B5, .pitchMm = 50},
     .rowYsMm = {236},
     .columnXsMm = {39.5}},
    {.name = "A4, no field, pitch 7, right binding: the line on the frame's edge is the frame's",
     .settings = withoutNameField({.pitchMm = 7, .binding = Binding::Right}),
     .rowYsMm = {274, 239, 204, 169, 134, 99, 64, 29},
     .columnXsMm = {9, 44, 79, 114, 149}},
    {.name = "B5, left binding, printed",
     .settings = {.size = SheetSize::B5, .binding = Binding::Left},
     .rowYsMm = {236, 186, 136, 86},
     .columnXsMm = {23.5, 73.5, 123.5}},
    {.name = "B5, left binding, previewed",
     .settings = {.size = SheetSize::B5, .binding = Binding::Left},
     .target = DrawTarget::Preview,
     .rowYsMm = {236, 186, 136, 86},
     .columnXsMm = {19.5, 69.5, 119.5}},
};

TEST_F(SquareGrids, ThickLinesEveryFiveStandBetweenTheThinGridAndTheFrame) {
  for (const ThickCase& c : kThickCases) {
    const Lines plain = drawPaper(withKind(c.settings, kGrid), c.target).lines();
    const Lines plainCells = firstLines(plain, plain.size() - 4);
    const Extent box = extentOf(lastLines(plain, 4));
    for (const int type : {kThickRows, kThickRowsAndColumns}) {
      SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(type));
      const Lines lines = drawPaper(withKind(c.settings, type), c.target).lines();
      const size_t columns = type == kThickRowsAndColumns ? c.columnXsMm.size() : 0;
      ASSERT_EQ(lines.size(), plain.size() + c.rowYsMm.size() + columns);
      // The thin grid and the frame are those of the plain grid.
      const Lines cells = firstLines(lines, plainCells.size());
      expectSameOps(cells, plainCells);
      expectFrame(lastLines(lines, 4), kBottomLeftTopRight, box, 3);
      const Lines thick(lines.begin() + static_cast<std::ptrdiff_t>(cells.size()), lines.end() - 4);
      for (size_t i = 0; i < c.rowYsMm.size(); ++i)
        expectLine(thick[i], box.leftMm, c.rowYsMm[i], box.rightMm, c.rowYsMm[i]);
      for (size_t i = 0; i < columns; ++i)
        expectLine(thick[c.rowYsMm.size() + i], c.columnXsMm[i], box.topMm, c.columnXsMm[i], box.bottomMm);
      EXPECT_EQ(withPen(thick, 3, LineStyle::Solid).size(), thick.size());
    }
  }
}

// Five strokes a cell: the four of the plain grid's pass and the diagonal from the cell's
// top-right to its bottom-left corner.
TEST_F(SquareGrids, EveryCabinetCellCarriesOneDiagonalAndNoneLeavesTheGrid) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    const Lines lines = drawPaper(withKind(c.settings, kCabinet), c.target).lines();
    const size_t cells = static_cast<size_t>(c.grid.columns * c.grid.rows);
    ASSERT_EQ(lines.size(), 5 * cells + 4);
    const double s = c.settings.pitchMm;
    // The first pass's first row ends with the diagonal of the top-right cell.
    expectLine(lines[4], c.grid.rightMm, c.grid.topMm, c.grid.rightMm - s, c.grid.topMm + s);
    std::set<std::pair<long, long>> corners;  // top-right corners, in hundredths of a millimetre
    for (size_t i = 4; i < 5 * cells; i += 5) {
      const auto& d = lines[i];
      ASSERT_NEAR(d.x1 - d.x2, s, kToleranceMm) << i;
      ASSERT_NEAR(d.y2 - d.y1, s, kToleranceMm) << i;
      EXPECT_GE(d.x2, c.grid.leftMm - kToleranceMm);
      EXPECT_LE(d.y2, c.grid.bottomMm + kToleranceMm);
      corners.insert({std::lround(d.x1 * 100), std::lround(d.y1 * 100)});
    }
    EXPECT_EQ(corners.size(), cells) << "one diagonal in every cell";
    // The leftmost cell of the top row has its diagonal too.
    EXPECT_EQ(corners.count({std::lround((c.grid.leftMm + s) * 100), std::lround(c.grid.topMm * 100)}), 1u);
  }
}

TEST_F(SquareGrids, TheCabinetDiagonalsJoinIntoLinesThatMissOnlyTwoCorners) {
  // B5, wide margin, pitch 50: two columns of three rows, six diagonals on four lines.
  const LeafSettings settings{.size = SheetSize::B5, .paperType = kCabinet, .pitchMm = 50, .wideBottomMargin = true};
  const Lines lines = drawPaper(settings, DrawTarget::Printer).lines();
  Lines diagonals;
  for (size_t i = 4; i + 4 < lines.size(); i += 5) diagonals.push_back(lines[i]);
  ASSERT_EQ(diagonals.size(), 6u);
  std::set<long> lineOffsets;  // x + y is the same along a line rising to the right
  for (const auto& d : diagonals) lineOffsets.insert(std::lround(d.x1 + d.y1));
  EXPECT_EQ(lineOffsets.size(), 4u);
  for (const auto& d : diagonals) {
    for (const auto& [x, y] : {std::pair{39.5, 36.0}, std::pair{139.5, 186.0}}) {
      EXPECT_FALSE(std::fabs(d.x1 - x) < kToleranceMm && std::fabs(d.y1 - y) < kToleranceMm);
      EXPECT_FALSE(std::fabs(d.x2 - x) < kToleranceMm && std::fabs(d.y2 - y) < kToleranceMm);
    }
  }
}

}  // namespace
}  // namespace looseleaf
