// The page at a paper factor: every figure it is handed comes out multiplied by k, its pens
// and colours do not; and the sheet start that sets a size alone.
#include "platform/print/sheet_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/print/sheet_start.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/text_extent.h"

namespace plat {
namespace {

using Kind = RecordedOp::Kind;

class SheetPageTest : public testkit::PlatformTest {
 protected:
  void SetUp() override { setBackendOverride(recorderFactory(recording)); }
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  Printer printer;
};

constexpr double kFactors[] = {1.17, 0.7};
const Rgb kRed = paletteColour(12);

// An operation as the routine names it, before the factor.
struct Expected {
  Kind kind;
  double x1Mm, y1Mm, x2Mm = 0, y2Mm = 0;
  Rgb colour{};      // of a line or box
  double sizePt = 0;  // of a text
};

TEST_F(SheetPageTest, FiguresAreMultipliedByTheFactorPensAndColoursAreNot) {
  const struct {
    const char* name;
    std::function<void(const SheetPage&)> draw;
    std::vector<Expected> ops;
  } cases[] = {
      {.name = "a text at its place",
       .draw = [](const SheetPage& page) { page.text({.sizePt = 15, .xMm = 20, .yMm = 40}, "①"); },
       .ops = {{.kind = Kind::Text, .x1Mm = 20, .y1Mm = 40, .sizePt = 15}}},
      {.name = "a text in the size set before",
       .draw =
           [](const SheetPage& page) {
             page.setFontSize(13);
             page.text(92, 16, "なまえ");
           },
       .ops = {{.kind = Kind::Text, .x1Mm = 92, .y1Mm = 16, .sizePt = 13}}},
      {.name = "a line, black unless coloured",
       .draw =
           [](const SheetPage& page) {
             page.line(15, 14, 160, 14);
             page.line(90, 14, 90, 34, kRed);
           },
       .ops = {{.kind = Kind::Line, .x1Mm = 15, .y1Mm = 14, .x2Mm = 160, .y2Mm = 14},
               {.kind = Kind::Line, .x1Mm = 90, .y1Mm = 14, .x2Mm = 90, .y2Mm = 34, .colour = kRed}}},
      {.name = "a box is one operation",
       .draw = [](const SheetPage& page) { page.box(85, 42, 160, 57); },
       .ops = {{.kind = Kind::Box, .x1Mm = 85, .y1Mm = 42, .x2Mm = 160, .y2Mm = 57}}},
      {.name = "a box as lines is four: top, left, right, bottom",
       .draw = [](const SheetPage& page) { page.boxAsLines(24, 93, 74, 102, kRed); },
       .ops = {{.kind = Kind::Line, .x1Mm = 24, .y1Mm = 93, .x2Mm = 74, .y2Mm = 93, .colour = kRed},
               {.kind = Kind::Line, .x1Mm = 24, .y1Mm = 93, .x2Mm = 24, .y2Mm = 102, .colour = kRed},
               {.kind = Kind::Line, .x1Mm = 74, .y1Mm = 93, .x2Mm = 74, .y2Mm = 102, .colour = kRed},
               {.kind = Kind::Line, .x1Mm = 24, .y1Mm = 102, .x2Mm = 74, .y2Mm = 102, .colour = kRed}}},
  };
  for (const double k : kFactors) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", k " + std::to_string(k));
      recording->clear();
      const SheetPage page(printer, k);
      page.pen(5, LineStyle::Dotted);
      c.draw(page);
      printer.endDoc();
      std::vector<RecordedOp> drawn;
      for (const RecordedOp& op : recording->ops)
        if (op.kind != Kind::Begin && op.kind != Kind::End) drawn.push_back(op);
      ASSERT_EQ(drawn.size(), c.ops.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        const RecordedOp& op = drawn[i];
        const Expected& e = c.ops[i];
        EXPECT_EQ(op.kind, e.kind) << i;
        EXPECT_DOUBLE_EQ(op.x1, e.x1Mm * k) << i;
        EXPECT_DOUBLE_EQ(op.y1, e.y1Mm * k) << i;
        if (e.kind == Kind::Text) {
          EXPECT_DOUBLE_EQ(op.font.size, e.sizePt * k) << i;
          continue;
        }
        EXPECT_DOUBLE_EQ(op.x2, e.x2Mm * k) << i;
        EXPECT_DOUBLE_EQ(op.y2, e.y2Mm * k) << i;
        EXPECT_EQ(op.pen, (Pen{.widthDots = 5, .style = LineStyle::Dotted, .colour = e.colour})) << i;
      }
    }
  }
}

