/*
 * Implements checks shared by the column-sheet tests. Sheets are made through the real menu and
 * windows, and kwo.dat is read back byte by byte into problems. The problems are checked against
 * the window's rules and print behaviour. readSheet is the common reader: the window, PDF and
 * footer checks call it after clicking "command1" and before any print.
 * expectWindowsMakeSheetsAndGuardPrints and expectAnswerFooter both install a recording print
 * backend. Only expectAnswerFooter clears it again, after the window closes and before reading the
 * recording. The remaining checks work on the SheetSpec and PrintSettings alone, without opening a
 * window.
 */
#include "column_sheet_checks.h"

#include <QPushButton>
#include <algorithm>
#include <memory>
#include <regex>

#include "core/sheet_shapes.h"
#include "print/recorder.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace drill::testing {
namespace {

// Numbers below 10 get an extra leading blank so both forms are six characters wide: " ( 1 )" and
// "( 12 )".
std::string numberText(int i) { return (i < 10 ? " ( " : "( ") + std::to_string(i) + " )"; }

// Only "＋" means a sum; any other sign is treated as a difference.
long long resultOf(const SheetShape& shape, long long a, long long b) { return shape.sign == "＋" ? a + b : a - b; }

// The value slots start zeroed, and the first two take a and b. The sheet's derive step, where
// there is one, then fills the computed slots such as the result.
Values valuesOf(const SheetSpec& sheetSpec, long long a, long long b) {
  Values v{};
  v[0] = Num(a);
  v[1] = Num(b);
  if (sheetSpec.derive) sheetSpec.derive(v);
  return v;
}

// A sheet without rules admits every pair.
bool admits(const SheetSpec& sheetSpec, long long a, long long b) {
  const Values v = valuesOf(sheetSpec, a, b);
  return !sheetSpec.rules || sheetSpec.rules(v);
}

// Counts non-overlapping occurrences, because each search restarts after the whole match. For
// example, "aa" occurs twice in "aaaa".
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Splits PDF text at form feeds. A piece after the last form feed is kept only if it is non-empty,
// so "A\fB" gives two pages and "A\f" gives one. Empty text gives no pages.
std::vector<std::string> pages(const std::string& pdfText) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = pdfText.find('\f'); at != std::string::npos; at = pdfText.find('\f', from)) {
    out.push_back(pdfText.substr(from, at - from));
    from = at + 1;
  }
  if (from < pdfText.size()) out.push_back(pdfText.substr(from));
  return out;
}

}  // namespace

std::vector<Problem> readSheet(const fs::path& problemFile, const SheetShape& shape) {
  const std::string bytes = plat::testing::fileBytes(problemFile);
  // A sheet of N problems holds N answer lines followed by N problem lines.
  const size_t lineCount = static_cast<size_t>(2 * shape.count);
  EXPECT_EQ(count(bytes, "\r\n"), lineCount) << "every line ends with CR LF";
  // Equal counts of CR LF and LF mean that no line feed stands alone.
  EXPECT_EQ(count(bytes, "\n"), lineCount) << "no line feed without its carriage return";
  EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << "nothing after the last line end";
  // The sign is encoded to CP932 and padded with blanks. Exactly one occurrence per line makes the
  // total equal the line count.
  EXPECT_EQ(count(bytes, " " + plat::encodeCp932(shape.sign) + " "), lineCount) << "the sign in CP932, once a line";

  const auto lines = plat::splitLines(plat::decodeCp932(bytes));
  std::vector<Problem> problems;
  // On a wrong line count this returns no problems, so the callers' size checks fail too instead
  // of indexing past the lines.
  if (lines.size() != lineCount) {
    ADD_FAILURE() << "kwo.dat has " << lines.size() << " lines";
    return problems;
  }
  // Every number must be positive and written without leading zeros.
  const std::regex answer(" ([1-9][0-9]*) " + shape.sign + " ([1-9][0-9]*) = ([1-9][0-9]*) ");
  for (int i = 1; i <= shape.count; ++i) {
    const std::string& answerLine = lines[static_cast<size_t>(i - 1)];
    const std::string& problemLine = lines[static_cast<size_t>(shape.count + i - 1)];
    const std::string head = shape.numbered ? numberText(i) : "";
    std::smatch m;
    // If the expected number prefix is missing, the rest becomes empty, which fails the match and
    // is reported as a bad answer line.
    const std::string rest = answerLine.substr(0, head.size()) == head ? answerLine.substr(head.size()) : "";
    if (!std::regex_match(rest, m, answer)) {
      ADD_FAILURE() << "answer line " << i << ": '" << answerLine << "'";
      continue;
    }
    const Problem p{std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3])};
    EXPECT_EQ(p.result, resultOf(shape, p.a, p.b)) << answerLine;
    // For example, " ( 1 ) 16 － 8 " plus "= 8 " must reproduce the answer line exactly.
    EXPECT_EQ(problemLine + "= " + std::to_string(p.result) + " ", answerLine) << "problem line " << i;
    problems.push_back(p);
  }
  return problems;
}

