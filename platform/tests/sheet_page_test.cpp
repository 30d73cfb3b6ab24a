// The page at a paper factor: every figure it is handed comes out multiplied by k, its pens
// and colours do not; its sheet start scales the size alone, its fitted text keeps inside its
// scaled width; and the sheet start that sets a size alone.
#include "platform/print/sheet_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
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

// Fixture shared by every test here: one Printer whose jobs go to a recorder, so each drawing call
// can be read back from recording as an op. Printer state such as font, colour and pen carries
// over between cases unless a test resets it.
class SheetPageTest : public testkit::PlatformTest {
 protected:
  // Set in SetUp, before any job opens, so every job the printer opens records into the shared
  // recording.
  void SetUp() override { setBackendOverride(recorderFactory(recording)); }
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  Printer printer;
};

constexpr double kFactors[] = {1.17, 0.7};
// paletteColour(12) is the red {255, 0, 0}, which differs from the black Rgb{} each case starts
// with, so a colour lost on the way shows as a mismatch.
const Rgb kRed = paletteColour(12);

// An operation as the routine names it, before the factor.
struct Expected {
  Kind kind;
  // The second point is left at 0 for texts, where it is never checked.
  double x1Mm, y1Mm, x2Mm = 0, y2Mm = 0;
  // Defaults to Rgb{}, the black that the loop sets before each case.
  Rgb colour{};       // of a line, box or text
  double sizePt = 0;  // of a text
  // Matches the pen(5, Dotted) set through the page before each case; the expected width is not
  // multiplied by k, which is what proves pens are left alone.
  int widthDots = 5;  // of a line or box: the pen every case starts with, unless it sets one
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
      {.name = "a text in the colour set before",
       .draw =
           [](const SheetPage& page) {
             page.setTextColour(kRed);
             page.text({.sizePt = 9, .xMm = 15, .yMm = 220}, "L14");
           },
       .ops = {{.kind = Kind::Text, .x1Mm = 15, .y1Mm = 220, .colour = kRed, .sizePt = 9}}},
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
      {.name = "a line width alone keeps the style",
       .draw =
           [](const SheetPage& page) {
             page.setLineWidth(3);
             page.line(90, 26, 190, 26);
           },
       .ops = {{.kind = Kind::Line, .x1Mm = 90, .y1Mm = 26, .x2Mm = 190, .y2Mm = 26, .widthDots = 3}}},
  };
  // Every case runs at every factor, each on a cleared recording, so the ops compared are only
  // those of that case.
  for (const double k : kFactors) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", k " + std::to_string(k));
      recording->clear();
      const SheetPage page(printer, k);
      // Width 5 and Dotted are set through the page before drawing; the recorded pen must still
      // read 5 at both factors.
      page.pen(5, LineStyle::Dotted);
      // The printer outlives each case, and one case sets kRed; without this reset, later lines
      // and texts would carry red instead of the expected black.
      printer.setForeColour({});
      c.draw(page);
      // Ends the job so the recording is complete; its Begin and End ops are then filtered out,
      // leaving only what the case drew.
      printer.endDoc();
      std::vector<RecordedOp> drawn;
      for (const RecordedOp& op : recording->ops)
        if (op.kind != Kind::Begin && op.kind != Kind::End) drawn.push_back(op);
      // ASSERT rather than EXPECT, so indexing both lists below stays within range.
      ASSERT_EQ(drawn.size(), c.ops.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        const RecordedOp& op = drawn[i];
        const Expected& e = c.ops[i];
        EXPECT_EQ(op.kind, e.kind) << i;
        EXPECT_DOUBLE_EQ(op.x1, e.x1Mm * k) << i;
        EXPECT_DOUBLE_EQ(op.y1, e.y1Mm * k) << i;
        // A text has no second point or pen, so only its scaled size and unscaled colour are
        // checked.
        if (e.kind == Kind::Text) {
          // The size takes the factor too: 15 pt at k 0.7 is recorded as 10.5.
          EXPECT_DOUBLE_EQ(op.font.size, e.sizePt * k) << i;
          EXPECT_EQ(op.colour, e.colour) << i;
          continue;
        }
        EXPECT_DOUBLE_EQ(op.x2, e.x2Mm * k) << i;
        EXPECT_DOUBLE_EQ(op.y2, e.y2Mm * k) << i;
        // The pen is compared whole: its width is unscaled, Dotted comes from the loop, and its
        // colour comes from the case.
        EXPECT_EQ(op.pen, (Pen{.widthDots = e.widthDots, .style = LineStyle::Dotted, .colour = e.colour})) << i;
      }
    }
  }
}

