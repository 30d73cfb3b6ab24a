// The kanji print action on the recorder: jobs and pages per sheet type and answer mode, the
// lines it reads, the answers' colour, the font rule, and how it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_print.h"
#include "wordlist/kanji/tests/support/frame_checks.h"
#include "wordlist/tests/support/word_list_test.h"

namespace kanji {
namespace {

using wordlist::AnswerPlace;
using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
namespace fs = std::filesystem;

class KanjiPrint : public wordlist::checks::WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    plat::setBackendOverride(plat::recorderFactory(recording));
  }
  // A working copy of `count` lines "L1", "L2", …
  KanjiPrintRequest request(int lines, KanjiSheet sheet, KanjiAnswerMode answers,
                            plat::ScaledPaper paper = plat::ScaledPaper::B5) {
    plat::writeCp932Lines(folder() / "kkwo.da1", numberedLines(lines));
    return {.sheet = sheet, .paper = paper, .answers = answers, .workingCopy = folder() / "kkwo.da1"};
  }
  std::vector<std::string> textsOf(int job, int page = 0) const {
    std::vector<std::string> texts;
    for (const auto& op : recording->texts(job, page)) texts.push_back(op.text);
    return texts;
  }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

const plat::Rgb kRed = plat::paletteColour(12);

TEST_F(KanjiPrint, WithoutAnswersOnePageReadsOnlyTheFirstThirteenLines) {
  // A working copy of only 13 lines is enough.
  for (const KanjiSheetRow& row : kKanjiSheets) {
    SCOPED_TRACE(row.caption);
    recording->clear();
    plat::printer().restoreStartingState();
    const auto outcome = printKanjiSheets(request(13, row.sheet, KanjiAnswerMode::None), plat::printer());
    ASSERT_TRUE(outcome.printed());
    EXPECT_EQ(recording->jobsEnded(), 1);
    EXPECT_EQ(recording->pageCount(1), 1);
    const auto texts = textsOf(1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "L13"), 1);
  }
}

TEST_F(KanjiPrint, TypeZeroWithAnswersPrintsASecondJobWithRedAnswersOnTheRows) {
  const auto r = request(23, KanjiSheet::General1, KanjiAnswerMode::Answers, plat::ScaledPaper::A4);
  ASSERT_TRUE(printKanjiSheets(r, plat::printer()).printed());
  ASSERT_EQ(recording->jobsEnded(), 2);
  EXPECT_EQ(recording->pageCount(1), 1);
  EXPECT_EQ(recording->pageCount(2), 1);
  const auto first = textsOf(1);
  EXPECT_EQ(std::count(first.begin(), first.end(), "L14"), 0);  // the plain sheet
  const auto second = recording->texts(2);
  ASSERT_EQ(second.size(), 13u + 23u + 10u);  // words, frame, answers
  for (int n = 0; n < 10; ++n) {
    const auto& op = second[36 + n];
    expectText(op, "L" + std::to_string(14 + n), 120 * 1.17, (48 + 19 * n) * 1.17, 12 * 1.17);
    EXPECT_EQ(op.colour, kRed);
  }
  EXPECT_EQ(second[0].colour, plat::Rgb{});  // the sheet itself in black
  EXPECT_EQ(second[0].font.name, "@ＭＳゴシック");
}

TEST_F(KanjiPrint, TypeOneWithAnswersPutsThemBelowADottedRedCutLine) {
  ASSERT_TRUE(printKanjiSheets(request(23, KanjiSheet::General2, KanjiAnswerMode::Answers), plat::printer()).printed());
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(1), 1);
  const auto lines = recording->lines(1);
  ASSERT_EQ(lines.size(), 8u);  // the header box and the cut line
  EXPECT_EQ(lines.back().pen.style, plat::LineStyle::Dotted);
  EXPECT_EQ(lines.back().pen.colour, kRed);
  EXPECT_NEAR(lines.back().y1, 215, 0.05);
  const auto* answer = recording->findText("L23");
  ASSERT_NE(answer, nullptr);
  expectText(*answer, "L23", 135, 225, 9);
  EXPECT_EQ(answer->colour, kRed);
}

