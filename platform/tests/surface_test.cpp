#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/print/fonts.h"
#include "platform/print/image_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace plat {
namespace {

class PrinterTest : public testkit::PlatformTest {
 protected:
  void SetUp() override { setBackendOverride(recorderFactory(recording)); }
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  Printer p;
};

TEST_F(PrinterTest, EndLineReturnsToTheLeftEdgeOneLineLower) {
  p.setFontSize(14);
  p.setCurrentX(35);
  p.setCurrentY(50);
  p.printLine("(1)");
  EXPECT_DOUBLE_EQ(p.currentX(), 0);
  EXPECT_NEAR(p.currentY(), 50 + 4.946, 0.01);
  p.printLine();  // an empty text only moves down
  EXPECT_NEAR(p.currentY(), 50 + 2 * 4.946, 0.02);
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(texts[0].x1, 35);
  EXPECT_DOUBLE_EQ(texts[0].y1, 50);
}

TEST_F(PrinterTest, KeepPositionContinuesRightAfterTheText) {
  p.setFontSize(12);
  p.setCurrentX(0);
  p.setCurrentY(255);
  p.printKeep(" 3 ＋ 4 = 7 ");
  const double afterFirst = p.currentX();
  EXPECT_NEAR(afterFirst, TextMetrics::advanceMm(p.font(), " 3 ＋ 4 = 7 "), 1e-9);
  EXPECT_GT(afterFirst, 10);
  EXPECT_DOUBLE_EQ(p.currentY(), 255);
  p.printKeep("    ");
  p.printLine(" 1 ＋ 1 = 2 ");
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NEAR(texts[1].x1, afterFirst, 1e-9);
  EXPECT_GT(texts[2].x1, texts[1].x1);
  EXPECT_DOUBLE_EQ(texts[2].y1, 255);
  EXPECT_DOUBLE_EQ(p.currentX(), 0);
}

TEST_F(PrinterTest, LineHeightIsOneEm) {
  const std::pair<double, double> cases[] = {{12, 4.2333}, {14, 4.9389}, {15, 5.2917}, {18, 6.35}};
  for (auto [points, mm] : cases) {
    p.setFontSize(points);
    EXPECT_NEAR(p.textHeight(), mm, 0.001) << points;
  }
  p.setFontSize(14);
  EXPECT_NEAR(p.textHeight(), 4.946, 0.01);
}

TEST_F(PrinterTest, LinesCarryWidthStyleAndColour) {
  p.setDrawWidth(6);
  p.setDrawStyle(LineStyle::Solid);
  p.line(35, 24, 180, 24);
  p.setDrawWidth(1);
  p.setDrawStyle(LineStyle::Dotted);
  p.box(35, 52, 80, 80, paletteColour(0));
  p.line(10, 10, 10, 10);  // zero length: nothing
  p.line(0, 0, 5, 0, paletteColour(12));
  const auto lines = recording->lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen, (Pen{6, LineStyle::Solid, Rgb{0, 0, 0}}));
  EXPECT_EQ(lines[1].pen, (Pen{1, LineStyle::Dotted, Rgb{255, 0, 0}}));
  const auto boxes = recording->boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].pen.style, LineStyle::Dotted);
  EXPECT_DOUBLE_EQ(boxes[0].y2, 80);
  EXPECT_FALSE(boxes[0].filled);
}

TEST_F(PrinterTest, BoxesAndCirclesAreFilledOnlyWhenAsked) {
  p.box(10, 10, 20, 20, paletteColour(12), true);
  p.circle(50, 50, 5, paletteColour(9), true);
  p.circle(50, 50, 8);
  const auto boxes = recording->boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].filled);
  const auto circles = recording->of(RecordedOp::Kind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(circles[0].filled);
  EXPECT_EQ(circles[0].pen.colour, (Rgb{0, 0, 255}));
  EXPECT_FALSE(circles[1].filled);
}

TEST_F(PrinterTest, TwipsAreConvertedToMillimetres) {
  p.setScaleMode(ScaleMode::Twips);
  p.setFontSize(12);
  p.setCurrentX(1440);
  p.setCurrentY(720);
  p.printLine("12");
  EXPECT_NEAR(p.currentY(), 720 + 240, 1e-6);  // 12 pt = 240 twips
  p.circle(1440, 1440, 720, Rgb{5, 0, 0});
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].x1, 25.4, 1e-9);
  EXPECT_NEAR(texts[0].y1, 12.7, 1e-9);
  const auto circles = recording->of(RecordedOp::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].x2, 12.7, 1e-9);
}

