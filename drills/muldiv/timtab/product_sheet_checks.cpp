/*
 * Drives one product worksheet window from start to finish and checks what it leaves behind.
 * expectEveryWindowWorks opens each row's window from the grade menu and clicks command1. It then
 * passes the same form, window and row to three checks: expectProductFile parses kwo.dat into
 * answer and problem lines, expectFooterOnA4 measures those answers as the recorder saw them
 * drawn, and expectThreeModes looks for them in real PDFs. The answer lines returned by
 * expectProductFile are the reference for both print checks, so an empty result ends the row
 * early. numbers and pairsWhere build expected pair sets for callers.
 */
#include "product_sheet_checks.h"

#include <QAbstractButton>
#include <algorithm>
#include <regex>
#include <set>

#include "print/recorder.h"
#include "testing/temp_folder.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace drill::product_checks {
namespace {

namespace fs = std::filesystem;
using plat::RecordedOp;

// Height of an A4 sheet in millimetres; recorder positions are compared in millimetres, hence
// mmFromPoints.
constexpr double kA4Height = 297;
// Allowed gap, in millimetres, for every EXPECT_NEAR on a recorded position.
constexpr double kTolerance = 0.05;

// One point is 1/72 inch and an inch is 25.4 mm, so 12 pt gives 12 × 25.4 / 72 ≈ 4.233 mm.
double mmFromPoints(double points) { return points * 25.4 / 72; }

// One-digit numbers get a leading blank so both forms are six characters: 3 gives " ( 3 )", 12
// gives "( 12 )".
std::string expectedNumber(bool numbered, int i) {
  if (!numbered) return "";
  return (i < 10 ? " ( " : "( ") + std::to_string(i) + " )";
}

// kwo.dat split in half: the first N lines are answers, the next N the matching problems in the
// same order.
struct SheetLines {
  Lines answers;
  Lines problems;
};

// kwo.dat as the window wrote it: CP932 with CR LF, N answer lines a × b = p and N problem
// lines a × b, the window's rules and repeat test holding for every problem.
SheetLines expectProductFile(const fs::path& folder, const WorksheetWindow& w, bool numbered) {
  // The raw bytes are kept beside the decoded text so the line endings and the encoded sign can be
  // checked byte for byte.
  const std::string bytes = plat::testing::fileBytes(folder / "kwo.dat");
  const Lines lines = plat::splitLines(plat::decodeCp932(bytes));
  const size_t n = static_cast<size_t>(w.sheet.count);
  EXPECT_EQ(lines.size(), 2 * n);
  size_t lineEnds = 0;
  // Counts CR LF pairs, resuming the search just past each match; the count must equal the number
  // of split lines.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, lines.size()) << "every line ends with CR LF";
  EXPECT_NE(bytes.find(" \x81\x7E "), std::string::npos) << "the multiplication sign in CP932";
  for (const auto& e : fs::directory_iterator(folder)) {
    EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp") << "scratch files are deleted";
  }
  // An empty result after a wrong line count makes expectEveryWindowWorks skip the print checks,
  // which index the 2N lines.
  if (lines.size() != 2 * n) return {};

  SheetLines sheet{Lines(lines.begin(), lines.begin() + static_cast<long>(n)),
                   Lines(lines.begin() + static_cast<long>(n), lines.end())};
  // Group 1 lazily takes whatever precedes the first factor, either the number prefix or nothing.
  // Groups 2 to 4 keep the blank on each side of a number, so " ( 3 ) 7 × 8 = 56 " gives " ( 3 )",
  // " 7 ", " 8 " and " 56 ".
  const std::regex answerForm(R"((.*?)( [0-9]+ )×( [0-9]+ )=( [0-9]+ ))");
  std::set<std::pair<long long, long long>> pairs;
  for (size_t j = 0; j < n; ++j) {
    const std::string& answer = sheet.answers[j];
    std::smatch m;
    if (!std::regex_match(answer, m, answerForm)) {
      ADD_FAILURE() << "not a product: " << answer;
      continue;
    }
    EXPECT_EQ(m[1].str(), expectedNumber(numbered, static_cast<int>(j + 1))) << answer;
    // stoll skips the leading blank and stops at the trailing one, so " 56 " reads as 56.
    const long long a = std::stoll(m[2]), b = std::stoll(m[3]), p = std::stoll(m[4]);
    EXPECT_EQ(a * b, p) << answer;
    // Cut at the last '=': " 7 × 8 = 56 " becomes " 7 × 8 ", trailing blank kept, and the problem
    // line must equal that exactly.
    EXPECT_EQ(sheet.problems[j], answer.substr(0, answer.rfind('='))) << "the problem line is the answer without = p";
    // The parsed numbers go back through the window's own rule predicate.
    Values v{};
    v[kA] = Num(a);
    v[kB] = Num(b);
    v[kResult] = Num(p);
    EXPECT_TRUE(w.sheet.rules(v)) << answer;
    // Every line records its ordered pair, but only windows with repeat keys fail on a duplicate;
    // 3 × 4 and 4 × 3 are different pairs.
    const bool fresh = pairs.insert({a, b}).second;
    if (!w.sheet.repeatKeys.empty()) {
      EXPECT_TRUE(fresh) << "repeated pair " << answer;
    }
  }
  return sheet;
}

// The answers at the bottom, measured with the recorder: the rule at the footer's y and x 0,
// one empty line, then N / K full rows of K answers one answer line apart, the last of them
// ending above the lower edge of an A4 page.
void expectFooterOnA4(WorksheetForm& form, const WorksheetWindow& w, const WindowRow& row, const Lines& answers) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  form.print(PrintMode::AnswersAtBottom);
  // The override is cleared right after the one print call, so later prints in this row do not
  // reach the recorder.
  plat::setBackendOverride({});
  ASSERT_EQ(recording->jobsEnded(), 1);
  const int job = recording->lastJob();
  EXPECT_EQ(recording->pageCount(job), 1);
  const auto texts = recording->texts(job);
  ASSERT_FALSE(texts.empty());
  // Everything after the first text op is treated as answers or padding, so the rule has to be
  // drawn first.
  const RecordedOp& rule = texts.front();
  EXPECT_EQ(rule.text, kStandardFooterRule);
  EXPECT_NEAR(rule.x1, 0, kTolerance);
  EXPECT_NEAR(rule.y1, 255, kTolerance);
  EXPECT_DOUBLE_EQ(rule.font.size, 12);

