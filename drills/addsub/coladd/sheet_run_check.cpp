/*
 * Test helpers for the two-operand drill programs check a window's sheet spec directly and then
 * drive the real forms. The spec checks send operand pairs through the same derive and rules
 * callbacks the window uses: admits decides one pair, and expectAdmissible gathers the range of a,
 * b and result over every admissible pair. The form checks open each window from a GradeMenuForm
 * and click its make button to write the problem file. They read that file back from CP932 and
 * check its shape and arithmetic. expectPrints then records one print through an overridden
 * backend and prints the three modes to PDF.
 */
#include "sheet_run_check.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "core/sheet_shapes.h"
#include "print/printer.h"
#include "print/recorder.h"
#include "testing/temp_folder.h"
#include "text/cp932.h"
#include "text/text_file.h"
#include "ui/twips.h"

namespace drill::testing {
namespace {

// Recorded coordinates are doubles, so positions are compared within 0.05 rather than exactly:
// 22.97 counts as 23, 22.9 does not.
bool near(double a, double b) { return std::abs(a - b) < 0.05; }

// The CP932 bytes of the signs the sheets use.
std::string cp932Sign(const std::string& op) {
  // Only the two full-width signs are mapped to their two-byte sequences; any other sign, such as
  // ASCII "-", is returned unchanged because its single byte is the same in CP932.
  if (op == "＋") return "\x81\x7B";
  if (op == "－") return "\x81\x7C";
  return op;
}

// Text without blanks: PDF text extraction keeps neither the narrow blanks of a line nor
// the full-width blank as printed.
std::string compact(std::string text) {
  // U+3000 takes three bytes in UTF-8, so each hit erases exactly three; the search restarts from
  // the front until none is left.
  for (std::string::size_type at; (at = text.find("\u3000")) != std::string::npos;) text.erase(at, 3);
  return withoutBlanks(std::move(text));
}

// Both the full-width and the ASCII plus count as addition; every other sign is checked as
// subtraction in expectSheetFile.
bool isAddition(const std::string& op) { return op == "＋" || op == "+"; }

// A single-digit index gets one extra leading blank, so every head is six characters wide and the
// operands line up in a column.
std::string numberHead(bool numbered, int i) {
  if (!numbered) return "";
  std::string head = i < 10 ? " ( " : "( ";
  head += std::to_string(i);
  head += " )";
  return head;
}

// Reads raw bytes, decodes them from CP932 and splits them into lines, so the checks compare
// ordinary strings.
std::vector<std::string> problemFileLines(const fs::path& file) {
  return plat::splitLines(plat::decodeCp932(plat::testing::fileBytes(file)));
}

// The file holds n answer lines followed by n problem lines. The sign check runs on the raw bytes,
// so a sign written in another encoding is caught before decoding could hide it.
void expectSheetFile(const fs::path& folder, const fs::path& file, const SheetFormat& format, const std::string& op) {
  const std::string bytes = plat::testing::fileBytes(file);
  // Stops before the substr below, which would throw on a file shorter than two bytes.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::string sign = " ";
  sign += cp932Sign(op);
  sign += " ";
  EXPECT_NE(bytes.find(sign), std::string::npos) << "the sign in CP932";
  const auto lines = problemFileLines(file);
  const int n = format.problems;
  // Answer line i sits at index i − 1 and its problem line at n + i − 1: with 12 problems, problem
  // 3 is at 2 and 14.
  ASSERT_EQ(static_cast<int>(lines.size()), 2 * n);
  const std::regex answer(R"( (\d+) (\S+) (\d+) = (\d+) )");
  for (int i = 1; i <= n; ++i) {
    const std::string& answerLine = lines[static_cast<size_t>(i - 1)];
    const std::string& problemLine = lines[static_cast<size_t>(n + i - 1)];
    const std::string head = numberHead(format.numbered, i);
    ASSERT_EQ(answerLine.substr(0, head.size()), head) << answerLine;
    std::smatch m;
    const std::string rest = answerLine.substr(head.size());
    // After the head the rest must be " a op b = r ", with single blanks around each part and one
    // trailing blank.
    ASSERT_TRUE(std::regex_match(rest, m, answer)) << answerLine;
    EXPECT_EQ(m[2].str(), op) << answerLine;
    const long a = std::stol(m[1]), b = std::stol(m[3]), r = std::stol(m[4]);
    // The result is recomputed from the parsed operands: " 45 － 27 = 18 " passes because 45 − 27
    // is 18.
    EXPECT_EQ(isAddition(op) ? a + b : a - b, r) << answerLine;
    // Ties the halves together: " ( 1 ) 45 － 27 " plus "= 18 " must give the answer line exactly.
    EXPECT_EQ(answerLine, problemLine + "= " + m[4].str() + " ") << "problem line " << i;
  }
  // Any file in the folder whose name begins with "ppp" fails, whatever follows.
  for (const auto& e : fs::directory_iterator(folder)) {
    EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp") << "scratch files are removed";
  }
}

}  // namespace

// A count mismatch is refused before any operand is read. A fixed operand must match exactly; a
// drawn one must be k × q for a whole q with 0 ≤ q < m. With k = 10 and m = 10, 40 passes (q = 4),
// 45 fails (q = 4.5) and 100 fails (q = 10).
bool admits(const SheetSpec& sheetSpec, const std::vector<Num>& operands) {
  if (operands.size() != sheetSpec.operands.size()) return false;
  Values v{};
  for (size_t j = 0; j < operands.size(); ++j) {
    const Operand& op = sheetSpec.operands[j];
    if (op.fixed) {
      if (!(operands[j] == *op.fixed)) return false;
    } else {
      // k × Int(m × r) gives k × 0 … k × (m − 1).
      const auto quotient = exactQuotient(operands[j], op.k);
      if (!quotient || !quotient->isWhole() || quotient->floor() < 0 || quotient->floor() >= op.m) return false;
    }
    v[j] = operands[j];
  }
  // Derived values such as the result are filled only after every operand is stored, because the
  // rules read them; with no rules set, any drawable pair is admitted.
  if (sheetSpec.derive) sheetSpec.derive(v);
  return !sheetSpec.rules || sheetSpec.rules(v);
}

void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& candidates) {
  for (const Candidate& c : candidates) {
    // Only a and b are passed, so a window whose sheet takes another number of operands refuses
    // every candidate.
    EXPECT_EQ(admits(windowNamed(program, c.window).sheet, {c.a, c.b}), c.admitted)
        << c.window << ": " << c.a.digits() << ", " << c.b.digits();
  }
}