// An ended line moves down one line of the font (1 em: 13k pt), and draws nothing.
TEST_F(SheetPageTest, ATextAtAnXStaysOnTheLineThePositionStandsOn) {
  const double k = 1.17;
  // One em of the scaled font in millimetres: 13 × 1.17 = 15.21 pt, × 25.4 / 72 ≈ 5.366 mm.
  const double lineMm = 13 * k * 25.4 / 72;
  const SheetPage page(printer, k);
  page.setFontSize(13);
  // The place is given unscaled; the page multiplies it, so the first text lands at (17.55,
  // 54.405).
  page.moveTo(15, 46.5);
  page.textAtX(15, "一");
  page.endLine();
  // After endLine the x position is back at 0.
  EXPECT_EQ(printer.currentX(), 0);
  page.textAtX(60, "二");
  printer.endDoc();
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 2u);
  // Four ops in all, so endLine itself recorded no drawing.
  EXPECT_EQ(recording->ops.size(), 4u) << "begin, the two texts, end";
  EXPECT_DOUBLE_EQ(texts[0].x1, 15 * k);
  EXPECT_DOUBLE_EQ(texts[0].y1, 46.5 * k);
  EXPECT_DOUBLE_EQ(texts[1].x1, 60 * k);
  // The second text stands 2 × lineMm (about 10.73 mm) below the first. NEAR is used because the
  // expected value is a sum of rounded terms.
  EXPECT_NEAR(texts[1].y1, 46.5 * k + 2 * lineMm, 1e-9);
}

// The edge is a figure of the layout like any other: on a larger paper the same text has more
// room, on a smaller one less.
TEST_F(SheetPageTest, ATextWithinEndsInsideItsScaledEdge) {
  const std::string text = "時　　　　　　分";
  printer.setFontSize(13);
  // The text's width at 13 pt with no factor; the edge below is derived from it.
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
    // 13 / k multiplied by k gives 13 pt on every paper.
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
      // When condensed, the ink must end within the scaled edge, allowing 1e-6 mm for rounding.
      EXPECT_LE(testkit::visibleEndMm(texts[0]), rightMm * c.k + 1e-6);
    }
    // textWithin must put the stretch back to 100; otherwise every later text on the printer would
    // stay condensed.
    EXPECT_EQ(printer.fontStretch(), 100) << "the stretch is put back";
  }
}

// A fitted text takes its size × k where it fits in its width × k; where it does not, the
// largest size that fits, so that a hundredth of a point more would end past the width.
TEST_F(SheetPageTest, AFittedTextTakesTheLargestSizeThatKeepsItInsideItsScaledWidth) {
  const std::string text = "（　　月　　日）（　　時　　分）（　　点）";
  const TextPlace place{.sizePt = 9, .xMm = 93, .yMm = 29};
  printer.setFontSize(place.sizePt);
  const double widthAt1 = printer.textWidth(text);
  // Changes the shared printer's size as a side effect, so the size set by fittedText is read
  // before this is called.
  const auto widthAt = [&](double sizePt) {
    printer.setFontSize(sizePt);
    return printer.textWidth(text);
  };
  const struct {
    const char* name;
    double widthMm;
    bool whole;  // at its size × k
  } cases[] = {{.name = "room to spare", .widthMm = widthAt1 * 1.01, .whole = true},
               {.name = "too narrow", .widthMm = widthAt1 * 0.8, .whole = false}};
  for (const double k : {1.17, 1.0, 0.7})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", k " + std::to_string(k));
      recording->clear();
      const SheetPage page(printer, k);
      page.fittedText(place, text, c.widthMm);
      // Read before endDoc and before widthAt changes the size, so it is the size fittedText left
      // set.
      const double setPt = printer.fontSize();
      printer.endDoc();
      const auto texts = recording->texts();
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].text, text);
      EXPECT_DOUBLE_EQ(texts[0].x1, place.xMm * k);
      EXPECT_DOUBLE_EQ(texts[0].y1, place.yMm * k);
      // A text that does not fit is made smaller, never narrower: its stretch stays 100.
      EXPECT_EQ(texts[0].font.stretchPercent, 100) << "smaller, never condensed";
      EXPECT_EQ(setPt, texts[0].font.size) << "the size stays set";
      const double sizePt = texts[0].font.size;
      if (c.whole) {
        EXPECT_DOUBLE_EQ(sizePt, place.sizePt * k);
        continue;
      }
      EXPECT_LT(sizePt, place.sizePt * k);
      // Together with the next check, this pins the size to within 0.01 pt of the largest that
      // fits the scaled width.
      EXPECT_LE(widthAt(sizePt), c.widthMm * k);
      EXPECT_GT(widthAt(sizePt + 0.01), c.widthMm * k);
    }
}