  std::vector<RecordedOp> printed;
  // Empty texts and four-blank spacers are dropped, and collection stops at N answers.
  for (size_t t = 1; t < texts.size() && printed.size() < answers.size(); ++t) {
    if (!texts[t].text.empty() && texts[t].text != kFourBlanks) printed.push_back(texts[t]);
  }
  ASSERT_EQ(printed.size(), answers.size());
  const int perRow = row.perRow;
  const double answerSize = row.answerSize;
  // The rule line plus one empty line, each 12 pt high: 255 + 2 × 4.233 ≈ 263.47 mm for the first
  // answer row.
  const double firstRowY = 255 + 2 * mmFromPoints(12);
  for (size_t j = 0; j < printed.size(); ++j) {
    // With K = 5, answers 0–4 form row 0 and answers 5–9 form row 1.
    const int r = static_cast<int>(j) / perRow;
    EXPECT_EQ(printed[j].text, answers[j]);
    EXPECT_DOUBLE_EQ(printed[j].font.size, answerSize) << answers[j];
    // At 10 pt, row r sits at 263.47 + r × 3.528 mm, so the eighth row (r = 7) is at about 288.16
    // mm.
    EXPECT_NEAR(printed[j].y1, firstRowY + r * mmFromPoints(answerSize), kTolerance) << "row " << r + 1;
    if (j % perRow == 0) {
      EXPECT_NEAR(printed[j].x1, 0, kTolerance) << "a row starts at the left edge";
    }
  }
  const RecordedOp& last = printed.back();
  EXPECT_EQ(static_cast<int>(answers.size()) % perRow, 0) << "the last row is full";
  // The last row ends one line of its font below its y: 288.16 + 3.53 ≈ 291.69 ≤ 297 in the
  // example above.
  EXPECT_LE(last.y1 + mmFromPoints(last.font.size), kA4Height) << w.name << ": the last footer row leaves the A4 page";
}

