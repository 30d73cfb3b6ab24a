// The B4 landscape sheets as printed, the four fixed ones and those of a chosen cell side: the
// cell grids of each half, the frames, number fields and footer, the centre column with its
// fishtail mark and texts, the star marks, styles, widths, colour and the fine shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "manuscript/core/capacity.h"
#include "manuscript/core/landscape_sheet.h"
#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/tests/support/sheet_test.h"
#include "platform/print/printer.h"
#include "platform/testing/text_extent.h"

namespace manuscript {
namespace {

using checks::expectLine;
using checks::expectText;
using checks::sheetSettings;
using plat::LineStyle;
using plat::Pen;
using plat::RecordedOp;

// A sheet of the window: a fixed one by its character count, or one of a chosen cell side.
struct B4Sheet {
  PaperChoice paper;
  PresetCount preset;
  int pitchMm;
  const char* name;
};
constexpr B4Sheet k400{.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars400, .pitchMm = 0, .name = "400"};
constexpr B4Sheet k240{.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars240, .pitchMm = 0, .name = "240"};
constexpr B4Sheet k182{.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars182, .pitchMm = 0, .name = "182"};
constexpr B4Sheet k100{.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars100, .pitchMm = 0, .name = "100"};
constexpr B4Sheet chosen(int cellMm) {
  return {.paper = PaperChoice::LandscapeB4, .preset = PresetCount::None, .pitchMm = cellMm, .name = "chosen size"};
}

// The request of `sheet`, the rest as in `rest`.
checks::SheetRequest on(const B4Sheet& sheet, checks::SheetRequest rest = {}) {
  rest.paper = sheet.paper;
  rest.preset = sheet.preset;
  rest.pitchMm = sheet.pitchMm;
  rest.binding = BindingShift::None;
  return rest;
}

std::string nameOf(const B4Sheet& sheet) {
  return sheet.paper == PaperChoice::FixedB4 ? sheet.name : std::to_string(sheet.pitchMm) + " mm";
}

// The lines of a spread in the order they are drawn.
struct SpreadLines {
  std::vector<RecordedOp> leftCells;
  std::vector<RecordedOp> leftFrame;  // underline, thin frame (right, left, top, bottom), thick side, top, bottom
  std::vector<RecordedOp> centre;     // 8 rules, 40 + 40 fishtail lines, the band's 2 rules
  std::vector<RecordedOp> rightCells;
  std::vector<RecordedOp> rightFrame;
};

constexpr size_t kFrameLines = 8;
constexpr size_t kCentreLines = 90;

// Splits by the counts of a spread of `rows` cells a column and `columns` columns a half.
SpreadLines splitSpread(const std::vector<RecordedOp>& lines, int rows, int columns) {
  const size_t cells = static_cast<size_t>((rows + 1) * columns * 3);
  SpreadLines parts;
  EXPECT_EQ(lines.size(), 2 * cells + 2 * kFrameLines + kCentreLines);
  if (lines.size() != 2 * cells + 2 * kFrameLines + kCentreLines) return parts;
  auto take = [&, at = lines.begin()](size_t n) mutable {
    std::vector<RecordedOp> part(at, at + static_cast<long>(n));
    at += static_cast<long>(n);
    return part;
  };
  parts.leftCells = take(cells);
  parts.leftFrame = take(kFrameLines);
  parts.centre = take(kCentreLines);
  parts.rightCells = take(cells);
  parts.rightFrame = take(kFrameLines);
  return parts;
}

bool horizontal(const RecordedOp& op) { return op.y1 == op.y2; }

using LandscapeSheet = checks::RecordedSheetTest;

TEST_F(LandscapeSheet, EachHalfIsAGridOfColumnsWithBlankStripsBetween) {
  const struct Case {
    B4Sheet sheet;
    int fineShiftMm;
    double cell;
    int columns;  // a half
    int rows;     // cells a column
    double bottom;
    double leftFirst, leftLast, rightFirst, rightLast;  // the left edges of the halves' outer columns
  } cases[] = {
      {.sheet = k400, .fineShiftMm = 0, .cell = 10, .columns = 10, .rows = 20, .bottom = 231,
       .leftFirst = 33.5, .leftLast = 159.5, .rightFirst = 184.5, .rightLast = 310.5},
      {.sheet = k240, .fineShiftMm = 0, .cell = 13, .columns = 8, .rows = 15, .bottom = 226,
       .leftFirst = 28.5, .leftLast = 155.9, .rightFirst = 183.5, .rightLast = 310.9},
      {.sheet = k182, .fineShiftMm = 0, .cell = 15, .columns = 7, .rows = 13, .bottom = 226,
       .leftFirst = 27, .leftLast = 153, .rightFirst = 184, .rightLast = 310},
      {.sheet = k100, .fineShiftMm = 0, .cell = 20, .columns = 5, .rows = 10, .bottom = 231,
       .leftFirst = 33.5, .leftLast = 145.5, .rightFirst = 184.5, .rightLast = 296.5},
      {.sheet = k182, .fineShiftMm = -20, .cell = 15, .columns = 7, .rows = 13, .bottom = 226,
       .leftFirst = 7, .leftLast = 133, .rightFirst = 164, .rightLast = 290},
      {.sheet = k240, .fineShiftMm = 20, .cell = 13, .columns = 8, .rows = 15, .bottom = 226,
       .leftFirst = 48.5, .leftLast = 175.9, .rightFirst = 203.5, .rightLast = 330.9},
      {.sheet = chosen(10), .fineShiftMm = 0, .cell = 10, .columns = 10, .rows = 20, .bottom = 231,
       .leftFirst = 33.5, .leftLast = 159.5, .rightFirst = 184.5, .rightLast = 310.5},
      // 9.8 mm columns; the halves end at 174 and begin at 184.
      {.sheet = chosen(7), .fineShiftMm = 0, .cell = 7, .columns = 15, .rows = 28, .bottom = 227,
       .leftFirst = 27, .leftLast = 164.2, .rightFirst = 184, .rightLast = 321.2},
      {.sheet = chosen(40), .fineShiftMm = 0, .cell = 40, .columns = 2, .rows = 5, .bottom = 231,
       .leftFirst = 56.5, .leftLast = 112.5, .rightFirst = 189.5, .rightLast = 245.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.sheet) + " shifted " + std::to_string(c.fineShiftMm));
    const auto parts = splitSpread(print(on(c.sheet, {.fineShiftMm = c.fineShiftMm})), c.rows, c.columns);
    const double cell = c.cell;
    const struct {
      const std::vector<RecordedOp>& lines;
      double first, last;
    } halves[] = {{parts.leftCells, c.leftFirst, c.leftLast}, {parts.rightCells, c.rightFirst, c.rightLast}};
    for (const auto& half : halves) {
      ASSERT_FALSE(half.lines.empty());
      std::set<double> rowEdges;
      std::set<float> lefts;
      for (const RecordedOp& op : half.lines) {
        if (horizontal(op)) {
          rowEdges.insert(op.y1);
          lefts.insert(static_cast<float>(op.x1));
          EXPECT_NEAR(op.x2 - op.x1, cell, 0.01) << "a cell edge is one cell wide and enters no strip";
        } else {
          EXPECT_NEAR(op.y1, 31, 0.01);
          EXPECT_NEAR(op.y2, c.bottom, 0.01);
        }
      }
      ASSERT_EQ(rowEdges.size(), static_cast<size_t>(c.rows + 1));
      EXPECT_NEAR(*rowEdges.begin(), 31, 0.01);
      EXPECT_NEAR(*rowEdges.rbegin(), c.bottom, 0.01);
      ASSERT_EQ(lefts.size(), static_cast<size_t>(c.columns));
      EXPECT_NEAR(*lefts.begin(), half.first, 0.05);
      EXPECT_NEAR(*lefts.rbegin(), half.last, 0.05);
      // Row edge by row edge: the first column's edge and its two sides, then the next column.
      expectLine(half.lines[0], half.first, 31, half.first + cell, 31, "first cell edge");
      expectLine(half.lines[1], half.first, 31, half.first, c.bottom, "its left side");
      expectLine(half.lines[2], half.first + cell, 31, half.first + cell, c.bottom, "its right side");
      expectLine(half.lines[3], half.first + 1.4 * cell, 31, half.first + 2.4 * cell, 31, "the next column");
      expectLine(half.lines[static_cast<size_t>(3 * c.columns)], half.first, 31 + cell, half.first + cell, 31 + cell,
                 "the second row edge");
    }
  }
}

// Where one half's frame lines stand: its number field's underline, its thin frame's sides and
// the outer side of the thick frame, which is the left side in the left half and the right in
// the right.
struct HalfFrame {
  double underline, innerLeft, innerRight, outerSide;
};

void expectHalfFrame(const std::vector<RecordedOp>& lines, const HalfFrame& f, Half half, double bottom) {
  ASSERT_EQ(lines.size(), kFrameLines);
  const double top = 31;
  // The thick frame's top and bottom run 1 mm outside the thin one.
  const double outerFrom = half == Half::Left ? f.outerSide : f.innerLeft - 1;
  const double outerTo = half == Half::Left ? f.innerRight + 1 : f.outerSide;
  expectLine(lines[0], f.underline, 28, f.underline + 20, 28, "number field");
  expectLine(lines[1], f.innerRight, top, f.innerRight, bottom, "thin frame, right");
  expectLine(lines[2], f.innerLeft, top, f.innerLeft, bottom, "thin frame, left");
  expectLine(lines[3], f.innerLeft, top, f.innerRight, top, "thin frame, top");
  expectLine(lines[4], f.innerLeft, bottom, f.innerRight, bottom, "thin frame, bottom");
  expectLine(lines[5], f.outerSide, top - 1, f.outerSide, bottom + 1, "thick frame, outer side");
  expectLine(lines[6], outerFrom, top - 1, outerTo, top - 1, "thick frame, top");
  expectLine(lines[7], outerFrom, bottom + 1, outerTo, bottom + 1, "thick frame, bottom");
}

TEST_F(LandscapeSheet, FramesNumberFieldsAndFooterOfEachHalf) {
  const struct Case {
    B4Sheet sheet;
    int fineShiftMm;
    int columns, rows;
    double bottom;
    HalfFrame left;
    const char* footer;
    double footerX;
    HalfFrame right;
  } cases[] = {
      {.sheet = k400, .fineShiftMm = 0, .columns = 10, .rows = 20, .bottom = 231,
       .left = {.underline = 144.5, .innerLeft = 33.5, .innerRight = 173.5, .outerSide = 32.5},
       .footer = "Quadrel  20×20", .footerX = 38.5,
       .right = {.underline = 197.5, .innerLeft = 184.5, .innerRight = 324.5, .outerSide = 325.5}},
      {.sheet = k240, .fineShiftMm = 0, .columns = 8, .rows = 15, .bottom = 226,
       .left = {.underline = 145.1, .innerLeft = 28.5, .innerRight = 174.1, .outerSide = 27.5},
       .footer = "Quadrel  15×16", .footerX = 33.5,
       .right = {.underline = 196.5, .innerLeft = 183.5, .innerRight = 329.1, .outerSide = 330.1}},
      {.sheet = k182, .fineShiftMm = 0, .columns = 7, .rows = 13, .bottom = 226,
       .left = {.underline = 145, .innerLeft = 27, .innerRight = 174, .outerSide = 26},
       .footer = "Quadrel  13×14", .footerX = 32,
       .right = {.underline = 197, .innerLeft = 184, .innerRight = 331, .outerSide = 332}},
      {.sheet = k100, .fineShiftMm = 0, .columns = 5, .rows = 10, .bottom = 231,
       .left = {.underline = 144.5, .innerLeft = 33.5, .innerRight = 173.5, .outerSide = 32.5},
       .footer = "Quadrel  10×10", .footerX = 38.5,
       .right = {.underline = 197.5, .innerLeft = 184.5, .innerRight = 324.5, .outerSide = 325.5}},
      {.sheet = k400, .fineShiftMm = -20, .columns = 10, .rows = 20, .bottom = 231,
       .left = {.underline = 124.5, .innerLeft = 13.5, .innerRight = 153.5, .outerSide = 12.5},
       .footer = "Quadrel  20×20", .footerX = 18.5,
       .right = {.underline = 177.5, .innerLeft = 164.5, .innerRight = 304.5, .outerSide = 305.5}},
      // The sheet of a chosen side has the plain footer.
      {.sheet = chosen(10), .fineShiftMm = 0, .columns = 10, .rows = 20, .bottom = 231,
       .left = {.underline = 144.5, .innerLeft = 33.5, .innerRight = 173.5, .outerSide = 32.5},
       .footer = "Quadrel", .footerX = 38.5,
       .right = {.underline = 197.5, .innerLeft = 184.5, .innerRight = 324.5, .outerSide = 325.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.sheet) + " shifted " + std::to_string(c.fineShiftMm));
    const auto parts = splitSpread(print(on(c.sheet, {.fineShiftMm = c.fineShiftMm})), c.rows, c.columns);
    {
      SCOPED_TRACE("left half");
      expectHalfFrame(parts.leftFrame, c.left, Half::Left, c.bottom);
    }
    {
      SCOPED_TRACE("right half");
      expectHalfFrame(parts.rightFrame, c.right, Half::Right, c.bottom);
    }

    // "№" 4 mm before each underline and 3 mm above it; the footer once, under the left half.
    const auto texts = recording->texts();
    ASSERT_GE(texts.size(), 3u);
    expectText(texts[0], "№", 10, c.left.underline - 4, 25);
    expectText(texts[1], c.footer, 6, c.footerX, c.bottom + 2);
    expectText(texts.back(), "№", 10, c.right.underline - 4, 25);
  }
}

TEST_F(LandscapeSheet, CentreColumnRulesAndFishtailMark) {
  const struct Case {
    B4Sheet sheet;
    int columns, rows;
    double left, right, mid, bottom;
  } cases[] = {
      {.sheet = k400, .columns = 10, .rows = 20, .left = 173.5, .right = 184.5, .mid = 179, .bottom = 231},
      {.sheet = k240, .columns = 8, .rows = 15, .left = 174.1, .right = 183.5, .mid = 178.8, .bottom = 226},
      {.sheet = k182, .columns = 7, .rows = 13, .left = 174, .right = 184, .mid = 179, .bottom = 226},
      {.sheet = k100, .columns = 5, .rows = 10, .left = 173.5, .right = 184.5, .mid = 179, .bottom = 231},
      // The widest centre column; a short grid moves the band up, not the fishtail mark.
      {.sheet = chosen(40), .columns = 2, .rows = 5, .left = 168.5, .right = 189.5, .mid = 179, .bottom = 231},
      {.sheet = chosen(29), .columns = 3, .rows = 6, .left = 171.3, .right = 186.5, .mid = 178.9, .bottom = 205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.sheet));
    const auto parts = splitSpread(print(on(c.sheet)), c.rows, c.columns);
    ASSERT_EQ(parts.centre.size(), kCentreLines);
    const auto& lines = parts.centre;
    expectLine(lines[0], c.left + 1, 30, c.right - 1, 30, "thick frame over the column");
    expectLine(lines[1], c.left + 1, c.bottom + 1, c.right - 1, c.bottom + 1, "thick frame under the column");
    expectLine(lines[2], c.left, 31, c.right, 31, "box top");
    expectLine(lines[3], c.left, c.bottom, c.right, c.bottom, "box bottom");
    expectLine(lines[4], c.left, 31, c.left, c.bottom, "box left");
    expectLine(lines[5], c.right, 31, c.right, c.bottom, "box right");
    expectLine(lines[6], c.left, 60, c.right, 60, "upper double rule, first");
    expectLine(lines[7], c.left, 61, c.right, 61, "upper double rule, second");
    // Two fans of 40 lines, 0.1 mm apart, meeting at the middle of the second rule.
    for (int n = 0; n < 40; ++n) {
      expectLine(lines[8 + static_cast<size_t>(n)], c.left, 61 + n / 10.0, c.mid, 61, "left fan");
      expectLine(lines[48 + static_cast<size_t>(n)], c.right, 61 + n / 10.0, c.mid, 61, "right fan");
    }
    expectLine(lines[88], c.left, c.bottom - 69, c.right, c.bottom - 69, "school-name band, thick");
    expectLine(lines[89], c.left, c.bottom - 68, c.right, c.bottom - 68, "school-name band, thin");
  }
}