TEST_F(KanjiPrint, SheetsWithAnAnswerPageAddItWithTheAnswers) {
  int sheets = 0;  // with an answer page
  for (const auto paper : {plat::ScaledPaper::A4, plat::ScaledPaper::A5, plat::ScaledPaper::B5,
                           plat::ScaledPaper::B6}) {
    for (const KanjiSheetRow& row : kKanjiSheets) {
      if (row.answers != AnswerPlace::AnswerPage) continue;
      SCOPED_TRACE(row.caption);
      ++sheets;
      recording->clear();
      plat::printer().restoreStartingState();
      ASSERT_TRUE(printKanjiSheets(request(23, row.sheet, KanjiAnswerMode::Answers, paper), plat::printer()).printed());
      const double k = plat::paperFactor(paper);
      ASSERT_EQ(recording->jobsEnded(), 1);
      ASSERT_EQ(recording->pageCount(1), 2);
      const auto page2 = recording->texts(1, 2);
      ASSERT_EQ(page2.size(), 11u);
      expectText(page2[0], "▽答えあわせをしましょう。", 21 * k, 30 * k, 20 * k);
      expectText(page2[1], "L14", 21 * k, 46 * k, 20 * k);
      EXPECT_EQ(page2[1].font.name, "@ＭＳゴシック");
      EXPECT_EQ(page2[10].text, "L23");
    }
  }
  EXPECT_GT(sheets, 0) << "no sheet of the list has an answer page";
}

TEST_F(KanjiPrint, ATwentyTwoLineListPrintsAnEmptyTenthAnswer) {
  // The working copy of a 22-line list ends with an empty 23rd line.
  plat::writeCp932Lines(folder() / "kkwo.da1", [] {
    auto lines = numberedLines(22);
    lines.push_back("");
    return lines;
  }());
  KanjiPrintRequest r{.sheet = KanjiSheet::Lower1,
                      .paper = plat::ScaledPaper::B5,
                      .answers = KanjiAnswerMode::Answers,
                      .workingCopy = folder() / "kkwo.da1"};
  ASSERT_TRUE(printKanjiSheets(r, plat::printer()).printed());
  EXPECT_EQ(recording->texts(1, 2).size(), 10u);  // heading and nine answers
}

TEST_F(KanjiPrint, AShortOrMissingWorkingCopyAbortsTheJob) {
  const struct {
    int lines;
    KanjiSheet sheet;
    KanjiAnswerMode answers;
    int jobsEnded;  // jobs sent before the failure
  } cases[] = {{12, KanjiSheet::Lower1, KanjiAnswerMode::None, 0},
               {20, KanjiSheet::Lower1, KanjiAnswerMode::Answers, 0},
               {20, KanjiSheet::General2, KanjiAnswerMode::Answers, 0},
               // the plain sheet went before the answer copy failed
               {20, KanjiSheet::General1, KanjiAnswerMode::Answers, 1}};
  for (const auto& c : cases) {
    recording->clear();
    plat::printer().restoreStartingState();
    const auto outcome = printKanjiSheets(request(c.lines, c.sheet, c.answers), plat::printer());
    // Reading past the end fails the drawing, with the word-list printers' message for it.
    const std::string where = std::to_string(c.lines) + " lines, " + kanjiSheetRow(c.sheet).caption;
    EXPECT_EQ(outcome, plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage)) << where;
    EXPECT_EQ(recording->jobsEnded(), c.jobsEnded) << where;
    EXPECT_EQ(recording->jobsAborted(), 1) << where;
    EXPECT_FALSE(plat::printer().jobOpen());
  }
  fs::remove(folder() / "kkwo.da1");
  recording->clear();
  const auto missing = printKanjiSheets(
      {.sheet = KanjiSheet::General1, .answers = KanjiAnswerMode::None, .workingCopy = folder() / "kkwo.da1"},
      plat::printer());
  EXPECT_EQ(missing, plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage));
  EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(KanjiPrint, TheNextSheetAfterRedAnswersStartsInTheChosenFontsColour) {
  ASSERT_TRUE(printKanjiSheets(request(23, KanjiSheet::General2, KanjiAnswerMode::Answers), plat::printer()).printed());
  EXPECT_EQ(plat::printer().foreColour(), kRed);
  ASSERT_TRUE(printKanjiSheets(request(23, KanjiSheet::Lower1, KanjiAnswerMode::None), plat::printer()).printed());
  EXPECT_EQ(recording->texts(2).front().colour, plat::Rgb{});
  // With a font chosen in the dialog (and still the printer's), its face and colour.
  plat::printer().setFontName("IPAMincho");
  auto r = request(23, KanjiSheet::Lower1, KanjiAnswerMode::None);
  r.font = plat::ChosenFont{.font = {.name = "IPAMincho"}, .colour = {0, 0, 128}};
  ASSERT_TRUE(printKanjiSheets(r, plat::printer()).printed());
  EXPECT_EQ(recording->texts(3).front().colour, (plat::Rgb{0, 0, 128}));
  EXPECT_EQ(recording->texts(3).front().font.name, "IPAMincho");
}

