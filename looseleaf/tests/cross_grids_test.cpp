// The square grids with a cross in every cell: the cells of the square grid, a cross through
// the middle of each, drawn together pass by pass with the pen of each line's kind, the frame
// of the dotted-cross kind only, and the logo under the grid.
#include <gtest/gtest.h>

#include "looseleaf/tests/support/grid_checks.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::LineStyle;
using namespace checks;

using CrossGrids = plat::testkit::PlatformTest;

// These are the paper type numbers of the two cross kinds. Only the dotted-cross kind adds a
// frame.
constexpr int kDottedCross = 14, kFineCross = 15;
// This is the order the four frame lines are expected in at the end of the dotted-cross drawing.
constexpr GridSide kBottomLeftTopRight[] = {GridSide::Bottom, GridSide::Left, GridSide::Top, GridSide::Right};

struct CrossCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  GridPlace grid;
  // The first cross lies half a pitch inside the grid's corner. For example, a left of 17.5 and a
  // top of 36 at a pitch of 10 give 22.5 and 41.
  double firstCrossXMm, firstCrossYMm;  // of the top-left cell
};

// clang-format off
const CrossCase kCrossCases[] = {
    {.name = "A4, box, pitch 10", .settings = {.logoText = "L"},
     .grid = {.columns = 17, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 276},
     .firstCrossXMm = 22.5, .firstCrossYMm = 41},
    {.name = "B5, underline, pitch 7: crosses on half millimetres",
     .settings = {.size = SheetSize::B5, .pitchMm = 7, .nameField = NameFieldKind::Underline, .logoText = "L"},
     .grid = {.columns = 21, .leftMm = 16, .rightMm = 163, .topMm = 31, .rows = 29, .bottomMm = 234},
     .firstCrossXMm = 19.5, .firstCrossYMm = 34.5},
    {.name = "A4, pitch 5: the cells fill the width", .settings = {.pitchMm = 5, .logoText = "L"},
     .grid = {.columns = 35, .leftMm = 15, .rightMm = 190, .topMm = 36, .rows = 48, .bottomMm = 276},
     .firstCrossXMm = 17.5, .firstCrossYMm = 38.5},
    {.name = "A4, pitch 7, right binding, printed: the grid starts left of the margin, still a pass for every column",
     .settings = {.pitchMm = 7, .binding = Binding::Right, .logoText = "L"},
     .grid = {.columns = 25, .leftMm = 9, .rightMm = 184, .topMm = 36, .rows = 34, .bottomMm = 274},
     .firstCrossXMm = 12.5, .firstCrossYMm = 39.5},
    {.name = "A4, left binding, previewed: not moved",
     .settings = {.binding = Binding::Left, .logoText = "L"}, .target = DrawTarget::Preview,
     .grid = {.columns = 17, .leftMm = 17.5, .rightMm = 187.5, .topMm = 36, .rows = 24, .bottomMm = 276},
     .firstCrossXMm = 22.5, .firstCrossYMm = 41},
};
// clang-format on

// In each row of a pass: edge, cross, edge, edge, cross, edge.
bool isCross(size_t indexInPass) { return indexInPass % 6 == 1 || indexInPass % 6 == 4; }