TEST_F(PrinterTest, JobsPagesAndStateAcrossJobs) {
  p.setFontSize(15);
  p.setDrawWidth(3);
  p.setCurrentY(100);
  p.printLine("page 1");
  p.newPage();
  EXPECT_DOUBLE_EQ(p.currentY(), 0);  // a new page starts at the top-left corner
  p.printLine("page 2");
  p.endDoc();
  EXPECT_FALSE(p.jobOpen());
  p.printLine("second job");  // starts a new job with the state kept
  p.killDoc();
  EXPECT_EQ(recording->jobsBegun(), 2);
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->pageCount(1), 2);
  const RecordedOp* second = recording->findText("second job");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->job, 2);
  EXPECT_DOUBLE_EQ(second->font.size, 15);
  EXPECT_DOUBLE_EQ(second->y1, 0);
}

TEST_F(PrinterTest, PrintableWidthIsTheOpenJobsOwnOrThePapers) {
  EXPECT_DOUBLE_EQ(p.printableWidth(), 210) << "no job: the A4 paper";
  p.setPaperSize(kPaperB4);
  p.printLine("x");
  EXPECT_DOUBLE_EQ(p.printableWidth(), 257) << "a back end without margins: the paper";
  p.setScaleMode(ScaleMode::Twips);
  EXPECT_NEAR(p.printableWidth(), twipsFromMm(257), 1e-9);
  p.endDoc();
  setBackendOverride(recorderFactory(recording, 199.5));
  p.setScaleMode(ScaleMode::Millimetres);
  EXPECT_DOUBLE_EQ(p.printableWidth(), 257) << "the paper until the job opens";
  p.printLine("x");
  EXPECT_DOUBLE_EQ(p.printableWidth(), 199.5) << "a printer with margins: its printable area";
  p.endDoc();

  QImage image = ImageBackend::blankPage(182, 257, 100);
  Surface preview(std::make_unique<ImageBackend>(image, 100));
  EXPECT_NEAR(preview.printableWidth(), 182, 0.3) << "a preview: its sheet";
}

TEST_F(PrinterTest, AStretchCondensesTheAdvanceAndIsRecorded) {
  p.setFontSize(9);
  const double own = p.textWidth("( 40 ) 810000 ÷ 9 = 90000 ");
  p.setFontStretch(97);
  EXPECT_NEAR(p.textWidth("( 40 ) 810000 ÷ 9 = 90000 "), own * 0.97, 1e-9);
  p.printKeep("( 40 ) 810000 ÷ 9 = 90000 ");
  EXPECT_NEAR(p.currentX(), own * 0.97, 1e-9);
  p.setFontStretch(0);
  EXPECT_EQ(p.fontStretch(), 1) << "at least one percent";
  const auto texts = recording->texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.stretchPercent, 97);
}

TEST_F(PrinterTest, NoDestinationIsAPrintError) {
  setBackendOverride([](const JobInfo&) { return std::unique_ptr<PageBackend>(); });
  EXPECT_THROW(p.printLine("x"), PrintError);
  EXPECT_FALSE(p.jobOpen());
}

