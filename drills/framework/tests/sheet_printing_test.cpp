/*
 * Checks the printed output of titles, name/score boxes and problem layouts against a recording
 * backend. SetUp routes the printer's output into a shared Recording, each test prints through the
 * real printing functions, and the recorded texts, lines and boxes are read back. Positions are in
 * millimetres, font sizes in points and pen widths in dots. Several tests also check the pen and
 * font state the printer is left in afterwards.
 */
#include <gtest/gtest.h>

#include "drills/framework/sheets/sheet_printing.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/text_extent.h"

namespace drill {
namespace {

// The Recording is held by a shared_ptr so that the fixture and the recorder factory installed in
// SetUp both reach the same record.
class SheetPrinting : public plat::testkit::PlatformTest {
 protected:
  // Installs the recorder factory for every test, so nothing drawn reaches a real device.
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  // Ends the printer's document after every test, including a failed one.
  void TearDown() override { printer.killDoc(); }
  // Only text operations, in print order; lines and boxes are read separately through `recording`.
  std::vector<plat::RecordedOp> texts() const { return recording->texts(); }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  plat::Printer printer;
};

// Font size is compared exactly, while positions allow 0.05 mm.
void expectText(const plat::RecordedOp& op, const std::string& text, double size, double x, double y) {
  EXPECT_EQ(op.text, text);
  EXPECT_DOUBLE_EQ(op.font.size, size) << text;
  EXPECT_NEAR(op.x1, x, 0.05) << text;
  EXPECT_NEAR(op.y1, y, 0.05) << text;
}

// Each title block prints two texts, the title and its instruction, so four blocks give 8. The
// instruction lines differ in size (16, 12, 10) and in x (38 or 37).
TEST_F(SheetPrinting, TitleBlocksAndTheirInstructionVariants) {
  printTitleBlock(titles::PrintTitleAddition, printer);
  printTitleBlock(titles::PrintTitleTimesTables, printer);
  printTitleBlock(titles::PrintTitleTimesAndRate, printer);
  printTitleBlock(titles::PrintTitleDivisionAsMultiplication, printer);
  const auto t = texts();
  ASSERT_EQ(t.size(), 8u);
  expectText(t[0], "たしざん", 19, 38, 26);
  expectText(t[1], "◇たしざんをしましょう。", 16, 38, 36);
  expectText(t[2], "九九", 19, 38, 26);
  expectText(t[3], "◇九九の計算をしましょう。", 12, 38, 34);
  expectText(t[5], " □にあう数を求めましょう。", 12, 37, 34);
  expectText(t[7], "◇わり算を分数のかけ算に直して計算しましょう。", 10, 37, 34);
  int count = 0;
  // allTitleBlocks reports through its pointer how many title blocks exist: 73.
  allTitleBlocks(&count);
  EXPECT_EQ(count, 73);
}

TEST_F(SheetPrinting, NameScoreBoxesLeaveWidthThreeSolid) {
  const struct {
    const NameScoreBox* box;
    const char* label;
    double labelSizePt, bottomYMm, scoreLineXMm;
    const char* mark;
    double markXMm;
  } cases[] = {
      {.box = &boxes::PrintNameScoreBox,
       .label = "名　前",
       .labelSizePt = 12,
       .bottomYMm = 40,
       .scoreLineXMm = 160,
       .mark = "点",
       .markXMm = 175},
      {.box = &boxes::PrintNameScoreBoxKana,
       .label = "名まえ",
       .labelSizePt = 12,
       .bottomYMm = 40,
       .scoreLineXMm = 155,
       .mark = "てん",
       .markXMm = 172},
      {.box = &boxes::PrintNameScoreBoxKanaShortLine,
       .label = "名まえ",
       .labelSizePt = 12,
       .bottomYMm = 40,
       .scoreLineXMm = 160,
       .mark = "てん",
       .markXMm = 172},
      {.box = &boxes::PrintNameScoreBoxLarge,
       .label = "なまえ",
       .labelSizePt = 13,
       .bottomYMm = 44,
       .scoreLineXMm = 155,
       .mark = "てん",
       .markXMm = 172},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->name);
    // The record is cleared on each pass so that indices refer to this box only.
    recording->clear();
    // The style is set to Dotted first, so the checks below show that the box both draws solid and
    // leaves the printer solid.
    printer.setDrawStyle(plat::LineStyle::Dotted);
    printNameScoreBox(*c.box, printer);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    expectText(t[0], c.label, c.labelSizePt, 112, 26);
    expectText(t[1], c.mark, 11, c.markXMm, 19);
    const auto lines = recording->lines();
    // The six lines are the frame (top, left, right, bottom) at 6 dots, then the divider at x =
    // 110 and the score underline at y = 23 at 3 dots. Only the underline's start and the bottom
    // edge vary between the boxes.
    ASSERT_EQ(lines.size(), 6u);
    const double bottom = c.bottomYMm;
    const double expected[6][4] = {{35, 24, 180, 24},         {35, 24, 35, bottom},   {180, 24, 180, bottom},
                                   {35, bottom, 180, bottom}, {110, 24, 110, bottom}, {c.scoreLineXMm, 23, 180, 23}};
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(lines[i].x1, expected[i][0]);
      EXPECT_DOUBLE_EQ(lines[i].y1, expected[i][1]);
      EXPECT_DOUBLE_EQ(lines[i].x2, expected[i][2]);
      EXPECT_DOUBLE_EQ(lines[i].y2, expected[i][3]);
      EXPECT_EQ(lines[i].pen.widthDots, i < 4 ? 6 : 3);
      EXPECT_EQ(lines[i].pen.style, plat::LineStyle::Solid);
    }
    // The box leaves the pen at width 3 and solid, whatever it was set to before.
    EXPECT_EQ(printer.drawWidth(), 3);
    EXPECT_EQ(printer.drawStyle(), plat::LineStyle::Solid);
  }
}

