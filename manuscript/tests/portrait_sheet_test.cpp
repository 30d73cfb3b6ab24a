// The portrait sheets as printed: the grid's place and size for chosen cell sides, the frames,
// the number field and the footer, line styles and widths, colour and binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/tests/support/sheet_test.h"
#include "platform/print/printer.h"

namespace manuscript {
namespace {

using plat::RecordedOp;
using checks::expectLine;
using checks::expectText;
using checks::splitSheetLines;

using PortraitSheet = checks::RecordedSheetTest;

bool horizontal(const RecordedOp& op) { return op.y1 == op.y2; }

TEST_F(PortraitSheet, GridPlacesForChosenCellSides) {
  // Each row is one paper and cell side with the positions the sheet must print. A4 columns span
  // 15 to 190 mm, so for 10 mm cells, 12 columns of 14 mm pitch take 168, and the spare 7 is
  // halved to give a left edge of 18.5. For 11 mm, the spare 5.6 is floored to 5, giving 17.5.
  const struct Case {
    PaperChoice paper;
    int cellMm;
    int columns;
    int rowEdges;        // cell lines across each column
    double lastRowEdge;  // the lowest of them
    double left, right, bottom;  // Lx, Rx, B
    double numberX;
    double footerX, footerY;
  } cases[] = {
      {.paper = PaperChoice::PortraitA4, .cellMm = 10, .columns = 12, .rowEdges = 25, .lastRowEdge = 271,
       .left = 18.5, .right = 186.5, .bottom = 271, .numberX = 153.5, .footerX = 23.5, .footerY = 273},
      // The spare 8.4 mm is cut to 8 before halving.
      {.paper = PaperChoice::PortraitA4, .cellMm = 7, .columns = 17, .rowEdges = 35, .lastRowEdge = 269,
       .left = 19, .right = 185.6, .bottom = 269, .numberX = 152.6, .footerX = 24, .footerY = 271},
      // The columns fill the width exactly: the last one counts.
      {.paper = PaperChoice::PortraitA4, .cellMm = 5, .columns = 25, .rowEdges = 49, .lastRowEdge = 271,
       .left = 15, .right = 190, .bottom = 271, .numberX = 157, .footerX = 20, .footerY = 273},
      {.paper = PaperChoice::PortraitA4, .cellMm = 25, .columns = 5, .rowEdges = 10, .lastRowEdge = 256,
       .left = 15, .right = 190, .bottom = 256, .numberX = 157, .footerX = 20, .footerY = 258},
      // The grid's bottom lies below the lowest cell line: the row edges stop at 262.
      {.paper = PaperChoice::PortraitA4, .cellMm = 11, .columns = 11, .rowEdges = 22, .lastRowEdge = 262,
       .left = 17.5, .right = 186.9, .bottom = 273, .numberX = 153.9, .footerX = 22.5, .footerY = 275},
      {.paper = PaperChoice::PortraitA4, .cellMm = 22, .columns = 5, .rowEdges = 11, .lastRowEdge = 251,
       .left = 25.5, .right = 179.5, .bottom = 273, .numberX = 146.5, .footerX = 30.5, .footerY = 275},
      {.paper = PaperChoice::PortraitB5, .cellMm = 10, .columns = 10, .rowEdges = 21, .lastRowEdge = 231,
       .left = 19.5, .right = 159.5, .bottom = 231, .numberX = 126.5, .footerX = 24.5, .footerY = 233},
      {.paper = PaperChoice::PortraitB5, .cellMm = 40, .columns = 2, .rowEdges = 6, .lastRowEdge = 231,
       .left = 33.5, .right = 145.5, .bottom = 231, .numberX = 112.5, .footerX = 38.5, .footerY = 233},
  };
  // Every case prints a fresh sheet, so the recording read below holds only that case's output.
  for (const Case& c : cases) {
    // Labels any failure with the paper and cell side of the case that produced it.
    SCOPED_TRACE(std::string(c.paper == PaperChoice::PortraitA4 ? "A4 " : "B5 ") + std::to_string(c.cellMm) + " mm");
    // splitSheetLines sorts the printed lines into cell lines, the number field underline, and the
    // inner and outer frames.
    const auto parts = splitSheetLines(print({.paper = c.paper, .pitchMm = c.cellMm}));
    // Columns repeat at 1.4 times the cell side: a cell edge of that side, then a blank strip of
    // the remaining 0.4.
    const double pitch = 1.4 * c.cellMm;

    // Three lines a cell edge: the edge and its column's two sides.
    ASSERT_EQ(parts.cells.size(), static_cast<size_t>(c.rowEdges * c.columns * 3));
    // Sets drop duplicates, so each distinct row edge height and column left counts once.
    std::set<double> rowEdges, columnLefts;
    for (const RecordedOp& op : parts.cells) {
      // Horizontal lines are cell edges. Vertical lines are column sides.
      if (horizontal(op)) {
        rowEdges.insert(op.y1);
        columnLefts.insert(op.x1);
        // The edge spans only the cell itself, so for 10 mm cells the 4 mm strip after it stays
        // blank.
        EXPECT_NEAR(op.x2 - op.x1, c.cellMm, 0.01) << "a cell edge crosses no blank strip";
      } else {
        // Every column side runs the full grid height, from the top at 31 mm to the grid's bottom.
        EXPECT_NEAR(op.y1, 31, 0.01);
        EXPECT_NEAR(op.y2, c.bottom, 0.01);
      }
    }
    // Row edges step by the cell side from 31 mm, so 25 edges of 10 mm end at 31 + 24 × 10 = 271.
    ASSERT_EQ(rowEdges.size(), static_cast<size_t>(c.rowEdges));
    EXPECT_NEAR(*rowEdges.begin(), 31, 0.01);
    EXPECT_NEAR(*rowEdges.rbegin(), c.lastRowEdge, 0.01);
    ASSERT_EQ(columnLefts.size(), static_cast<size_t>(c.columns));
    EXPECT_NEAR(*columnLefts.begin(), c.left, 0.05);
    // The last column starts (columns − 1) pitches after the first, for example 18.5 + 11 × 14 =
    // 172.5.
    EXPECT_NEAR(*columnLefts.rbegin(), c.left + (c.columns - 1) * pitch, 0.05);
    // The grid's right edge includes the last column's strip: 172.5 + 14 = 186.5 for A4 with 10 mm
    // cells.
    EXPECT_NEAR(*columnLefts.rbegin() + pitch, c.right, 0.05) << "the last column's strip ends the grid";

    // The number field is a 20 mm line at 28 mm, ending 9 mm short of the grid's right edge. The
    // inner frame comes in the order right, left, top, bottom, lying on the grid's edges.
    expectLine(parts.underline, c.right - 29, 28, c.right - 9, 28, "number field");
    expectLine(parts.inner[0], c.right, 31, c.right, c.bottom, "inner right");
    expectLine(parts.inner[1], c.left, 31, c.left, c.bottom, "inner left");
    expectLine(parts.inner[2], c.left, 31, c.right, 31, "inner top");
    expectLine(parts.inner[3], c.left, c.bottom, c.right, c.bottom, "inner bottom");
    // The outer frame lies 1 mm outside the inner one on every side, so its top is at 30.
    expectLine(parts.outer[0], c.right + 1, 30, c.right + 1, c.bottom + 1, "outer right");
    expectLine(parts.outer[1], c.left - 1, 30, c.left - 1, c.bottom + 1, "outer left");
    expectLine(parts.outer[2], c.left - 1, 30, c.right + 1, 30, "outer top");
    expectLine(parts.outer[3], c.left - 1, c.bottom + 1, c.right + 1, c.bottom + 1, "outer bottom");

    // Exactly two texts are printed: the number sign, 33 mm left of the right edge at size 10, and
    // the footer, 5 mm right of the left edge and 2 mm below the bottom at size 6.
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 2u);
    expectText(texts[0], "№", 10, c.numberX, 25);
    expectText(texts[1], "Quadrel", 6, c.footerX, c.footerY);
  }
}

// Lines are printed row edge by row edge. Within a row, each column gives its edge, then its left
// side, then its right side.
TEST_F(PortraitSheet, CellLinesRunRowEdgeByRowEdgeWithTheirColumnsSides) {
  const auto lines = print({.paper = PaperChoice::PortraitA4, .pitchMm = 10});
  ASSERT_GT(lines.size(), 6u);
  expectLine(lines[0], 18.5, 31, 28.5, 31, "first cell edge");
  expectLine(lines[1], 18.5, 31, 18.5, 271, "its left side");
  expectLine(lines[2], 28.5, 31, 28.5, 271, "its right side");
  // The second column starts one 14 mm pitch later: 18.5 + 14 = 32.5.
  expectLine(lines[3], 32.5, 31, 42.5, 31, "next column, after a 4 mm strip");
  // The second row edge starts again at the first column.
  expectLine(lines[12 * 3], 18.5, 41, 28.5, 41, "second row edge");
}

// The chosen style and width apply to the cell lines. The underline and inner frame stay solid at
// the chosen width, and the outer frame is solid at the width plus 3, for example 9 dots when 6
// are chosen.
TEST_F(PortraitSheet, OnlyTheCellLinesTakeTheStyleAndTheOuterFrameIsThreeDotsWider) {
  const struct {
    plat::LineStyle style;
    int widthDots;
    plat::LineStyle cellStyle;
  } cases[] = {
      {.style = plat::LineStyle::Dotted, .widthDots = 1, .cellStyle = plat::LineStyle::Dotted},
      {.style = plat::LineStyle::Solid, .widthDots = 1, .cellStyle = plat::LineStyle::Solid},
      {.style = plat::LineStyle::Solid, .widthDots = 6, .cellStyle = plat::LineStyle::Solid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widthDots);
    const auto parts = splitSheetLines(print({.paper = PaperChoice::PortraitB5, .pitchMm = 12, .style = c.style,
                                              .widthDots = c.widthDots}));
    for (const RecordedOp& op : parts.cells) {
      EXPECT_EQ(op.pen.style, c.cellStyle);
      EXPECT_EQ(op.pen.widthDots, c.widthDots);
    }
    EXPECT_EQ(parts.underline.pen, (plat::Pen{.widthDots = c.widthDots, .style = plat::LineStyle::Solid}));
    for (const RecordedOp& op : parts.inner)
      EXPECT_EQ(op.pen, (plat::Pen{.widthDots = c.widthDots, .style = plat::LineStyle::Solid}));
    for (const RecordedOp& op : parts.outer)
      EXPECT_EQ(op.pen, (plat::Pen{.widthDots = c.widthDots + 3, .style = plat::LineStyle::Solid}));
  }
}

// Each colour choice maps to a palette entry, for example choice 5 to entry 12. All lines and both
// texts must use that entry.
TEST_F(PortraitSheet, EveryLineAndTextTakesTheChosenColour) {
  const struct {
    int choice;
    int palette;
  } cases[] = {{.choice = 0, .palette = 0}, {.choice = 1, .palette = 8}, {.choice = 5, .palette = 12},
               {.choice = 7, .palette = 14}};
  for (const auto& c : cases) {
    // Each print replaces the recording, so lines() and texts() below belong only to this choice.
    print({.paper = PaperChoice::PortraitA4, .pitchMm = 20, .colourChoice = c.choice});
    const plat::Rgb colour = plat::paletteColour(c.palette);
    for (const RecordedOp& op : recording->lines()) EXPECT_EQ(op.pen.colour, colour) << c.choice;
    for (const RecordedOp& op : recording->texts()) EXPECT_EQ(op.colour, colour) << c.choice;
  }
}

// The standard sheet is the reference. Each binding must shift every line end and text by the same
// amount in x and leave every y untouched.
TEST_F(PortraitSheet, BindingMovesEverythingEightMillimetresSideways) {
  const auto standard = print({.paper = PaperChoice::PortraitA4, .pitchMm = 15});
  const auto standardTexts = recording->texts();
  // Choosing no binding must give the same line count as leaving the binding out.
  EXPECT_EQ(print({.paper = PaperChoice::PortraitA4, .pitchMm = 15, .binding = BindingShift::None}).size(),
            standard.size());
  // recording->lines() now holds the sheet printed with no binding, which is compared with the
  // first standard line.
  EXPECT_NEAR(recording->lines().front().x1, standard.front().x1, 1e-9) << "no binding chosen counts as standard";
  const struct {
    BindingShift binding;
    double shiftMm;
  } cases[] = {{.binding = BindingShift::LeftBound, .shiftMm = 8}, {.binding = BindingShift::RightBound, .shiftMm = -8}};
  for (const auto& c : cases) {
    const auto shifted = print({.paper = PaperChoice::PortraitA4, .pitchMm = 15, .binding = c.binding});
    ASSERT_EQ(shifted.size(), standard.size());
    // Lines are compared by index, which relies on the shifted sheet printing in the same order as
    // the standard one.
    for (size_t i = 0; i < shifted.size(); ++i) {
      EXPECT_NEAR(shifted[i].x1, standard[i].x1 + c.shiftMm, 1e-4);
      EXPECT_NEAR(shifted[i].x2, standard[i].x2 + c.shiftMm, 1e-4);
      EXPECT_DOUBLE_EQ(shifted[i].y1, standard[i].y1);
      EXPECT_DOUBLE_EQ(shifted[i].y2, standard[i].y2);
    }
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), standardTexts.size());
    // A left bound sheet moves right by 8 mm and a right bound sheet moves left by 8 mm.
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_NEAR(texts[i].x1, standardTexts[i].x1 + c.shiftMm, 1e-4);
  }
}

// A bold, underlined font left set on the printer must not carry over: each text uses the sheet's
// own face, plain.
TEST_F(PortraitSheet, TextsStartFromThePlainSheetFontWhateverThePrinterHeld) {
  // Sets a different face, size and emphasis beforehand, so that any font carried over from the
  // printer would show in the texts.
  plat::printer().setFont(plat::FontSpec{.name = "ＭＳ 明朝", .size = 18, .bold = true, .underline = true});
  print({.paper = PaperChoice::PortraitB5, .pitchMm = 10});
  for (const RecordedOp& op : recording->texts()) {
    EXPECT_EQ(op.font.name, "ＭＳゴシック");
    EXPECT_FALSE(op.font.bold);
    EXPECT_FALSE(op.font.underline);
  }
}

}  // namespace
}  // namespace manuscript