TEST_F(SheetPageTest, ATextAtAnXStaysOnTheLineThePositionStandsOn) {
  const double k = 1.17;
  const SheetPage page(printer, k);
  page.setFontSize(13);
  page.moveTo(15, 46.5);
  page.textAtX(15, "一");
  printer.printLine();
  const double thirdLineY = printer.currentY();
  page.textAtX(60, "二");
  printer.endDoc();
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[0].x1, 15 * k);
  EXPECT_DOUBLE_EQ(texts[0].y1, 46.5 * k);
  EXPECT_DOUBLE_EQ(texts[1].x1, 60 * k);
  EXPECT_DOUBLE_EQ(texts[1].y1, thirdLineY);
  EXPECT_GT(thirdLineY, texts[0].y1);
}

// The edge is a figure of the layout like any other: on a larger paper the same text has more
// room, on a smaller one less.
TEST_F(SheetPageTest, ATextWithinEndsInsideItsScaledEdge) {
  const std::string text = "時　　　　　　分";
  printer.setFontSize(13);
  const double widthAt1 = printer.textWidth(text);
  // Past the edge unscaled; inside it once the edge (and the size) take the factor 1.17.
  const double rightMm = 40 + widthAt1 * 0.99;
  const struct {
    double k;
    bool condensed;
  } cases[] = {{.k = 1.17, .condensed = false}, {.k = 1, .condensed = true}, {.k = 0.7, .condensed = true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("k " + std::to_string(c.k));
    recording->clear();
    const SheetPage page(printer, c.k);
    page.setFontSize(13 / c.k);  // the same size on every paper, so that only the edge differs
    page.textWithin(40, 96, text, rightMm);
    printer.endDoc();
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].x1, 40 * c.k);
    EXPECT_DOUBLE_EQ(texts[0].y1, 96 * c.k);
    EXPECT_EQ(texts[0].text, text);
    EXPECT_EQ(texts[0].font.stretchPercent < 100, c.condensed);
    if (c.condensed) {
      EXPECT_LE(testkit::visibleEndMm(texts[0]), rightMm * c.k + 1e-6);
    }
    EXPECT_EQ(printer.fontStretch(), 100) << "the stretch is put back";
  }
}

TEST_F(SheetPageTest, ASheetStartOfASizeAloneKeepsTheFaceAndStyles) {
  const FontSpec chosen{.name = "ＭＳ 明朝", .size = 9, .bold = true, .italic = true};
  const struct {
    const char* name;
    SheetStart start;
    FontSpec font;
  } cases[] = {
      {.name = "a size alone", .start = {.unit = ScaleMode::Millimetres, .fontSizePt = 17.55},
       .font = {.name = "ＭＳ 明朝", .size = 17.55, .bold = true, .italic = true}},
      {.name = "a whole font, then its size",
       .start = {.unit = ScaleMode::Twips, .font = FontSpec{.name = "ＭＳ Ｐゴシック", .size = 6}, .fontSizePt = 11},
       .font = {.name = "ＭＳ Ｐゴシック", .size = 11}},
      {.name = "neither", .start = {.unit = ScaleMode::Twips}, .font = chosen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printer.setScaleMode(c.start.unit == ScaleMode::Twips ? ScaleMode::Millimetres : ScaleMode::Twips);
    printer.setFont(chosen);
    startSheet(printer, c.start);
    EXPECT_EQ(printer.font(), c.font);
    EXPECT_EQ(printer.scaleMode(), c.start.unit);
  }
  EXPECT_EQ(recording->ops.size(), 0u) << "a start only sets state";
}

}  // namespace
}  // namespace plat