void expectExampleLines(const DrillProgram& program, const std::vector<ExampleLines>& examples) {
  for (const ExampleLines& e : examples) {
    const SheetSpec& sheetSpec = windowNamed(program, e.window).sheet;
    Values v{};
    v[kA] = e.a;
    v[kB] = e.b;
    // The result is derived before the line builders read it, in the same order as in admits.
    if (sheetSpec.derive) sheetSpec.derive(v);
    EXPECT_EQ(sheetSpec.answer(v, e.i), Lines{e.answer}) << e.window;
    EXPECT_EQ(sheetSpec.problem(v, e.i), Lines{e.problem}) << e.window;
  }
}

void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& windows) {
  for (const Admissible& w : windows) {
    SCOPED_TRACE(w.window);
    const SheetSpec& sheetSpec = windowNamed(program, w.window).sheet;
    ASSERT_EQ(sheetSpec.repeatKeys, (std::vector<int>{kA, kB})) << "the repeat test compares the ordered pair";
    // Each key found is an ordered (a, b) pair; an empty result skips the span checks after its
    // count is compared.
    const auto found = admissibleProblems(sheetSpec);
    EXPECT_EQ(found.size(), w.problems);
    if (found.empty()) continue;
    std::array<Span, 3> seen{};
    // The first key sets each span to a single point and later keys only widen it, so no starting
    // value leaks into the spans.
    bool first = true;
    for (const auto& key : found) {
      Values v{};
      v[kA] = key[0];
      v[kB] = key[1];
      if (sheetSpec.derive) sheetSpec.derive(v);
      for (int slot : {kA, kB, kResult}) {
        // Spans compare whole parts, so a fractional value would count by its floor.
        const long x = static_cast<long>(v[static_cast<size_t>(slot)].floor());
        Span& s = seen[static_cast<size_t>(slot)];
        s = first ? Span{x, x} : Span{std::min(s.min, x), std::max(s.max, x)};
      }
      first = false;
    }
    // Indexed by slot like seen; a span left unset in the table is skipped, so a window can pin
    // only its result.
    const std::pair<const std::optional<Span>*, const char*> expected[] = {{&w.a, "a"}, {&w.b, "b"}, {&w.result, "result"}};
    for (int slot : {kA, kB, kResult}) {
      const auto& [span, name] = expected[slot];
      if (!*span) continue;
      EXPECT_EQ(seen[static_cast<size_t>(slot)].min, (*span)->min) << "smallest " << name;
      EXPECT_EQ(seen[static_cast<size_t>(slot)].max, (*span)->max) << "largest " << name;
    }
  }
}

