// The extra pages of the three grade bands (practice squares, reading test, read-and-write
// practice) on the recorder, against the figures of the pages, and the drawing contract that
// every frame and page keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/text_extent.h"
#include "wordlist/kanji/core/kanji_print.h"
#include "wordlist/kanji/core/kanji_sheets.h"
#include "wordlist/kanji/core/practice_square_pages.h"
#include "wordlist/kanji/core/read_write_pages.h"
#include "wordlist/kanji/core/reading_test_pages.h"
#include "wordlist/kanji/tests/support/frame_checks.h"
#include "wordlist/tests/support/word_list_test.h"

namespace kanji {
namespace {

using checks::ExpectedText;
using checks::joined;
using plat::LineStyle;
using wordlist::checks::expectShape;
using wordlist::checks::RecordedPage;

// No setup of its own: the routines draw on a RecordedPage surface and the tests read back its
// recording.
class KanjiPages : public wordlist::checks::WordListTest {};

using PageRoutine = wordlist::FrameRoutine;
// The scale factors k given to every routine; each expected mm figure is multiplied by k. The
// values 1.17, 0.82 and 0.7 are the ones drawn below as A4, A5 and B6.
constexpr double kPapers[] = {1.0, 1.17, 0.82, 0.7};
// The y in mm at k 1 of the ten numbered rows, 19 mm apart from 48 to 219.
const std::vector<double> kRows{48, 67, 86, 105, 124, 143, 162, 181, 200, 219};

TEST_F(KanjiPages, PracticeSquarePagesAreStripsOfTheirBandsSquaresEndingAtY228) {
  const struct {
    const char* name;
    PageRoutine page;
    std::vector<ExpectedText> brackets;
    checks::ExpectedStrips strips;
  } cases[] = {
      {"lower", drawPracticeSquaresLower, {{"〔", 85, 15, 18}, {"〕", 150, 15, 18}},
       {.x1Mm = 15, .x2Mm = 162, .squareWidthsMm = checks::squares(7, 21), .firstTopMm = 23, .pitchMm = 23,
        .heightMm = 21, .count = 9}},
      {"middle", drawPracticeSquaresMiddle, {{"〔", 85, 15, 15}, {"〕", 150, 15, 15}},
       {.x1Mm = 15, .x2Mm = 160, .squareWidthsMm = checks::squares(7, 18, {19}), .firstTopMm = 21, .pitchMm = 21,
        .heightMm = 18, .count = 10}},
      {"upper", drawPracticeSquaresUpper, {},
       {.x1Mm = 16, .x2Mm = 160, .squareWidthsMm = checks::squares(9, 16), .firstTopMm = 14, .pitchMm = 18,
        .heightMm = 16, .count = 12}},
  };
  for (const auto& c : cases) {
    for (double k : kPapers) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      // The routine gets the surface and k, and draws on that surface.
      c.page({page.surface, k});
      checks::expectTextsAt(page.recording->texts(), c.brackets, k, where);
      const auto strips = checks::stripsOf(*page.recording);
      checks::expectStrips(strips, c.strips, k, where);
      // Every band ends at 228: lower 23 + 8·23 + 21, middle 21 + 9·21 + 18, upper 14 + 11·18 +
      // 16, so 266.76 at k 1.17.
      EXPECT_NEAR(strips.back().bottomMm, 228 * k, 0.05) << where;
      // The routine must leave the surface with a 1-wide dotted pen.
      EXPECT_EQ(page.surface.drawWidth(), 1) << where;
      EXPECT_EQ(page.surface.drawStyle(), LineStyle::Dotted) << where;
    }
  }
  RecordedPage a4, b6;
  drawPracticeSquaresLower({a4.surface, 1.17});
  drawPracticeSquaresLower({b6.surface, 0.7});
  // A lower-band square is 21 mm at k 1, so 21 × 1.17 = 24.57 and 21 × 0.7 = 14.7.
  EXPECT_NEAR(checks::stripsOf(*a4.recording).front().squareWidthsMm.front(), 24.57, 0.05);
  EXPECT_NEAR(checks::stripsOf(*b6.recording).front().squareWidthsMm.front(), 14.7, 0.05);
}

TEST_F(KanjiPages, ReadingTestPagesHaveTheirTitleLabelsNumbersAndTenAnswerBoxes) {
  const struct {
    const char* name;
    PageRoutine page;
    std::vector<ExpectedText> texts;  // but the numbers
  } cases[] = {
      {"lower", drawReadingTestLower,
       {{"かんじのよみテスト", 18, 17, 19}, {"かんじの　よみを　かきましょう", 18, 26, 12}, {"え", 80, 17, 12},
        {"ま", 80, 22, 12}, {"な", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9}}},
      {"middle", drawReadingTestMiddle,
       {{"漢字の読みテスト", 20, 17, 19}, {"▽漢字の読みを書きましょう", 18, 26, 13}, {"え", 80, 17, 12},
        {"ま", 80, 22, 12}, {"名", 80, 27, 12}, {"ん", 156, 16, 9}, {"て", 156, 19, 9}}},
      {"upper", drawReadingTestUpper,
       {{"漢字の読みテスト", 20, 17, 19}, {"▽漢字の読みを書きましょう", 18, 26, 13}, {"前", 80, 18, 12},
        {"名", 80, 26, 12}, {"点", 155, 16, 12}}},
  };
  for (const auto& c : cases) {
    for (double k : kPapers) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      c.page({page.surface, k});
      // The expected texts are the case's labels joined with the row numbers laid out on kRows.
      checks::expectTextsAt(page.recording->texts(), joined({c.texts, checks::numbersAt(1, 13, kRows)}), k, where);
      checks::expectHeaderBox(page.recording->lines(), {{79, 6}, {85, 3}, {143, 3}}, k, where);
      const auto boxes = page.recording->boxes();
      ASSERT_EQ(boxes.size(), 10u) << where;
      // Box n runs from x 85 to 160 and from y 42 + 19n to 57 + 19n with a width-3 solid pen; for
      // example, box 9 spans y 213 to 228.
      for (int n = 0; n < 10; ++n)
        expectShape(boxes[n], 85 * k, (42 + 19 * n) * k, 160 * k, (57 + 19 * n) * k, 3, LineStyle::Solid, where);
      // The font size is left at 15 × k, the size the last number was drawn in.
      EXPECT_NEAR(page.surface.fontSize(), 15 * k, 1e-9) << where << ": the size of ⑩";
    }
  }
  RecordedPage a4;
  drawReadingTestUpper({a4.surface, 1.17});
  const auto boxes = a4.recording->boxes();
  // At k 1.17 the box is 75 × 1.17 = 87.75 wide and 15 × 1.17 = 17.55 high, and boxes are 19 ×
  // 1.17 = 22.23 apart.
  EXPECT_NEAR(boxes[0].x2 - boxes[0].x1, 87.75, 0.05);
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, 17.55, 0.05);
  EXPECT_NEAR(boxes[1].y1 - boxes[0].y1, 22.23, 0.05);
}

