// The pages drawn through the recorder against their figures: title and heading, the name
// box with its dividers, and the grid of four columns of 25 cells, on the three papers.
#include <gtest/gtest.h>

#include <set>

#include "hundred/core/hundred_pages.h"
#include "hundred/tests/support/hundred_test.h"
#include "platform/print/fonts.h"

namespace hundred {
namespace {

using plat::RecordedOp;
using checks::kMmTolerance;

// Drives the page functions onto a test Printer whose drawing is captured in recording, started by
// record() in SetUp. Each text and line is checked in millimetres against figures given for A4 and
// scaled by the paper factor k. draw clears the recording before each job, so every loop pass sees
// only its own operations. The tests build up from the title and name box to the grid, then the
// whole problem and answer pages, whose text and line counts are the sums of those parts.
class HundredPages : public checks::HundredTest {
 protected:
  void SetUp() override {
    HundredTest::SetUp();
    record();
  }
  // Draws one job on a printer of the test's own and sends it.
  void draw(const std::function<void(plat::Printer&)>& routine) {
    // Clears earlier passes so the recording holds this job alone.
    recording->clear();
    routine(printer);
    printer.endDoc();
  }
  // Kept across loop passes, so state such as the line style carries from one job to the next.
  plat::Printer printer;
};

// The three papers and their factors.
struct Paper {
  const char* caption;
  double k;
};
// The factor scales every A4 coordinate and font size: on B5 the title's left edge is 18 × 0.86 =
// 15.48 mm.
const Paper kPapers[] = {{.caption = "A4", .k = 1}, {.caption = "B5", .k = 0.86}, {.caption = "A5", .k = 0.7}};

// Converts points to millimetres, so 13 pt is 13 × 25.4 / 72 ≈ 4.59 mm.
double lineHeightMm(double points) { return points * 25.4 / 72; }

void expectText(const RecordedOp& op, const std::string& text, double xMm, double yMm, double sizePt) {
  EXPECT_EQ(op.text, text);
  EXPECT_NEAR(op.x1, xMm, kMmTolerance) << text;
  EXPECT_NEAR(op.y1, yMm, kMmTolerance) << text;
  // Font sizes are compared almost exactly, and positions within kMmTolerance.
  EXPECT_NEAR(op.font.size, sizePt, 1e-9) << text;
  // The program sets no face: the printer's default.
  EXPECT_EQ(op.font.name, plat::kDefaultPrinterFace);
}

void expectLine(const RecordedOp& op, double x1, double y1, double x2, double y2, int widthDots) {
  EXPECT_NEAR(op.x1, x1, kMmTolerance);
  EXPECT_NEAR(op.y1, y1, kMmTolerance);
  EXPECT_NEAR(op.x2, x2, kMmTolerance);
  EXPECT_NEAR(op.y2, y2, kMmTolerance);
  EXPECT_EQ(op.pen.widthDots, widthDots);
  EXPECT_EQ(op.pen.style, plat::LineStyle::Solid);
  EXPECT_EQ(op.pen.colour, plat::paletteColour(0));
}

TEST_F(HundredPages, ThePaperOptionsScaleTheA4Layout) {
  const auto rows = paperScaleA4Base();
  ASSERT_EQ(rows.size(), 3u);
  const char* controls[] = {"Option1", "Option2", "Option3"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_STREQ(rows[i].control, controls[i]);
    EXPECT_STREQ(rows[i].caption, kPapers[i].caption);
    EXPECT_DOUBLE_EQ(rows[i].scale, kPapers[i].k);
    // The option's factor matches the row's.
    EXPECT_DOUBLE_EQ(paperScale(rows[i].option), kPapers[i].k);
  }
}

TEST_F(HundredPages, TitleAndHeadingStandInTheLeftPartOfTheNameBox) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.caption);
    const double k = paper.k;
    draw([&](plat::Printer& p) { printHundredTitle({p, k}, "◇わり算をしましょう。"); });
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 2u);
    // On A5 the title sits at x 12.6 mm, y 11.2 mm in 11.9 pt.
    expectText(texts[0], "１００問計算プリント", 18 * k, 16 * k, 17 * k);
    expectText(texts[1], "◇わり算をしましょう。", 18 * k, 26 * k, 14 * k);
    EXPECT_DOUBLE_EQ(printer.fontSize(), 14 * k) << "the heading's size stays set";
    for (const RecordedOp& t : texts) {
      // Both texts end before the divider at 90k, inside the box's left part.
      EXPECT_LE(t.x1 + plat::TextMetrics::advanceMm(t.font, t.text), 90 * k) << t.text;
      EXPECT_GE(t.y1, 14 * k);
      // Each text's line fits above the box's bottom edge at 34k.
      EXPECT_LE(t.y1 + lineHeightMm(t.font.size), 34 * k) << t.text;
    }
  }
}