// Widths by part, in dots beyond the rule width: the cell lines and thin lines take it, the
// second fishtail rule and its fans one more, the thick frame and band four more.
TEST_F(LandscapeSheet, OnlyTheCellLinesTakeTheStyleAndEveryPartItsWidth) {
  const struct {
    plat::LineStyle style;
    int widthDots;
    LineStyle cellStyle;
  } cases[] = {
      {.style = plat::LineStyle::Dotted, .widthDots = 1, .cellStyle = LineStyle::Dotted},
      {.style = plat::LineStyle::Solid, .widthDots = 1, .cellStyle = LineStyle::Solid},
      {.style = plat::LineStyle::Solid, .widthDots = 10, .cellStyle = LineStyle::Solid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.widthDots) + (c.style == plat::LineStyle::Dotted ? " dotted" : " solid"));
    const int w = c.widthDots;
    const auto parts = splitSpread(print(on(k182, {.style = c.style, .widthDots = w})), 13, 7);
    ASSERT_EQ(parts.centre.size(), kCentreLines);
    for (const auto* cells : {&parts.leftCells, &parts.rightCells})
      for (const RecordedOp& op : *cells) EXPECT_EQ(op.pen, (Pen{.widthDots = w, .style = c.cellStyle}));
    const int frameWidths[] = {w, w, w, w, w, w + 4, w + 4, w + 4};
    for (const auto* frame : {&parts.leftFrame, &parts.rightFrame})
      for (size_t i = 0; i < kFrameLines; ++i) EXPECT_EQ((*frame)[i].pen, (Pen{.widthDots = frameWidths[i]})) << i;
    for (size_t i = 0; i < kCentreLines; ++i) {
      const int extra = i < 2 || i == 88 ? 4 : (i >= 7 && i < 88) ? 1 : 0;
      EXPECT_EQ(parts.centre[i].pen, (Pen{.widthDots = w + extra})) << i;
    }
  }
}

