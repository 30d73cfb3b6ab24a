/*
 * Checks what a division worksheet window writes and prints. expectDivisionFile reads the problem
 * file that the window's make button writes, parses each answer line, checks its arithmetic, and
 * passes d, q and r through admits, which replays the window's draws and rules. The lines it
 * returns become the expected texts for printing. expectWindowMakesAndPrints installs a recording
 * backend, clicks the three print buttons in turn and compares the recorded texts, boxes and
 * positions with those lines. It then deletes the file and counts the message boxes, and clears
 * the override at its end. The make button must be clicked before the file is read.
 */
#include "division_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <map>
#include <regex>

#include "print/fonts.h"
#include "print/recorder.h"
#include "print/surface.h"
#include "testing/temp_folder.h"
#include "tests/support/drill_test_support.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace drill::testing {
namespace {

// Allowed difference, in millimetres, for every recorded position compared with EXPECT_NEAR.
constexpr double kMmTolerance = 0.05;
// A4 size in millimetres; the answer rows at the bottom must end within it.
constexpr double kA4Width = 210, kA4Height = 297;

// Turns a point size into millimetres so a line height can be added to recorded positions; 12 pt
// is 12/72 inch, about 4.23 mm.
double mm(double points) { return plat::mmFromPoints(points); }

// Both widths come out six characters long: i = 7 gives " ( 7 )" and i = 12 gives "( 12 )". An
// unnumbered sheet gets an empty prefix.
std::string numberPrefix(bool numbered, int i) {
  if (!numbered) return {};
  return std::string(i < 10 ? " (" : "(") + " " + std::to_string(i) + " )";
}

// The texts of one page of a job that hold a division (the answers and problems).
std::vector<plat::RecordedOp> divisionTexts(const plat::Recording& recording, int job, int page) {
  // Keeps the texts that contain the division sign, in recorded order, so answer and problem lines
  // both qualify while the title and name box drop out.
  std::vector<plat::RecordedOp> found;
  for (const auto& t : recording.texts(job, page)) {
    if (t.text.find("÷") != std::string::npos) found.push_back(t);
  }
  return found;
}

// Title, name box and layout on one page: the problem lines in file order, after the answers
// that the page holds first.
void expectWorksheetPage(const plat::Recording& recording, int job, int page, const PrintedSheet& expected,
                         const std::vector<std::string>& lines, size_t answersOnPage = 0) {
  SCOPED_TRACE("worksheet page " + std::to_string(page));
  // The file holds n answer lines followed by n problem lines, so half its size is the problem
  // count.
  const size_t n = lines.size() / 2;
  const auto texts = recording.texts(job, page);
  // Finds the first text on the page equal to the whole string, or nullptr so the ASSERT below can
  // report a missing one.
  auto at = [&](const char* text) -> const plat::RecordedOp* {
    for (const auto& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  };
  const auto* title = at(expected.title->title);
  ASSERT_NE(title, nullptr) << expected.title->title;
  // The title sits 38 mm across and 26 mm down in 19 pt; the instruction sits 34 mm down.
  EXPECT_NEAR(title->x1, 38, kMmTolerance);
  EXPECT_NEAR(title->y1, 26, kMmTolerance);
  EXPECT_DOUBLE_EQ(title->font.size, 19);
  const auto* instruction = at(expected.title->instruction);
  ASSERT_NE(instruction, nullptr) << expected.title->instruction;
  EXPECT_NEAR(instruction->y1, 34, kMmTolerance);
  EXPECT_NE(at("名　前"), nullptr);
  EXPECT_NE(at("点"), nullptr);

  const auto problems = divisionTexts(recording, job, page);
  // When answers share the page they come first, so problem j sits at answersOnPage + j and is
  // compared with file line n + j.
  ASSERT_EQ(problems.size(), answersOnPage + n);
  for (size_t j = 0; j < n; ++j) EXPECT_EQ(problems[answersOnPage + j].text, lines[n + j]);
  int dottedBoxes = 0;
  // Only boxes drawn with a dotted pen are counted as work boxes.
  for (const auto& b : recording.boxes(job, page)) dottedBoxes += b.pen.style == plat::LineStyle::Dotted;
  const bool grid = n <= 15;  // the 9-, 12- and 15-problem sheets; the lists hold 20 or 40
  EXPECT_EQ(dottedBoxes, grid ? static_cast<int>(n) : 0) << "a work box per grid problem";
}

// The three PDF files of a made sheet, their text against the problem file's lines.
void expectPdfsInThreeModes(WorksheetForm& form, const PrintedSheet& expected, const std::vector<std::string>& lines,
                            const std::filesystem::path& pdfFolder) {
  SCOPED_TRACE(expected.window);
  const size_t n = lines.size() / 2;
  ASSERT_GT(n, 0u);
  // Each problem line is searched for after withoutBlanks has run on both the line and the PDF
  // text, so spacing in the extracted text does not decide the match.
  auto expectWorksheet = [&](const std::string& text) {
    EXPECT_NE(text.find(expected.title->title), std::string::npos);
    EXPECT_NE(text.find(expected.title->instruction), std::string::npos);
    for (size_t j = 0; j < n; ++j) EXPECT_NE(withoutBlanks(text).find(withoutBlanks(lines[n + j])), std::string::npos);
  };

  // The worksheet alone gives one file of one page. Only answer lines hold "=", so no "=" may
  // appear.
  const auto sheet = printToPdf(form, PrintMode::ProblemSheet, pdfFolder);
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(pdfPageCount(sheet[0]), 1);
  const std::string sheetText = pdfText(sheet[0]);
  expectWorksheet(sheetText);
  EXPECT_EQ(sheetText.find("="), std::string::npos) << "no answers on the worksheet";

  // Answers on their own page plus the worksheet make two pages, and every answer line must be
  // present.
  const auto separate = printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfFolder);
  ASSERT_EQ(separate.size(), 1u);
  EXPECT_EQ(pdfPageCount(separate[0]), 2);
  const std::string separateText = pdfText(separate[0]);
  for (size_t j = 0; j < n; ++j) {
    EXPECT_NE(withoutBlanks(separateText).find(withoutBlanks(lines[j])), std::string::npos) << lines[j];
  }
  expectWorksheet(separateText);

  // Answers at the foot of the single page: the heading text, and exactly one "=" per answer line,
  // so 15 problems give 15.
  const auto bottom = printToPdf(form, PrintMode::AnswersAtBottom, pdfFolder);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(pdfPageCount(bottom[0]), 1);
  const std::string bottomText = pdfText(bottom[0]);
  EXPECT_NE(bottomText.find("答え合わせをしましょう"), std::string::npos);
  EXPECT_EQ(static_cast<size_t>(std::count(bottomText.begin(), bottomText.end(), '=')), n);
  expectWorksheet(bottomText);
}

}  // namespace