TEST_F(HundredPages, TheNameBoxIsAThickFrameWithThinDividers) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.caption);
    const double k = paper.k;
    printer.setDrawStyle(plat::LineStyle::Dotted);  // left by an earlier job: the box sets its own
    draw([&](plat::Printer& p) { printHundredNameBox({p, k}); });
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 2u);
    expectText(texts[0], "　　　　　年　　名前", 92 * k, 19 * k, 13 * k);
    const RecordedOp& brackets = texts[1];
    EXPECT_EQ(brackets.text, "〔　　　　　　月　　　　　日 〕　　〔　　　　　　分　　　　　秒 〕　　〔　　　　　点 〕");
    EXPECT_NEAR(brackets.x1, 93 * k, kMmTolerance);
    EXPECT_NEAR(brackets.y1, 29 * k, kMmTolerance);
    // At most 9k pt, and made smaller only to end inside the box, 1 mm before its right edge.
    const double end = brackets.x1 + plat::TextMetrics::advanceMm(brackets.font, brackets.text);
    EXPECT_LE(brackets.font.size, 9 * k + 1e-9);
    EXPECT_LE(end, 189 * k + kMmTolerance);
    // Only a shrunk size must end within 2k mm of the limit.
    if (brackets.font.size < 9 * k) {
      EXPECT_GT(end, 187 * k) << "no smaller than it needs";
    }
    // The grade-and-name line above the horizontal divider, the brackets below it.
    EXPECT_LE(texts[0].y1 + lineHeightMm(13 * k), 26 * k);
    EXPECT_GE(brackets.y1, 26 * k);
    EXPECT_LE(brackets.y1 + lineHeightMm(brackets.font.size), 34 * k);
    EXPECT_LE(texts[0].x1 + plat::TextMetrics::advanceMm(texts[0].font, texts[0].text), 190 * k);
    const auto lines = recording->lines();
    // Four frame sides 6 dots wide, then two dividers 3 dots wide.
    ASSERT_EQ(lines.size(), 6u);
    expectLine(lines[0], 15 * k, 14 * k, 190 * k, 14 * k, 6);  // top
    expectLine(lines[1], 15 * k, 14 * k, 15 * k, 34 * k, 6);   // left
    expectLine(lines[2], 190 * k, 14 * k, 190 * k, 34 * k, 6); // right
    expectLine(lines[3], 15 * k, 34 * k, 190 * k, 34 * k, 6);  // bottom
    // The vertical divider separating the title part from the name part.
    expectLine(lines[4], 90 * k, 14 * k, 90 * k, 34 * k, 3);
    // The horizontal divider runs across the right part only, from 90k to 190k.
    expectLine(lines[5], 90 * k, 26 * k, 190 * k, 26 * k, 3);
  }
}

