// The English-word print action on the recorder: the pages of each choice and the lines each
// reads, the answer page's figures, the face and colour of every page, and how it fails.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/text/text_file.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_print.h"
#include "wordlist/tests/support/word_list_test.h"

namespace english {
namespace {

using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
using Mode = EnglishAnswerMode;
using Sheet = EnglishSheetType;

class EnglishPrint : public wordlist::checks::WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    plat::setBackendOverride(plat::recorderFactory(recording));
  }
  // A working copy of `count` lines "L1", "L2", …
  EnglishPrintRequest request(int lines, Sheet sheet, Mode answers, bool practicePage = false,
                              plat::ScaledPaper paper = plat::ScaledPaper::B5) {
    plat::writeCp932Lines(folder() / "ekwo.da1", numberedLines(lines));
    return {.sheet = sheet, .answers = answers, .practicePage = practicePage, .paper = paper,
            .workingCopy = folder() / "ekwo.da1"};
  }
  // The working-copy lines ("L…") printed on a page, in order.
  std::vector<int> linesOn(int page) const {
    std::vector<int> numbers;
    for (const auto& op : recording->texts(1, page)) {
      if (op.text.size() > 1 && op.text[0] == 'L') numbers.push_back(std::stoi(op.text.substr(1)));
    }
    return numbers;
  }
  void startAfresh() {
    recording->clear();
    plat::printer().restoreStartingState();
  }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

TEST_F(EnglishPrint, EachChoicePrintsItsPagesInOneJobReadingTheLinesItsPagesNeed) {
  const std::vector<int> sheetLines = range(1, 13), allLines = range(1, 23), answers = range(14, 23);
  const struct {
    const char* name;
    Sheet sheet;
    Mode answers;
    bool practicePage;
    std::vector<std::vector<int>> pages;  // the lines printed on each page
    std::vector<size_t> pageLineCounts;   // drawn lines of each page
  } cases[] = {
      {"sheet 1", Sheet::Sheet1, Mode::None, false, {sheetLines}, {54}},
      {"sheet 1, answers at the foot", Sheet::Sheet1, Mode::Bottom, false, {allLines}, {46}},
      {"sheet 1, answer page and practice page", Sheet::Sheet1, Mode::AnswerPage, true, {sheetLines, {}, answers}, {54, 40, 0}},
      {"sheet 1, practice page and practice print", Sheet::Sheet1, Mode::PracticePrint, true,
       {sheetLines, {}, answers}, {54, 40, 43}},
      {"sheet 2", Sheet::Sheet2, Mode::None, false, {sheetLines}, {26}},
      {"sheet 2, answers at the right", Sheet::Sheet2, Mode::Right, false, {allLines}, {26}},
      {"sheet 2, practice print", Sheet::Sheet2, Mode::PracticePrint, false, {sheetLines, answers}, {26, 43}},
      {"sheet 2, practice page", Sheet::Sheet2, Mode::None, true, {sheetLines, {}}, {26, 40}},
  };
  for (const auto& c : cases) {
    startAfresh();
    ASSERT_TRUE(printEnglishSheets(request(23, c.sheet, c.answers, c.practicePage), plat::printer()).printed()) << c.name;
    ASSERT_EQ(recording->jobsEnded(), 1) << c.name;
    ASSERT_EQ(recording->pageCount(1), static_cast<int>(c.pages.size())) << c.name;
    for (size_t p = 0; p < c.pages.size(); ++p) {
      const int page = static_cast<int>(p) + 1;
      EXPECT_EQ(linesOn(page), c.pages[p]) << c.name << " page " << page;
      EXPECT_EQ(recording->lines(1, page).size(), c.pageLineCounts[p]) << c.name << " page " << page;
    }
  }
}

TEST_F(EnglishPrint, TheAnswerPageStandsAtItsFiguresOnEveryPaper) {
  const struct {
    plat::ScaledPaper paper;
    double headingX, headingY, sizePt, firstAnswerY;
  } cases[] = {{plat::ScaledPaper::A5, 17.22, 24.6, 14.76, 37.72},
               {plat::ScaledPaper::A4, 24.57, 35.1, 21.06, 53.82},
               {plat::ScaledPaper::B5, 21, 30, 18, 46}};
  for (const auto& c : cases) {
    startAfresh();
    ASSERT_TRUE(printEnglishSheets(request(23, Sheet::Sheet1, Mode::AnswerPage, false, c.paper), plat::printer()).printed());
    const auto page = recording->texts(1, 2);
    ASSERT_EQ(page.size(), 11u);
    expectText(page[0], "◆答え合わせをしましょう。", c.headingX, c.headingY, c.sizePt);
    expectText(page[1], "L14", c.headingX, c.firstAnswerY, c.sizePt);
    // One answer under another, an empty line between: two lines of the font's height apart.
    const double lineMm = c.sizePt * 25.4 / 72;
    for (size_t n = 1; n < 10; ++n) {
      EXPECT_NEAR(page[1 + n].y1 - page[n].y1, 2 * lineMm, 0.05) << n;
      EXPECT_NEAR(page[1 + n].x1, c.headingX, 0.05) << n;
    }
  }
}

TEST_F(EnglishPrint, EveryPageUsesTheSheetFontRuleAndTheJobStartsInTheChosenFontsColour) {
  // No font chosen: "ＭＳゴシック" on every page, in black, whatever the printer held before.
  plat::printer().setForeColour(plat::paletteColour(12));
  plat::printer().setFontName("IPAMincho");
  ASSERT_TRUE(printEnglishSheets(request(23, Sheet::Sheet1, Mode::AnswerPage), plat::printer()).printed());
  for (const auto& text : recording->texts(1)) {
    EXPECT_EQ(text.font.name, "ＭＳゴシック") << text.text;
    EXPECT_EQ(text.colour, plat::Rgb{}) << text.text;
  }
  // A face chosen in the dialog and still the printer's: that face and its colour on every page.
  auto chosen = request(23, Sheet::Sheet2, Mode::PracticePrint, true);
  chosen.font = plat::ChosenFont{.font = {.name = "IPAMincho"}, .colour = {0, 0, 128}};
  plat::printer().setFontName("IPAMincho");
  ASSERT_TRUE(printEnglishSheets(chosen, plat::printer()).printed());
  ASSERT_EQ(recording->pageCount(2), 3);
  for (const auto& text : recording->texts(2)) {
    EXPECT_EQ(text.font.name, "IPAMincho") << text.text;
    EXPECT_EQ(text.colour, (plat::Rgb{0, 0, 128})) << text.text;
  }
  // Lines are black whatever the text colour.
  for (const auto& line : recording->lines(2)) EXPECT_EQ(line.pen.colour, plat::Rgb{});
  // A face chosen once but no longer the printer's gives way to the printer's own face.
  plat::printer().setFontName("IPAPGothic");
  ASSERT_TRUE(printEnglishSheets(chosen, plat::printer()).printed());
  EXPECT_EQ(recording->texts(3).front().font.name, "ＭＳゴシック");
}

TEST_F(EnglishPrint, AShortOrMissingWorkingCopyDiscardsTheJob) {
  const struct {
    int lines;
    Sheet sheet;
    Mode answers;
    bool printed;
  } cases[] = {{13, Sheet::Sheet1, Mode::None, true},  // 13 lines make a complete sheet
               {12, Sheet::Sheet1, Mode::None, false},
               {13, Sheet::Sheet2, Mode::AnswerPage, false},
               {22, Sheet::Sheet1, Mode::Bottom, false},
               {22, Sheet::Sheet2, Mode::Right, false},
               {13, Sheet::Sheet2, Mode::PracticePrint, false}};
  for (const auto& c : cases) {
    startAfresh();
    const auto result = printEnglishSheets(request(c.lines, c.sheet, c.answers), plat::printer());
    EXPECT_EQ(result.printed(), c.printed) << c.lines << " lines";
    EXPECT_EQ(recording->jobsEnded(), c.printed ? 1 : 0) << c.lines << " lines";
    EXPECT_EQ(recording->jobsAborted(), c.printed ? 0 : 1) << c.lines << " lines";
    EXPECT_FALSE(plat::printer().jobOpen());
  }
  std::filesystem::remove(folder() / "ekwo.da1");
  startAfresh();
  const auto missing = printEnglishSheets({.workingCopy = folder() / "ekwo.da1"}, plat::printer());
  EXPECT_EQ(missing, plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage));
  EXPECT_EQ(recording->jobsBegun(), 0);
}

}  // namespace
}  // namespace english