// A slot is drawable when its fixed value equals the value, or otherwise when the value is k × n
// for some n from 0 to m − 1; with k = 10 and m = 10 that is 0, 10, …, 90. The sheet derives its
// remaining values and applies its rules only after all three slots pass, so a value no draw can
// give is refused even where the rules would accept it.
bool admits(const WorksheetWindow& window, Num d, Num q, Num r) {
  // Only values the window's draws can give: k × n with 0 <= n < m, or the fixed value.
  auto drawable = [&](int slot, Num value) {
    const Operand& op = window.sheet.operands.at(static_cast<size_t>(slot));
    if (op.fixed) return *op.fixed == value;
    for (int n = 0; n < op.m; ++n) {
      if (op.k * Num(n) == value) return true;
    }
    return false;
  };
  if (!drawable(kDivisor, d) || !drawable(kQuotient, q) || !drawable(kRemainder, r)) return false;
  // Starts every slot at zero before the three are set and derive runs.
  Values v{};
  v[kDivisor] = d;
  v[kQuotient] = q;
  v[kRemainder] = r;
  window.sheet.derive(v);
  return window.sheet.rules(v);
}

std::vector<std::string> expectDivisionFile(const std::filesystem::path& problemFile, const WorksheetWindow& window,
                                            const PrintedSheet& expected) {
  const std::string bytes = plat::testing::fileBytes(problemFile);
  // A file shorter than two bytes fails here, and the substr below is skipped for it so it cannot
  // throw.
  EXPECT_GE(bytes.size(), 2u);
  if (bytes.size() >= 2) {
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  }
  // Searches the raw bytes before decoding, so the check holds only when the file is written in
  // code page 932.
  EXPECT_NE(bytes.find(" \x81\x80 "), std::string::npos) << "÷ in code page 932";
  const auto lines = plat::splitLines(plat::decodeCp932(bytes));
  const size_t n = static_cast<size_t>(window.sheet.count);
  EXPECT_EQ(lines.size(), 2 * n);
  // Returns early so the loop's lines[n + j] stays in range; callers assert on the size again.
  if (lines.size() != 2 * n) return lines;

  // Matches lines such as " 725 ÷ 23 = 31 ... 12 ". Groups 1 to 3 are D, d and q, group 4 is the
  // optional remainder part, and group 5 is its value.
  const std::regex answer(R"(^ (\d+) ÷ (\d+) = (\d+) (\.\.\. (\d+) )?$)");
  for (size_t j = 0; j < n; ++j) {
    const std::string prefix = numberPrefix(expected.numbered, static_cast<int>(j + 1));
    const std::string& a = lines[j];
    SCOPED_TRACE(a);
    // A line without the expected prefix leaves rest empty, which the regex never matches, so the
    // line is reported as a failure.
    const std::string rest = a.substr(0, prefix.size()) == prefix ? a.substr(prefix.size()) : std::string();
    std::smatch m;
    if (!std::regex_match(rest, m, answer)) {
      ADD_FAILURE() << "not a division line with the number \"" << prefix << "\"";
      continue;
    }
    // With no remainder part r is 0, so an exact line must satisfy D = d × q; for the example
    // above, 725 = 23 × 31 + 12.
    const long long D = std::stoll(m[1]), d = std::stoll(m[2]), q = std::stoll(m[3]);
    const long long r = m[5].matched ? std::stoll(m[5]) : 0;
    // The "..." part must appear on remainder sheets and only there.
    EXPECT_EQ(m[4].matched, expected.remainder) << "the remainder mark";
    EXPECT_EQ(D, d * q + r);
    if (expected.remainder) {
      EXPECT_GT(r, 0);
      EXPECT_LT(r, d);
    }
    // The parsed numbers must also be ones the window could draw and would keep.
    EXPECT_TRUE(admits(window, Num(d), Num(q), Num(r))) << "the window's rules";
    // The problem line repeats the answer's prefix, dividend and divisor: problem 3 with 725 ÷ 23
    // gives " ( 3 )" + " 725 ÷ 23 ".
    EXPECT_EQ(lines[n + j], prefix + " " + std::to_string(D) + " ÷ " + std::to_string(d) + " ");
  }
  // Any file in the problem file's folder whose name begins with "ppp" fails the check.
  for (const auto& e : std::filesystem::directory_iterator(problemFile.parent_path())) {
    EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp") << "scratch files are deleted";
  }
  return lines;
}