plat::LineReader numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return plat::LineReader(std::move(lines));
}

TEST_F(SheetPrinting, ListLayoutsPlaceColumnsAndPitch) {
  // Points convert to millimetres by 25.4 / 72, so 14 pt ≈ 4.939 mm and a 2 × em14 pitch ≈ 9.878
  // mm.
  const double em14 = 14 * 25.4 / 72, em18 = 18 * 25.4 / 72, em10 = 10 * 25.4 / 72;
  const struct {
    const Layout* layout;
    int lines;
    double x1Mm, x2Mm, yMm, pitchMm;
  } cases[] = {
      {.layout = &layouts::PrintColumns2x10Large, .lines = 20, .x1Mm = 38, .x2Mm = 115, .yMm = 55, .pitchMm = 3 * em18},
      {.layout = &layouts::PrintColumns2x10Spaced,
       .lines = 20,
       .x1Mm = 38,
       .x2Mm = 115,
       .yMm = 55,
       .pitchMm = 4 * em14},
      {.layout = &layouts::PrintColumns2x10SpacedHigh,
       .lines = 20,
       .x1Mm = 35,
       .x2Mm = 115,
       .yMm = 50,
       .pitchMm = 4 * em14},
      {.layout = &layouts::PrintColumns2x20, .lines = 40, .x1Mm = 35, .x2Mm = 115, .yMm = 50, .pitchMm = 2 * em14},
      {.layout = &layouts::PrintColumns2x20SetFontEachLine,
       .lines = 40,
       .x1Mm = 35,
       .x2Mm = 115,
       .yMm = 50,
       .pitchMm = 2 * em14},
      {.layout = &layouts::PrintColumns2x20Narrow,
       .lines = 40,
       .x1Mm = 35,
       .x2Mm = 110,
       .yMm = 50,
       .pitchMm = 2 * em14},
      {.layout = &layouts::PrintColumns2x20Large,
       .lines = 40,
       .x1Mm = 35,
       .x2Mm = 115,
       .yMm = 47,
       .pitchMm = em18 + em10},
      {.layout = &layouts::PrintColumns1x20, .lines = 20, .x1Mm = 35, .x2Mm = 0, .yMm = 45 + em14, .pitchMm = 2 * em14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout->name);
    recording->clear();
    // One extra line is supplied so that the position check shows the layout stops after exactly
    // its own lines.
    plat::LineReader in = numberedLines(c.lines + 1);
    printLayout(*c.layout, printer, in);
    EXPECT_EQ(in.position(), static_cast<size_t>(c.lines)) << "reads exactly its lines";
    const auto t = texts();
    ASSERT_EQ(t.size(), static_cast<size_t>(c.lines));
    // An x2 of 0 marks a single-column layout. Otherwise the lines split evenly, e.g. 40 lines
    // give 20 per column.
    const int perColumn = c.x2Mm > 0 ? c.lines / 2 : c.lines;
    for (int i = 0; i < c.lines; ++i) {
      // In a 2x20 layout, i = 25 lands at row 5 of the second column: x = 115 and y ≈ 50 + 5 ×
      // 9.878 ≈ 99.39.
      const int row = i % perColumn;
      EXPECT_EQ(t[i].text, "line " + std::to_string(i + 1));
      EXPECT_NEAR(t[i].x1, i < perColumn ? c.x1Mm : c.x2Mm, 1e-9);
      EXPECT_NEAR(t[i].y1, c.yMm + row * c.pitchMm, 0.01);
      EXPECT_DOUBLE_EQ(t[i].font.size, c.layout->list.textSizePt);
    }
  }
}

