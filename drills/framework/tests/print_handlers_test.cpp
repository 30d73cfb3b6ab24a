/*
 * Drives runPrintAction and its helpers against a recording page backend, which captures every
 * drawn text with its page, position and font for later checks. The fixture writes a problem file
 * of n answer lines followed by n problem lines. It builds minimal PrintSettings by hand, and the
 * tests pick answers and problems out of the recording by their first letter. The cases cover the
 * three print modes, how far the file is read, the row and footer layout of answers at the bottom,
 * condensing of lines past the printable width, the defaults of sheetPrintSettings, the guard, and
 * failures from a missing file or a printer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drills/framework/sheets/print_handlers.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/text_extent.h"
#include "platform/text/text_file.h"

namespace drill {
namespace {
namespace fs = std::filesystem;

class PrintActions : public plat::testkit::PlatformTest {
 protected:
  // Runs before each test, so every job the printer begins draws into this test's recording. Tests
  // that need another backend install theirs over this one.
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  // Calls killDoc on the printer whatever state the test left it in, for instance after an
  // assertion failed mid-job.
  void TearDown() override { printer.killDoc(); }

  // A sheet of n answer lines "A1" … and n problem lines "P1" ….
  void writeSheet(int n) {
    // Appended rather than "A" + …, which g++ 12 warns about (-Wrestrict) once inlined.
    const auto numbered = [](char letter, int i) { return std::string(1, letter).append(std::to_string(i)); };
    // All answers come first and then all problems, since the print action takes the first n lines
    // as answers and the layout's lines after them.
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(numbered('A', i));
    for (int i = 1; i <= n; ++i) lines.push_back(numbered('P', i));
    ASSERT_TRUE(plat::writeCp932Lines(file(), lines));
  }
  fs::path file() const { return folder / "kwo.dat"; }

  // Sets only the count, the addition title, the large name box, the layout and the row width.
  // Every other field keeps its PrintSettings default unless a test overwrites it afterwards.
  PrintSettings settings(int n, const Layout& layout, int perRow) {
    PrintSettings s;
    s.answerCount = n;
    s.title = &titles::PrintTitleAddition;
    s.header = &boxes::PrintNameScoreBoxLarge;
    s.layout = &layout;
    s.answersPerRow = perRow;
    return s;
  }

  // Splits the recorded texts by their first character, which separates writeSheet's answers from
  // its problems. The counts in the tests hold only while no other drawn text starts with these
  // letters.
  std::vector<plat::RecordedOp> textsStarting(char c) const {
    std::vector<plat::RecordedOp> out;
    for (const auto& t : recording->texts()) {
      // Empty texts are skipped, so t.text[0] is never read on an empty string, and empty answer
      // lines are never counted.
      if (!t.text.empty() && t.text[0] == c) out.push_back(t);
    }
    return out;
  }

  plat::testkit::TempFolder folder;
  // The same Recording is handed to the backend factory, so the texts remain readable here after
  // the job has ended.
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  plat::Printer printer;
};

// A huge problem file (here a sparse tail of 512 MB after the sheet) costs a print no more
// than the sheet: the action reads the lines it prints and no further.
TEST_F(PrintActions, AHugeFileIsReadOnlyAsFarAsTheSheet) {
  writeSheet(20);
  // Growing the file past its end adds a zero-filled tail behind the 40 sheet lines without 512 MB
  // having to be written.
  fs::resize_file(file(), fs::file_size(file()) + (512ull << 20));
  const long long before = plat::testkit::bytesReadByThisProcess();
  // The helper reports a negative count when the process read statistics are unavailable, and then
  // nothing can be measured.
  if (before < 0) GTEST_SKIP() << "no read count in /proc/self/io";
  const auto result =
      runPrintAction(PrintMode::AnswersAtBottom, settings(20, layouts::PrintColumns2x10Large, 5), file(), printer);
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(textsStarting('A').size(), 20u);
  EXPECT_EQ(textsStarting('P').size(), 20u);
  // Less than 1 MiB read in total, against a 512 MB tail, shows that reading stopped near the end
  // of the sheet's 40 lines.
  EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 1ll << 20);
}

// A problem file without line ends is read only as far as the lines the sheet prints can take:
// its first line is printed that far, and the lines after it are empty.
TEST_F(PrintActions, AFileWithoutLineEndsIsReadOnlyAsFarAsItsLinesCanTake) {
  const PrintSettings s = settings(20, layouts::PrintColumns2x10Large, 5);
  // limit is the byte cap for the lines this sheet prints: 20 answer lines plus the problem lines
  // the layout reads.
  const std::size_t limit = plat::firstLinesOf(20 + s.layout->linesRead()).bytes;
  // One line of limit + 1000 bytes with no line end, so the cap is reached inside the very first
  // line.
  plat::testkit::writeBytes(file(), std::string(limit + 1000, 'A'));
  const auto result = runPrintAction(PrintMode::AnswersAtBottom, s, file(), printer);
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Printed);
  const auto answers = textsStarting('A');
  ASSERT_EQ(answers.size(), 1u);
  // The whole cap goes to answer 1, cut at exactly limit bytes. Answers 2 to 20 are empty and so
  // do not appear in textsStarting.
  EXPECT_EQ(answers[0].text.size(), limit);
}

TEST_F(PrintActions, ProblemSheetSkipsTheAnswersAndPrintsOnePage) {
  writeSheet(20);
  const auto result = runPrintAction(PrintMode::ProblemSheet, settings(20, layouts::PrintColumns2x10Large, 5), file(), printer);
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Printed);
  EXPECT_TRUE(textsStarting('A').empty());
  const auto problems = textsStarting('P');
  ASSERT_EQ(problems.size(), 20u);
  EXPECT_EQ(problems[0].text, "P1");
  EXPECT_EQ(recording->jobsEnded(), 1);
  // One job ended, and its one page holds the problem sheet only.
  EXPECT_EQ(recording->pageCount(1), 1);
  // Title, box and layout, in this order.
  const auto all = recording->texts();
  EXPECT_EQ(all[0].text, "たしざん");
  EXPECT_EQ(all[2].text, "なまえ");
}

TEST_F(PrintActions, SeparateSheetPutsTheAnswersOnPageOne) {
  writeSheet(15);
  auto s = settings(15, layouts::PrintGrid3x5Boxes, 3);
  runPrintAction(PrintMode::AnswersOnSeparateSheet, s, file(), printer);
  const auto answers = textsStarting('A');
  ASSERT_EQ(answers.size(), 15u);
  // Answers run one per line down page 1 at x 35 mm from y 25 mm, and each 15-pt line advances 15
  // × 25.4 / 72 ≈ 5.29 mm. For example, answer 15 sits at 25 + 14 × 5.29 ≈ 99.08 mm.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(answers[i].page, 1);
    EXPECT_DOUBLE_EQ(answers[i].x1, 35);
    EXPECT_NEAR(answers[i].y1, 25 + i * 15 * 25.4 / 72, 1e-6);
    EXPECT_DOUBLE_EQ(answers[i].font.size, 15);
  }
  // The problem sheet, title included, follows on page 2, which gives the job two pages.
  for (const auto& p : textsStarting('P')) EXPECT_EQ(p.page, 2);
  EXPECT_EQ(recording->pageCount(1), 2);
  EXPECT_EQ(recording->findText("たしざん")->page, 2);
}

TEST_F(PrintActions, SeparateSheetNoteFollowsAnEmptyLineAtTheLeftEdge) {
  writeSheet(20);
  auto s = settings(20, layouts::PrintColumns2x10SpacedHigh, 4);
  s.answerSheetNote = "　　　　【注意】 公約数のうち、右端が最大公約数";
  runPrintAction(PrintMode::AnswersOnSeparateSheet, s, file(), printer);
  const plat::RecordedOp* note = recording->findText(s.answerSheetNote);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->page, 1);
  // The note starts at the left edge rather than the answers' 35 mm, so any indent comes only from
  // the full-width blanks at the start of its text.
  EXPECT_DOUBLE_EQ(note->x1, 0);
  EXPECT_NEAR(note->y1, 25 + 21 * 15 * 25.4 / 72, 1e-6);
}

struct FooterCase {
  int n, perRow;
  // An empty size leaves answerTextSizePt unset in the settings, and the test then expects answers
  // at 12 pt.
  std::optional<double> answerSizePt;
  double footerYMm;
};

TEST_F(PrintActions, AnswersAtBottomMakeFullRowsUnderTheRule) {
  const FooterCase cases[] = {{.n = 20, .perRow = 5, .answerSizePt = 12, .footerYMm = 255},
                              {.n = 20, .perRow = 4, .answerSizePt = 12, .footerYMm = 255},
                              {.n = 15, .perRow = 3, .answerSizePt = 12, .footerYMm = 255},
                              {.n = 12, .perRow = 3, .answerSizePt = 12, .footerYMm = 255},
                              {.n = 9, .perRow = 3, .answerSizePt = 12, .footerYMm = 255},
                              {.n = 40, .perRow = 5, .answerSizePt = 10, .footerYMm = 245},
                              {.n = 16, .perRow = 4, .answerSizePt = 10, .footerYMm = 255},
                              {.n = 16, .perRow = 2, .answerSizePt = 9, .footerYMm = 255},
                              {.n = 15, .perRow = 3, .answerSizePt = std::nullopt, .footerYMm = 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.perRow));
    // Cleared per case so that findText and textsStarting see only this case's job, whose page
    // count lastJob then gives.
    recording->clear();
    writeSheet(c.n);
    auto s = settings(c.n, layouts::PrintColumns2x20, c.perRow);
    // Both values overwrite whatever settings() left, so each case fixes its own answer size and
    // footer height.
    s.answerTextSizePt = c.answerSizePt;
    s.footerYMm = c.footerYMm;
    runPrintAction(PrintMode::AnswersAtBottom, s, file(), printer);
    const plat::RecordedOp* rule = recording->findText(kStandardFooterRule);
    ASSERT_NE(rule, nullptr);
    EXPECT_DOUBLE_EQ(rule->x1, 0);
    EXPECT_DOUBLE_EQ(rule->y1, c.footerYMm);
    // The rule stays at 12 pt in every case, whatever size the answers take.
    EXPECT_DOUBLE_EQ(rule->font.size, 12);
    const double size = c.answerSizePt.value_or(12);
    const double firstRowY = c.footerYMm + 2 * 12 * 25.4 / 72;  // the rule and one blank line
    const auto answers = textsStarting('A');
    ASSERT_EQ(answers.size(), static_cast<size_t>(c.n));
    for (int j = 0; j < c.n; ++j) {
      // Answer j, counted from 0, goes to row j / perRow and column j % perRow. With four per row,
      // answer index 5 is row 1, column 1.
      const int row = j / c.perRow, col = j % c.perRow;
      // At 40 answers, 10 pt and a 245 mm footer, row 7 lies at 245 + 8.467 + 7 × 3.528 ≈ 278.16
      // mm.
      EXPECT_NEAR(answers[j].y1, firstRowY + row * size * 25.4 / 72, 1e-6);
      EXPECT_DOUBLE_EQ(answers[j].font.size, size);
      // Only the first answer of a row is pinned to x 0; the others are only required to move
      // right of the answer before them.
      if (col == 0) {
        EXPECT_DOUBLE_EQ(answers[j].x1, 0);
      } else {
        EXPECT_GT(answers[j].x1, answers[j - 1].x1);
      }
    }
    // Each answer that does not end its row is followed by the gap.
    int gaps = 0;
    for (const auto& t : recording->texts()) gaps += t.text == kFourBlanks;
    // n divides by perRow in every case, so there are n / perRow row ends. For example, 16 answers
    // at two per row leave 16 − 8 = 8 gaps.
    EXPECT_EQ(gaps, c.n - c.n / c.perRow);
    // Every case, including 40 answers from the 245 mm footer, stays on a single page.
    EXPECT_EQ(recording->pageCount(recording->lastJob()), 1);
  }
}

using plat::testkit::visibleEndMm;

// Five 9-pt answers of the large-number division sheet and their gaps need about 216 mm; a row
// of short answers fits. On a printer whose printable area is narrower than the paper, a row
// that fits the paper but not that area is condensed too.
TEST_F(PrintActions, AFooterRowPastThePrintableWidthIsCondensedAsAWhole) {
  const std::string wide = "( 40 ) 810000 ÷ 9 = 90000 ";
  const struct {
    // Empty means the backend reports no printable width of its own, and the paper's 210 mm is
    // then the edge that rightMm gives.
    std::optional<double> printableWidthMm;
    double rightMm;
    std::vector<std::string> answers;
    std::vector<bool> rowCondensed;
  } cases[] = {
      {.printableWidthMm = std::nullopt,
       .rightMm = 210,
       .answers = {wide, wide, wide, wide, wide, "A6", "A7", "A8", "A9", "A10"},
       .rowCondensed = {true, false}},
      {.printableWidthMm = 120,
       .rightMm = 120,
       .answers = {"A1", "A2", "A3", "A4", "A5", wide, wide, wide, "A9", "A10"},
       .rowCondensed = {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rightMm);
    recording->clear();
    // Each case installs a backend with its own printable width in place of the fixture's default.
    plat::setBackendOverride(plat::recorderFactory(recording, c.printableWidthMm));
    std::vector<std::string> lines = c.answers;
    for (int i = 1; i <= 10; ++i) lines.push_back("P" + std::to_string(i));
    ASSERT_TRUE(plat::writeCp932Lines(file(), lines));
    // Ten answers at five per row make two footer rows, each drawn as nine texts: five answers
    // with four gaps between them.
    auto s = settings(10, layouts::PrintColumns1x20, 5);
    s.answerTextSizePt = 9;
    ASSERT_EQ(runPrintAction(PrintMode::AnswersAtBottom, s, file(), printer).kind, plat::PrintResult::Kind::Printed);
    const auto texts = recording->texts();
    const auto first = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == c.answers[0]; });
    // At least 18 texts from answer 1 on, so both nine-text slices taken below stay inside the
    // recording.
    ASSERT_GE(texts.end() - first, 18);
    for (size_t row = 0; row < 2; ++row) {
      SCOPED_TRACE("row " + std::to_string(row + 1));
      // Row r is taken to start 9 × r texts after answer 1, with nothing else drawn between the
      // two rows.
      const auto start = first + static_cast<long>(9 * row);
      const std::vector<plat::RecordedOp> pieces(start, start + 9);
      plat::FontSpec own = pieces[0].font;
      // The row's font at 100 % stretch, used to measure how wide the row would be if it were not
      // condensed.
      own.stretchPercent = 100;
      double ownEnd = 0;  // the row's visible end at the face's own width
      for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].text, k % 2 ? kFourBlanks : c.answers[5 * row + k / 2]);
        EXPECT_EQ(pieces[k].font.stretchPercent, pieces[0].font.stretchPercent) << "one stretch for the row";
        EXPECT_DOUBLE_EQ(pieces[k].font.size, 9) << "the same size";
        // Adds the full-width advance of every piece but the last.
        if (k + 1 < pieces.size()) ownEnd += plat::TextMetrics::advanceMm(own, pieces[k].text);
      }
      // The last answer counts only up to its visible end, so a trailing blank, as in wide, adds
      // nothing.
      ownEnd += visibleEndMm(pieces.back(), 100) - pieces.back().x1;
      const int stretch = pieces[0].font.stretchPercent;
      EXPECT_EQ(stretch < 100, c.rowCondensed[row]);
      EXPECT_LE(visibleEndMm(pieces.back()), c.rightMm);
      if (stretch < 100) {
        EXPECT_GT(ownEnd, c.rightMm);
        // One percent more stretch would pass the edge again, taking the row's width to scale with
        // the stretch percent, so the chosen value is the largest whole percent that fits.
        EXPECT_GT(ownEnd * (stretch + 1) / 100, c.rightMm) << "the widest stretch that fits";
      } else {
        EXPECT_NEAR(visibleEndMm(pieces.back()), ownEnd, 1e-9) << "a row that fits prints as it always has";
      }
    }
    EXPECT_EQ(printer.fontStretch(), 100) << "the stretch is put back";
  }
}

// The answer sheet's lines keep inside the printable width one by one, blanks after the last
// visible character not counted.
TEST_F(PrintActions, AnAnswerSheetLinePastThePrintableWidthIsCondensed) {
  // At the 15-pt answer-sheet size and starting from x 35 mm, this single answer runs past the 210
  // mm edge.
  const std::string longLine = "( 20 ) 8800000000 ＋ 1100000000 = 9900000000 ＋ 1100000000 = 9900000000";
  // This line reaches past the edge only through blanks, which the width check ignores, so it
  // keeps its 100 % stretch.
  const std::string blanksPastTheEdge = "A2" + std::string(200, ' ');
  ASSERT_TRUE(plat::writeCp932Lines(file(), {longLine, blanksPastTheEdge, "P1", "P2"}));
  // Two answers and two problems, matching the four lines written.
  runPrintAction(PrintMode::AnswersOnSeparateSheet, settings(2, layouts::PrintColumns1x20, 2), file(), printer);
  const plat::RecordedOp* condensed = recording->findText(longLine);
  ASSERT_NE(condensed, nullptr);
  EXPECT_LT(condensed->font.stretchPercent, 100);
  EXPECT_DOUBLE_EQ(condensed->x1, 35);
  EXPECT_DOUBLE_EQ(condensed->font.size, 15);
  EXPECT_LE(visibleEndMm(*condensed), 210);
  EXPECT_GT(visibleEndMm(*condensed), 205) << "condensed just enough";
  const plat::RecordedOp* blanks = recording->findText(blanksPastTheEdge);
  ASSERT_NE(blanks, nullptr);
  EXPECT_EQ(blanks->font.stretchPercent, 100);
}

TEST(PrintSettingsOfASheet, BasicsByNameAndTheValuesOfMostSheets) {
  // The fields a sheet chooses are given by name. The rest come from sheetPrintSettings: 12-pt
  // answers and footer text, the footer at 255 mm, and the answer sheet at 15 pt from (35, 25) mm.
  const PrintSettings s = sheetPrintSettings({.answerCount = 15,
                                              .title = titles::PrintTitleTo1000,
                                              .header = boxes::PrintNameScoreBoxKana,
                                              .layout = layouts::PrintGrid3x5Boxes,
                                              .answersPerRow = 3,
                                              .guard = Guard::On});
  EXPECT_EQ(s.answerCount, 15);
  EXPECT_EQ(s.title, &titles::PrintTitleTo1000);
  EXPECT_EQ(s.header, &boxes::PrintNameScoreBoxKana);
  EXPECT_EQ(s.layout, &layouts::PrintGrid3x5Boxes);
  EXPECT_EQ(s.answersPerRow, 3);
  EXPECT_EQ(s.guard, Guard::On);
  EXPECT_EQ(s.answerTextSizePt, 12);
  EXPECT_EQ(s.footerYMm, 255);
  EXPECT_EQ(s.footerTextSizePt, 12);
  EXPECT_EQ(s.answerSheetTextSizePt, 15);
  EXPECT_EQ(s.answerSheetXMm, 35);
  EXPECT_EQ(s.answerSheetYMm, 25);
  EXPECT_EQ(sheetPrintSettings({.title = titles::PrintTitleTo1000,
                                .header = boxes::PrintNameScoreBoxKana,
                                .layout = layouts::PrintGrid3x5Boxes})
                .guard,
            Guard::Off)
      << "the guard is off unless a sheet turns it on";
}

// Only the grade-1 sheets, whose name box is the large one, write the footer rule in kana.
TEST(PrintSettingsOfASheet, EachNameBoxGivesTheFooterRuleOfItsGrade) {
  const struct {
    const NameScoreBox* box;
    const char* rule;
  } cases[] = {
      {.box = &boxes::PrintNameScoreBox, .rule = kStandardFooterRule},
      {.box = &boxes::PrintNameScoreBoxKana, .rule = kStandardFooterRule},
      {.box = &boxes::PrintNameScoreBoxKanaShortLine, .rule = kStandardFooterRule},
      {.box = &boxes::PrintNameScoreBoxLarge, .rule = kGrade1FooterRule},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->name);
    // footerRuleFor decides from the box alone, and sheetPrintSettings stores what it returns for
    // its header, so the two agree for each of the four boxes.
    EXPECT_STREQ(footerRuleFor(*c.box), c.rule);
    const PrintSettings s = sheetPrintSettings(
        {.title = titles::PrintTitleAddition, .header = *c.box, .layout = layouts::PrintColumns2x10Large});
    EXPECT_EQ(s.footerRule, c.rule);
  }
}

TEST_F(PrintActions, CounterOffsetShiftsTheRowEnds) {
  writeSheet(20);
  auto s = settings(20, layouts::PrintColumns2x10Large, 4);
  s.counterOffset = 2;  // rows end at answers 2, 6, 10, …
  runPrintAction(PrintMode::AnswersAtBottom, s, file(), printer);
  const auto answers = textsStarting('A');
  ASSERT_EQ(answers.size(), 20u);
  EXPECT_DOUBLE_EQ(answers[2].x1, 0);  // answer 3 begins the second row
  // With four per row and an offset of 2, the first row holds only answers 1 and 2, so answer 3
  // lies lower than answer 2.
  EXPECT_GT(answers[2].y1, answers[1].y1);
}

// The guard closes the window only for the sheet and separate-sheet actions of a guarded
// window, and only while the problem file is missing.
TEST_F(PrintActions, GuardClosesTheWindowOnlyForItsTwoModesWithoutTheFile) {
  const struct {
    PrintMode mode;
    Guard guard;
    bool fileThere;
    bool closes;
  } cases[] = {
      {.mode = PrintMode::ProblemSheet, .guard = Guard::On, .fileThere = false, .closes = true},
      {.mode = PrintMode::AnswersOnSeparateSheet, .guard = Guard::On, .fileThere = false, .closes = true},
      {.mode = PrintMode::AnswersAtBottom, .guard = Guard::On, .fileThere = false, .closes = false},
      {.mode = PrintMode::ProblemSheet, .guard = Guard::On, .fileThere = true, .closes = false},
      {.mode = PrintMode::AnswersOnSeparateSheet, .guard = Guard::On, .fileThere = true, .closes = false},
      {.mode = PrintMode::ProblemSheet, .guard = Guard::Off, .fileThere = false, .closes = false},
      {.mode = PrintMode::AnswersOnSeparateSheet, .guard = Guard::Off, .fileThere = false, .closes = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.guard == Guard::On ? " guarded" : " open") +
                 (c.fileThere ? " with the file" : " without it"));
    // Removed before every case, so only the cases marked fileThere find a problem file.
    fs::remove(file());
    if (c.fileThere) writeSheet(20);
    auto s = settings(20, layouts::PrintColumns2x10Large, 5);
    s.guard = c.guard;
    // Asked without a printer: only the mode, the guard and the file's existence decide.
    // AnswersAtBottom does not close the window even when guarded and without the file.
    EXPECT_EQ(guardClosesWindow(c.mode, s, file()), c.closes);
  }
}

// A missing file is a failure to tell, in every mode and whether the settings carry the guard
// or not (the guard is the window's to ask first); nothing is printed.
TEST_F(PrintActions, AMissingFileFailsWithItsMessageAndPrintsNothing) {
  for (const Guard guard : {Guard::On, Guard::Off}) {
    auto s = settings(20, layouts::PrintColumns2x10Large, 5);
    s.guard = guard;
    for (const PrintMode mode :
         {PrintMode::ProblemSheet, PrintMode::AnswersOnSeparateSheet, PrintMode::AnswersAtBottom}) {
      // Each of the six calls fails in the same way, carrying kNoProblemFileMessage.
      EXPECT_EQ(runPrintAction(mode, s, file(), printer), plat::PrintResult::failed(kNoProblemFileMessage));
    }
  }
  // No job was begun in any call, so the file is checked before the printer is touched.
  EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(PrintActions, ShortFileStillPrintsTheWholeSheet) {
  plat::testkit::writeBytes(file(), "A1\r\nA2\nA3");  // three lines, the last without an end
  const auto result = runPrintAction(PrintMode::AnswersOnSeparateSheet, settings(20, layouts::PrintColumns2x10Large, 5),
                                      file(), printer);
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(textsStarting('A').size(), 3u);
  EXPECT_EQ(recording->jobsEnded(), 1);
  // The job still ends normally with both pages.
  EXPECT_EQ(recording->pageCount(1), 2);
}

TEST_F(PrintActions, PrinterFailureAbandonsTheJob) {
  writeSheet(20);
  // The backend factory throws PrintError as soon as a job begins.
  plat::setBackendOverride([](const plat::JobInfo&) -> std::unique_ptr<plat::PageBackend> {
    throw plat::PrintError("プリンターが見つかりません。");
  });
  const auto result = runPrintAction(PrintMode::ProblemSheet, settings(20, layouts::PrintColumns2x10Large, 5), file(), printer);
  // The result's message is a fixed lead-in followed by the PrintError's own text.
  EXPECT_EQ(result, plat::PrintResult::failed("印刷できませんでした。プリンターが見つかりません。"));
  // No job is left open on the printer after the failure.
  EXPECT_FALSE(printer.jobOpen());
}

}  // namespace
}  // namespace drill
