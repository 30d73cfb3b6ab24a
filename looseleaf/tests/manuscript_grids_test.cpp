// The manuscript grids: rows of cells for horizontal writing with a strip under each row,
// columns of cells with a strip at the right of each for vertical writing, and the kanji
// practice columns whose rules cross the strips; their centring, depths and two limits, the
// frames and the logos, for each size, margin, name field, side, binding and target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "looseleaf/tests/support/grid_checks.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::LineStyle;
using namespace checks;

using ManuscriptGrids = plat::testkit::PlatformTest;

// These are the paper type numbers passed to ofKind for the three grids.
constexpr int kHorizontal = 16, kVertical = 17, kKanji = 18;
// This is the order in which the column grids' four frame strokes are expected, after all the thin
// lines.
constexpr GridSide kRightLeftTopBottom[] = {GridSide::Right, GridSide::Left, GridSide::Top, GridSide::Bottom};

// The settings of the kind, with the logo the cases look for.
LeafSettings ofKind(LeafSettings settings, int type) {
  // expectTextAt looks for the text "L", so every case draws it.
  settings.logoText = "L";
  return withKind(settings, type);
}

// `cells` and `rows` give the grid's size. Left and right are the ends of the rows, `topMm` is the
// first row's top line, and `lastBottomMm` is the last row's bottom line, which the logo sits 1 mm
// below.
struct RowsCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  int cells, rows;
  double leftMm, rightMm, topMm, lastBottomMm;
  double logoXMm;
};

// clang-format off
const RowsCase kRowsCases[] = {
    {.name = "B5, side 10", .settings = {.size = SheetSize::B5},
     .cells = 14, .rows = 14, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .lastBottomMm = 228, .logoXMm = 147},
    {.name = "A4, side 10", .settings = {},
     .cells = 17, .rows = 17, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .lastBottomMm = 270, .logoXMm = 173},
    {.name = "B5, wide margin", .settings = {.size = SheetSize::B5, .wideBottomMargin = true},
     .cells = 14, .rows = 13, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .lastBottomMm = 214, .logoXMm = 147},
    {.name = "B5, no field", .settings = withoutNameField({.size = SheetSize::B5}),
     .cells = 14, .rows = 16, .leftMm = 19.5, .rightMm = 159.5, .topMm = 15, .lastBottomMm = 235, .logoXMm = 147},
    {.name = "B5, side 50: the logo stays right of the rows", .settings = {.size = SheetSize::B5, .pitchMm = 50},
     .cells = 2, .rows = 3, .leftMm = 39.5, .rightMm = 139.5, .topMm = 36, .lastBottomMm = 226, .logoXMm = 147},
    {.name = "B5, side 1: the rows fill the width", .settings = {.size = SheetSize::B5, .pitchMm = 1},
     .cells = 149, .rows = 143, .leftMm = 15, .rightMm = 164, .topMm = 36, .lastBottomMm = 235.8, .logoXMm = 147},
    {.name = "A4, side 5: the rows fill the width", .settings = {.pitchMm = 5},
     .cells = 35, .rows = 34, .leftMm = 15, .rightMm = 190, .topMm = 36, .lastBottomMm = 272, .logoXMm = 173},
    {.name = "B5, left binding, printed", .settings = {.size = SheetSize::B5, .binding = Binding::Left},
     .cells = 14, .rows = 14, .leftMm = 23.5, .rightMm = 163.5, .topMm = 36, .lastBottomMm = 228, .logoXMm = 151},
    {.name = "B5, right binding, printed", .settings = {.size = SheetSize::B5, .binding = Binding::Right},
     .cells = 14, .rows = 14, .leftMm = 13.5, .rightMm = 153.5, .topMm = 36, .lastBottomMm = 228, .logoXMm = 141},
    {.name = "B5, left binding, previewed", .settings = {.size = SheetSize::B5, .binding = Binding::Left},
     .target = DrawTarget::Preview,
     .cells = 14, .rows = 14, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .lastBottomMm = 228, .logoXMm = 147},
};
// clang-format on

