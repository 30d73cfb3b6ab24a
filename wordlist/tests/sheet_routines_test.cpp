// The shared sheet routines on the recorder, against the figures of the sheets: the header
// box, the two general frames, the words of the general templates and the answer placements.
#include <gtest/gtest.h>

#include "platform/print/print_types.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_placement.h"
#include "wordlist/tests/support/word_list_test.h"

namespace wordlist {
namespace {

using plat::LineStyle;
using checks::expectShape;
using checks::expectText;
using checks::numberedLines;
using checks::RecordedPage;

// Only the base fixture's set-up is needed; all checks run on RecordedPage surfaces.
class SheetRoutines : public checks::WordListTest {};

constexpr double kFactors[] = {1.17, 0.82, 1.0, 0.7};

// Expected lines in drawing order, in unscaled mm. The widths are in dots and are not multiplied
// by k.
TEST_F(SheetRoutines, TheHeaderBoxHasItsSevenLinesOnEveryPaper) {
  const struct {
    double x1, y1, x2, y2;
    int width;
  } expected[] = {{15, 15, 160, 15, 6}, {15, 15, 15, 33, 6}, {15, 33, 160, 33, 6}, {160, 15, 160, 33, 6},
                  {79, 15, 79, 33, 6},  {85, 15, 85, 33, 3}, {143, 15, 143, 33, 3}};
  for (double k : kFactors) {
    RecordedPage page;
    drawHeaderBox({page.surface, k});
    const auto lines = page.recording->lines();
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
      const auto& e = expected[i];
      expectShape(lines[i], e.x1 * k, e.y1 * k, e.x2 * k, e.y2 * k, e.width, LineStyle::Solid,
                  "k " + std::to_string(k) + " line " + std::to_string(i));
      // Each line is drawn with the default Rgb{}.
      EXPECT_EQ(lines[i].pen.colour, plat::Rgb{});
    }
  }
  // A4: the box runs from (17.55, 17.55) to (187.2, 38.61).
  RecordedPage a4;
  drawHeaderBox({a4.surface, 1.17});
  expectShape(a4.recording->lines()[2], 17.55, 38.61, 187.2, 38.61, 6, LineStyle::Solid);
}

// The two general frames differ only in row pitch. Row i has its number at y 48 + pitch·i and its
// cells from 43 + pitch·i to 57 + pitch·i, all times k.
void checkGeneralFrame(wordlist::FrameRoutine frame, double pitch, double k) {
  const std::string where = "pitch " + std::to_string(pitch) + " k " + std::to_string(k);
  RecordedPage page;
  frame({page.surface, k});
  const auto texts = page.recording->texts();
  // 23 texts are the three header labels plus the ten row numbers drawn twice.
  ASSERT_EQ(texts.size(), 23u) << where;
  expectText(texts[0], "前", 80 * k, 18 * k, 11 * k, where);
  expectText(texts[1], "名", 80 * k, 26 * k, 11 * k, where);
  expectText(texts[2], "点", 155 * k, 16 * k, 11 * k, where);
  for (int i = 0; i < 10; ++i) {
    // Every number twice on its row: before the question and inside its cell.
    expectText(texts[3 + i], circledNumber(i + 1), 13 * k, (48 + pitch * i) * k, 12 * k, where);
    expectText(texts[13 + i], circledNumber(i + 1), 111 * k, (48 + pitch * i) * k, 12 * k, where);
  }
  EXPECT_EQ(page.recording->lines().size(), 7u);
  const auto boxes = page.recording->boxes();
  // Two boxes per row in order: the wide cell from x 116 to 160, then the narrow cell from 110 to
  // 116.
  ASSERT_EQ(boxes.size(), 20u);
  for (int i = 0; i < 10; ++i) {
    expectShape(boxes[2 * i], 116 * k, (43 + pitch * i) * k, 160 * k, (57 + pitch * i) * k, 1, LineStyle::Solid, where);
    expectShape(boxes[2 * i + 1], 110 * k, (43 + pitch * i) * k, 116 * k, (57 + pitch * i) * k, 1, LineStyle::Solid,
                where);
  }
  // What the frame leaves: width 1, solid, 12 pt × k.
  EXPECT_EQ(page.surface.drawWidth(), 1);
  EXPECT_EQ(page.surface.drawStyle(), LineStyle::Solid);
  EXPECT_NEAR(page.surface.fontSize(), 12 * k, 1e-9);
}

TEST_F(SheetRoutines, TheGeneralFramesStandWhereTheirFiguresSay) {
  for (double k : kFactors) {
    checkGeneralFrame(drawSheetGeneral1, 19, k);
    checkGeneralFrame(drawSheetGeneral2, 16, k);
  }
  // The tenth answer box: type 0 ends at 228 (159.6 on B6), type 1 at 201.
  RecordedPage b6;
  drawSheetGeneral1({b6.surface, 0.7});
  // boxes[18] is row 9's wide cell, so y2 = (57 + 19 × 9) × 0.7 = 228 × 0.7 = 159.6; with pitch 16
  // it is 57 + 144 = 201.
  EXPECT_NEAR(b6.recording->boxes()[18].y2, 159.6, 0.05);
  RecordedPage second;
  drawSheetGeneral2({second.surface, 1});
  EXPECT_NEAR(second.recording->boxes()[18].y2, 201, 0.05);
  // A4 labels at 12.87 pt.
  RecordedPage a4;
  drawSheetGeneral1({a4.surface, 1.17});
  // 11 pt × 1.17 = 12.87 pt.
  EXPECT_NEAR(a4.recording->texts()[0].font.size, 12.87, 0.005);
}

TEST_F(SheetRoutines, TheWordsOfTheGeneralTemplatesReadThirteenLines) {
  for (double k : kFactors) {
    // Each words placement is paired with the pitch of its frame, so rows line up with
    // checkGeneralFrame.
    for (const auto& [placement, pitch] : {std::pair{&kWordsGeneral1, 19.0}, std::pair{&kWordsGeneral2, 16.0}}) {
      RecordedPage page;
      SheetLines lines(numberedLines(23));
      printWords(*placement, {page.surface, k}, lines);
      EXPECT_EQ(lines.read(), 13u);  // the answers stay for the answer steps
      const auto texts = page.recording->texts();
      ASSERT_EQ(texts.size(), 13u);
      // The three header lines come first, each at its own place; only the first is 16 pt.
      expectText(texts[0], "L1", 18 * k, 17 * k, 16 * k);
      expectText(texts[1], "L2", 18 * k, 26 * k, 12 * k);
      expectText(texts[2], "L3", 15 * k, 35 * k, 12 * k);
      for (int i = 0; i < 10; ++i) expectText(texts[3 + i], "L" + std::to_string(4 + i), 19 * k, (48 + pitch * i) * k, 12 * k);
    }
  }
  RecordedPage a4;
  SheetLines lines(numberedLines(13));
  printWords(kWordsGeneral2, {a4.surface, 1.17}, lines);
  // The last text is row 9: (48 + 16 × 9) × 1.17 = 192 × 1.17 = 224.64.
  EXPECT_NEAR(a4.recording->texts().back().y1, 224.64, 0.05);
}

TEST_F(SheetRoutines, AnEmptyQuestionPrintsNothingAndTheOthersKeepTheirRows) {
  auto source = numberedLines(13);
  // Indices 0–2 are header lines, so question 3 is index 3 + 2 = 5.
  source[5] = "";  // question 3
  RecordedPage page;
  SheetLines lines(source);
  printWords(kWordsGeneral1, {page.surface, 1}, lines);
  const auto texts = page.recording->texts();
  ASSERT_EQ(texts.size(), 12u);
  // Question 2 (L5) is at 48 + 19 = 67; question 4 (L7) keeps row 3 at 48 + 19 × 3 = 105, so the
  // empty row 86 is skipped but not closed up.
  expectText(texts[4], "L5", 19, 67, 12);
  expectText(texts[5], "L7", 19, 105, 12);
}

TEST_F(SheetRoutines, AWorkingCopyThatEndsTooSoonEndsTheSheet) {
  RecordedPage page;
  // Twelve lines, one short of the 13 that printWords reads.
  SheetLines lines(numberedLines(12));
  EXPECT_THROW(printWords(kWordsGeneral1, {page.surface, 1}, lines), WorkingCopyTooShort);
}

TEST_F(SheetRoutines, TheBottomStripHasADottedCutLineAndFiveAnswersARow) {
  const plat::Rgb red = plat::paletteColour(12);
  for (double k : kFactors) {
    RecordedPage page;
    auto source = numberedLines(23);
    SheetLines lines(source);
    // Skips the 13 lines the words step consumes, so the strip reads L14–L23.
    for (int i = 0; i < 13; ++i) lines.next();
    printBottomAnswerStrip({page.surface, k}, lines, red);
    const auto cut = page.recording->lines();
    ASSERT_EQ(cut.size(), 1u);
    expectShape(cut[0], 15 * k, 215 * k, 160 * k, 215 * k, 1, LineStyle::Dotted);
    EXPECT_EQ(cut[0].pen.colour, red);
    const auto texts = page.recording->texts();
    ASSERT_EQ(texts.size(), 10u);
    // Five columns 30 mm apart, chosen by n % 5. The first five answers go at y 220 and the next
    // five at 225.
    const double xs[] = {15, 45, 75, 105, 135};
    for (int n = 0; n < 10; ++n) {
      expectText(texts[n], "L" + std::to_string(14 + n), xs[n % 5] * k, (n < 5 ? 220 : 225) * k, 9 * k);
      EXPECT_EQ(texts[n].colour, red);
    }
  }
  // B6: the line at y 150.5 from x 10.5 to 112, the answers in 6.3 pt at y 154 and 157.5.
  RecordedPage b6;
  SheetLines lines(numberedLines(10));
  printBottomAnswerStrip({b6.surface, 0.7}, lines, plat::Rgb{});
  expectShape(b6.recording->lines()[0], 10.5, 150.5, 112, 150.5, 1, LineStyle::Dotted);
  expectText(b6.recording->texts()[0], "L1", 10.5, 154, 6.3);
  // L10 is n = 9 in column 4: 135 × 0.7 = 94.5, at y 225 × 0.7 = 157.5.
  expectText(b6.recording->texts()[9], "L10", 94.5, 157.5, 6.3);
}

TEST_F(SheetRoutines, TheAnswersBesideTheRowsStandAtX120) {
  const plat::Rgb red = plat::paletteColour(12);
  RecordedPage page;
  SheetLines lines(numberedLines(10));
  printAnswersBesideRows({page.surface, 1.17}, lines, red);
  const auto texts = page.recording->texts();
  ASSERT_EQ(texts.size(), 10u);
  for (int n = 0; n < 10; ++n) {
    // Answer n sits on the row pitch of the first general frame: y = (48 + 19n) × 1.17.
    expectText(texts[n], "L" + std::to_string(n + 1), 120 * 1.17, (48 + 19 * n) * 1.17, 12 * 1.17);
    EXPECT_EQ(texts[n].colour, red);
  }
}

TEST_F(SheetRoutines, AnAnswerPageHasItsHeadingAndAnswersTwoLinesApart) {
  for (double k : kFactors) {
    RecordedPage page;
    SheetLines lines(numberedLines(10));
    printAnswerPage({page.surface, k}, lines, {.text = "▽答えあわせをしましょう。", .sizePt = 20});
    const auto texts = page.recording->texts();
    ASSERT_EQ(texts.size(), 11u);
    expectText(texts[0], "▽答えあわせをしましょう。", 21 * k, 30 * k, 20 * k);
    const double twoLines = 2 * plat::mmFromPoints(20 * k);  // the answer and an empty line
    // Answer n sits at 46k plus n double line heights below the heading.
    for (int n = 0; n < 10; ++n) expectText(texts[1 + n], "L" + std::to_string(n + 1), 21 * k, 46 * k + twoLines * n, 20 * k);
  }
}

}  // namespace
}  // namespace wordlist