void expectWindowMakesAndPrints(WorksheetForm& form, const WorksheetWindow& window, const PrintedSheet& expected,
                                const std::filesystem::path& problemFile, const std::vector<QString>& messages) {
  SCOPED_TRACE(expected.window);
  EXPECT_EQ(form.objectName().toStdString(), expected.window);
  EXPECT_EQ(form.windowTitle().toStdString(), window.caption);
  // Clicking command1 makes the sheet and writes the problem file read below.
  form.button("command1")->click();
  const auto lines = expectDivisionFile(problemFile, window, expected);
  const size_t n = static_cast<size_t>(window.sheet.count);
  ASSERT_EQ(lines.size(), 2 * n);
  // The window's text box must show the last answer line, lines[n - 1].
  EXPECT_TRUE(form.problemText()->toPlainText().contains(QString::fromStdString(lines[n - 1])));

  auto recording = std::make_shared<plat::Recording>();
  // From here each print click records into recording, and lastJob picks the job just made.
  plat::setBackendOverride(plat::recorderFactory(recording));

  // Command6 prints the worksheet alone on one page.
  form.button("Command6")->click();
  int job = recording->lastJob();
  ASSERT_EQ(recording->pageCount(job), 1);
  expectWorksheetPage(*recording, job, 1, expected, lines);

  // Command5 prints the answers on page 1 and the worksheet on page 2.
  form.button("Command5")->click();
  job = recording->lastJob();
  ASSERT_EQ(recording->pageCount(job), 2);
  const auto separate = divisionTexts(*recording, job, 1);
  ASSERT_EQ(separate.size(), n);
  for (size_t j = 0; j < n; ++j) {
    EXPECT_EQ(separate[j].text, lines[j]);
    EXPECT_NEAR(separate[j].x1, 35, kMmTolerance);
    // Answer j stands 35 mm across and 25 mm plus j lines of 15 pt down, about 5.29 mm apart.
    EXPECT_NEAR(separate[j].y1, 25 + mm(15) * static_cast<double>(j), kMmTolerance);
    EXPECT_DOUBLE_EQ(separate[j].font.size, 15);
  }
  expectWorksheetPage(*recording, job, 2, expected, lines);

  // Command7 prints the answers below a footer rule on the worksheet's own page.
  form.button("Command7")->click();
  job = recording->lastJob();
  ASSERT_EQ(recording->pageCount(job), 1);
  const auto* rule = recording->findText(kStandardFooterRule, job);
  ASSERT_NE(rule, nullptr);
  EXPECT_NEAR(rule->y1, expected.footerY, kMmTolerance);
  EXPECT_DOUBLE_EQ(rule->font.size, 12);
  // Answers come first in recorded order, then the worksheet's n problems, 2n texts in all.
  const auto answers = divisionTexts(*recording, job, 1);  // then the worksheet's problems
  ASSERT_EQ(answers.size(), 2 * n);
  // Keyed on the exact recorded y, so the answers of one row must share the same value.
  std::map<double, int> rows;  // row y → answers in it
  double right = 0, bottom = 0;
  plat::Surface measure;
  for (size_t j = 0; j < n; ++j) {
    const auto& a = answers[j];
    EXPECT_EQ(a.text, lines[j]);
    EXPECT_DOUBLE_EQ(a.font.size, expected.answerSize);
    const size_t row = j / static_cast<size_t>(expected.answersPerRow);
    // The row is j / answersPerRow. With footerY 255 and 12 pt, row 1 lies at 255 + 2 × 4.23 +
    // 4.23 ≈ 267.7 mm.
    EXPECT_NEAR(a.y1, expected.footerY + 2 * mm(12) + mm(expected.answerSize) * static_cast<double>(row),
                kMmTolerance);
    ++rows[a.y1];
    measure.setFont(a.font);
    // The right edge is measured in each answer's own font, so larger type moves it.
    right = std::max(right, a.x1 + measure.textWidth(a.text));
    bottom = std::max(bottom, a.y1 + mm(a.font.size));
  }
  // Every row must be full: 40 answers at five a row give 8 rows, and 15 at three a row give 5.
  EXPECT_EQ(rows.size(), n / static_cast<size_t>(expected.answersPerRow));
  for (const auto& [y, count] : rows) EXPECT_EQ(count, expected.answersPerRow) << "row at y " << y;
  EXPECT_NEAR(answers.front().x1, 0, kMmTolerance) << "rows start at the left edge";
  EXPECT_LE(bottom, kA4Height) << "the last answer row lies on the A4 page";
  EXPECT_LE(right, kA4Width) << "the answer rows fit the A4 width";
  expectWorksheetPage(*recording, job, 1, expected, lines, n);

  // Without the problem file: the answers at the bottom are never guarded, the other two
  // actions close a guarded window silently and report the missing file otherwise.
  std::filesystem::remove(problemFile);
  const int jobs = recording->jobsBegun();
  const size_t told = messages.size();
  // Command7 reports the missing file with one message and leaves the window open.
  form.button("Command7")->click();
  EXPECT_EQ(messages.size(), told + 1);
  EXPECT_TRUE(form.isVisible());
  // Command5 closes a guarded window with no message; an unguarded one reports the file and stays
  // open.
  form.button("Command5")->click();
  EXPECT_EQ(form.isVisible(), !expected.guard);
  EXPECT_EQ(messages.size(), told + (expected.guard ? 1 : 2));
  if (!expected.guard) {
    // Command6 can only be tried while the window is still open, that is, when it is unguarded.
    form.button("Command6")->click();
    EXPECT_EQ(messages.size(), told + 3);
    EXPECT_TRUE(form.isVisible());
  }
  // Compared with the count taken before the file was removed, so none of these clicks may begin a
  // job.
  EXPECT_EQ(recording->jobsBegun(), jobs) << "nothing is printed without the file";
  // Clears the override set before the print clicks.
  plat::setBackendOverride({});
}