TEST_F(LandscapeSheet, EveryLineAndTextTakesTheChosenColourAndTextsTheBoldMincho) {
  // The printer keeps a font from an earlier job; the sheet's texts do not take it over.
  plat::printer().setFont(plat::FontSpec{.name = "ＭＳ Ｐゴシック", .size = 9, .italic = true, .underline = true});
  const struct {
    int choice;
    int palette;
  } cases[] = {{.choice = 0, .palette = 0}, {.choice = 2, .palette = 9}, {.choice = 7, .palette = 14}};
  SheetSettings s = sheetSettings(on(k240, {.marks = {.on = true}}));
  s.titleCells.fill("題");
  s.schoolNameCells.fill("校");
  for (const auto& c : cases) {
    s.colourChoice = c.choice;
    recording->clear();
    ASSERT_TRUE(printSheet(plat::printer(), s).printed());
    const plat::Rgb colour = plat::paletteColour(c.palette);
    for (const RecordedOp& op : recording->lines()) EXPECT_EQ(op.pen.colour, colour) << c.choice;
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 23u);  // 2 × "№", the footer, 18 characters, 2 stars
    for (const RecordedOp& op : texts) {
      EXPECT_EQ(op.colour, colour) << op.text;
      EXPECT_EQ(op.font.name, "ＭＳ 明朝") << op.text;
      EXPECT_TRUE(op.font.bold) << op.text;
      EXPECT_FALSE(op.font.italic || op.font.underline) << op.text;
    }
  }
}

