// The English-word printer's two extra pages on the recorder, against their figures: the page
// of four-line rulings and the practice print of the answers.
#include <gtest/gtest.h>

#include "platform/print/print_types.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/practice_pages.h"
#include "wordlist/tests/support/word_list_test.h"

namespace english {
namespace {

using plat::LineStyle;
using wordlist::checks::expectShape;
using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
using wordlist::checks::RecordedPage;

constexpr double kFactors[] = {1.17, 0.82, 1.0, 0.7};

class PracticePages : public wordlist::checks::WordListTest {};

// The lines of a ruling 4 mm apart: the baseline (3 dots, solid), then b − 8, b − 4 and b + 4
// (1 dot, dotted).
void expectRulingAt(const std::vector<plat::RecordedOp>& lines, size_t first, double x1, double x2, double b, double k,
                    const std::string& where) {
  ASSERT_GE(lines.size(), first + 4) << where;
  expectShape(lines[first], x1 * k, b * k, x2 * k, b * k, 3, LineStyle::Solid, where);
  const double guides[] = {b - 8, b - 4, b + 4};
  for (size_t i = 0; i < 3; ++i) {
    expectShape(lines[first + 1 + i], x1 * k, guides[i] * k, x2 * k, guides[i] * k, 1, LineStyle::Dotted, where);
  }
}

TEST_F(PracticePages, ThePracticePageIsTenRulingsFromTheTopDown) {
  const double baselines[] = {26, 48, 70, 92, 114, 136, 158, 180, 202, 224};
  for (double k : kFactors) {
    RecordedPage page;
    drawFourLinePracticePage({page.surface, k});
    EXPECT_TRUE(page.recording->texts().empty());
    const auto lines = page.recording->lines();
    ASSERT_EQ(lines.size(), 40u);
    for (size_t i = 0; i < 10; ++i) expectRulingAt(lines, 4 * i, 15, 160, baselines[i], k, "ruling " + std::to_string(i));
    // The first ruling's top line and the last one's bottom line.
    EXPECT_NEAR(lines[1].y1, 18 * k, 0.05);
    EXPECT_NEAR(lines[39].y1, 228 * k, 0.05);
  }
  // A4: from x 17.55 to 187.2, down to y 266.76.
  RecordedPage a4;
  drawFourLinePracticePage({a4.surface, 1.17});
  expectShape(a4.recording->lines().back(), 17.55, 266.76, 187.2, 266.76, 1, LineStyle::Dotted);
}

TEST_F(PracticePages, ThePracticePrintHasItsOwnHeaderAndABoxAndRulingBesideEachAnswer) {
  for (double k : kFactors) {
    const std::string where = "k " + std::to_string(k);
    RecordedPage page;
    wordlist::SheetLines lines(numberedLines(23));
    for (int i = 0; i < 13; ++i) lines.next();  // the sheet before it read the header and questions
    printEnglishPracticeSheet({page.surface, k}, lines, EnglishNameLabel::Namae);
    EXPECT_EQ(lines.read(), 23u);

    const auto texts = page.recording->texts();
    ASSERT_EQ(texts.size(), 24u) << where;
    expectText(texts[0], "月　　　日　（　　　）　№", 110 * k, 10 * k, 12 * k, where);
    expectText(texts[1], "・　　 ・", 70 * k, 19 * k, 12 * k, where);
    expectText(texts[2], "Namae", 90 * k, 18 * k, 12 * k, where);
    expectText(texts[3], "◆練習をしましょう。", 15 * k, 30 * k, 13 * k, where);
    const char* const numbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    for (int i = 0; i < 10; ++i) {
      expectText(texts[4 + i], numbers[i], 13 * k, (49 + 19 * i) * k, (i >= 8 ? 15 : 14) * k, where);
      expectText(texts[14 + i], "L" + std::to_string(14 + i), 22 * k, (48 + 19 * i) * k, 18 * k, where);
    }

    const auto lines2 = page.recording->lines();
    ASSERT_EQ(lines2.size(), 3u + 40u) << where;
    expectShape(lines2[0], 145 * k, 14 * k, 160 * k, 14 * k, 3, LineStyle::Solid, where);
    expectShape(lines2[1], 15 * k, 26 * k, 60 * k, 26 * k, 5, LineStyle::Solid, where);
    expectShape(lines2[2], 90 * k, 26 * k, 160 * k, 26 * k, 5, LineStyle::Solid, where);
    const auto boxes = page.recording->boxes();
    ASSERT_EQ(boxes.size(), 10u) << where;
    for (size_t i = 0; i < 10; ++i) {
      const double top = 45 + 19.0 * i, bottom = 57 + 19.0 * i;
      expectShape(boxes[i], 70 * k, top * k, 110 * k, bottom * k, 3, LineStyle::Solid, where);
      EXPECT_FALSE(boxes[i].filled);
      // The ruling beside the box: its top and bottom lines level with the box's edges.
      expectRulingAt(lines2, 3 + 4 * i, 120, 160, 53 + 19.0 * i, k, where);
      EXPECT_NEAR(lines2[3 + 4 * i + 1].y1, top * k, 0.05) << where;
      EXPECT_NEAR(lines2[3 + 4 * i + 3].y1, bottom * k, 0.05) << where;
    }
  }
}

TEST_F(PracticePages, APracticePrintThatRunsOutOfLinesStopsAfterItsFrame) {
  RecordedPage page;
  wordlist::SheetLines lines(numberedLines(18));
  for (int i = 0; i < 13; ++i) lines.next();
  EXPECT_THROW(printEnglishPracticeSheet({page.surface, 1}, lines, EnglishNameLabel::Name),
               wordlist::WorkingCopyTooShort);
  // The header, numbers, boxes and rulings are drawn and the five lines there were printed.
  EXPECT_EQ(page.recording->boxes().size(), 10u);
  EXPECT_EQ(page.recording->texts().back().text, "L18");
}

}  // namespace
}  // namespace english