// The grid cases move with the binding only on the printer. With the right binding at pitch 7, the
// left edge is 6 mm left of the margin, at 9. The previewed left-binding case keeps the grid of
// the standard case.
TEST_F(CrossGrids, EveryCellHasItsCrossAndNoLineLeavesTheCells) {
  for (const CrossCase& c : kCrossCases) {
    for (const int type : {kDottedCross, kFineCross}) {
      SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(type));
      LeafSettings settings = c.settings;
      settings.paperType = type;
      const Drawn drawn = drawPaper(settings, c.target);
      const Lines lines = drawn.lines();
      // Each cell gives six lines. For example, 17 columns by 24 rows at A4 and pitch 10 give 6 ×
      // 408 = 2448.
      const size_t cellLines = 6 * static_cast<size_t>(c.grid.rows * c.grid.columns);
      const size_t frameLines = type == kDottedCross ? 4 : 0;
      ASSERT_EQ(lines.size(), cellLines + frameLines);
      Lines edges, crosses;
      // The frame lines are excluded here because the loop stops at cellLines.
      for (size_t i = 0; i < cellLines; ++i) (isCross(i) ? crosses : edges).push_back(lines[i]);
      const double s = c.settings.pitchMm;
      // There is one cross per column and per row. The edges need one more each, because both
      // outer sides are drawn.
      expectEvenlySpaced(verticalXs(crosses), c.firstCrossXMm, s, static_cast<size_t>(c.grid.columns));
      expectEvenlySpaced(horizontalYs(crosses), c.firstCrossYMm, s, static_cast<size_t>(c.grid.rows));
      expectEvenlySpaced(verticalXs(edges), c.grid.leftMm, s, static_cast<size_t>(c.grid.columns) + 1);
      expectEvenlySpaced(horizontalYs(edges), c.grid.topMm, s, static_cast<size_t>(c.grid.rows) + 1);
      // The bounds of all the drawn lines, frame included, must equal the grid's outline. So no
      // line may stick out of the cells.
      const Extent box = outlineOf(c.grid);
      const Extent drawnBox = extentOf(lines);
      EXPECT_NEAR(drawnBox.leftMm, box.leftMm, kToleranceMm);
      EXPECT_NEAR(drawnBox.rightMm, box.rightMm, kToleranceMm);
      EXPECT_NEAR(drawnBox.topMm, box.topMm, kToleranceMm);
      EXPECT_NEAR(drawnBox.bottomMm, box.bottomMm, kToleranceMm);
      // The dotted-cross frame is the last four lines, in bottom, left, top, right order, around
      // the same outline as the cells.
      if (type == kDottedCross) expectFrame(lastLines(lines, 4), kBottomLeftTopRight, box, 3);
      // The first row of the first pass: the top, the horizontal centre line across the whole
      // row, the sides of the box and the vertical centre line of its rightmost cell.
      expectLine(lines[0], c.grid.leftMm, c.grid.topMm, c.grid.rightMm, c.grid.topMm);
      expectLine(lines[1], c.grid.leftMm, c.grid.topMm + s / 2, c.grid.rightMm, c.grid.topMm + s / 2);
      expectLine(lines[4], c.grid.rightMm - s / 2, c.grid.topMm, c.grid.rightMm - s / 2, c.grid.topMm + s);
      // The logo stands 17 mm left of the grid's right end and 1 mm below its bottom.
      checks::expectTextAt(drawn.texts(), "L", c.grid.rightMm - 17, c.grid.bottomMm + 1);
    }
  }
}

// On the dotted-cross kind, the edges take the rule width and are solid, while the crosses are
// always 1 dot and dotted. On the fine-cross kind, the edges are 2 dots wider than the rule width,
// and the crosses take the rule width and are solid. In both kinds the chosen style changes
// nothing.
TEST_F(CrossGrids, EdgesCrossesAndFrameTakeThePenOfTheirKindWhateverTheStyle) {
  struct Case {
    const char* name;
    int type;
    plat::LineStyle style;
    int ruleWidthDots;
    int edgeDots;
    int crossDots;
    LineStyle crossStyle;
  } cases[] = {
      {.name = "dotted cross, solid style, width 5", .type = kDottedCross, .style = plat::LineStyle::Solid,
       .ruleWidthDots = 5, .edgeDots = 5, .crossDots = 1, .crossStyle = LineStyle::Dotted},
      {.name = "dotted cross, dotted style", .type = kDottedCross, .style = plat::LineStyle::Dotted,
       .ruleWidthDots = 1, .edgeDots = 1, .crossDots = 1, .crossStyle = LineStyle::Dotted},
      {.name = "fine cross, width 1", .type = kFineCross, .style = plat::LineStyle::Solid,
       .ruleWidthDots = 1, .edgeDots = 3, .crossDots = 1, .crossStyle = LineStyle::Solid},
      {.name = "fine cross, dotted style, width 4", .type = kFineCross, .style = plat::LineStyle::Dotted,
       .ruleWidthDots = 4, .edgeDots = 6, .crossDots = 4, .crossStyle = LineStyle::Solid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeafSettings settings{.size = SheetSize::B5, .paperType = c.type, .ruleStyle = c.style, .ruleWidthDots = c.ruleWidthDots};
    const Lines lines = drawPaper(settings, DrawTarget::Printer).lines();
    // This is 14 columns by 20 rows, the B5 grid at the default pitch, times the six lines of each
    // cell.
    const size_t cellLines = 6 * 14 * 20;
    ASSERT_EQ(lines.size(), cellLines + (c.type == kDottedCross ? 4 : 0));
    for (size_t i = 0; i < cellLines; ++i) {
      const bool cross = isCross(i);
      // The index is streamed into the failure message, so a failure shows which line broke the
      // pattern.
      ASSERT_EQ(lines[i].pen.widthDots, cross ? c.crossDots : c.edgeDots) << i;
      ASSERT_EQ(lines[i].pen.style, cross ? c.crossStyle : LineStyle::Solid) << i;
    }
    for (size_t i = cellLines; i < lines.size(); ++i) {
      // Frame lines are always solid and 2 dots wider than the rule width, for example 7 dots at a
      // rule width of 5.
      EXPECT_EQ(lines[i].pen.widthDots, c.ruleWidthDots + 2);
      EXPECT_EQ(lines[i].pen.style, LineStyle::Solid);
    }
  }
}

}  // namespace
}  // namespace looseleaf