TEST_F(HundredPages, TheGridHasFourColumnsOf25CellsEachHoldingItsLine) {
  // Column left edges are 45 mm apart, and each column is 40 mm wide.
  const double left[] = {15, 60, 105, 150};
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.caption);
    const double k = paper.k;
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i) lines.push_back("L" + std::to_string(i));
    // A 101st line shows the grid stops after 100.
    lines.push_back("next");
    plat::LineReader file(lines);
    draw([&](plat::Printer& p) { printHundredGrid({p, k}, file); });
    EXPECT_EQ(file.position(), 100u) << "reads its 100 lines";

    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), 100u);
    const double lh = lineHeightMm(13 * k);
    for (int i = 0; i < 100; ++i) {
      const int column = i / 25, row = i % 25;
      // Each problem takes two text lines of the 13k-point font.
      expectText(texts[i], "L" + std::to_string(i + 1), left[column] * k, 46.5 * k + 2 * row * lh, 13 * k);
      // Cell edges fall every 9.2k from 44k. On A4, row 1 has its text at 46.5 + 2 × 4.59 ≈ 55.67
      // mm, between 53.2 and 62.4.
      const double cellTop = (44 + 9.2 * row) * k, cellBottom = (53.2 + 9.2 * row) * k;
      EXPECT_GT(texts[i].y1, cellTop) << texts[i].text;
      EXPECT_LT(texts[i].y1 + lh, cellBottom) << texts[i].text;
    }

    const auto rules = recording->lines();
    // Each column's 100 lines come together, so column c's rules are elements 100c to 100c + 99.
    ASSERT_EQ(rules.size(), 400u) << "25 cells of four lines in each column";
    for (int column = 0; column < 4; ++column) {
      const double x1 = left[column] * k, x2 = (left[column] + 40) * k;
      std::set<long> levels;
      double verticalLength = 0;
      for (int j = 0; j < 100; ++j) {
        const RecordedOp& r = rules[column * 100 + j];
        EXPECT_EQ(r.pen.widthDots, 3);
        EXPECT_EQ(r.pen.style, plat::LineStyle::Solid);
        EXPECT_EQ(r.pen.colour, plat::paletteColour(0));
        if (std::abs(r.y1 - r.y2) < 1e-9) {  // across the column
          EXPECT_NEAR(r.x1, x1, kMmTolerance);
          EXPECT_NEAR(r.x2, x2, kMmTolerance);
          // Stored unscaled in tenths of a millimetre, so edges shared by neighbouring cells count
          // once and every paper compares with the same set.
          levels.insert(std::lround(r.y1 / k * 10));
        } else {  // down an edge of the column
          EXPECT_TRUE(std::abs(r.x1 - x1) < kMmTolerance || std::abs(r.x1 - x2) < kMmTolerance) << r.x1;
          EXPECT_NEAR(r.y2 - r.y1, 9.2 * k, kMmTolerance);
          verticalLength += r.y2 - r.y1;
        }
      }
      std::set<long> expected;
      // There are 26 levels, from 44 to 44 + 9.2 × 25 = 274.
      for (int j = 0; j <= 25; ++j) expected.insert(std::lround((44 + 9.2 * j) * 10));
      EXPECT_EQ(levels, expected) << "cell edges every 9.2 mm from 44 to 274";
      // Both edges over 25 cells of 9.2k make 2 × 230k in total.
      EXPECT_NEAR(verticalLength, 2 * 230 * k, kMmTolerance);
    }
  }
}

TEST_F(HundredPages, TheProblemPageHasItsGroupsHeadingOrNone) {
  struct Case {
    std::optional<KindGroup> group;
    std::vector<std::string> firstTexts;
  };
  const std::string name = "　　　　　年　　名前";
  const Case cases[] = {
      {.group = KindGroup::Addition, .firstTexts = {"１００問計算プリント", "◇たし算をしましょう。", name}},
      {.group = KindGroup::Subtraction, .firstTexts = {"１００問計算プリント", "◇ひき算をしましょう。", name}},
      {.group = KindGroup::Multiplication, .firstTexts = {"１００問計算プリント", "かけ算をしましょう。", name}},
      {.group = KindGroup::Division, .firstTexts = {"１００問計算プリント", "◇わり算をしましょう。", name}},
      {.group = std::nullopt, .firstTexts = {name}},
  };
  for (const Case& c : cases) {
    plat::LineReader file(std::vector<std::string>(100, " 1 ＋ 2 "));
    draw([&](plat::Printer& p) { drawHundredProblemPage({p, 1}, c.group, file); });
    const auto texts = recording->texts();
    // The heading texts, then the name box's bracket line, then 100 cells.
    ASSERT_EQ(texts.size(), c.firstTexts.size() + 1 + 100);
    for (size_t i = 0; i < c.firstTexts.size(); ++i) EXPECT_EQ(texts[i].text, c.firstTexts[i]);
    // The 400 grid rules plus the name box's 6 lines.
    EXPECT_EQ(recording->lines().size(), 406u);
  }
}

TEST_F(HundredPages, TheAnswerPageHasTheAnswerHeadingAndNoNameBox) {
  plat::LineReader file(std::vector<std::string>(100, " 1 ＋ 2 ＝ 3 "));
  draw([&](plat::Printer& p) { drawHundredAnswerPage({p, 0.86}, file); });
  const auto texts = recording->texts();
  // Title, answer heading and 100 cells, with no name box texts.
  ASSERT_EQ(texts.size(), 102u);
  expectText(texts[0], "１００問計算プリント", 18 * 0.86, 16 * 0.86, 17 * 0.86);
  expectText(texts[1], "◇答えあわせをしましょう。", 18 * 0.86, 26 * 0.86, 14 * 0.86);
  const auto lines = recording->lines();
  // Only the grid's 400 rules appear, so without the name box no thick line is drawn.
  EXPECT_EQ(lines.size(), 400u);
  for (const RecordedOp& l : lines) EXPECT_EQ(l.pen.widthDots, 3);
}

}  // namespace
}  // namespace hundred