void expectWindowsMakeSheetsAndGuardPrints(const DrillProgram& program, const fs::path& problemFile,
                                           const std::vector<WindowCase>& cases, const std::vector<QString>& messages) {
  // Prints go to a fresh recording instead of a real printer. This override is not cleared here.
  plat::setBackendOverride(plat::recorderFactory(std::make_shared<plat::Recording>()));
  GradeMenuForm menu(program);
  size_t unguarded = 0;
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.window);
    visitWindow(menu, c.button, [&](WorksheetForm& form) {
      EXPECT_EQ(form.objectName().toStdString(), c.window);
      const SheetSpec& sheetSpec = windowNamed(program, c.window).sheet;
      EXPECT_EQ(form.windowTitle().toStdString(), windowNamed(program, c.window).caption);
      // "command1" makes a new sheet, which is then read back from problemFile.
      form.button("command1")->click();
      const auto problems = readSheet(problemFile, c.shape);
      EXPECT_EQ(problems.size(), static_cast<size_t>(c.shape.count));
      for (const Problem& p : problems) EXPECT_TRUE(admits(sheetSpec, p.a, p.b)) << p.a << c.shape.sign << p.b;

      // Removing kwo.dat before "Command6" prints means printing meets a missing problem file.
      fs::remove(problemFile);
      form.button("Command6")->click();
      EXPECT_EQ(form.isVisible(), !c.guard) << (c.guard ? "the guard closes the window" : "no guard: the window stays");
      if (!c.guard) ++unguarded;
      // Messages arrive while the loop runs, so after each window their number must equal the
      // count of unguarded windows so far.
      EXPECT_EQ(messages.size(), unguarded);
    });
  }
  // Every message must be the no-problem-file text.
  for (const QString& m : messages) EXPECT_EQ(m.toStdString(), kNoProblemFileMessage);
}

std::vector<Problem> expectPrintsInThreeModes(const DrillProgram& program, const fs::path& folder,
                                              const std::string& button, const SheetShape& shape,
                                              const PageTexts& page) {
  std::vector<Problem> problems;
  GradeMenuForm menu(program);
  visitWindow(menu, button, [&](WorksheetForm& form) {
    form.button("command1")->click();
    problems = readSheet(form.problemFilePath(), shape);
    // The file is read again to split it: the first N lines are the answers and the rest are the
    // problem lines.
    const auto lines = plat::splitLines(plat::decodeCp932(plat::testing::fileBytes(form.problemFilePath())));
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * shape.count));
    const auto answers = std::vector<std::string>(lines.begin(), lines.begin() + shape.count);
    const auto problemLines = std::vector<std::string>(lines.begin() + shape.count, lines.end());
    const auto expectWorksheet = [&](const std::string& text) {
      for (const std::string& t : page.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
      // Problems are searched for with blanks removed from both the page text and the line.
      const std::string compact = withoutBlanks(text);
      for (const std::string& l : problemLines) EXPECT_NE(compact.find(withoutBlanks(l)), std::string::npos) << l;
    };
    const fs::path pdfs = folder / "pdf";

    const auto sheet = printToPdf(form, PrintMode::ProblemSheet, pdfs);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(pdfPageCount(sheet[0]), 1);
    const std::string sheetText = pdfText(sheet[0]);
    expectWorksheet(sheetText);
    // An '=' on the page would mean an answer had been printed.
    EXPECT_EQ(sheetText.find('='), std::string::npos) << "no answers on the worksheet";

    const auto separate = printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
    ASSERT_EQ(separate.size(), 1u);
    EXPECT_EQ(pdfPageCount(separate[0]), 2);
    // The separate-sheet PDF is split at form feeds. Page 0 must hold every answer and page 1 the
    // worksheet alone, and the ASSERT_GE guards the indexing.
    const auto separatePages = pages(pdfText(separate[0]));
    ASSERT_GE(separatePages.size(), 2u);
    const std::string answerPage = withoutBlanks(separatePages[0]);
    for (const std::string& a : answers) EXPECT_NE(answerPage.find(withoutBlanks(a)), std::string::npos) << a;
    expectWorksheet(separatePages[1]);
    EXPECT_EQ(separatePages[1].find('='), std::string::npos) << "the worksheet of page 2 holds no answers";

    const auto bottom = printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(pdfPageCount(bottom[0]), 1);
    const std::string bottomText = pdfText(bottom[0]);
    expectWorksheet(bottomText);
    const std::string compactBottom = withoutBlanks(bottomText);
    EXPECT_NE(compactBottom.find(withoutBlanks(page.footerRule)), std::string::npos);
    // Exactly one '=' per problem, so only the answers under the rule carry one.
    EXPECT_EQ(count(bottomText, "="), static_cast<size_t>(shape.count));
    for (const std::string& a : answers) EXPECT_NE(compactBottom.find(withoutBlanks(a)), std::string::npos) << a;
  });
  return problems;
}