// The instruction stands in the title area, which ends at the wide divider at x 79 (× k): the
// lower grades' one, 15 full-width characters at 12 pt from x 18, would end at 81.5 over the
// divider and the name label, so it prints condensed, just enough to end 1 mm before the
// divider; the middle and upper ones end inside and print at the face's own width.
TEST_F(KanjiPages, ReadingTestInstructionsEndInsideTheTitleArea) {
  const struct {
    const char* name;
    PageRoutine page;
    const char* instruction;
    bool condensed;
  } cases[] = {
      {"lower", drawReadingTestLower, "かんじの　よみを　かきましょう", true},
      {"middle", drawReadingTestMiddle, "▽漢字の読みを書きましょう", false},
      {"upper", drawReadingTestUpper, "▽漢字の読みを書きましょう", false},
  };
  for (const auto& c : cases) {
    for (double k : kPapers) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      // The sheet's face is set so that visibleEndMm measures the instruction in the face it
      // prints in.
      page.surface.setFontName(kKanjiSheetFace);
      c.page({page.surface, k});
      const auto texts = page.recording->texts();
      const auto it = std::ranges::find(texts, std::string(c.instruction), &plat::RecordedOp::text);
      ASSERT_NE(it, texts.end()) << where;
      // 78 × k is the 1 mm margin before the divider at 79.
      const double rightMm = 78 * k;
      EXPECT_LE(plat::testkit::visibleEndMm(*it), rightMm + 1e-9) << where;
      if (c.condensed) {
        // At its own width (100 %) the lower instruction would run past 81 × k.
        EXPECT_GT(plat::testkit::visibleEndMm(*it, 100), 81 * k) << where << ": at its own width";
        // One percent wider than its stretch would already pass 78 × k, so the stretch is the
        // widest that fits.
        EXPECT_GT(plat::testkit::visibleEndMm(*it, it->font.stretchPercent + 1), rightMm) << where << ": no more than it takes";
      } else {
        EXPECT_EQ(it->font.stretchPercent, 100) << where;
      }
      // The stretch goes no further than the instruction.
      for (const auto& text : texts) {
        // Texts are compared by address so that only the instruction itself is skipped.
        if (&text != &*it) {
          EXPECT_EQ(text.font.stretchPercent, 100) << where << " " << text.text;
        }
      }
    }
  }
}