// The 3x5 grid steps 50 mm across and 40 mm down. Text goes 33, 83, 133 across and 45, 85, … 205
// down, while the boxes start at 35 and 52. The boxes are drawn after all the text, dotted at 1
// dot.
TEST_F(SheetPrinting, GridLayoutsPrintRowByRowThenDottedBoxes) {
  plat::LineReader in = numberedLines(15);
  printLayout(layouts::PrintGrid3x5BoxesLarge, printer, in);
  const auto t = texts();
  ASSERT_EQ(t.size(), 15u);
  expectText(t[3], "line 4", 16, 33, 85);  // problem 4 starts the second row
  expectText(t[14], "line 15", 16, 133, 205);
  const auto boxes = recording->boxes();
  ASSERT_EQ(boxes.size(), 15u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.pen.widthDots, 1);
    EXPECT_EQ(b.pen.style, plat::LineStyle::Dotted);
  }
  EXPECT_DOUBLE_EQ(boxes[0].x1, 35);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 52);
  EXPECT_DOUBLE_EQ(boxes[0].x2, 80);
  EXPECT_DOUBLE_EQ(boxes[0].y2, 80);
  EXPECT_DOUBLE_EQ(boxes[14].x1, 135);
  EXPECT_DOUBLE_EQ(boxes[14].y1, 212);
  EXPECT_DOUBLE_EQ(boxes[14].y2, 239.8);

  recording->clear();
  plat::LineReader nine = numberedLines(9);
  // On the 3x3 grid the last box spans 182 to 235 and the text prints at 15 pt.
  printLayout(layouts::PrintGrid3x3Boxes, printer, nine);
  const auto b3 = recording->boxes();
  ASSERT_EQ(b3.size(), 9u);
  EXPECT_DOUBLE_EQ(b3[8].y1, 182);
  EXPECT_DOUBLE_EQ(b3[8].y2, 235);
  EXPECT_DOUBLE_EQ(texts()[0].font.size, 15);
}

