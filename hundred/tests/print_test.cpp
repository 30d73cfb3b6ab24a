// The two print actions on the sheet file: which lines each page prints, the heading, the
// job's pages, a missing or short file, and a job that fails while drawing.
#include <gtest/gtest.h>

#include "hundred/core/hundred_print.h"
#include "hundred/core/hundred_sheet.h"
#include "hundred/tests/support/hundred_test.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"

namespace hundred {
namespace {

using plat::RecordedOp;

// Each test starts from one sheet file, recorded jobs, and lines that carry their own number. The
// file holds the 100 answer lines " A1 " to " A100 " and then the 100 problem lines " P1 " to "
// P100 ", written in code page 932. Their leading and trailing blanks let the expectations see
// that a printed line keeps its text exactly.
class HundredPrint : public checks::HundredTest {
 protected:
  void SetUp() override {
    HundredTest::SetUp();
    // Recording starts before any print, so every job of the test lands in `recording` unless a
    // test installs another backend over it.
    record();
    for (int i = 1; i <= 100; ++i) answers.push_back(" A" + std::to_string(i) + " ");
    for (int i = 1; i <= 100; ++i) problems.push_back(" P" + std::to_string(i) + " ");
    std::vector<std::string> all = answers;
    all.insert(all.end(), problems.begin(), problems.end());
    // ASSERT here ends the test before it runs, so no test ever prints a half-written file.
    ASSERT_TRUE(plat::writeCp932Lines(sheetFile(), all));
  }
  // Gives only the strings of one page's texts, in drawing order; the tests count jobs and pages
  // from 1.
  std::vector<std::string> textsOf(int job, int page) const {
    std::vector<std::string> out;
    for (const RecordedOp& t : recording->texts(job, page)) out.push_back(t.text);
    return out;
  }
  std::vector<std::string> answers, problems;
};

// Gives the order in which a page is expected to draw its texts: the heading texts, then the grid
// lines. For example, 4 heading texts and 100 problem lines make 104 texts.
std::vector<std::string> withHead(std::vector<std::string> head, const std::vector<std::string>& grid) {
  head.insert(head.end(), grid.begin(), grid.end());
  return head;
}

// The name line and the bracket line of the problem page, full-width blanks included; the
// expectations compare them byte for byte.
const std::string kName = "　　　　　年　　名前";
const std::string kBrackets = "〔　　　　　　月　　　　　日 〕　　〔　　　　　　分　　　　　秒 〕　　〔　　　　　点 〕";

TEST_F(HundredPrint, TheSheetAlonePrintsTheProblemLinesOnOnePage) {
  const auto outcome = printHundred({.mode = HundredPrintMode::Sheet, .scale = 1, .heading = KindGroup::Subtraction},
                                    sheetFile(), plat::printer());
  EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(recording->jobsBegun(), 1);
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(1), 1);
  EXPECT_EQ(textsOf(1, 1), withHead({"１００問計算プリント", "◇ひき算をしましょう。", kName, kBrackets}, problems));
}

TEST_F(HundredPrint, WithAnswersTheAnswerPageComesFirstAndThenTheSameProblemPage) {
  // This first job only serves as the reference: job 2's second page must repeat job 1's only
  // page.
  printHundred({.mode = HundredPrintMode::Sheet, .scale = 0.7, .heading = KindGroup::Multiplication}, sheetFile(),
               plat::printer());
  const auto outcome = printHundred(
      {.mode = HundredPrintMode::WithAnswers, .scale = 0.7, .heading = KindGroup::Multiplication}, sheetFile(),
      plat::printer());
  EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(recording->jobsEnded(), 2);
  EXPECT_EQ(recording->pageCount(2), 2);
  EXPECT_EQ(textsOf(2, 1), withHead({"１００問計算プリント", "◇答えあわせをしましょう。"}, answers));
  // The problem page of the short-file test draws 406 lines, so the answer page draws six fewer.
  EXPECT_EQ(recording->of(RecordedOp::Kind::Line, 2, 1).size(), 400u) << "no name box on the answer page";
  // Page 2 is the problem page of the sheet alone, op for op.
  const auto alone = recording->of(RecordedOp::Kind::Text, 1, 1);
  const auto second = recording->of(RecordedOp::Kind::Text, 2, 2);
  ASSERT_EQ(alone.size(), second.size());
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(second[i].text, alone[i].text);
    EXPECT_DOUBLE_EQ(second[i].x1, alone[i].x1);
    EXPECT_DOUBLE_EQ(second[i].y1, alone[i].y1);
    EXPECT_EQ(second[i].font, alone[i].font);
  }
  EXPECT_EQ(recording->of(RecordedOp::Kind::Line, 2, 2).size(), recording->of(RecordedOp::Kind::Line, 1, 1).size());
  // Index 1 is the text that follows the title, chosen here by `.heading` = Multiplication.
  EXPECT_EQ(textsOf(2, 2)[1], "かけ算をしましょう。");
}

TEST_F(HundredPrint, ThePaperOptionScalesThePageButLeavesThePrintersPaper) {
  plat::printer().setPaperSize(plat::kPaperB5);
  printHundred({.mode = HundredPrintMode::Sheet, .scale = 0.86}, sheetFile(), plat::printer());
  const auto begin = recording->of(RecordedOp::Kind::Begin);
  ASSERT_EQ(begin.size(), 1u);
  EXPECT_EQ(begin[0].setup.paperCode, plat::kPaperB5);
  const auto texts = recording->texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, kName) << "no marker: no title and no heading";
  EXPECT_NEAR(texts[0].x1, 92 * 0.86, checks::kMmTolerance);
  EXPECT_NEAR(texts[0].font.size, 13 * 0.86, 1e-9);
}