// What the extra pages of a grade band show.
struct BandLook {
  size_t practiceStrips;
  const char* readingTitle;
  const char* readWriteTitle;
  const char* nameLabel;  // its last character
};
BandLook lookOf(KanjiGradeBand band) {
  switch (band) {
    case KanjiGradeBand::Lower: return {9, "かんじのよみテスト", "かんじれんしゅう", "な"};
    case KanjiGradeBand::Middle: return {10, "漢字の読みテスト", "漢字れんしゅう", "え"};
    case KanjiGradeBand::Upper: break;
  }
  return {12, "漢字の読みテスト", "漢字練習", "前"};
}

bool hasText(const std::vector<plat::RecordedOp>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const auto& op) { return op.text == text; });
}

// The ten answer words stand two lines of the 27-point font apart from y 46, at x 21.
void expectLargeAnswerWords(const std::vector<plat::RecordedOp>& texts, double k, const std::string& where) {
  ASSERT_GE(texts.size(), 10u) << where;
  const double lineMm = 27 * k * 25.4 / 72;
  for (int n = 0; n < 10; ++n) {
    expectText(texts[texts.size() - 10 + static_cast<size_t>(n)], "L" + std::to_string(14 + n), 21 * k,
               46 * k + 2 * n * lineMm, 27 * k, where);
  }
}

TEST_F(KanjiPrint, PracticeSquaresAndTheAnswerWordPagesFollowTheSheetInTheBandsVariant) {
  for (const KanjiSheetRow& row : kKanjiSheets) {
    const BandLook look = lookOf(row.band);
    for (const auto& [mode, paper] : {std::pair{KanjiAnswerMode::ReadingTest, plat::ScaledPaper::A4},
                                      std::pair{KanjiAnswerMode::ReadWrite, plat::ScaledPaper::A5}}) {
      const double k = plat::paperFactor(paper);
      const std::string where = std::string(row.caption) + (mode == KanjiAnswerMode::ReadWrite ? " rw" : " rt");
      recording->clear();
      plat::printer().restoreStartingState();
      auto r = request(23, row.sheet, mode, paper);
      r.practiceSquares = true;
      ASSERT_TRUE(printKanjiSheets(r, plat::printer()).printed()) << where;
      ASSERT_EQ(recording->jobsEnded(), 1) << where;
      ASSERT_EQ(recording->pageCount(1), 3) << where;
      EXPECT_TRUE(hasText(recording->texts(1, 1), "L13")) << where << ": the sheet comes first";
      // Page 2: the squares, and nothing of the word list.
      EXPECT_EQ(recording->boxes(1, 2).size(), look.practiceStrips) << where;
      for (const auto& text : recording->texts(1, 2)) EXPECT_TRUE(text.text == "〔" || text.text == "〕") << where;
      // Page 3: the band's page with the answer words in it.
      const auto page3 = recording->texts(1, 3);
      EXPECT_TRUE(hasText(page3, mode == KanjiAnswerMode::ReadWrite ? look.readWriteTitle : look.readingTitle)) << where;
      EXPECT_TRUE(hasText(page3, look.nameLabel)) << where;
      expectLargeAnswerWords(page3, k, where);
      for (int page = 1; page <= 3; ++page) {
        for (const auto& text : recording->texts(1, page)) EXPECT_EQ(text.font.name, "@ＭＳゴシック") << where;
      }
    }
  }
}