// A problem line keeps inside its column or box: a list's first column ends where the second
// starts and the second at the page's width; a grid's text ends at its box's right edge. Only
// a line that would pass is condensed, by the widest stretch that brings it inside.
TEST_F(SheetPrinting, ProblemLinesKeepInsideTheirColumnOrBox) {
  // These strings are long enough to pass a list column and a grid box at full width; the narrow
  // one never needs condensing.
  const std::string wideList = "( 20 ) 8800000000 ＋ 1100000000 = 9900000000 ＋ 11";
  const std::string wideGrid = "( 10 ) 5400000 × 18 ";
  const std::string narrow = "( 1 ) 2 × 3";
  struct Placed {
    int line;  // its place among the lines the layout reads; the others are empty
    std::string text;
    double rightMm;
  };
  const struct {
    const Layout* layout;
    std::vector<Placed> lines;
  } cases[] = {
      {.layout = &layouts::PrintColumns2x20,
       .lines = {{.line = 0, .text = wideList, .rightMm = 115},
                 {.line = 1, .text = narrow, .rightMm = 115},
                 {.line = 20, .text = wideList, .rightMm = 210},
                 {.line = 21, .text = narrow, .rightMm = 210}}},
      {.layout = &layouts::PrintColumns1x20,
       .lines = {{.line = 0, .text = wideList, .rightMm = 210}, {.line = 1, .text = narrow, .rightMm = 210}}},
      {.layout = &layouts::PrintGrid3x3Boxes,
       .lines = {{.line = 0, .text = wideGrid, .rightMm = 80},
                 {.line = 1, .text = wideGrid, .rightMm = 130},
                 {.line = 2, .text = wideGrid, .rightMm = 180},
                 {.line = 3, .text = narrow, .rightMm = 80},
                 {.line = 5, .text = narrow, .rightMm = 180}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout->name);
    recording->clear();
    // The layout reads `linesRead()` lines, and the unplaced ones stay empty. The text count below
    // equals the placed count, so empty lines print no text.
    std::vector<std::string> lines(static_cast<size_t>(c.layout->linesRead()));
    for (const Placed& p : c.lines) lines.at(static_cast<size_t>(p.line)) = p.text;
    plat::LineReader in(std::move(lines));
    printLayout(*c.layout, printer, in);
    const auto t = texts();
    ASSERT_EQ(t.size(), c.lines.size());
    for (size_t i = 0; i < t.size(); ++i) {
      const Placed& p = c.lines[i];
      SCOPED_TRACE(p.text);
      EXPECT_EQ(t[i].text, p.text);
      // Fitting is done by stretch only; the font size stays at the layout's own.
      EXPECT_DOUBLE_EQ(t[i].font.size, c.layout->kind == Layout::Kind::Grid ? 15 : 14) << "the same size";
      const int stretch = t[i].font.stretchPercent;
      // visibleEndMm measures the recorded text at its recorded stretch, or at the stretch passed
      // as the second argument.
      EXPECT_LE(plat::testkit::visibleEndMm(t[i]), p.rightMm);
      // Condensed if and only if the text would pass its right edge at 100%.
      EXPECT_EQ(stretch < 100, plat::testkit::visibleEndMm(t[i], 100) > p.rightMm)
          << "condensed only where it would pass";
      if (stretch < 100) {
        // One more percent would pass the edge, so the chosen stretch is the widest that fits.
        EXPECT_GT(plat::testkit::visibleEndMm(t[i], stretch + 1), p.rightMm) << "the widest stretch that fits";
      }
    }
    // The stretch is back at 100 once the layout has printed.
    EXPECT_EQ(printer.fontStretch(), 100);
  }
}

// The name/score box is printed first to leave the pen at width 3 solid, and the fraction bars
// must be drawn with that pen.
TEST_F(SheetPrinting, FractionLayoutsDrawBarsWithTheWidthTheBoxLeft) {
  printNameScoreBox(boxes::PrintNameScoreBox, printer);
  recording->clear();
  plat::LineReader in = numberedLines(80);
  printLayout(layouts::PrintFractionRowsTwoBarsAt44Gap16, printer, in);
  const auto t = texts();
  ASSERT_EQ(t.size(), 80u);
  expectText(t[40], "line 41", 14, 115, 47);  // block 9 heads the second column
  const auto bars = recording->lines();
  // 8 block rows × 2 bars × 2 columns = 32. The columns are 80 mm apart, and each block's bars sit
  // 16 mm apart and are 6 mm long.
  ASSERT_EQ(bars.size(), 32u);
  const double xs[4] = {44, 60, 124, 140};
  for (int row = 0; row < 8; ++row) {
    for (int k = 0; k < 4; ++k) {
      const auto& bar = bars[row * 4 + k];
      EXPECT_DOUBLE_EQ(bar.x1, xs[k]);
      EXPECT_DOUBLE_EQ(bar.x2, xs[k] + 6);
      EXPECT_NEAR(bar.y1, 59 + 24.73 * row, 1e-9);
      EXPECT_EQ(bar.pen.widthDots, 3);
      EXPECT_EQ(bar.pen.style, plat::LineStyle::Solid);
    }
  }
  // The last row is 7, and 59 + 7 × 24.73 = 232.11.
  EXPECT_NEAR(bars.back().y1, 232.11, 1e-9);
  // The rows print with the blank they were laid out for; what prints after keeps the face's own.
  EXPECT_DOUBLE_EQ(t[0].font.blankAdvanceEm, kFractionBlankAdvanceEm);
  EXPECT_DOUBLE_EQ(t[0].font.digitAdvanceEm, kFractionDigitAdvanceEm);
  EXPECT_DOUBLE_EQ(printer.font().blankAdvanceEm, 0);
  EXPECT_DOUBLE_EQ(printer.font().digitAdvanceEm, 0);
  EXPECT_DOUBLE_EQ(printer.fontSize(), 14);

  recording->clear();
  plat::LineReader column = numberedLines(40);
  // 40 lines are 8 blocks of three bars, 24 in all. The third bar sits at 44 + 2 × 16 = 76.
  printLayout(layouts::PrintFractionColumnThreeBarsAt44Gap16, printer, column);
  EXPECT_EQ(recording->lines().size(), 24u);
  EXPECT_DOUBLE_EQ(recording->lines()[2].x1, 76);
}

}  // namespace
}  // namespace drill