TEST_F(ManuscriptGrids, HorizontalRowsAreClosedStripsOfCellsOneAndTwoFifthsOfASideApart) {
  // The rows have no frame, so every stroke belongs to a cell.
  for (const RowsCase& c : kRowsCases) {
    SCOPED_TRACE(c.name);
    const Drawn drawn = drawPaper(ofKind(c.settings, kHorizontal), c.target);
    const Lines lines = drawn.lines();
    // Each cell contributes four strokes.
    ASSERT_EQ(lines.size(), 4 * static_cast<size_t>(c.rows * c.cells));
    EXPECT_EQ(withPen(lines, 1, LineStyle::Solid).size(), lines.size()) << "no frame, no emphasis";
    const double a = c.settings.pitchMm;
    // Two heights are expected per row: the row's top line and its bottom line, with nothing drawn
    // in the strip between rows.
    const std::vector<double> ys = horizontalYs(lines);
    ASSERT_EQ(ys.size(), 2 * static_cast<size_t>(c.rows));
    for (int i = 0; i < c.rows; ++i) {
      // Rows step by 1.4 sides, one side of cells plus a strip of 0.4 side. For example, B5 at
      // side 10 puts the last of 14 rows at 36 + 13 × 14 = 218, with its bottom at 228.
      EXPECT_NEAR(ys[2 * i], c.topMm + i * 1.4 * a, kToleranceMm) << i;
      EXPECT_NEAR(ys[2 * i + 1], c.topMm + i * 1.4 * a + a, kToleranceMm) << i;
    }
    EXPECT_NEAR(ys.back(), c.lastBottomMm, kToleranceMm);
    // The cell boundaries are `cells` + 1 places, one side apart. The B5 side 1 case fills 15 to
    // 164, and at side 10 the 14 cells span 140 of those 149 mm, leaving 4.5 mm on each side (19.5
    // to 159.5).
    expectEvenlySpaced(verticalXs(lines), c.leftMm, a, static_cast<size_t>(c.cells) + 1);
    // No stroke is taller than one side, so no vertical line crosses a strip between rows.
    for (const auto& line : lines) ASSERT_LE(std::fabs(line.y2 - line.y1), a + kToleranceMm) << "within a row";
    const Extent e = extentOf(lines);
    EXPECT_NEAR(e.leftMm, c.leftMm, kToleranceMm);
    EXPECT_NEAR(e.rightMm, c.rightMm, kToleranceMm);
    expectTextAt(drawn.texts(), "L", c.logoXMm, c.lastBottomMm + 1);
  }
}

// Left, right, top and bottom describe the frame. `lastCellLineYMm` is the lowest horizontal cell
// line, which lies above the frame bottom when the frame closes a row below the limit, as in the
// side 1 cases (236 against 238).
struct ColumnsCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  int columns;
  double leftMm, rightMm, topMm, bottomMm;  // of the frame
  double secondColumnLeftMm;
  double lastCellLineYMm;
};

// clang-format off
const ColumnsCase kVerticalCases[] = {
    {.name = "B5, side 10", .settings = {.size = SheetSize::B5},
     .columns = 10, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 33.5, .lastCellLineYMm = 236},
    {.name = "A4, side 10", .settings = {},
     .columns = 12, .leftMm = 18.5, .rightMm = 186.5, .topMm = 36, .bottomMm = 276, .secondColumnLeftMm = 32.5, .lastCellLineYMm = 276},
    {.name = "B5, wide margin", .settings = {.size = SheetSize::B5, .wideBottomMargin = true},
     .columns = 10, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .bottomMm = 226, .secondColumnLeftMm = 33.5, .lastCellLineYMm = 226},
    {.name = "B5, no field", .settings = withoutNameField({.size = SheetSize::B5}),
     .columns = 10, .leftMm = 19.5, .rightMm = 159.5, .topMm = 15, .bottomMm = 235, .secondColumnLeftMm = 33.5, .lastCellLineYMm = 235},
    {.name = "B5, side 6: the spare 6.2 mm cut to 6 before halving", .settings = {.size = SheetSize::B5, .pitchMm = 6},
     .columns = 17, .leftMm = 18, .rightMm = 160.8, .topMm = 36, .bottomMm = 234, .secondColumnLeftMm = 26.4, .lastCellLineYMm = 234},
    {.name = "B5, side 50", .settings = {.size = SheetSize::B5, .pitchMm = 50},
     .columns = 2, .leftMm = 19.5, .rightMm = 159.5, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 89.5, .lastCellLineYMm = 236},
    {.name = "A4, side 50", .settings = {.pitchMm = 50},
     .columns = 2, .leftMm = 32.5, .rightMm = 172.5, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 102.5, .lastCellLineYMm = 236},
    {.name = "B5, side 1: the lowest band 2 mm deep", .settings = {.size = SheetSize::B5, .pitchMm = 1},
     .columns = 106, .leftMm = 15, .rightMm = 163.4, .topMm = 36, .bottomMm = 238, .secondColumnLeftMm = 16.4, .lastCellLineYMm = 236},
    {.name = "A4, left binding, printed", .settings = {.binding = Binding::Left},
     .columns = 12, .leftMm = 22.5, .rightMm = 190.5, .topMm = 36, .bottomMm = 276, .secondColumnLeftMm = 36.5, .lastCellLineYMm = 276},
    {.name = "A4, left binding, previewed", .settings = {.binding = Binding::Left}, .target = DrawTarget::Preview,
     .columns = 12, .leftMm = 18.5, .rightMm = 186.5, .topMm = 36, .bottomMm = 276, .secondColumnLeftMm = 32.5, .lastCellLineYMm = 276},
};
// clang-format on