TEST_F(SheetPageTest, ItsSheetStartScalesTheSizeAloneAndNothingElse) {
  // Differs from the printer's own 11 pt Mincho in face, size and boldness, so each check shows
  // where a field came from.
  const FontSpec whole{.name = "ＭＳ Ｐゴシック", .size = 6, .bold = true};
  const struct {
    const char* name;
    SheetStart start;
    // Left empty for the case that sets a whole font alone; that font's 6 pt is then expected
    // unscaled.
    std::optional<double> sizePtAt1;  // of a size alone, on the paper the sheet is laid out for
  } cases[] = {
      {.name = "a size alone with a pen and a colour",
       .start = {.unit = ScaleMode::Millimetres, .lineWidthDots = 3, .lineStyle = LineStyle::Dotted,
                 .fontSizePt = 15, .textColour = kRed},
       .sizePtAt1 = 15},
      {.name = "a whole font as it is, then a size", .start = {.unit = ScaleMode::Millimetres, .font = whole, .fontSizePt = 13},
       .sizePtAt1 = 13},
      {.name = "a whole font as it is", .start = {.unit = ScaleMode::Twips, .font = whole}},
  };
  for (const double k : kFactors)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", k " + std::to_string(k));
      // Resets the printer between cases; the expected fallbacks of 1 dot, Solid and black are the
      // values after this reset.
      printer.restoreStartingState();
      printer.setFontName("ＭＳ 明朝");
      printer.setFontSize(11);
      // A temporary page is enough, because startSheet only sets printer state.
      SheetPage(printer, k).startSheet(c.start);
      EXPECT_EQ(printer.scaleMode(), c.start.unit);
      EXPECT_EQ(printer.drawWidth(), c.start.lineWidthDots.value_or(1));
      EXPECT_EQ(printer.drawStyle(), c.start.lineStyle.value_or(LineStyle::Solid));
      EXPECT_EQ(printer.foreColour(), c.start.textColour.value_or(Rgb{}));
      const FontSpec& font = printer.font();
      EXPECT_EQ(font.name, c.start.font ? whole.name : "ＭＳ 明朝");
      EXPECT_EQ(font.bold, c.start.font.has_value());
      if (c.sizePtAt1) {
        // The size alone takes the factor: 15 pt at 0.7 is 10.5, and 13 pt at 1.17 is 15.21.
        EXPECT_DOUBLE_EQ(font.size, *c.sizePtAt1 * k);
      } else {
        // A whole font set as it is keeps its own 6 pt at every factor.
        EXPECT_EQ(font.size, whole.size);
      }
    }
  // Checked once after every case and factor: no start recorded any op.
  EXPECT_EQ(recording->ops.size(), 0u) << "a start only sets state";
}

// The free startSheet, used here without a page, applies sizes as given, with no factor.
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
    // Starts from the other scale mode, so the check below shows that startSheet set the mode.
    printer.setScaleMode(c.start.unit == ScaleMode::Twips ? ScaleMode::Millimetres : ScaleMode::Twips);
    printer.setFont(chosen);
    startSheet(printer, c.start);
    // Compares the whole FontSpec, so a lost style fails here as surely as a wrong size.
    EXPECT_EQ(printer.font(), c.font);
    EXPECT_EQ(printer.scaleMode(), c.start.unit);
  }
  EXPECT_EQ(recording->ops.size(), 0u) << "a start only sets state";
}

}  // namespace
}  // namespace plat