// What "印刷する" prints with the practice squares, by where a sheet's row puts the answers:
// the pages of each job, and the page the last answer stands on with the first text of that page.
struct PlacedAnswers {
  AnswerPlace place;
  std::vector<int> pages;  // of each job
  int answerJob, answerPage;
  std::string pageStart;
};
const PlacedAnswers kPlacedAnswers[] = {
    {.place = AnswerPlace::SecondJob, .pages = {2, 1}, .answerJob = 2, .answerPage = 1, .pageStart = "L1"},
    {.place = AnswerPlace::BottomStrip, .pages = {2}, .answerJob = 1, .answerPage = 1, .pageStart = "L1"},
    {.place = AnswerPlace::AnswerPage, .pages = {3}, .answerJob = 1, .answerPage = 3,
     .pageStart = kAnswerCheckHeading},
};

TEST_F(KanjiPrint, PracticeSquaresComeBeforeEveryAnswerPageAndReadNoLine) {
  for (const KanjiSheetRow& row : kKanjiSheets) {
    SCOPED_TRACE(row.caption);
    const auto placed = std::find_if(std::begin(kPlacedAnswers), std::end(kPlacedAnswers),
                                     [&](const PlacedAnswers& p) { return p.place == row.answers; });
    ASSERT_NE(placed, std::end(kPlacedAnswers)) << "no pages expected where the row puts its answers";
    for (const auto answers : {KanjiAnswerMode::None, KanjiAnswerMode::Answers}) {
      const bool withAnswers = answers == KanjiAnswerMode::Answers;
      // Without the answers the sheet's 13 lines are enough: the squares read none.
      const std::vector<int> pages = withAnswers ? placed->pages : std::vector<int>{2};
      recording->clear();
      plat::printer().restoreStartingState();
      auto r = request(withAnswers ? 23 : 13, row.sheet, answers);
      r.practiceSquares = true;
      ASSERT_TRUE(printKanjiSheets(r, plat::printer()).printed()) << withAnswers;
      ASSERT_EQ(recording->jobsEnded(), static_cast<int>(pages.size())) << withAnswers;
      for (size_t job = 0; job < pages.size(); ++job)
        EXPECT_EQ(recording->pageCount(static_cast<int>(job) + 1), pages[job]) << withAnswers << " job " << job + 1;
      EXPECT_EQ(recording->boxes(1, 2).size(), lookOf(row.band).practiceStrips) << withAnswers;
      if (!withAnswers) continue;
      const auto* last = recording->findText("L23");
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(last->job, placed->answerJob);
      EXPECT_EQ(last->page, placed->answerPage);
      const auto answerPage = recording->texts(placed->answerJob, placed->answerPage);
      ASSERT_FALSE(answerPage.empty());
      EXPECT_EQ(answerPage.front().text, placed->pageStart);
    }
  }
}

TEST_F(KanjiPrint, AnswerWordPagesNeedTheAnswerLines) {
  for (const auto mode : {KanjiAnswerMode::ReadingTest, KanjiAnswerMode::ReadWrite}) {
    recording->clear();
    plat::printer().restoreStartingState();
    const auto outcome = printKanjiSheets(request(20, KanjiSheet::Middle1, mode), plat::printer());
    EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Failed);
    EXPECT_EQ(recording->jobsEnded(), 0);
    EXPECT_EQ(recording->jobsAborted(), 1);
  }
}

// Every sheet of the list has its row, so a value outside it is a fault of the table and not
// the user's cancelled or missing data: it throws before any job begins.
TEST_F(KanjiPrint, ASheetOutsideTheListIsAFaultOfTheTableAndBeginsNoJob) {
  const auto outside = static_cast<KanjiSheet>(kKanjiSheets.size());
  EXPECT_THROW(printKanjiSheets(request(23, outside, KanjiAnswerMode::Answers), plat::printer()), std::out_of_range);
  EXPECT_EQ(recording->jobsBegun(), 0);
}

}  // namespace
}  // namespace kanji