TEST_F(LandscapeSheet, CentreTextsStandOneACellInTheirBoxesOrder) {
  const struct Case {
    B4Sheet sheet;
    int fineShiftMm;
    double x;
    double firstTitleY, firstSchoolY;
  } cases[] = {
      {.sheet = k400, .fineShiftMm = 0, .x = 175.75, .firstTitleY = 74, .firstSchoolY = 166},
      {.sheet = k240, .fineShiftMm = 0, .x = 175.55, .firstTitleY = 69, .firstSchoolY = 161},
      {.sheet = k182, .fineShiftMm = 0, .x = 175.75, .firstTitleY = 69, .firstSchoolY = 161},
      {.sheet = k400, .fineShiftMm = -20, .x = 155.75, .firstTitleY = 74, .firstSchoolY = 166},
      {.sheet = chosen(7), .fineShiftMm = 0, .x = 175.75, .firstTitleY = 70, .firstSchoolY = 162},
      // A short grid lifts both texts; the title's first place stays under the fishtail mark.
      {.sheet = chosen(32), .fineShiftMm = 0, .x = 175.45, .firstTitleY = 66, .firstSchoolY = 158},
  };
  const std::string title[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  const std::string school[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "a"};
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.sheet));
    SheetSettings s = sheetSettings(on(c.sheet, {.fineShiftMm = c.fineShiftMm}));
    std::copy(std::begin(title), std::end(title), s.titleCells.begin());
    std::copy(std::begin(school), std::end(school), s.schoolNameCells.begin());
    recording->clear();
    ASSERT_TRUE(printSheet(plat::printer(), s).printed());
    const auto texts = recording->texts();
    // "№", the footer, the school name, the title, "№".
    ASSERT_EQ(texts.size(), 21u);
    for (size_t k = 0; k < 8; ++k)
      expectText(texts[2 + k], school[k].c_str(), 18, c.x, c.firstSchoolY + 8.0 * static_cast<double>(k));
    for (size_t k = 0; k < 10; ++k)
      expectText(texts[10 + k], title[k].c_str(), 18, c.x, c.firstTitleY + 8.0 * static_cast<double>(k));
  }

  // An empty cell prints nothing and the others keep their places; a full-width blank is
  // printed as it stands.
  SheetSettings s = sheetSettings(on(k100));
  s.schoolNameCells[2] = "東";
  s.titleCells[2] = "秋";
  s.titleCells[9] = "　";
  recording->clear();
  ASSERT_TRUE(printSheet(plat::printer(), s).printed());
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 6u);
  expectText(texts[2], "東", 18, 175.75, 182);
  expectText(texts[3], "秋", 18, 175.75, 90);
  expectText(texts[4], "　", 18, 175.75, 146);
}

