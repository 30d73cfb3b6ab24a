// The English sheets on the recorder, against their figures on every paper: the four-line
// ruling, the words and frames of sheets 1 and 2 with and without answers, and what each reads.
#include <gtest/gtest.h>

#include "platform/print/print_types.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_sheets.h"
#include "wordlist/english/core/four_line_ruling.h"
#include "wordlist/tests/support/word_list_test.h"

namespace english {
namespace {

using plat::LineStyle;
using plat::RecordedOp;
using wordlist::checks::expectShape;
using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
using wordlist::checks::RecordedPage;

constexpr double kFactors[] = {1.17, 0.82, 1.0, 0.7};  // A4, A5, B5, B6

std::string at(double k) { return "k " + std::to_string(k); }

// The four lines of a ruling from `first` on: its baseline (3 dots, solid), then the guide
// lines 2s and s above it and the descender line s below it (1 dot, dotted); all black.
void expectRuling(const std::vector<RecordedOp>& lines, size_t first, double x1, double x2, double baseline,
                  double spacing, double k, const std::string& where) {
  ASSERT_GE(lines.size(), first + 4) << where;
  const struct {
    double y;
    int width;
    LineStyle style;
  } expected[] = {{baseline, 3, LineStyle::Solid},
                  {baseline - 2 * spacing, 1, LineStyle::Dotted},
                  {baseline - spacing, 1, LineStyle::Dotted},
                  {baseline + spacing, 1, LineStyle::Dotted}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& e = expected[i];
    expectShape(lines[first + i], x1 * k, e.y * k, x2 * k, e.y * k, e.width, e.style, where + " line " + std::to_string(i));
    EXPECT_EQ(lines[first + i].pen.colour, plat::Rgb{}) << where;
  }
}

// The header box of both sheets: four edges 6 dots wide, then the dividers at 79 and 143.
void expectHeaderBox(const std::vector<RecordedOp>& lines, double k, const std::string& where) {
  ASSERT_GE(lines.size(), 6u) << where;
  const struct {
    double x1, y1, x2, y2;
    int width;
  } expected[] = {{15, 15, 160, 15, 6}, {15, 15, 15, 33, 6},   {15, 33, 160, 33, 6},
                  {160, 15, 160, 33, 6}, {79, 15, 79, 33, 3}, {143, 15, 143, 33, 3}};
  for (size_t i = 0; i < 6; ++i) {
    const auto& e = expected[i];
    expectShape(lines[i], e.x1 * k, e.y1 * k, e.x2 * k, e.y2 * k, e.width, LineStyle::Solid,
                where + " header line " + std::to_string(i));
  }
}

void expectHeaderLabels(const std::vector<RecordedOp>& texts, double k, const char* name, const std::string& where) {
  ASSERT_GE(texts.size(), 3u) << where;
  expectText(texts[0], "月　　　日　（　　　）　№", 110 * k, 10 * k, 12 * k, where);
  expectText(texts[1], name, 82 * k, 18 * k, 12 * k, where);
  expectText(texts[2], "点", 155 * k, 26 * k, 12 * k, where);
}

// What a words routine prints on paper k from a working copy of 30 lines "L1" … "L30", and
// how many lines it read.
struct PrintedWords {
  std::vector<RecordedOp> texts;
  size_t linesRead;
};
PrintedWords printedWords(void (*words)(const plat::SheetPage&, wordlist::SheetLines&), double k,
                          std::vector<std::string> source = numberedLines(30)) {
  RecordedPage page;
  wordlist::SheetLines lines(std::move(source));
  words({page.surface, k}, lines);
  return {page.recording->texts(), lines.read()};
}

const char* const kNumbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

class FourLineRuling : public wordlist::checks::WordListTest {};

TEST_F(FourLineRuling, DrawsItsBaselineFirstThenItsGuidesFromTheTop) {
  for (double k : kFactors) {
    for (double spacing : {5.0, 4.0}) {
      RecordedPage page;
      drawFourLineRuling({page.surface, k}, 35, 85, 63, spacing);
      const auto lines = page.recording->lines();
      ASSERT_EQ(lines.size(), 4u);
      expectRuling(lines, 0, 35, 85, 63, spacing, k, at(k));
      EXPECT_EQ(page.surface.drawWidth(), 1);
      EXPECT_EQ(page.surface.drawStyle(), LineStyle::Dotted);
    }
  }
}

class EnglishSheet1 : public wordlist::checks::WordListTest {};

TEST_F(EnglishSheet1, TheWordsStandRowByRowOddQuestionsLeftAndReadThirteenLines) {
  for (double k : kFactors) {
    const auto [texts, read] = printedWords(printEnglishWordsSheet1, k);
    EXPECT_EQ(read, 13u);  // the answers stay for the pages after the sheet
    ASSERT_EQ(texts.size(), 13u);
    expectText(texts[0], "L1", 18 * k, 17 * k, 18 * k, at(k));
    expectText(texts[1], "L2", 18 * k, 26 * k, 15 * k, at(k));
    expectText(texts[2], "L3", 15 * k, 37 * k, 15 * k, at(k));
    const double rows[] = {47, 72, 97, 122, 147};
    for (int n = 1; n <= 10; ++n) {
      const double x = n % 2 == 1 ? 19 : 94;
      expectText(texts[2 + n], "L" + std::to_string(n + 3), x * k, rows[(n - 1) / 2] * k, 14 * k, at(k));
    }
  }
  // B6: the questions at 9.8 pt, and a working copy of 13 lines is enough.
  EXPECT_NEAR(printedWords(printEnglishWordsSheet1, 0.7, numberedLines(13)).texts[3].font.size, 9.8, 0.005);
}

TEST_F(EnglishSheet1, TheAnswersStandTwoARowAtTheFootAfterTheQuestions) {
  for (double k : kFactors) {
    const auto [texts, read] = printedWords(printEnglishWordsSheet1Answers, k);
    EXPECT_EQ(read, 23u);  // lines beyond 23 are never read
    ASSERT_EQ(texts.size(), 23u);
    expectText(texts[12], "L13", 94 * k, 147 * k, 14 * k, at(k));
    const double rows[] = {195, 202, 209, 216, 223};
    for (int n = 1; n <= 10; ++n) {
      const double x = n % 2 == 1 ? 40 : 100;
      expectText(texts[12 + n], "L" + std::to_string(n + 13), x * k, rows[(n - 1) / 2] * k, 15 * k, at(k));
    }
  }
}

// Sheet 1's frame: the header labels, the numbers down the left column and then the right one,
// the foot's label, the header box, the question rulings and, on the sheet without answers,
// two practice rulings.
TEST_F(EnglishSheet1, TheFrameStandsWhereItsFiguresSayWithOrWithoutAnswers) {
  const struct {
    const char* variant;
    void (*frame)(const plat::SheetPage&, EnglishNameLabel);
    const char* label;
    double labelY;
    bool practiceRulings;
  } variants[] = {{"practice", drawEnglishSheet1, "◆練習をしましょう。", 179, true},
                  {"answers", drawEnglishSheet1Answers, "◆答え合わせをしましょう。", 184, false}};
  const double baselines[] = {63, 88, 113, 138, 163};
  for (const auto& v : variants) {
    for (double k : kFactors) {
      const std::string where = std::string(v.variant) + " " + at(k);
      RecordedPage page;
      v.frame({page.surface, k}, EnglishNameLabel::Name);
      const auto texts = page.recording->texts();
      ASSERT_EQ(texts.size(), 14u) << where;
      expectHeaderLabels(texts, k, "Name", where);
      const int order[] = {1, 3, 5, 7, 9, 2, 4, 6, 8, 10};
      for (int i = 0; i < 10; ++i) {
        const int n = order[i];
        const double size = n == 8 || n == 10 ? 15 : 14;
        expectText(texts[3 + i], kNumbers[n - 1], (n % 2 == 1 ? 13 : 88) * k, (47 + 25 * ((n - 1) / 2)) * k, size * k, where);
      }
      expectText(texts[13], v.label, 15 * k, v.labelY * k, 15 * k, where);

      const auto lines = page.recording->lines();
      ASSERT_EQ(lines.size(), 6u + 40u + (v.practiceRulings ? 8u : 0u)) << where;
      expectHeaderBox(lines, k, where);
      for (int r = 0; r < 5; ++r) {
        expectRuling(lines, 6 + 4 * r, 35, 85, baselines[r], 5, k, where + " left row " + std::to_string(r));
        expectRuling(lines, 26 + 4 * r, 110, 160, baselines[r], 5, k, where + " right row " + std::to_string(r));
      }
      if (v.practiceRulings) {
        expectRuling(lines, 46, 16, 160, 198, 5, k, where + " practice 1");
        expectRuling(lines, 50, 16, 160, 225, 5, k, where + " practice 2");
      }
      EXPECT_TRUE(page.recording->boxes().empty());
      EXPECT_EQ(page.surface.drawWidth(), 1);
      EXPECT_EQ(page.surface.drawStyle(), LineStyle::Dotted);
    }
  }
}

TEST_F(EnglishSheet1, OnA4AndB6TheSheetKeepsItsProportionsAndItsLineWidths) {
  RecordedPage a4;
  wordlist::SheetLines lines(numberedLines(13));
  printEnglishWordsSheet1({a4.surface, 1.17}, lines);
  drawEnglishSheet1({a4.surface, 1.17}, EnglishNameLabel::Name);
  EXPECT_NEAR(a4.recording->texts()[0].font.size, 21.06, 0.005);  // the title
  const auto a4Lines = a4.recording->lines();
  expectShape(a4Lines[0], 17.55, 17.55, 187.2, 17.55, 6, LineStyle::Solid);
  expectShape(a4Lines[2], 17.55, 38.61, 187.2, 38.61, 6, LineStyle::Solid);
  EXPECT_NEAR(a4Lines.back().y1, 269.1, 0.05);  // the practice rulings' last line

  RecordedPage b6;
  drawEnglishSheet1({b6.surface, 0.7}, EnglishNameLabel::Name);
  EXPECT_NEAR(b6.recording->lines().back().y1, 161, 0.05);
}

TEST_F(EnglishSheet1, ALongQuestionIsPrintedWholeAndUnnarrowed) {
  auto source = numberedLines(13);
  source[3] = std::string(80, 'w');  // question 1: far wider than the 69 mm up to the right column
  const auto question = printedWords(printEnglishWordsSheet1, 1, source).texts[3];
  EXPECT_EQ(question.text, source[3]);
  EXPECT_EQ(question.font.stretchPercent, 100);
  RecordedPage page;
  page.surface.setFontSize(14);
  EXPECT_GT(page.surface.textWidth(source[3]), 69);
}

class EnglishSheet2 : public wordlist::checks::WordListTest {};

constexpr double kSheet2Rows[] = {48, 67, 86, 105, 124, 143, 162, 181, 200, 219};

TEST_F(EnglishSheet2, TheWordsStandOneARowAndReadThirteenLines) {
  for (double k : kFactors) {
    const auto [texts, read] = printedWords(printEnglishWordsSheet2, k);
    EXPECT_EQ(read, 13u);
    ASSERT_EQ(texts.size(), 13u);
    expectText(texts[0], "L1", 18 * k, 17 * k, 18 * k, at(k));
    expectText(texts[1], "L2", 18 * k, 26 * k, 15 * k, at(k));
    expectText(texts[2], "L3", 15 * k, 35 * k, 15 * k, at(k));  // sheet 1 has it at 37
    for (int i = 0; i < 10; ++i) expectText(texts[3 + i], "L" + std::to_string(i + 4), 22 * k, kSheet2Rows[i] * k, 14 * k, at(k));
  }
}

TEST_F(EnglishSheet2, WithAnswersTheLabelFollowsTheHeaderAndEachAnswerStandsAtTheRightOfItsRow) {
  for (double k : kFactors) {
    const auto [texts, read] = printedWords(printEnglishWordsSheet2Answers, k);
    EXPECT_EQ(read, 23u);
    ASSERT_EQ(texts.size(), 24u);
    expectText(texts[2], "L3", 15 * k, 35 * k, 15 * k, at(k));
    expectText(texts[3], "◆答え合わせをしましょう。", 125 * k, 36 * k, 10 * k, at(k));
    for (int i = 0; i < 10; ++i) {
      expectText(texts[4 + i], "L" + std::to_string(i + 4), 22 * k, kSheet2Rows[i] * k, 14 * k, at(k));
      expectText(texts[14 + i], "L" + std::to_string(i + 14), 130 * k, kSheet2Rows[i] * k, 16 * k, at(k));
    }
  }
  // A4: the answers at 18.72 pt; the label is the smallest text of the sheet.
  RecordedPage a4;
  wordlist::SheetLines lines(numberedLines(23));
  printEnglishWordsSheet2Answers({a4.surface, 1.17}, lines);
  drawEnglishSheet2Answers({a4.surface, 1.17}, EnglishNameLabel::Name);
  const auto texts = a4.recording->texts();
  EXPECT_NEAR(texts[23].font.size, 18.72, 0.005);
  for (const auto& t : texts) {
    if (t.text != "◆答え合わせをしましょう。") {
      EXPECT_GT(t.font.size, texts[3].font.size) << t.text;
    }
  }
}

// Sheet 2's frame: the header labels, the numbers top to bottom, the header box and on each
// row a solid writing line and a dotted line, shorter where the answers stand above it.
TEST_F(EnglishSheet2, TheFrameStandsWhereItsFiguresSayWithOrWithoutAnswers) {
  const double lineYs[] = {53, 72, 91, 110, 129, 148, 167, 186, 205, 224};
  const struct {
    void (*frame)(const plat::SheetPage&, EnglishNameLabel);
    double dottedFrom;
  } variants[] = {{drawEnglishSheet2, 120}, {drawEnglishSheet2Answers, 125}};
  for (const auto& [frame, dottedFrom] : variants) {
    for (double k : kFactors) {
      const std::string where = "dotted from " + std::to_string(dottedFrom) + " " + at(k);
      RecordedPage page;
      frame({page.surface, k}, EnglishNameLabel::Namae);
      const auto texts = page.recording->texts();
      ASSERT_EQ(texts.size(), 13u) << where;
      expectHeaderLabels(texts, k, "Namae", where);
      for (int i = 0; i < 10; ++i) {
        const double size = i >= 8 ? 15 : 14;  // ⑨ and ⑩
        expectText(texts[3 + i], kNumbers[i], 15 * k, kSheet2Rows[i] * k, size * k, where);
      }
      const auto lines = page.recording->lines();
      ASSERT_EQ(lines.size(), 26u) << where;
      expectHeaderBox(lines, k, where);
      for (int i = 0; i < 10; ++i) {
        expectShape(lines[6 + 2 * i], 70 * k, lineYs[i] * k, 110 * k, lineYs[i] * k, 3, LineStyle::Solid, where);
        expectShape(lines[7 + 2 * i], dottedFrom * k, lineYs[i] * k, 160 * k, lineYs[i] * k, 1, LineStyle::Dotted, where);
      }
    }
  }
  // The last writing line: 262.08 mm on A4, 156.8 mm on B6.
  for (const auto& [k, lastY] : {std::pair{1.17, 262.08}, std::pair{0.7, 156.8}}) {
    RecordedPage page;
    drawEnglishSheet2({page.surface, k}, EnglishNameLabel::Name);
    EXPECT_NEAR(page.recording->lines().back().y1, lastY, 0.05) << at(k);
  }
}

class EnglishSheetChoice : public wordlist::checks::WordListTest {};

TEST_F(EnglishSheetChoice, TheSheetWithAnswersIsChosenOnlyWhereItsAnswersStandOnIt) {
  const struct {
    EnglishSheetType type;
    EnglishAnswerMode answers;
    int linesRead;
  } cases[] = {{EnglishSheetType::Sheet1, EnglishAnswerMode::None, 13},
               {EnglishSheetType::Sheet1, EnglishAnswerMode::Bottom, 23},
               {EnglishSheetType::Sheet1, EnglishAnswerMode::Right, 13},
               {EnglishSheetType::Sheet1, EnglishAnswerMode::AnswerPage, 13},
               {EnglishSheetType::Sheet2, EnglishAnswerMode::Right, 23},
               {EnglishSheetType::Sheet2, EnglishAnswerMode::Bottom, 13},
               {EnglishSheetType::Sheet2, EnglishAnswerMode::PracticePrint, 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(printedWords(englishSheet(c.type, c.answers).words, 1).linesRead, static_cast<size_t>(c.linesRead))
        << static_cast<int>(c.type) << " " << static_cast<int>(c.answers);
  }
}

}  // namespace
}  // namespace english