Extent frameOf(const ColumnsCase& c) {
  return {.leftMm = c.leftMm, .topMm = c.topMm, .rightMm = c.rightMm, .bottomMm = c.bottomMm};
}

// What the two column grids share: `strokes` lines for each column at each cell line, the frame
// last, the cell lines a side apart from the top down to the bottom limit, the first column's
// edges and the second's left, every vertical line the frame's depth, the logo under the frame.
// `thin` receives the lines before the frame.
void expectColumnGrid(const ColumnsCase& c, int type, size_t strokes, size_t verticalPlaces, Lines& thin) {
  const Drawn drawn = drawPaper(ofKind(c.settings, type), c.target);
  const Lines lines = drawn.lines();
  // The number of cell line heights counts the top one. For example, (236 − 36) / 10 + 1 = 21 for
  // B5 at side 10, and (234 − 36) / 6 + 1 = 34 at side 6.
  const size_t cellLines = static_cast<size_t>(std::lround((c.lastCellLineYMm - c.topMm) / c.settings.pitchMm)) + 1;
  // The count is `strokes` per column per cell line, plus the four frame strokes.
  ASSERT_EQ(lines.size(), strokes * static_cast<size_t>(c.columns) * cellLines + 4);
  expectFrame(lastLines(lines, 4), kRightLeftTopBottom, frameOf(c), 3);
  // The out-parameter hands the thin lines back so the callers can run their own checks. ASSERT
  // failures here return only from this helper.
  thin = firstLines(lines, lines.size() - 4);
  const double side = c.settings.pitchMm;
  // Cell lines run one side apart from the frame top, with `cellLines` of them.
  expectEvenlySpaced(horizontalYs(thin), c.topMm, side, cellLines);
  const std::vector<double> xs = verticalXs(thin);
  ASSERT_EQ(xs.size(), verticalPlaces);
  // The first column's left edge comes first, then its cell's right edge one side later, then the
  // second column's left. The gap between columns shows the strip width: 33.5 − 19.5 = 14 = 1.4
  // sides for the vertical grid at side 10. The kanji grid uses 1.3 sides there, 31 − 18 = 13.
  EXPECT_NEAR(xs[0], c.leftMm, kToleranceMm);
  EXPECT_NEAR(xs[1], c.leftMm + side, kToleranceMm);
  EXPECT_NEAR(xs[2], c.secondColumnLeftMm, kToleranceMm);
  for (const auto& line : thin)
    if (std::fabs(line.x1 - line.x2) < kToleranceMm) {
      // Every vertical line runs the frame's full depth, from its top to its bottom, rather than
      // stopping at each cell.
      ASSERT_NEAR(line.y1, c.topMm, kToleranceMm);
      ASSERT_NEAR(line.y2, c.bottomMm, kToleranceMm);
    }
  // The logo sits 17 mm left of the frame's right edge and 1 mm below its bottom.
  expectTextAt(drawn.texts(), "L", c.rightMm - 17, c.bottomMm + 1);
}

TEST_F(ManuscriptGrids, VerticalColumnsKeepTheirStripsFreeAndTheFrameClosesTheLowestCells) {
  for (const ColumnsCase& c : kVerticalCases) {
    SCOPED_TRACE(c.name);
    Lines thin;
    // Each column has two vertical places, its left edge and its cell's right edge. The strip to
    // the right has no line of its own, because the next column's left edge closes it.
    expectColumnGrid(c, kVertical, 3, 2 * static_cast<size_t>(c.columns), thin);
    // A fatal failure inside expectColumnGrid returned only from the helper, so the test must stop
    // here itself.
    if (HasFatalFailure()) return;
    const double a = c.settings.pitchMm;
    // A cell line lies across its column's cells only.
    for (const auto& line : thin) {
      if (std::fabs(line.y1 - line.y2) < kToleranceMm) {
        // A horizontal piece spans just one side, so it crosses the column's cell but not its
        // strip.
        ASSERT_NEAR(line.x2 - line.x1, a, kToleranceMm);
      }
    }
    // The frame encloses the strip at the right of the last column.
    EXPECT_NEAR(c.rightMm - verticalXs(thin).back(), 0.4 * a, kToleranceMm);
  }
}