// A sheet file without line ends is read only as far as the 200 lines printed can take: the
// first answer is printed that far, the other lines are empty.
TEST_F(HundredPrint, AFileWithoutLineEndsIsReadOnlyAsFarAsItsLinesCanTake) {
  // `limit` is the byte bound that firstLinesOf gives for 2 × kProblemsPerSheet lines.
  const std::size_t limit = plat::firstLinesOf(2 * kProblemsPerSheet).bytes;
  // With no line end at all, the first line alone runs 1000 bytes past the bound. The expectations
  // then find one text of exactly `limit` bytes on the answer page and no other text that starts
  // with 'x'.
  plat::testkit::writeBytes(sheetFile(), std::string(limit + 1000, 'x'));
  const auto outcome = printHundred({.mode = HundredPrintMode::WithAnswers}, sheetFile(), plat::printer());
  EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Printed);
  std::vector<std::string> cut;
  for (const std::string& text : textsOf(1, 1))
    if (!text.empty() && text.front() == 'x') cut.push_back(text);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].size(), limit);
}

// A missing file fails with kNoProblemFileMessage before any job begins, so the recording stays
// empty.
TEST_F(HundredPrint, AMissingFileBeginsNoJob) {
  std::filesystem::remove(sheetFile());
  const auto outcome = printHundred({}, sheetFile(), plat::printer());
  EXPECT_EQ(outcome, plat::PrintResult::failed(kNoProblemFileMessage));
  EXPECT_EQ(recording->jobsBegun(), 0);
  std::filesystem::create_directory(sheetFile());  // a folder in its place is no sheet either
  EXPECT_EQ(printHundred({}, sheetFile(), plat::printer()), plat::PrintResult::failed(kNoProblemFileMessage));
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// The fixture's 30th problem line has no line end and must still print whole.
TEST_F(HundredPrint, AShortFilePrintsItsMissingLinesEmptyAndFinishes) {
  // 100 answers and 30 problem lines, the last without a line end.
  plat::testkit::writeBytes(sheetFile(), checks::fixture("short_sheet.txt"));
  const auto outcome = printHundred({.mode = HundredPrintMode::WithAnswers, .heading = KindGroup::Addition},
                                    sheetFile(), plat::printer());
  EXPECT_EQ(outcome.kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(recording->jobsEnded(), 1);
  // 102 texts on the answer page: 2 heading texts and the 100 answers.
  EXPECT_EQ(recording->texts(1, 1).size(), 102u);
  const auto page2 = textsOf(1, 2);
  // 4 heading texts and the 30 problem lines the file has; the other 70 lines draw no text.
  ASSERT_EQ(page2.size(), 4u + 30u);
  EXPECT_EQ(page2[4], " 10 ＋ 1 ");
  EXPECT_EQ(page2.back(), " 39 ＋ 3 ");
  EXPECT_EQ(recording->of(RecordedOp::Kind::Line, 1, 2).size(), 406u) << "the grid is complete";
}

// The print reads the sheet's 200 lines and no further, however large the file.
TEST_F(HundredPrint, ReadsNoFurtherThanTheSheetsLines) {
  // 512 << 20 makes the file 536,870,912 bytes long beyond the 200 lines written in SetUp.
  std::filesystem::resize_file(sheetFile(), 512ull << 20);
  const long long before = plat::testkit::bytesReadByThisProcess();
  EXPECT_TRUE(printHundred({.mode = HundredPrintMode::WithAnswers}, sheetFile(), plat::printer()).printed());
  // A negative count means reads cannot be measured here, so the 1 MiB bound is checked only where
  // a count exists.
  if (before >= 0) {
    EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 1ll << 20);
  }
  // " A100 " as the last answer-page text shows the answer lines were still read whole.
  EXPECT_EQ(textsOf(1, 1).back(), " A100 ");
}

// A printer that fails at the n-th text.
class FailingRecorder : public plat::RecorderBackend {
 public:
  // The base backend records into the shared recording under this job's number, so every op before
  // the failure is recorded as usual.
  FailingRecorder(std::shared_ptr<plat::Recording> recording, int job, int failAt)
      : RecorderBackend(std::move(recording), job), failAt_(failAt) {}
  void text(const plat::TextOp& op) override {
    // `texts_` counts text calls from 1, and the throw comes before recording, so exactly failAt_
    // − 1 texts reach the recording. With 150 and the 102 texts of a full answer page, the throw
    // falls on the second page.
    if (++texts_ == failAt_) throw plat::PrintError("プリンターとの接続が切れました。");
    RecorderBackend::text(op);
  }

 private:
  int failAt_;
  int texts_ = 0;
};

// The message joins a fixed prefix to the PrintError's text. The job is aborted and never ended,
// and the printer is left with no job open.
TEST_F(HundredPrint, AnErrorWhileDrawingDiscardsTheJobAndSaysWhy) {
  plat::setBackendOverride([this](const plat::JobInfo& info) {
    return std::make_unique<FailingRecorder>(recording, info.jobNumber, 150);
  });
  const auto outcome = printHundred({.mode = HundredPrintMode::WithAnswers}, sheetFile(), plat::printer());
  EXPECT_EQ(outcome, plat::PrintResult::failed("印刷できませんでした。プリンターとの接続が切れました。"));
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());
  // The next print is a job of its own.
  record();
  EXPECT_EQ(printHundred({}, sheetFile(), plat::printer()).kind, plat::PrintResult::Kind::Printed);
  EXPECT_EQ(recording->jobsEnded(), 1);
}

}  // namespace
}  // namespace hundred