// A title character's square: one em of 18 pt from its top-left corner.
constexpr double kCharacterMm = 18 * 25.4 / 72;

// Over every cell side: a short grid lifts the title, which hangs from the grid's bottom, but
// no title character touches the fishtail mark or reaches the band over the school name. A
// title whose places all clear the mark stays where they are; one that would touch it starts
// 1.1 mm under the mark's deepest line, 8 mm a character, closing up only where the characters
// it shows would otherwise reach the band. The school name stays where it hangs.
TEST_F(LandscapeSheet, TheTitleKeepsClearOfTheFishtailMarkAndTheBandAtEverySide) {
  const std::vector<std::string> tenCharacters{"夏", "休", "み", "の", "思", "い", "出", "作", "文", "集"};
  const std::vector<std::string> fiveCharacters{"読", "書", "感", "想", "文", "　", "　", "　", "　", "　"};
  const std::string school[] = {"桜", "ヶ", "丘", "小", "学", "校", "　", "　"};
  int moved = 0;
  for (int a = kSmallestCellMm; a <= kLargestCellMm; ++a) {
    const int rows = 200 / a;
    const int columns = static_cast<int>(149 / (1.4 * a));
    const double bottom = 31 + rows * a;
    // The places hanging from the grid's bottom; whether one of them touches the mark's span.
    const double hanging = bottom - 157;
    bool touches = false;
    for (int k = 0; k < 10; ++k) touches = touches || (hanging + 8 * k <= 64.9 && hanging + 8 * k + kCharacterMm >= 60);
    moved += touches;
    for (const auto* title : {&tenCharacters, &fiveCharacters}) {
      const int shown = title == &tenCharacters ? 10 : 5;
      SCOPED_TRACE(std::to_string(a) + " mm, " + std::to_string(shown) + " characters");
      SheetSettings s = sheetSettings(on(chosen(a), {.widthDots = 10}));
      std::copy(title->begin(), title->end(), s.titleCells.begin());
      std::copy(std::begin(school), std::end(school), s.schoolNameCells.begin());
      recording->clear();
      ASSERT_TRUE(printSheet(plat::printer(), s).printed());
      const auto parts = splitSpread(recording->lines(), rows, columns);
      ASSERT_EQ(parts.centre.size(), kCentreLines);
      const double columnLeft = parts.centre[2].x1, columnRight = parts.centre[2].x2;
      const double markTop = parts.centre[6].y1;
      const double markBottom = parts.centre[47].y1;  // the left fan's deepest line
      const double band = parts.centre[88].y1;
      EXPECT_NEAR(markBottom, 64.9, 1e-4);

      const auto texts = recording->texts();
      ASSERT_EQ(texts.size(), 21u);  // "№", the footer, 8 school-name places, 10 title places, "№"
      for (size_t k = 0; k < 8; ++k)
        expectText(texts[2 + k], school[k].c_str(), 18, columnLeft + (columnRight - columnLeft) / 2 - 3.25,
                   bottom - 65 + 8.0 * static_cast<double>(k));
      std::vector<RecordedOp> titleTexts(texts.begin() + 10, texts.begin() + 20);
      for (size_t k = 0; k < 10; ++k) {
        const RecordedOp& c = titleTexts[k];
        EXPECT_EQ(c.text, (*title)[k]);
        EXPECT_DOUBLE_EQ(c.font.size, 18);
        if (k >= static_cast<size_t>(shown)) continue;
        // Its square clears the mark (0.5 mm from the middle of its lines, wider than half the
        // widest of them) and the band's thick rule, and stays inside the centre column.
        const double top = c.y1, end = top + kCharacterMm;
        EXPECT_TRUE(end <= markTop - 0.5 || top >= markBottom + 0.5) << c.text << " at " << top;
        EXPECT_LE(end, band - 0.5) << c.text << " at " << top;
        EXPECT_GE(c.x1, columnLeft);
        EXPECT_LE(plat::testkit::visibleEndMm(c), columnRight);
        if (k > 0) {
          EXPECT_GE(top, titleTexts[k - 1].y1 + kCharacterMm) << "no character overlaps the one above";
        }
      }
      if (!touches) {
        for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(titleTexts[k].y1, hanging + 8.0 * static_cast<double>(k), 0.05);
        continue;
      }
      // Under the mark: 8 mm a character where the characters shown then end 1.1 mm or more
      // above the band; where they would not, closed up so that the last one ends there.
      const double startUnderMark = 64.9 + 1.1;
      const double lastEndAtPitch8 = startUnderMark + 8 * (shown - 1) + kCharacterMm;
      const double pitch = lastEndAtPitch8 <= band - 1.1 ? 8 : (band - 1.1 - kCharacterMm - startUnderMark) / (shown - 1);
      for (size_t k = 0; k < 10; ++k)
        EXPECT_NEAR(titleTexts[k].y1, startUnderMark + pitch * static_cast<double>(k), 0.05) << k;
    }
  }
  EXPECT_EQ(moved, 14) << "the sides whose hanging title would touch the mark";
}

