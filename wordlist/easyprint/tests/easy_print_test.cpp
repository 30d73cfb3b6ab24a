// The easy-print action on the recorder: the jobs of each sheet and answer choice, where and
// in which colour the answers print, the face every job starts in, and how it fails.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/text/text_file.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_list.h"
#include "wordlist/easyprint/core/easy_print.h"
#include "wordlist/tests/support/word_list_test.h"

namespace easyprint {
namespace {

using plat::ScaledPaper;
using wordlist::AnswerPlace;
using wordlist::checks::expectShape;
using wordlist::checks::expectText;
using wordlist::checks::numberedLines;
namespace fs = std::filesystem;

const plat::Rgb kBlack{};
const plat::Rgb kRed{255, 0, 0};  // palette colour 12

class EasyPrint : public wordlist::checks::WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    plat::setBackendOverride(plat::recorderFactory(recording));
  }
  // A working copy of `lines` lines "L1", "L2", …
  EasyPrintRequest request(int lines, EasySheet sheet, EasyAnswers answers, ScaledPaper paper = ScaledPaper::B5) {
    plat::writeCp932Lines(folder() / "kkwo.da1", numberedLines(lines));
    return {.sheet = sheet, .paper = paper, .answers = answers, .workingCopy = folder() / "kkwo.da1"};
  }
  plat::PrintResult print(const EasyPrintRequest& r) { return printEasySheets(r, plat::printer()); }
  void restart() {
    recording->clear();
    plat::printer().restoreStartingState();
  }
  bool printedText(const std::string& text, int job) const { return recording->findText(text, job) != nullptr; }

  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

TEST_F(EasyPrint, SheetOneWithAnswersPrintsTheSameSheetAgainWithTheAnswersInItsBoxes) {
  const struct {
    EasyAnswers answers;
    ScaledPaper paper;
    double k;
    plat::Rgb colour;
  } cases[] = {{EasyAnswers::Black, ScaledPaper::B5, 1.0, kBlack},
               {EasyAnswers::Red, ScaledPaper::A4, 1.17, kRed},
               {EasyAnswers::Red, ScaledPaper::B6, 0.7, kRed}};
  for (const auto& c : cases) {
    restart();
    ASSERT_TRUE(print(request(23, EasySheet::AnswersOnSecondSheet, c.answers, c.paper)).printed()) << c.k;
    ASSERT_EQ(recording->jobsEnded(), 2) << c.k;
    EXPECT_EQ(recording->pageCount(1), 1);
    EXPECT_EQ(recording->pageCount(2), 1);
    const auto sheet = recording->texts(1);
    const auto answerSheet = recording->texts(2);
    ASSERT_EQ(sheet.size(), 13u + 23u);  // words and frame, no answers
    ASSERT_EQ(answerSheet.size(), sheet.size() + 10u);
    for (size_t i = 0; i < sheet.size(); ++i) {
      expectText(answerSheet[i], sheet[i].text, sheet[i].x1, sheet[i].y1, sheet[i].font.size, "op " + std::to_string(i));
      EXPECT_EQ(sheet[i].colour, kBlack) << i;
      EXPECT_EQ(answerSheet[i].colour, kBlack) << i;
    }
    EXPECT_EQ(recording->boxes(2).size(), recording->boxes(1).size());
    for (int n = 1; n <= 10; ++n) {
      const auto& answer = answerSheet[sheet.size() + static_cast<size_t>(n) - 1];
      expectText(answer, "L" + std::to_string(13 + n), 120 * c.k, (48 + 19 * (n - 1)) * c.k, 12 * c.k);
      EXPECT_EQ(answer.colour, c.colour) << n;
    }
  }
}

TEST_F(EasyPrint, WithoutAnswersEachSheetIsOneJobThatReadsThirteenLines) {
  for (const EasySheetRow& row : kEasySheets) {
    SCOPED_TRACE(row.caption);
    restart();
    ASSERT_TRUE(print(request(13, row.sheet, EasyAnswers::None)).printed());
    EXPECT_EQ(recording->jobsBegun(), 1);
    EXPECT_EQ(recording->jobsEnded(), 1);
    EXPECT_EQ(recording->texts(1).size(), 13u + 23u);
    EXPECT_EQ(recording->lines(1).size(), 7u);  // the header box alone: no cut line
    EXPECT_EQ(recording->texts(1).front().font.name, kEasySheetFace);
  }
}

TEST_F(EasyPrint, SheetTwoPutsItsAnswersBelowADottedCutLineInTheAnswersColour) {
  const struct {
    EasyAnswers answers;
    ScaledPaper paper;
    double k;
    plat::Rgb colour;
  } cases[] = {{EasyAnswers::Red, ScaledPaper::B5, 1.0, kRed}, {EasyAnswers::Black, ScaledPaper::A5, 0.82, kBlack}};
  for (const auto& c : cases) {
    restart();
    ASSERT_TRUE(print(request(23, EasySheet::AnswerStrip, c.answers, c.paper)).printed());
    EXPECT_EQ(recording->jobsEnded(), 1);
    const auto lines = recording->lines(1);
    ASSERT_EQ(lines.size(), 8u);
    expectShape(lines.back(), 15 * c.k, 215 * c.k, 160 * c.k, 215 * c.k, 1, plat::LineStyle::Dotted);
    EXPECT_EQ(lines.back().pen.colour, c.colour);
    const auto texts = recording->texts(1);
    ASSERT_EQ(texts.size(), 13u + 23u + 10u);
    // The words stand on the rows 16 mm apart that leave the foot free.
    expectText(texts[12], "L13", 19 * c.k, 192 * c.k, 12 * c.k);
    for (int n = 1; n <= 10; ++n) {
      const auto& answer = texts[36 + static_cast<size_t>(n) - 1];
      expectText(answer, "L" + std::to_string(13 + n), (15 + 30 * ((n - 1) % 5)) * c.k, (n <= 5 ? 220 : 225) * c.k,
                 9 * c.k);
      EXPECT_EQ(answer.colour, c.colour);
    }
    EXPECT_EQ(texts[35].colour, kBlack);  // the frame's last number
  }
}

TEST_F(EasyPrint, SheetTwoOnB6HasItsCutLineAndAnswersWhereTheFiguresSay) {
  ASSERT_TRUE(print(request(23, EasySheet::AnswerStrip, EasyAnswers::Red, ScaledPaper::B6)).printed());
  const auto cut = recording->lines(1).back();
  expectShape(cut, 10.5, 150.5, 112, 150.5, 1, plat::LineStyle::Dotted);
  const auto* first = recording->findText("L14");
  const auto* sixth = recording->findText("L19");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(sixth, nullptr);
  expectText(*first, "L14", 10.5, 154, 6.3);
  expectText(*sixth, "L19", 10.5, 157.5, 6.3);
}

// Where the answers go is the row's to say, not the sheet kind's: sheet 1's words and frame
// with the strip, sheet 2's on a second sheet.
TEST_F(EasyPrint, TheAnswersGoWhereTheSheetsRowPutsThem) {
  const auto placed = [](EasySheet sheet, AnswerPlace answers) {
    EasySheetRow row = easySheetRow(sheet);
    row.answers = answers;
    return row;
  };
  const struct {
    const char* name;
    EasySheetRow row;
    int jobs;
    size_t sheetLines;  // the header box, and the cut line with the strip
    double firstAnswerXMm, firstAnswerYMm, answerSizePt;
  } cases[] = {
      {.name = "sheet 1 with the strip", .row = placed(EasySheet::AnswersOnSecondSheet, AnswerPlace::BottomStrip),
       .jobs = 1, .sheetLines = 8, .firstAnswerXMm = 15, .firstAnswerYMm = 220, .answerSizePt = 9},
      {.name = "sheet 2 on a second sheet", .row = placed(EasySheet::AnswerStrip, AnswerPlace::SecondJob),
       .jobs = 2, .sheetLines = 7, .firstAnswerXMm = 120, .firstAnswerYMm = 48, .answerSizePt = 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ASSERT_TRUE(printEasySheetRow(c.row, request(23, c.row.sheet, EasyAnswers::Red), plat::printer()).printed());
    ASSERT_EQ(recording->jobsEnded(), c.jobs);
    EXPECT_EQ(recording->lines(1).size(), c.sheetLines);
    const auto* answer = recording->findText("L14", c.jobs);
    ASSERT_NE(answer, nullptr);
    expectText(*answer, "L14", c.firstAnswerXMm, c.firstAnswerYMm, c.answerSizePt);
    EXPECT_EQ(answer->colour, kRed);
    if (c.jobs == 2) {
      EXPECT_EQ(recording->findText("L14", 1), nullptr) << "the sheet itself has no answers";
    }
  }
  // Easy-print has no answer page: a row that puts its answers there is refused before any job,
  // never printed without them.
  restart();
  const EasySheetRow onAPage = placed(EasySheet::AnswerStrip, AnswerPlace::AnswerPage);
  EXPECT_THROW(printEasySheetRow(onAPage, request(23, onAPage.sheet, EasyAnswers::Red), plat::printer()),
               std::invalid_argument);
  EXPECT_EQ(recording->jobsEnded(), 0);
}

TEST_F(EasyPrint, EveryJobStartsInTheSheetFaceAndTheChosenFontsColourAfterRedAnswers) {
  ASSERT_TRUE(print(request(23, EasySheet::AnswerStrip, EasyAnswers::Red)).printed());
  EXPECT_EQ(plat::printer().foreColour(), kRed);  // the answers were the last output
  ASSERT_TRUE(print(request(23, EasySheet::AnswersOnSecondSheet, EasyAnswers::None)).printed());
  for (const auto& text : recording->texts(2)) {
    EXPECT_EQ(text.colour, kBlack) << text.text;
    EXPECT_EQ(text.font.name, "@ＭＳ 明朝") << text.text;
  }

  // A face chosen in the font dialog, while the printer still uses it, with its colour; also
  // in the answer job, whose answers alone are red.
  const plat::Rgb navy{0, 0, 128};
  plat::printer().setFontName("@ＭＳ ゴシック");
  auto chosen = request(23, EasySheet::AnswersOnSecondSheet, EasyAnswers::Red);
  chosen.font = plat::ChosenFont{.font = {.name = "@ＭＳ ゴシック"}, .colour = navy};
  ASSERT_TRUE(print(chosen).printed());
  ASSERT_EQ(recording->jobsEnded(), 4);
  for (int job : {3, 4}) {
    const auto texts = recording->texts(job);
    EXPECT_EQ(texts.front().font.name, "@ＭＳ ゴシック") << job;
    EXPECT_EQ(texts.front().colour, navy) << job;
  }
  EXPECT_EQ(recording->texts(4).back().colour, kRed);

  // The printer's face changed since the choice: the sheet face again.
  plat::printer().setFontName("ＭＳ Ｐゴシック");
  ASSERT_TRUE(print(chosen).printed());
  EXPECT_EQ(recording->texts(5).front().font.name, "@ＭＳ 明朝");
}

TEST_F(EasyPrint, AMissingOrShortWorkingCopyEndsThePrintWithTheFailureAndDiscardsTheJob) {
  const struct {
    int lines;
    EasySheet sheet;
    EasyAnswers answers;
    int jobsEnded;  // sent before the failure
  } cases[] = {{12, EasySheet::AnswersOnSecondSheet, EasyAnswers::None, 0},
               {20, EasySheet::AnswerStrip, EasyAnswers::Red, 0},
               {20, EasySheet::AnswersOnSecondSheet, EasyAnswers::Black, 1}};  // the plain sheet went first
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, " + easySheetRow(c.sheet).caption);
    restart();
    const auto outcome = print(request(c.lines, c.sheet, c.answers));
    EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Failed);
    EXPECT_EQ(recording->jobsEnded(), c.jobsEnded);
    EXPECT_EQ(recording->jobsAborted(), 1);
    EXPECT_FALSE(plat::printer().jobOpen());
  }
  restart();
  fs::remove(folder() / "kkwo.da1");
  const auto missing = print({.sheet = EasySheet::AnswerStrip, .workingCopy = folder() / "kkwo.da1"});
  EXPECT_EQ(missing, plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage));
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// The window's caption shows the opened file's path: its folder, one separator and its name,
// also where the folder is a root or already ends in a separator.
TEST(EasyCaptionPath, JoinsFolderAndNameWithOneSeparator) {
  const struct {
    const char* folder;
    const char* path;
  } cases[] = {{"/home/user/lists", "/home/user/lists/words.dat"},
               {"/home/user/lists/", "/home/user/lists/words.dat"},
               {"/", "/words.dat"}};
  for (const auto& c : cases) EXPECT_EQ(wordlist::inFolder(c.folder, "words.dat").string(), c.path) << c.folder;
}

}  // namespace
}  // namespace easyprint