void expectProblemCounts(const DrillProgram& program, const std::vector<ProblemCount>& counts) {
  for (const auto& [name, count] : counts) {
    // admissibleProblems runs on the window's sheet, and its size must equal the listed count.
    EXPECT_EQ(admissibleProblems(windowNamed(program, name).sheet).size(), count) << name;
  }
}

void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& cases) {
  for (const Candidate& c : cases) {
    // When the verdict differs, the message names the window and the triple.
    EXPECT_EQ(admits(windowNamed(program, c.window), c.d, c.q, c.r), c.admitted)
        << c.window << ": " << c.d << ", " << c.q << ", " << c.r;
  }
}

void expectEveryWindowMakesAndPrints(GradeMenuForm& menu, const DrillProgram& program,
                                     const std::vector<PrintedSheet>& sheets, const std::filesystem::path& problemFile,
                                     const std::vector<QString>& messages) {
  for (const PrintedSheet& sheet : sheets) {
    // Each sheet's menu button opens its window. All runs share one problem file and one message
    // list; each run deletes the file, and the next run makes it again.
    visitWindow(menu, sheet.button, [&](WorksheetForm& form) {
      expectWindowMakesAndPrints(form, windowNamed(program, sheet.window), sheet, problemFile, messages);
    });
  }
}

void expectSheetPrintsToPdf(GradeMenuForm& menu, const DrillProgram& program, const PrintedSheet& expected,
                            const std::filesystem::path& problemFile, const std::filesystem::path& pdfFolder) {
  visitWindow(menu, expected.button, [&](WorksheetForm& form) {
    form.button("command1")->click();
    // The file is made and checked first, and its lines are what the PDF text must contain.
    const auto lines = expectDivisionFile(problemFile, windowNamed(program, expected.window), expected);
    expectPdfsInThreeModes(form, expected, lines, pdfFolder);
  });
}


}  // namespace drill::testing