// A record file's field of more than one character keeps to its cell: whole, condensed to the
// width of one full-width character, so that it never runs across the centre column into the
// right-hand page; what fits the cell (one character, two half-width digits) prints as it is.
TEST_F(LandscapeSheet, ALongerFieldPrintsCondensedInsideItsCell) {
  const struct Case {
    const char* field;
    bool condensed;
  } cases[] = {
      {.field = "ＡＢＣ校", .condensed = true},
      {.field = "桜ヶ丘小学校", .condensed = true},
      {.field = "12", .condensed = false},
      {.field = "校", .condensed = false},
  };
  const struct {
    B4Sheet sheet;
    double rightPageMm;  // where the right-hand page's first column begins
  } sheets[] = {{.sheet = k400, .rightPageMm = 184.5}, {.sheet = k240, .rightPageMm = 183.5},
                {.sheet = chosen(29), .rightPageMm = 186.5}};
  for (const auto& [sheet, rightPageMm] : sheets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(nameOf(sheet) + ", " + c.field);
      SheetSettings s = sheetSettings(on(sheet));
      s.schoolNameCells[0] = c.field;
      s.titleCells[3] = c.field;
      recording->clear();
      ASSERT_TRUE(printSheet(plat::printer(), s).printed());
      const auto texts = recording->texts();
      ASSERT_EQ(texts.size(), 5u);  // "№", the footer, the two fields, "№"
      for (const RecordedOp& field : {texts[2], texts[3]}) {
        EXPECT_EQ(field.text, c.field);
        EXPECT_DOUBLE_EQ(field.font.size, 18);
        EXPECT_LE(plat::testkit::visibleEndMm(field), field.x1 + kCharacterMm + 1e-6) << "inside its cell";
        EXPECT_LT(plat::testkit::visibleEndMm(field), rightPageMm);
        if (c.condensed) {
          EXPECT_GT(plat::testkit::visibleEndMm(field, 100), field.x1 + kCharacterMm) << "it needs condensing";
          EXPECT_GE(plat::testkit::visibleEndMm(field), field.x1 + 0.9 * kCharacterMm) << "no more than it takes";
        } else {
          EXPECT_EQ(field.font.stretchPercent, 100);
        }
      }
      // The next text is not condensed.
      EXPECT_EQ(texts[4].font.stretchPercent, 100);
    }
  }
}