// Ten bracket pairs, "（" at x 17 and "）" at x 60, size 14, on rows from y 40 to 211 in 19 mm
// steps.
std::vector<ExpectedText> readingBrackets() {
  std::vector<ExpectedText> brackets;
  for (int i = 0; i < 10; ++i) {
    brackets.push_back({"（", 17, 40.0 + 19 * i, 14});
    brackets.push_back({"）", 60, 40.0 + 19 * i, 14});
  }
  return brackets;
}

TEST_F(KanjiPages, ReadWritePagesHaveBracketsByTheRowsAndTheirOwnRowsOfSquares) {
  const struct {
    const char* name;
    PageRoutine page;
    std::vector<ExpectedText> texts;  // but the brackets and numbers
    checks::ExpectedStrips squares;
    int squareCount;
  } cases[] = {
      {"lower", drawReadWritePracticeLower,
       {{"かんじれんしゅう", 18, 17, 19}, {"▽かんじをおぼえましょう", 18, 26, 12},
        {"▽よみがなを　かきましょう。", 15, 35, 12}, {"▽かんじれんしゅうを　しましょう。", 80, 35, 12},
        {"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"な", 80, 27, 12}},
       {.x1Mm = 78, .x2Mm = 162, .squareWidthsMm = checks::squares(4, 21), .firstTopMm = 46, .pitchMm = 23,
        .heightMm = 21, .count = 8},
       32},
      {"middle", drawReadWritePracticeMiddle,
       {{"漢字れんしゅう", 20, 17, 19}, {"▽漢字をおぼえましょう", 18, 26, 13}, {"▽読みがなを書きましょう。", 15, 35, 13},
        {"▽漢字れんしゅうをしましょう。", 80, 35, 13}, {"え", 80, 17, 12}, {"ま", 80, 22, 12}, {"名", 80, 27, 12}},
       {.x1Mm = 70, .x2Mm = 160, .squareWidthsMm = checks::squares(5, 18), .firstTopMm = 42, .pitchMm = 21,
        .heightMm = 18, .count = 9},
       45},
      {"upper", drawReadWritePracticeUpper,
       {{"漢字練習", 20, 17, 19}, {"▽漢字をおぼえましょう", 18, 26, 13}, {"▽読みがなを書きましょう。", 15, 35, 13},
        {"▽漢字練習をしましょう。", 80, 35, 13}, {"前", 80, 18, 12}, {"名", 80, 26, 12}},
       {.x1Mm = 80, .x2Mm = 160, .squareWidthsMm = checks::squares(5, 16), .firstTopMm = 45, .pitchMm = 18,
        .heightMm = 16, .count = 10},
       50},
  };
  for (const auto& c : cases) {
    for (double k : kPapers) {
      const std::string where = std::string(c.name) + " k " + std::to_string(k);
      RecordedPage page;
      c.page({page.surface, k});
      checks::expectTextsAt(page.recording->texts(), joined({c.texts, readingBrackets(), checks::numbersAt(1, 13, kRows)}),
                            k, where);
      // No score field: the name field runs on to the end of the box.
      checks::expectHeaderBox(page.recording->lines(), {{79, 6}, {85, 3}}, k, where);
      const auto strips = checks::stripsOf(*page.recording);
      checks::expectStrips(strips, c.squares, k, where);
      // Squares are counted over all strips: 8 × 4 = 32 lower, 9 × 5 = 45 middle, 10 × 5 = 50
      // upper.
      size_t squares = 0;
      for (const auto& strip : strips) squares += strip.squareWidthsMm.size();
      EXPECT_EQ(squares, static_cast<size_t>(c.squareCount)) << where;
    }
  }
  RecordedPage a5;
  drawReadWritePracticeUpper({a5.surface, 0.82});
  // An upper square is 16 mm, so 16 × 0.82 = 13.12 at k 0.82.
  EXPECT_NEAR(checks::stripsOf(*a5.recording).front().squareWidthsMm.front(), 13.12, 0.05);
}

// Every frame and page draws in the face and text colour it is given and its lines in black,
// and sets neither.
TEST_F(KanjiPages, FramesAndPagesKeepTheFaceAndTextColourTheyAreGiven) {
  std::vector<std::pair<std::string, PageRoutine>> routines;
  // The routines checked are every sheet's frame from kKanjiSheets plus the three extra pages of
  // each band.
  for (const KanjiSheetRow& row : kKanjiSheets) routines.emplace_back(row.caption, row.frame);
  for (auto band : {KanjiGradeBand::Lower, KanjiGradeBand::Middle, KanjiGradeBand::Upper}) {
    const KanjiBandPages& pages = kanjiBandPages(band);
    // The table entry found for a band has to be that band's own entry.
    EXPECT_EQ(pages.band, band);
    const std::string name = "band " + std::to_string(static_cast<int>(band));
    routines.emplace_back(name + " squares", pages.practiceSquares);
    routines.emplace_back(name + " reading test", pages.readingTest);
    routines.emplace_back(name + " read and write", pages.readWritePractice);
  }
  const plat::Rgb blue{0, 0, 255};
  for (const auto& [name, routine] : routines) {
    RecordedPage page;
    // A face and a text colour other than the defaults are set first, so that a routine that sets
    // its own would show.
    page.surface.setFontName("IPAMincho");
    page.surface.setForeColour(blue);
    routine({page.surface, 1});
    for (const auto& text : page.recording->texts()) {
      EXPECT_EQ(text.font.name, "IPAMincho") << name << " " << text.text;
      EXPECT_EQ(text.colour, blue) << name << " " << text.text;
    }
    // Rgb{} is black: lines and boxes ignore the blue text colour.
    for (const auto& shape : page.recording->lines()) EXPECT_EQ(shape.pen.colour, plat::Rgb{}) << name;
    for (const auto& shape : page.recording->boxes()) EXPECT_EQ(shape.pen.colour, plat::Rgb{}) << name;
    // Fails a routine that draws no line and no box, so the colour checks above cannot pass on
    // nothing.
    EXPECT_FALSE(page.recording->lines().empty() && page.recording->boxes().empty()) << name;
    // The routine must leave the surface's face and colour as it found them.
    EXPECT_EQ(page.surface.fontName(), "IPAMincho") << name;
    EXPECT_EQ(page.surface.foreColour(), blue) << name;
  }
}

}  // namespace
}  // namespace kanji