// Each mode prints one PDF: the worksheet alone without answers, the answers on a page
// before it, or the answers at the foot of its page.
void expectThreeModes(WorksheetForm& form, const WorksheetWindow& w, const SheetLines& sheet, const fs::path& pdfs) {
  const TitleBlock& title = *w.print.title;
  const NameScoreBox& box = *w.print.header;

  const auto worksheet = testing::printToPdf(form, PrintMode::ProblemSheet, pdfs);
  ASSERT_EQ(worksheet.size(), 1u);
  EXPECT_EQ(testing::pdfPageCount(worksheet[0]), 1);
  const std::string worksheetText = testing::pdfText(worksheet[0]);
  for (const char* expected : {title.title, title.instruction, box.scoreMark}) {
    EXPECT_NE(worksheetText.find(expected), std::string::npos) << expected;
  }
  // Problem lines stop before the '=', so any '=' on this sheet means an answer leaked.
  EXPECT_EQ(worksheetText.find('='), std::string::npos) << "no answers on the worksheet";
  // Blanks are stripped from both sides, so only the characters and their order must match, not
  // the spacing.
  const std::string worksheetCompact = testing::withoutBlanks(worksheetText);
  for (const std::string& problem : sheet.problems) {
    EXPECT_NE(worksheetCompact.find(testing::withoutBlanks(problem)), std::string::npos) << problem;
  }

  const auto separate = testing::printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
  ASSERT_EQ(separate.size(), 1u);
  EXPECT_EQ(testing::pdfPageCount(separate[0]), 2);
  const std::string separateText = testing::withoutBlanks(testing::pdfText(separate[0]));
  for (const std::string& answer : sheet.answers) {
    EXPECT_NE(separateText.find(testing::withoutBlanks(answer)), std::string::npos) << answer;
  }
  // The instruction belongs to the worksheet, so finding it in the two-page PDF shows the
  // worksheet printed after the answers.
  EXPECT_NE(separateText.find(title.instruction), std::string::npos) << "the worksheet follows";

  const auto bottom = testing::printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(testing::pdfPageCount(bottom[0]), 1);
  const std::string bottomText = testing::pdfText(bottom[0]);
  EXPECT_NE(bottomText.find("答え合わせをしましょう"), std::string::npos);
  // Each answer has exactly one '=' and nothing else on the page may have one, so the count must
  // equal N.
  EXPECT_EQ(std::count(bottomText.begin(), bottomText.end(), '='), static_cast<long>(sheet.answers.size()));
  EXPECT_NE(bottomText.find(title.instruction), std::string::npos);
}

}  // namespace

// Inclusive of `to` and empty when from > to; numbers(5, 25, 5, true) gives 5, 15, 25.
std::vector<int> numbers(int from, int to, int step, bool skipTens) {
  std::vector<int> out;
  for (int x = from; x <= to; x += step) {
    if (!skipTens || x % 10 != 0) out.push_back(x);
  }
  return out;
}

std::set<std::vector<Num>> pairsWhere(const std::vector<int>& firsts, const std::vector<int>& seconds,
                                      const std::function<bool(int a, int b)>& keep) {
  std::set<std::vector<Num>> pairs;
  for (int a : firsts) {
    for (int b : seconds) {
      // An empty keep accepts every pair, and the set drops duplicates made by repeated input
      // values.
      if (!keep || keep(a, b)) pairs.insert({Num(a), Num(b)});
    }
  }
  return pairs;
}

void ProductProgramTest::expectEveryWindowWorks(const DrillProgram& program, const std::vector<WindowRow>& rows) {
  GradeMenuForm menu(program);
  for (const WindowRow& row : rows) {
    SCOPED_TRACE(row.window);
    const WorksheetWindow& w = testing::windowNamed(program, row.window);
    // Messages left over from an earlier row would spoil the count checked at the end of this one.
    messages.clear();
    testing::visitWindow(menu, row.button, [&](WorksheetForm& form) {
      EXPECT_EQ(form.objectName().toStdString(), row.window);
      EXPECT_EQ(form.windowTitle().toStdString(), w.caption);
      form.button("command1")->click();
      const SheetLines sheet = expectProductFile(folder(), w, row.numbered);
      // On a wrong line count the failure is already recorded, and the remaining checks would
      // index missing lines.
      if (sheet.answers.empty()) return;
      expectFooterOnA4(form, w, row, sheet.answers);
      expectThreeModes(form, w, sheet, folder() / "pdf");
      EXPECT_TRUE(messages.empty());

      // Without kwo.dat: Command7 never has the guard; a guarded Command6 closes the window.
      auto recording = std::make_shared<plat::Recording>();
      plat::setBackendOverride(plat::recorderFactory(recording));
      // The recorder is installed before the file is deleted, so any print attempt in the
      // missing-file case is counted.
      fs::remove(problemFile());
      form.button("Command7")->click();
      EXPECT_TRUE(form.isVisible());
      form.button("Command6")->click();
      // A guarded window hides itself on Command6, so Command5 is only tried when the window is
      // unguarded.
      EXPECT_EQ(form.isVisible(), !row.guarded) << "the guard closes the window";
      if (!row.guarded) {
        form.button("Command5")->click();
        EXPECT_TRUE(form.isVisible());
      }
      plat::setBackendOverride({});
      EXPECT_EQ(recording->jobsBegun(), 0) << "nothing is printed";
      // One message for each click that meets the missing file: Command7 alone when guarded,
      // otherwise Command7, Command6 and Command5.
      const size_t reported = row.guarded ? 1 : 3;
      EXPECT_EQ(messages.size(), reported);
      for (const QString& m : messages) EXPECT_EQ(m.toStdString(), kNoProblemFileMessage);
    });
  }
}

}  // namespace drill::product_checks
