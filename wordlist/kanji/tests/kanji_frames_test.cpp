// The frames of the grade sheets and the words of their templates on the recorder, against
// the figures of the sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_sheets.h"
#include "wordlist/kanji/core/one_column_frames.h"
#include "wordlist/kanji/core/two_column_frames.h"
#include "wordlist/kanji/core/two_test_frame.h"
#include "wordlist/kanji/tests/support/frame_checks.h"
#include "wordlist/tests/support/word_list_test.h"

namespace kanji {
namespace {

using plat::LineStyle;
using wordlist::circledNumber;
using wordlist::SheetLines;
using wordlist::checks::expectShape;
using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
using wordlist::checks::RecordedPage;

// Gives each test the WordListTest setup, with no members of its own.
class KanjiFrames : public wordlist::checks::WordListTest {};

// A test-local label holding the unscaled x and y in mm and the size in pt. Each check multiplies
// all three by k.
struct Label {
  const char* text;
  double x, y, size;
};
// The figures for one one-column frame, as the frame should draw them at k = 1.
struct OneColumnCase {
  const char* name;
  wordlist::FrameRoutine frame;
  std::vector<Label> labels;  // name and score labels, then the note
  double top, bottom;         // of row ①'s boxes
};

// Built once and returned by reference, so every loop iteration reads the same cases.
const std::vector<OneColumnCase>& oneColumnCases() {
  static const std::vector<OneColumnCase> cases{
      {"lower", drawSheetLower1,
       {{"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"な", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9},
        {"▽もういちど", 125, 34, 9}, {"れんしゅうしよう。", 132, 37, 9}},
       41, 58},
      {"middle", drawSheetMiddle1,
       {{"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"名", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9},
        {"▽もう一度", 125, 34, 9}, {"れんしゅうしよう。", 132, 37, 9}},
       42, 57},
      {"upper", drawSheetUpper1,
       {{"前", 80, 18, 12}, {"名", 80, 26, 12}, {"点", 155, 16, 12}, {"▽もう一度練習しよう。", 125, 36, 9}},
       42, 57},
  };
  return cases;
}

// Every case is drawn at four scales. Each expected position and size is the k = 1 figure times k,
// so any unscaled value in a frame fails here.
TEST_F(KanjiFrames, OneColumnFramesHaveTheirLabelsNumbersAndTwoBoxesARow) {
  for (const OneColumnCase& c : oneColumnCases()) {
    for (double k : {1.0, 1.17, 0.82, 0.7}) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      c.frame({page.surface, k});
      const auto texts = page.recording->texts();
      // The note is printed after the numbers, so the labels before them exclude it. Lower and
      // middle have 7 labels, 2 of them the note, leaving 5. Upper has 4, 1 of them the note,
      // leaving 3.
      const size_t labelsBefore = c.labels.size() - (c.labels.size() == 7 ? 2 : 1);  // the note comes after the numbers
      // The expected count is the labels plus the ten circled numbers.
      ASSERT_EQ(texts.size(), c.labels.size() + 10) << where;
      for (size_t i = 0; i < labelsBefore; ++i) {
        const Label& l = c.labels[i];
        expectText(texts[i], l.text, l.x * k, l.y * k, l.size * k, where);
      }
      for (int i = 0; i < 10; ++i) {
        // Numbers sit at x 13 and y 48 + 19i, so ⑩ is at 219. ① to ⑧ are 14 pt and ⑨ and ⑩ are 15
        // pt.
        expectText(texts[labelsBefore + i], circledNumber(i + 1), 13 * k, (48 + 19 * i) * k, (i < 8 ? 14 : 15) * k, where);
      }
      // The note's texts follow the ten numbers, so their index in the recording is shifted by 10.
      for (size_t i = labelsBefore; i < c.labels.size(); ++i) {
        const Label& l = c.labels[i];
        expectText(texts[i + 10], l.text, l.x * k, l.y * k, l.size * k, where);
      }
      // Only the header box produces lines; both sets of row boxes are recorded as boxes.
      EXPECT_EQ(page.recording->lines().size(), 7u) << where;  // the header box
      const auto boxes = page.recording->boxes();
      ASSERT_EQ(boxes.size(), 20u) << where;
      for (int i = 0; i < 10; ++i) {
        // In drawing order, boxes 0 to 9 are the solid answer boxes and 10 to 19 are the dotted
        // retry boxes.
        expectShape(boxes[i], 85 * k, (c.top + 19 * i) * k, 120 * k, (c.bottom + 19 * i) * k, 5, LineStyle::Solid, where);
        expectShape(boxes[10 + i], 125 * k, (c.top + 19 * i) * k, 160 * k, (c.bottom + 19 * i) * k, 1, LineStyle::Dotted,
                    where);
      }
      // The pen and font a frame leaves behind are checked too, because the caller prints on with
      // them.
      EXPECT_EQ(page.surface.drawWidth(), 1);
      EXPECT_EQ(page.surface.drawStyle(), LineStyle::Dotted);
      EXPECT_NEAR(page.surface.fontSize(), 9 * k, 1e-9);
    }
  }
}

// Draws lower and upper at k 1, and middle at 1.17 under the name a4.
TEST_F(KanjiFrames, TheLowerFramesTenthRowEndsOneMillimetreLower) {
  RecordedPage lower, upper, a4;
  drawSheetLower1({lower.surface, 1});
  drawSheetUpper1({upper.surface, 1});
  drawSheetMiddle1({a4.surface, 1.17});
  // Lower's tenth answer box ends at 58 + 19 × 9 = 229, against upper's 57 + 171 = 228.
  EXPECT_NEAR(lower.recording->boxes()[9].y2, 229, 0.05);
  EXPECT_NEAR(upper.recording->boxes()[9].y2, 228, 0.05);
  // Index 19 is the tenth retry box, whose right edge is 160 × 1.17 = 187.2.
  EXPECT_NEAR(a4.recording->boxes()[19].x2, 187.2, 0.05);  // the retry boxes end at x 187.2 on A4
}

// Prints each template's words from a line source and checks where each of its 13 texts lands:
// three header lines, then ten answers.
TEST_F(KanjiFrames, TheWordsOfEveryTemplateStandAtTheirRows) {
  const struct {
    KanjiSheet sheet;
    // Stored as size, x, y, while expectText takes x, y, size, hence the indices [1], [2], [0]
    // below.
    double line1[3], line2[3], line3[3];  // size, x, y
    double size, x1, x2;
    std::vector<double> rows;
  } cases[] = {
      {KanjiSheet::General1, {16, 18, 17}, {12, 18, 26}, {12, 15, 35}, 12, 19, 0, {48, 67, 86, 105, 124, 143, 162, 181, 200, 219}},
      {KanjiSheet::General2, {16, 18, 17}, {12, 18, 26}, {12, 15, 35}, 12, 19, 0, {48, 64, 80, 96, 112, 128, 144, 160, 176, 192}},
      {KanjiSheet::Lower1, {18, 18, 17}, {15, 18, 26}, {14, 15, 34}, 15, 19, 0, {48, 67, 86, 105, 124, 143, 162, 181, 200, 219}},
      {KanjiSheet::Lower2, {18, 18, 17}, {15, 18, 26}, {15, 15, 36}, 14, 19, 94, {47, 74, 101, 128, 155}},
      {KanjiSheet::Middle1, {18, 18, 17}, {15, 18, 26}, {15, 15, 35}, 15, 19, 0, {48, 67, 86, 105, 124, 143, 162, 181, 200, 219}},
      {KanjiSheet::Middle2, {18, 18, 17}, {15, 18, 26}, {15, 15, 36}, 14, 19, 94, {47, 73, 99, 125, 151}},
      {KanjiSheet::Upper1, {18, 18, 17}, {15, 18, 26}, {15, 15, 35}, 14, 19, 0, {48, 67, 86, 105, 124, 143, 162, 181, 200, 219}},
      {KanjiSheet::Upper2, {18, 18, 17}, {15, 18, 26}, {15, 15, 36}, 14, 19, 94, {46, 71, 96, 121, 146}},
      {KanjiSheet::TwoTests, {18, 35, 17}, {15, 35, 26}, {10, 53, 36}, 14, 59, 0, {47, 66, 85, 104, 123, 142, 161, 180, 199, 218}},
  };
  // Iterates the sheet table rather than the cases, so a sheet added without figures is reported
  // instead of skipped.
  for (const KanjiSheetRow& row : kKanjiSheets) {
    const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const auto& c) { return c.sheet == row.sheet; });
    if (found == std::end(cases)) {
      ADD_FAILURE() << row.caption << ": no figures for its words";
      continue;
    }
    const auto& c = *found;
    for (double k : {1.0, 0.82}) {
      const std::string where = std::string(row.caption) + " k " + std::to_string(k);
      RecordedPage page;
      // Supplies 23 lines while a template needs 13, so the read count below shows that printWords
      // takes only its own lines.
      SheetLines lines(numberedLines(23));
      wordlist::printWords(*row.words, {page.surface, k}, lines);
      EXPECT_EQ(lines.read(), 13u) << where;
      const auto texts = page.recording->texts();
      ASSERT_EQ(texts.size(), 13u) << where;
      expectText(texts[0], "L1", c.line1[1] * k, c.line1[2] * k, c.line1[0] * k, where);
      expectText(texts[1], "L2", c.line2[1] * k, c.line2[2] * k, c.line2[0] * k, where);
      expectText(texts[2], "L3", c.line3[1] * k, c.line3[2] * k, c.line3[0] * k, where);
      for (int q = 0; q < 10; ++q) {
        // A nonzero x2 marks a two-column sheet. There, questions 6 to 10 print at x2 on the same
        // five rows, so for Lower2, q = 7 prints at x 94 and y rows[2] = 101.
        const bool second = c.x2 != 0 && q >= 5;
        const double y = c.rows[static_cast<size_t>(c.x2 != 0 ? q % 5 : q)];
        expectText(texts[3 + q], "L" + std::to_string(4 + q), (second ? c.x2 : c.x1) * k, y * k, c.size * k, where);
      }
    }
  }
}

TEST_F(KanjiFrames, EveryTypeHasItsWordsAndItsFrame) {
  for (const KanjiSheetRow& row : kKanjiSheets) {
    // Looking a row up by its own sheet must return that very row, so no two rows share a sheet
    // value.
    EXPECT_EQ(&kanjiSheetRow(row.sheet), &row) << row.caption << ": its sheet finds another row";
    EXPECT_NE(row.words, nullptr) << row.caption;
    EXPECT_NE(row.frame, nullptr) << row.caption;
  }
  // One past the last index must throw, which shows the lookup checks its range.
  EXPECT_THROW(kanjiSheetRow(static_cast<KanjiSheet>(kKanjiSheets.size())), std::out_of_range);
}

// The name and score labels of the grade bands, as the one-column frames print them too.
const std::vector<checks::ExpectedText> kLowerLabels{
    {"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"な", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9}};
// Same as the lower labels except the third, which is a kanji.
const std::vector<checks::ExpectedText> kMiddleLabels{
    {"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"名", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9}};
const std::vector<checks::ExpectedText> kUpperLabels{{"前", 80, 18, 12}, {"名", 80, 26, 12}, {"点", 155, 16, 12}};

using checks::joined;

// The figures for one two-column frame at k = 1.
struct TwoColumnCase {
  const char* name;
  wordlist::FrameRoutine frame;
  std::vector<checks::ExpectedText> texts;
  double leftBoxX, rightBoxX;
  // Shared by both blocks. Each box runs from its top to top + boxHeight.
  std::vector<double> boxTops;  // of each block's rows
  double boxHeight;
  checks::ExpectedStrips strips;
  double lastNumberSize;
};

// Draws each two-column frame at four scales and checks its texts, header box, answer boxes,
// strips and the pen and font it leaves.
TEST_F(KanjiFrames, TwoColumnFramesHaveTwoBlocksOfBoxedRowsAndStripsOfSquares) {
  const std::vector<double> lowerRows{47, 74, 101, 128, 155}, middleRows{47, 73, 99, 125, 151},
      upperRows{46, 71, 96, 121, 146};
  const TwoColumnCase cases[] = {
      {.name = "lower",
       .frame = drawSheetLower2,
       .texts = joined({kLowerLabels, checks::numbersAt(1, 13, lowerRows, true), checks::numbersAt(6, 88, lowerRows, true)}),
       .leftBoxX = 30,
       .rightBoxX = 105,
       .boxTops = {53, 80, 107, 134, 161},
       .boxHeight = 18,
       .strips = {.x1Mm = 15, .x2Mm = 162, .squareWidthsMm = checks::squares(7, 21), .firstTopMm = 184, .pitchMm = 23,
                  .heightMm = 21, .count = 2},
       .lastNumberSize = 15},
      {.name = "middle",
       .frame = drawSheetMiddle2,
       .texts = joined({kMiddleLabels, checks::numbersAt(1, 13, middleRows, true),
                        checks::numbersAt(6, 88, middleRows, true), {{"▽漢字れんしゅうをしましょう。", 15, 182, 15}}}),
       .leftBoxX = 35,
       .rightBoxX = 110,
       .boxTops = {53, 79, 105, 131, 157},
       .boxHeight = 18,
       .strips = {.x1Mm = 15, .x2Mm = 160, .squareWidthsMm = checks::squares(7, 18, {19}), .firstTopMm = 189,
                  .pitchMm = 21, .heightMm = 18, .count = 2},
       .lastNumberSize = 15},
      {.name = "upper",
       .frame = drawSheetUpper2,
       .texts = joined({kUpperLabels, checks::numbersAt(1, 13, upperRows), checks::numbersAt(6, 88, upperRows),
                        {{"▽漢字練習をしましょう。", 15, 172, 15}}}),
       .leftBoxX = 35,
       .rightBoxX = 110,
       .boxTops = {52, 77, 102, 127, 152},
       .boxHeight = 16,
       .strips = {.x1Mm = 16, .x2Mm = 160, .squareWidthsMm = checks::squares(9, 16), .firstTopMm = 179, .pitchMm = 17,
                  .heightMm = 15, .count = 3},
       .lastNumberSize = 15},
  };
  for (const TwoColumnCase& c : cases) {
    for (double k : {1.0, 1.17, 0.82, 0.7}) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      c.frame({page.surface, k});
      checks::expectTextsAt(page.recording->texts(), c.texts, k, where);
      // The divider x positions and widths of the default header box, which the two-column frames
      // share.
      checks::expectHeaderBox(page.recording->lines(), {{79, 6}, {85, 3}, {143, 3}}, k, where);
      std::vector<plat::RecordedOp> answerBoxes;
      // The strips' boxes are dotted, so keeping the solid ones leaves only the answer boxes: 2
      // blocks × 5.
      for (const auto& box : page.recording->boxes())
        if (box.pen.style == LineStyle::Solid) answerBoxes.push_back(box);
      ASSERT_EQ(answerBoxes.size(), 10u) << where;
      for (int j = 0; j < 5; ++j) {
        const double top = c.boxTops[static_cast<size_t>(j)];
        // Drawing order puts the left block's five boxes before the right block's.
        expectShape(answerBoxes[j], c.leftBoxX * k, top * k, 85 * k, (top + c.boxHeight) * k, 3, LineStyle::Solid, where);
        expectShape(answerBoxes[5 + j], c.rightBoxX * k, top * k, 160 * k, (top + c.boxHeight) * k, 3, LineStyle::Solid,
                    where);
      }
      const auto strips = checks::stripsOf(*page.recording);
      checks::expectStrips(strips, c.strips, k, where);
      // Holds for all three bands because each StripRun was sized to end at 228.
      EXPECT_NEAR(strips.back().bottomMm, 228 * k, 0.05) << where << ": the last strip ends at y 228";
      EXPECT_EQ(page.surface.drawWidth(), 1) << where;
      EXPECT_EQ(page.surface.drawStyle(), LineStyle::Dotted) << where;
      // The last text printed is ⑩ on lower, and the instruction on middle and upper; both are 15
      // pt.
      EXPECT_NEAR(page.surface.fontSize(), c.lastNumberSize * k, 1e-9) << where;
    }
  }
}

// Draws the two-test frame at four scales and checks its texts, its own header dividers, the
// single fold line and both sets of boxes.
TEST_F(KanjiFrames, TheTwoTestFrameHasTwoScoreFieldsAFoldLineAndTwoSetsOfBoxes) {
  const std::vector<double> rows{47, 66, 85, 104, 123, 142, 161, 180, 199, 218};
  for (double k : {1.0, 1.17, 0.82, 0.7}) {
    const std::string where = "k " + std::to_string(k);
    RecordedPage page;
    drawSheetTwoTests({page.surface, k});
    checks::expectTextsAt(page.recording->texts(),
                          joined({{{"前", 97, 18, 12}, {"名", 97, 26, 12}, {"点", 27, 16, 12}, {"点 ", 155, 16, 12},
                                   {"〈二回目のテスト〉", 15, 36, 10}, {"〈一回目のテスト〉", 125, 36, 10},
                                   {"▽二回目のテストは、点線で折りましょう→", 53, 226, 9}},
                                  checks::numbersAt(1, 53, rows)}),
                          k, where);
    // Its own dividers: the second score field ends at 32, the name-label cell lies at 96 to 102.
    checks::expectHeaderBox(page.recording->lines(), {{32, 6}, {96, 6}, {143, 6}, {102, 3}}, k, where);
    // Of the recorded lines, only the fold line is expected to be dotted.
    std::vector<plat::RecordedOp> fold;
    for (const auto& line : page.recording->lines())
      if (line.pen.style == LineStyle::Dotted) fold.push_back(line);
    ASSERT_EQ(fold.size(), 1u) << where;
    // The fold runs at x 122 from 42 to 229, one millimetre past the tenth row's bottom at 42 +
    // 171 + 15 = 228.
    expectShape(fold[0], 122 * k, 42 * k, 122 * k, 229 * k, 1, LineStyle::Dotted, where);
    const auto boxes = page.recording->boxes();
    // The dotted second-test boxes are drawn before the solid first-test boxes, so they fill
    // indices 0 to 9.
    ASSERT_EQ(boxes.size(), 20u) << where;
    for (int i = 0; i < 10; ++i) {
      const double top = 42 + 19 * i;
      expectShape(boxes[i], 15 * k, top * k, 50 * k, (top + 15) * k, 1, LineStyle::Dotted, where);  // second test
      expectShape(boxes[10 + i], 125 * k, top * k, 160 * k, (top + 15) * k, 5, LineStyle::Solid, where);  // first
    }
    // Width 5 is left over from the first test's boxes, drawn last.
    EXPECT_EQ(page.surface.drawWidth(), 5) << where;
    EXPECT_NEAR(page.surface.fontSize(), 9 * k, 1e-9) << where;
  }
  RecordedPage b6;
  drawSheetTwoTests({b6.surface, 0.7});
  // The fold is the last line drawn, after the header box. At k 0.7 it stands at 122 × 0.7 = 85.4.
  EXPECT_NEAR(b6.recording->lines().back().x1, 85.4, 0.05);
}

}  // namespace
}  // namespace kanji