void SheetRunTest::expectMenuRuns(const DrillProgram& program, plat::Rgb tag, const SheetFormat& format,
                                  const std::vector<MenuEntry>& entries) {
  // Entries pair one to one with the buttons in order, because button n must show "(n + 1)" at the
  // start of its text.
  ASSERT_EQ(entries.size(), program.menu.buttons.size());
  GradeMenuForm menu(program);
  const auto tags = menu.findChildren<QLabel*>("Label1");
  ASSERT_EQ(tags.size(), static_cast<qsizetype>(entries.size()));
  // Each tag label's style sheet must contain the colour written as "rgb(r,g,b)" with no blanks.
  const QString tagColour = QString("rgb(%1,%2,%3)").arg(tag.r).arg(tag.g).arg(tag.b);
  for (const QLabel* t : tags) EXPECT_TRUE(t->styleSheet().contains(tagColour)) << t->styleSheet().toStdString();
  for (size_t n = 0; n < entries.size(); ++n) {
    const MenuEntry& e = entries[n];
    SCOPED_TRACE(e.button + " " + e.window);
    QPushButton* button = menu.menuButton(e.button);
    ASSERT_NE(button, nullptr);
    // Every button is 375 twips high; x, y and width come from the entry.
    EXPECT_EQ(button->geometry(), plat::ui::rectFromTwips(e.x, e.y, e.width, 375));
    EXPECT_TRUE(button->text().startsWith(QString("(%1)").arg(n + 1))) << button->text().toStdString();
    // Counted before the window opens, so only messages raised by this window are compared below.
    const size_t messagesBefore = messages.size();
    visitWindow(menu, e.button, [&](WorksheetForm& form) {
      EXPECT_EQ(form.objectName().toStdString(), e.window);
      EXPECT_EQ(form.windowTitle().toStdString(), windowNamed(program, e.window).caption);
      form.button("command1")->click();
      // An entry's own format wins over the program's, for windows with another problem count or
      // numbering.
      expectSheetFile(folder(), problemFile(), e.format.value_or(format), e.op);
      // The file is removed after it is checked and before Command6 is clicked, so the print meets
      // the missing-file case.
      fs::remove(problemFile());
      form.button("Command6")->click();
      EXPECT_EQ(form.isVisible(), !e.guard) << "the guard closes the window";
    });
    ASSERT_EQ(messages.size(), messagesBefore + (e.guard ? 0 : 1));
    if (!e.guard) {
      EXPECT_EQ(messages.back().toStdString(), kNoProblemFileMessage);
    }
  }
}