void expectAnswerFooter(const DrillProgram& program, const fs::path& problemFile, const std::string& button, int count,
                        int perRow, double answerSize) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  GradeMenuForm menu(program);
  visitWindow(menu, button, [&](WorksheetForm& form) {
    form.button("command1")->click();
    const auto lines = plat::splitLines(plat::decodeCp932(plat::testing::fileBytes(problemFile)));
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * count));
    form.button("Command7")->click();
  });
  // The override is cleared before the recording is read.
  plat::setBackendOverride({});
  ASSERT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(recording->lastJob()), 1);
  const auto texts = recording->texts();
  const auto rule = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == kStandardFooterRule; });
  ASSERT_NE(rule, texts.end());
  EXPECT_NEAR(rule->x1, 0, 0.05);
  EXPECT_NEAR(rule->y1, 255, 0.05);
  EXPECT_DOUBLE_EQ(rule->font.size, 12);
  // The height of one 12 pt line in millimetres: 12 × 25.4 / 72 ≈ 4.233.
  const double ruleLine = 12 * 25.4 / 72;
  const auto lines = plat::splitLines(plat::decodeCp932(plat::testing::fileBytes(problemFile)));
  // After the rule and its blank line (which only moves down): each answer, then the gap
  // inside its row.
  auto at = rule + 1;
  while (at != texts.end() && at->text.empty()) ++at;
  for (int j = 1; j <= count; ++j, ++at) {
    ASSERT_NE(at, texts.end());
    EXPECT_EQ(at->text, lines[static_cast<size_t>(j - 1)]) << "answer " << j;
    EXPECT_DOUBLE_EQ(at->font.size, answerSize) << "answer " << j;
    // The answer rows start two lines below the rule's y. With perRow 5, answer 1 sits at 255 + 2
    // × 4.233 ≈ 263.47 and answer 6 at 255 + 3 × 4.233 ≈ 267.70.
    EXPECT_NEAR(at->y1, 255 + ruleLine * (2 + (j - 1) / perRow), 0.05) << "answer " << j;
    if ((j - 1) % perRow == 0) {
      EXPECT_NEAR(at->x1, 0, 0.05) << "a row begins at the left edge";
    }
    // A gap text follows each answer that does not end its row, including a last answer in a
    // partly filled row.
    if (j % perRow != 0) {
      ++at;
      ASSERT_NE(at, texts.end());
      EXPECT_EQ(at->text, kFourBlanks) << "gap after answer " << j;
    }
  }
}

// Counts the distinct pairs the sheet's rules admit and rebuilds each pair's result through
// derive. The least and greatest results are compared exactly when extremes is set and as bounds
// when within is set. If there are no pairs, only the count is checked.
void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& cases) {
  for (const Admissible& c : cases) {
    SCOPED_TRACE(c.window);
    const SheetSpec& sheetSpec = windowNamed(program, c.window).sheet;
    const auto pairs = admissibleProblems(sheetSpec);
    EXPECT_EQ(pairs.size(), c.pairs);
    if (pairs.empty()) continue;
    std::vector<long long> results;
    for (const auto& key : pairs) {
      results.push_back(valuesOf(sheetSpec, key.at(0).floor(), key.at(1).floor())[kResult].floor());
    }
    const auto [least, greatest] = std::minmax_element(results.begin(), results.end());
    if (c.extremes) {
      EXPECT_EQ(*least, c.extremes->least);
      EXPECT_EQ(*greatest, c.extremes->greatest);
    }
    if (c.within) {
      EXPECT_GE(*least, c.within->least);
      EXPECT_LE(*greatest, c.within->greatest);
    }
  }
}

// Each pair goes through the same zero-filled values, derive and rules as a sheet problem.
void expectExamples(const DrillProgram& program, const std::vector<Example>& examples) {
  for (const Example& e : examples) {
    EXPECT_EQ(admits(windowNamed(program, e.window).sheet, e.a, e.b), e.accepted) << e.window << ": " << e.a << ", " << e.b;
  }
}

// Besides the per-window fields, every window must use the kana name and score box, the standard
// footer rule at y 255 in 12 pt, four blanks between answers, and the separate answer sheet at 15
// pt from (35, 25).
void expectPrintSettings(const DrillProgram& program, const std::vector<PrintCase>& cases) {
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.window);
    const PrintSettings& p = windowNamed(program, c.window).print;
    EXPECT_EQ(p.title, c.title);
    EXPECT_EQ(p.header, &boxes::PrintNameScoreBoxKana);
    EXPECT_EQ(p.layout, c.layout);
    EXPECT_EQ(p.answerCount, c.answerCount);
    EXPECT_EQ(p.answersPerRow, c.answersPerRow);
    EXPECT_EQ(p.answerFontSize, c.answerFontSize);
    EXPECT_EQ(p.footerRule, kStandardFooterRule);
    EXPECT_EQ(p.footerY, 255);
    EXPECT_EQ(p.footerFontSize, 12);
    EXPECT_EQ(p.answerGap, kFourBlanks);
    EXPECT_EQ(p.answerSheetFontSize, 15);
    EXPECT_EQ(p.answerSheetX, 35);
    EXPECT_EQ(p.answerSheetY, 25);
  }
}

}  // namespace drill::testing