TEST_F(LandscapeSheet, StarMarksStandInTheStripsBesideTheirLines) {
  struct Star {
    double x, y;
  };
  const struct Case {
    B4Sheet sheet;
    StartMarks marks;
    std::vector<Star> stars;
  } cases[] = {
      {.sheet = k400, .marks = {.on = true}, .stars = {{320.5, 62}, {292.5, 42}}},
      {.sheet = k240, .marks = {.on = true}, .stars = {{323.9, 71}, {287.5, 45}}},
      {.sheet = k182, .marks = {.on = true}, .stars = {{325, 77}, {283, 47}}},
      {.sheet = k100, .marks = {.on = true}, .stars = {{316.5, 92}, {260.5, 52}}},
      {.sheet = k400, .marks = {.on = true, .titleMark = true, .bodyMark = false}, .stars = {{320.5, 62}}},
      {.sheet = k400, .marks = {.on = true, .titleMark = false, .bodyMark = true}, .stars = {{292.5, 42}}},
      {.sheet = k400, .marks = {.on = true, .titleMark = false, .bodyMark = false}, .stars = {}},
      // Switched off: no star, whatever the two boxes say.
      {.sheet = k400, .marks = {.on = false, .titleMark = true, .bodyMark = true}, .stars = {}},
      {.sheet = chosen(10), .marks = {.on = true}, .stars = {{320.5, 62}, {292.5, 42}}},
      // Two columns a half: line 3 is the left half's last column, left of the centre column.
      {.sheet = chosen(40), .marks = {.on = true}, .stars = {{285.5, 152}, {152.5, 72}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.sheet) + (c.marks.on ? " marks on" : " marks off"));
    print(on(c.sheet, {.marks = c.marks}));
    std::vector<RecordedOp> stars;
    for (const RecordedOp& op : recording->texts())
      if (op.text == "★") stars.push_back(op);
    ASSERT_EQ(stars.size(), c.stars.size());
    for (size_t i = 0; i < stars.size(); ++i) expectText(stars[i], "★", 10, c.stars[i].x, c.stars[i].y);
    if (!stars.empty()) {
      EXPECT_EQ(recording->texts().back().text, "★") << "the stars come last";
    }
  }
}