void SheetRunTest::expectPrints(const DrillProgram& program, const PrintedSheet& sheet) {
  GradeMenuForm menu(program);
  visitWindow(menu, sheet.button, [&](WorksheetForm& form) {
    form.button("command1")->click();
    const auto lines = problemFileLines(problemFile());
    // The two halves must be equal in size, so an odd line count stops the test before the split.
    ASSERT_EQ(lines.size() % 2, 0u);
    const size_t n = lines.size() / 2;
    const std::vector<std::string> answers(lines.begin(), lines.begin() + static_cast<long>(n));
    const std::vector<std::string> problems(lines.begin() + static_cast<long>(n), lines.end());

    // Answers at the bottom, recorded: the sheet's parts and the footer's rows.
    auto recording = std::make_shared<plat::Recording>();
    // The recorder stands in for the backend only during this click; the override is cleared right
    // after so the PDF prints below are not recorded.
    plat::setBackendOverride(plat::recorderFactory(recording));
    form.button("Command7")->click();
    plat::setBackendOverride({});
    const int job = recording->lastJob();
    ASSERT_EQ(recording->pageCount(job), 1);
    for (const auto& text : sheet.texts) EXPECT_NE(recording->findText(text, job), nullptr) << text;
    int scoreLines = 0;
    for (const auto& l : recording->lines(job)) {
      // The score line is the only horizontal line at y 23; exactly one must exist, ending at x
      // 180.
      if (near(l.y1, 23) && near(l.y2, 23)) {
        ++scoreLines;
        EXPECT_NEAR(l.x1, sheet.scoreLineX, 0.05);
        EXPECT_NEAR(l.x2, 180, 0.05);
      }
    }
    EXPECT_EQ(scoreLines, 1);
    int dotted = 0;
    // Each bool adds 0 or 1, so this counts the dotted boxes.
    for (const auto& b : recording->boxes(job)) dotted += b.pen.style == plat::LineStyle::Dotted;
    EXPECT_EQ(dotted, sheet.workBoxes);
    for (const auto& p : problems) {
      const auto* op = recording->findText(p, job);
      ASSERT_NE(op, nullptr) << p;
      EXPECT_DOUBLE_EQ(op->font.size, sheet.problemSize) << p;
    }
    const auto* rule = recording->findText(kStandardFooterRule, job);
    ASSERT_NE(rule, nullptr);
    // The footer rule sits at y 255, and every answer must lie below it at 12 points.
    EXPECT_NEAR(rule->y1, 255, 0.05);
    std::map<double, int> rows;
    for (const auto& a : answers) {
      const auto* op = recording->findText(a, job);
      ASSERT_NE(op, nullptr) << a;
      EXPECT_DOUBLE_EQ(op->font.size, 12) << a;
      EXPECT_GT(op->y1, 255);
      ++rows[op->y1];
    }
    // Answers group into rows by y: 12 answers at 3 per row must give 4 distinct y values, each
    // holding 3.
    EXPECT_EQ(rows.size() * static_cast<size_t>(sheet.answersPerRow), n);
    for (const auto& [y, count] : rows) EXPECT_EQ(count, sheet.answersPerRow) << "row at y " << y;

    // The three modes to PDF.
    const auto pdfs = folder() / "pdf";
    const auto sheetPdf = printToPdf(form, PrintMode::ProblemSheet, pdfs);
    ASSERT_EQ(sheetPdf.size(), 1u);
    EXPECT_EQ(pdfPageCount(sheetPdf[0]), 1);
    // Both sides go through compact because the extracted text has lost its blanks.
    const std::string sheetText = compact(pdfText(sheetPdf[0]));
    for (const auto& text : sheet.texts) EXPECT_NE(sheetText.find(compact(text)), std::string::npos) << text;
    for (const auto& p : problems) EXPECT_NE(sheetText.find(compact(p)), std::string::npos) << p;
    // Any '=' on the worksheet would mean an answer was printed there.
    EXPECT_EQ(sheetText.find('='), std::string::npos) << "no answers on the worksheet";

    const auto separate = printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
    ASSERT_EQ(separate.size(), 1u);
    EXPECT_EQ(pdfPageCount(separate[0]), 2);
    const std::string separateText = compact(pdfText(separate[0]));
    for (const auto& a : answers) EXPECT_NE(separateText.find(compact(a)), std::string::npos) << a;

    const auto bottom = printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(pdfPageCount(bottom[0]), 1);
    const std::string bottomText = pdfText(bottom[0]);
    std::string ruleWords = kStandardFooterRule;
    // The rule is matched without its dashes and blanks, which the PDF text does not keep.
    std::erase_if(ruleWords, [](char c) { return c == '-' || c == ' '; });
    EXPECT_NE(bottomText.find(ruleWords), std::string::npos) << "the footer rule";
    // Exactly n '=' signs on the page: one per answer line and none from anything else.
    EXPECT_EQ(static_cast<size_t>(std::count(bottomText.begin(), bottomText.end(), '=')), n);
  });
  // None of these prints may raise a window message.
  EXPECT_TRUE(messages.empty());
}

}  // namespace drill::testing