// clang-format off
const ColumnsCase kKanjiCases[] = {
    {.name = "B5, side 10", .settings = {.size = SheetSize::B5},
     .columns = 11, .leftMm = 18, .rightMm = 161, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 31, .lastCellLineYMm = 236},
    {.name = "A4, side 10", .settings = {},
     .columns = 13, .leftMm = 18, .rightMm = 187, .topMm = 36, .bottomMm = 276, .secondColumnLeftMm = 31, .lastCellLineYMm = 276},
    {.name = "B5, side 7: the right edge off the half millimetres", .settings = {.size = SheetSize::B5, .pitchMm = 7},
     .columns = 16, .leftMm = 16.5, .rightMm = 162.1, .topMm = 36, .bottomMm = 232, .secondColumnLeftMm = 25.6, .lastCellLineYMm = 232},
    {.name = "B5, side 2: the frame closes the last row below the limit", .settings = {.size = SheetSize::B5, .pitchMm = 2},
     .columns = 57, .leftMm = 15, .rightMm = 163.2, .topMm = 36, .bottomMm = 238, .secondColumnLeftMm = 17.6, .lastCellLineYMm = 236},
    {.name = "B5, side 1: no rule at 237 in the last row", .settings = {.size = SheetSize::B5, .pitchMm = 1},
     .columns = 114, .leftMm = 15, .rightMm = 163.2, .topMm = 36, .bottomMm = 238, .secondColumnLeftMm = 16.3, .lastCellLineYMm = 236},
    {.name = "B5, side 50", .settings = {.size = SheetSize::B5, .pitchMm = 50},
     .columns = 2, .leftMm = 24.5, .rightMm = 154.5, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 89.5, .lastCellLineYMm = 236},
    {.name = "B5, no field, wide margin", .settings = withoutNameField({.size = SheetSize::B5, .wideBottomMargin = true}),
     .columns = 11, .leftMm = 18, .rightMm = 161, .topMm = 15, .bottomMm = 225, .secondColumnLeftMm = 31, .lastCellLineYMm = 225},
    {.name = "B5, right binding, printed", .settings = {.size = SheetSize::B5, .binding = Binding::Right},
     .columns = 11, .leftMm = 12, .rightMm = 155, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 25, .lastCellLineYMm = 236},
    {.name = "B5, right binding, previewed", .settings = {.size = SheetSize::B5, .binding = Binding::Right},
     .target = DrawTarget::Preview,
     .columns = 11, .leftMm = 18, .rightMm = 161, .topMm = 36, .bottomMm = 236, .secondColumnLeftMm = 31, .lastCellLineYMm = 236},
};
// clang-format on

TEST_F(ManuscriptGrids, KanjiPracticeRulesCrossCellsAndStripsAndStopAtTheLimit) {
  for (const ColumnsCase& c : kKanjiCases) {
    SCOPED_TRACE(c.name);
    // The left of each column, the right of its cell, and the right of its strip, which is the
    // left of the next column.
    Lines thin;
    // The kanji grid has one vertical place more than twice the number of columns: the right edge
    // of the last strip, which the frame also covers.
    expectColumnGrid(c, kKanji, 5, 2 * static_cast<size_t>(c.columns) + 1, thin);
    if (HasFatalFailure()) return;
    EXPECT_NEAR(verticalXs(thin).back(), c.rightMm, kToleranceMm);
    // The first row rule's pieces, a side long each, join from the left edge to the right.
    Lines firstRule;
    // This collects every thin piece lying at the top cell line's height.
    for (const auto& line : thin)
      if (std::fabs(line.y1 - c.topMm) < kToleranceMm && std::fabs(line.y2 - c.topMm) < kToleranceMm)
        firstRule.push_back(line);
    // There are two pieces per column, each a side long. That is 2 sides of rule for every
    // 1.3-side column, so neighbouring pieces must overlap.
    ASSERT_EQ(firstRule.size(), 2 * static_cast<size_t>(c.columns));
    // Sorting by start lets one left-to-right pass confirm there are no gaps.
    std::sort(firstRule.begin(), firstRule.end(), [](const auto& l, const auto& r) { return l.x1 < r.x1; });
    // `reached` is the furthest x covered so far, starting at the frame's left edge.
    double reached = c.leftMm;
    for (const auto& piece : firstRule) {
      EXPECT_NEAR(piece.x2 - piece.x1, c.settings.pitchMm, kToleranceMm);
      // Each piece must begin at or before the point already covered, otherwise a gap would be
      // left in the rule.
      EXPECT_LE(piece.x1, reached + kToleranceMm);
      reached = std::max(reached, piece.x2);
    }
    // The joined pieces end exactly at the frame's right edge, so the first rule crosses every
    // cell and strip.
    EXPECT_NEAR(reached, c.rightMm, kToleranceMm);
  }
}

}  // namespace
}  // namespace looseleaf