TEST(FaceNames, MapToTheJapaneseFontsAndKeepTheirName) {
  EXPECT_EQ(systemFamilyFor("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(systemFamilyFor("ＭＳゴシック"), "IPAGothic");
  EXPECT_EQ(systemFamilyFor("@ＭＳゴシック"), "IPAGothic");
  EXPECT_EQ(systemFamilyFor("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(systemFamilyFor("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(systemFamilyFor("@ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(systemFamilyFor("ＭＳ Ｐ明朝"), "IPAPMincho");
  EXPECT_EQ(systemFamilyFor(""), "IPAPGothic");
  EXPECT_TRUE(isVerticalFace("@ＭＳゴシック"));
  EXPECT_FALSE(isVerticalFace("ＭＳゴシック"));
  Surface s;
  s.setFontName("@ＭＳ 明朝");
  EXPECT_EQ(s.fontName(), "@ＭＳ 明朝");
}

// The bounding box of the dark pixels of an image.
QRect inkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

QRect renderInk(const std::string& face, const std::string& text, int stretchPercent = 100) {
  QImage image = ImageBackend::blankPage(40, 20, 300);
  {
    Surface s(std::make_unique<ImageBackend>(image, 300));
    s.setFontName(face);
    s.setFontSize(36);
    s.setFontStretch(stretchPercent);
    s.setCurrentX(2);
    s.setCurrentY(2);
    s.printLine(text);
  }  // the painter ends with the surface
  return inkBounds(image);
}

TEST(VerticalFaces, DrawEachCharacterTurnedAQuarterTurn) {
  // "一" is one horizontal stroke: upright it is wide and flat, turned it stands tall.
  const QRect upright = renderInk("ＭＳゴシック", "一");
  const QRect turned = renderInk("@ＭＳゴシック", "一");
  ASSERT_TRUE(upright.isValid());
  ASSERT_TRUE(turned.isValid());
  EXPECT_GT(upright.width(), 3 * upright.height());
  EXPECT_GT(turned.height(), 3 * turned.width());
  // The long vowel mark keeps its glyph, which reads vertically on the turned sheet.
  const QRect vowel = renderInk("@ＭＳゴシック", "ー");
  EXPECT_GT(vowel.width(), 3 * vowel.height());
}

// The ink of a text at 600 dpi cut into its columns along x: each stretch of x with ink,
// bounded by a stretch without, with the ink's box in it.
std::vector<QRect> inkColumns(const std::string& face, const std::string& text) {
  constexpr double kDpi = 600;
  QImage image = ImageBackend::blankPage(60, 12, kDpi);
  {
    Surface s(std::make_unique<ImageBackend>(image, kDpi));
    s.setFontName(face);
    s.setFontSize(12);
    s.setCurrentX(2);
    s.setCurrentY(2);
    s.printLine(text);
  }
  std::vector<QRect> columns;
  QRect open;
  for (int x = 0; x < image.width(); ++x) {
    QRect column;
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) column |= QRect(x, y, 1, 1);
    }
    if (column.isValid()) {
      open |= column;
    } else if (open.isValid()) {
      columns.push_back(open);
      open = QRect();
    }
  }
  if (open.isValid()) columns.push_back(open);
  return columns;
}

// Half-width letters, digits and katakana are set sideways: unturned in their own half-em
// advance, so that each stands in a column of ink of its own beside its neighbours (turned, a
// digit an em long in a half-em cell runs into the next), while a full-width character beside
// them is still turned.
TEST(VerticalFaces, SetHalfWidthCharactersSidewaysEachInItsOwnAdvance) {
  for (const std::string face : {"@ＭＳゴシック", "@ＭＳ 明朝"}) {
    SCOPED_TRACE(face);
    const std::vector<QRect> digits = inkColumns(face, "1111");
    ASSERT_EQ(digits.size(), 4u) << "four columns of ink";
    for (const QRect& digit : digits) EXPECT_GT(digit.height(), 2 * digit.width()) << "an upright 1";
    const double halfEmDots = 12.0 / 72 * 600 / 2;
    EXPECT_NEAR(digits[1].left() - digits[0].left(), halfEmDots, 3) << "each in its own half em";

    const std::vector<QRect> mixed = inkColumns(face, "1問1");
    ASSERT_EQ(mixed.size(), 3u) << "1, 問 and 1 apart";
    EXPECT_GT(mixed[0].height(), 2 * mixed[0].width()) << "the first 1 upright beside the turned 問";

    // "-" is a flat stroke set sideways, "一" a flat stroke turned upright.
    const std::vector<QRect> strokes = inkColumns(face, "-一");
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_GT(strokes[0].width(), 2 * strokes[0].height()) << "the hyphen unturned";
    EXPECT_GT(strokes[1].height(), 2 * strokes[1].width()) << "the full-width stroke turned";

    EXPECT_EQ(inkColumns(face, "ｱｲｳ").size(), 3u) << "half-width katakana apart";
  }
}

// A condensed text is drawn scaled about its left edge, as narrow as it measures, upright or
// in vertical writing.
TEST(CondensedText, DrawsAsNarrowAsItMeasures) {
  for (const std::string face : {"", "@ＭＳゴシック"}) {
    SCOPED_TRACE(face);
    const QRect own = renderInk(face, "1234");
    const QRect condensed = renderInk(face, "1234", 60);
    ASSERT_TRUE(own.isValid());
    ASSERT_TRUE(condensed.isValid());
    const double ownFromStart = own.right() - 2 * 300 / 25.4, condensedFromStart = condensed.right() - 2 * 300 / 25.4;
    EXPECT_NEAR(condensedFromStart / ownFromStart, 0.6, 0.03);
    EXPECT_NEAR(condensed.height(), own.height(), 2) << "as high as ever";
    EXPECT_NEAR(condensed.top(), own.top(), 1);
  }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// The ink of a text printed at (2, 2) mm on a 300-dpi page in the given font.
QRect renderInkIn(const FontSpec& font, const std::string& text) {
  QImage image = ImageBackend::blankPage(80, 20, 300);
  {
    Surface s(std::make_unique<ImageBackend>(image, 300));
    s.setFont(font);
    s.setCurrentX(2);
    s.setCurrentY(2);
    s.printLine(text);
  }
  return inkBounds(image);
}

// A font with its own blank advance measures and draws every blank at that share of the em,
// and the other characters as the face does.
TEST(BlankAdvance, EachBlankAdvancesItsShareOfTheEmAsMeasuredAndAsDrawn) {
  const FontSpec face{.name = kDefaultPrinterFace, .size = 14};
  FontSpec wide = face;
  wide.blankAdvanceEm = 0.3;
  const double em = mmFromPoints(14), eight = TextMetrics::advanceMm(face, "8");
  EXPECT_NEAR(TextMetrics::advanceMm(wide, "8          8 "), 2 * eight + 11 * 0.3 * em, 1e-9);
  EXPECT_NEAR(TextMetrics::advanceMm(wide, "8"), eight, 1e-9);
  EXPECT_LT(TextMetrics::advanceMm(face, " "), 0.3 * em) << "this face's own blank is narrower";
  EXPECT_EQ(fixedCellPieces(wide, "  2 ＋ 1"),
            (std::vector<TextPiece>{{" ", 0.3}, {" ", 0.3}, {"2", 0}, {" ", 0.3}, {"＋", 0}, {" ", 0.3}, {"1", 0}}));
  EXPECT_EQ(fixedCellPieces(wide, "2 　1"), (std::vector<TextPiece>{{"2", 0}, {" ", 0.3}, {"　", 0.6}, {"1", 0}}))
      << "a full-width blank takes two blanks' cells";
  EXPECT_NEAR(TextMetrics::advanceMm(wide, "8　8"), 2 * eight + 0.6 * em, 1e-9);
  EXPECT_GT(TextMetrics::advanceMm(face, "　"), 0.9 * em) << "where the face draws it about an em wide";

  const QRect one = renderInkIn(wide, "8");
  const QRect two = renderInkIn(wide, "8          8");
  ASSERT_TRUE(one.isValid());
  ASSERT_TRUE(two.isValid());
  const double shiftDots = (eight + 10 * 0.3 * em) * 300 / 25.4;
  EXPECT_EQ(two.left(), one.left());
  EXPECT_NEAR(two.right(), one.right() + shiftDots, 1.5);
  EXPECT_LT(renderInkIn(face, "8          8").right(), two.right() - 10) << "drawn wider than the face's blanks";
  const QRect fullWidth = renderInkIn(wide, "8　8");
  ASSERT_TRUE(fullWidth.isValid());
  EXPECT_NEAR(fullWidth.right(), one.right() + (eight + 0.6 * em) * 300 / 25.4, 1.5) << "drawn as measured";
}

// A font with digit cells gives every digit the same advance: a wider digit of the face is
// narrowed to its cell, a narrower one centred in it, as measured and as drawn.
TEST(DigitAdvance, EachDigitStandsInItsCellAsMeasuredAndAsDrawn) {
  const FontSpec face{.name = kDefaultPrinterFace, .size = 14, .blankAdvanceEm = 0.3};
  FontSpec cells = face;
  cells.digitAdvanceEm = 0.5;
  const double em = mmFromPoints(14);
  EXPECT_NEAR(TextMetrics::advanceMm(cells, " 12 "), 2 * 0.3 * em + 2 * 0.5 * em, 1e-9);
  EXPECT_NEAR(TextMetrics::advanceMm(cells, "＋"), TextMetrics::advanceMm(face, "＋"), 1e-9) << "other characters keep theirs";
  EXPECT_GT(TextMetrics::advanceMm(face, "8"), 0.5 * em) << "this face's digits are wider than the cell";
  EXPECT_EQ(fixedCellPieces(cells, "12 ＋"), (std::vector<TextPiece>{{"1", 0.5}, {"2", 0.5}, {" ", 0.3}, {"＋", 0}}));

  // The ink of "88" stays inside its two cells, and the second 8 starts one cell on.
  const QRect two = renderInkIn(cells, "88");
  const QRect one = renderInkIn(cells, "8");
  ASSERT_TRUE(two.isValid());
  ASSERT_TRUE(one.isValid());
  const double cellDots = 0.5 * em * 300 / 25.4;
  EXPECT_LE(two.right(), one.left() + 2 * cellDots);
  EXPECT_NEAR(two.right() - one.right(), cellDots, 1.5);
}

// A condensed font with its own blank advance narrows the blanks with the rest of the text,
// as measured and as drawn.
TEST(BlankAdvance, ACondensedTextNarrowsItsOwnBlanksToo) {
  FontSpec wide{.name = kDefaultPrinterFace, .size = 14, .blankAdvanceEm = 0.3};
  FontSpec condensed = wide;
  condensed.stretchPercent = 60;
  EXPECT_NEAR(TextMetrics::advanceMm(condensed, "8          8 "), 0.6 * TextMetrics::advanceMm(wide, "8          8 "),
              1e-9);

  const QRect one = renderInkIn(condensed, "8");
  const QRect two = renderInkIn(condensed, "8          8");
  ASSERT_TRUE(one.isValid());
  ASSERT_TRUE(two.isValid());
  const double shiftDots = TextMetrics::advanceMm(condensed, "8          ") * 300 / 25.4;
  EXPECT_NEAR(two.left(), one.left(), 1);
  EXPECT_NEAR(two.right(), one.right() + shiftDots, 1.5);
}

}  // namespace
}  // namespace plat