// Over every cell side the window offers: the stars stand on the right edges of the first and
// third columns from the right of the sheet, the sheet holds what the capacity label says,
// and the centre column keeps its width and middle.
TEST_F(LandscapeSheet, EveryChosenSidePlacesItsStarsCellsAndCentreColumn) {
  for (int a = kSmallestCellMm; a <= kLargestCellMm; ++a) {
    SCOPED_TRACE(std::to_string(a) + " mm");
    const int columns = static_cast<int>(149 / (1.4 * a));
    const int rows = 200 / a;
    const auto parts = splitSpread(print(on(chosen(a), {.marks = {.on = true}})), rows, columns);
    ASSERT_EQ(parts.centre.size(), kCentreLines);

    std::set<double, std::greater<>> rightEdges;
    for (const auto* cells : {&parts.leftCells, &parts.rightCells})
      for (const RecordedOp& op : *cells)
        if (horizontal(op)) rightEdges.insert(static_cast<float>(op.x2));
    ASSERT_EQ(rightEdges.size(), static_cast<size_t>(2 * columns));
    const std::vector<double> edges(rightEdges.begin(), rightEdges.end());
    const auto texts = recording->texts();
    ASSERT_GE(texts.size(), 2u);
    const RecordedOp& titleStar = texts[texts.size() - 2];
    const RecordedOp& bodyStar = texts.back();
    EXPECT_NEAR(titleStar.x1, edges[0], 0.01);
    EXPECT_NEAR(titleStar.y1, 31 + 3 * a + 1, 0.01);
    EXPECT_NEAR(bodyStar.x1, edges[2], 0.01);
    EXPECT_NEAR(bodyStar.y1, 31 + a + 1, 0.01);

    const double left = parts.centre[2].x1;
    const double right = parts.centre[2].x2;
    EXPECT_TRUE(bodyStar.x1 < left || bodyStar.x1 >= right) << "outside the centre column";

    const double width = right - left;
    const auto [narrowest, widest] = a <= 20 ? std::pair{9.4, 11.8} : a <= 35 ? std::pair{13.8, 15.4} : std::pair{20.2, 21.8};
    EXPECT_GE(width, narrowest - 0.01);
    EXPECT_LE(width, widest + 0.01);
    const double mid = parts.centre[8].x2;
    EXPECT_GE(mid, 178.6 - 0.01);
    EXPECT_LE(mid, 179 + 0.01);

    const size_t cells = 2 * parts.leftCells.size() / 3 - 2 * static_cast<size_t>(columns);
    EXPECT_EQ(capacityLabel(capacityOf(*gridAreaFor(PaperChoice::LandscapeB4), a)),
              std::to_string(cells) + "字(" + std::to_string(rows) + "×" + std::to_string(2 * columns) + ")");
  }
}

TEST_F(LandscapeSheet, FineShiftMovesEverythingSidewaysAndStaysOnThePage) {
  print(on(k182, {.marks = {.on = true}}));
  const auto standard = recording->ops;
  for (const int shift : {-20, 20}) {
    SCOPED_TRACE(shift);
    print(on(k182, {.fineShiftMm = shift, .marks = {.on = true}}));
    const auto& moved = recording->ops;
    ASSERT_EQ(moved.size(), standard.size());
    for (size_t i = 0; i < moved.size(); ++i) {
      if (moved[i].kind != RecordedOp::Kind::Line && moved[i].kind != RecordedOp::Kind::Text) continue;
      EXPECT_NEAR(moved[i].x1, standard[i].x1 + shift, 1e-4) << i;
      EXPECT_DOUBLE_EQ(moved[i].y1, standard[i].y1) << i;
      if (moved[i].kind != RecordedOp::Kind::Line) continue;
      EXPECT_NEAR(moved[i].x2, standard[i].x2 + shift, 1e-4) << i;
      EXPECT_DOUBLE_EQ(moved[i].y2, standard[i].y2) << i;
    }
    // The thick frame's outer sides, 6 and 352 mm on the 364 mm page at the two ends.
    double leftmost = 364, rightmost = 0;
    for (const RecordedOp& op : recording->lines()) {
      leftmost = std::min({leftmost, op.x1, op.x2});
      rightmost = std::max({rightmost, op.x1, op.x2});
    }
    EXPECT_NEAR(shift < 0 ? leftmost : rightmost, shift < 0 ? 6 : 352, 0.01);
  }
}

}  // namespace
}  // namespace manuscript
