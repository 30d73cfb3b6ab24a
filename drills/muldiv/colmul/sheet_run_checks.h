#pragma once
// Test checks shared by the multiplication programs: every window of a program driven
// through its menu makes a sheet, writes the problem file and prints it in the three modes.
// The program's test passes what it knows of its answer lines.

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/sheet_shapes.h"
#include "print/fonts.h"
#include "print/recorder.h"
#include "tests/support/drill_test_support.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace drill::testing {

inline constexpr double kA4Width = 210;
inline constexpr double kA4Height = 297;

inline double lineHeightMm(double points) { return points * 25.4 / 72; }

// The values of the pair (a, b) with those the sheet derives from it.
inline Values derivedValues(const SheetSpec& sheetSpec, Num a, Num b) {
  Values v{};
  v[0] = a;
  v[1] = b;
  if (sheetSpec.derive) sheetSpec.derive(v);
  return v;
}

// Whether the sheet's rules take the pair (a, b).
inline bool admits(const SheetSpec& sheetSpec, Num a, Num b) { return sheetSpec.rules(derivedValues(sheetSpec, a, b)); }

// A pair that a window's rules take or refuse.
struct PairCase {
  const char* window;
  int a, b;
  bool admitted;
};

inline void expectPairCases(const DrillProgram& program, const std::vector<PairCase>& cases) {
  for (const PairCase& c : cases) {
    EXPECT_EQ(admits(windowNamed(program, c.window).sheet, c.a, c.b), c.admitted)
        << c.window << ": " << c.a << ", " << c.b;
  }
}

// The number of distinct problems each window's rules admit, over all its draws.
inline void expectAdmissibleCounts(const DrillProgram& program,
                                   const std::vector<std::pair<const char*, size_t>>& counts) {
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(admissibleProblems(windowNamed(program, name).sheet).size(), count) << name;
  }
}

// Checks one answer line of a window's sheet.
using AnswerCheck = std::function<void(const WorksheetWindow& w, const std::string& answerLine)>;

// "a op b = c" with whole numbers: c is the result the sheet derives from (a, b) and the
// window's rules hold for the three values.
inline AnswerCheck binaryAnswerCheck(const std::string& op) {
  return [op](const WorksheetWindow& w, const std::string& answer) {
    const std::regex form("^ ?\\( \\d+ \\) (\\d+) " + op + " (\\d+) = (\\d+) $");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(answer, m, form)) << answer;
    const Values v = derivedValues(w.sheet, Num(std::stoll(m[1])), Num(std::stoll(m[2])));
    EXPECT_EQ(v[2], Num(std::stoll(m[3]))) << answer;
    EXPECT_TRUE(w.sheet.rules(v)) << answer;
  };
}

// Clicks the make-problems button and checks kwo.dat: CP932, every line ended by CR LF, N
// numbered answer lines (each passed to `check`) and then N problem lines, each its answer
// line cut before the "="; no scratch file is left. `lines` receives the file's lines.
inline void expectProblemFileMade(WorksheetForm& form, const WorksheetWindow& w, const fs::path& folder,
                                  const AnswerCheck& check, Lines& lines) {
  form.button("command1")->click();
  const std::string bytes = plat::testing::fileBytes(folder / "kwo.dat");
  lines = plat::splitLines(plat::decodeCp932(bytes));
  const size_t n = static_cast<size_t>(w.sheet.count);
  ASSERT_EQ(lines.size(), 2 * n);
  EXPECT_EQ(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')), 2 * n);
  size_t at = 0, crlf = 0;
  while ((at = bytes.find("\r\n", at)) != std::string::npos) ++crlf, at += 2;
  EXPECT_EQ(crlf, 2 * n) << "every line ends in CR LF";
  for (size_t i = 0; i < n; ++i) {
    const std::string& answer = lines[i];
    const std::string& problem = lines[n + i];
    const std::string number = itemText(ProblemNumber{static_cast<int>(i + 1)});
    EXPECT_EQ(answer.rfind(number, 0), 0u) << answer;
    EXPECT_EQ(problem, answer.substr(0, answer.rfind("= "))) << problem;
    check(w, answer);
  }
  for (const auto& e : fs::directory_iterator(folder)) {
    EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp") << e.path();
  }
  EXPECT_EQ(form.problemText()->toPlainText().toStdString().find(lines[0]), 0u) << "the file is shown";
}

// Prints in the three modes to PDF: the worksheet (title, instruction, box, every problem,
// no answer), the answers on a page before it, and the answers under the footer rule.
inline void expectPrintsInThreeModes(WorksheetForm& form, const WorksheetWindow& w, const Lines& lines,
                                     const fs::path& pdfs) {
  const size_t n = static_cast<size_t>(w.sheet.count);
  const auto hasAll = [&](const std::string& text, size_t from) {
    const std::string flat = withoutBlanks(text);
    for (size_t i = from; i < from + n; ++i) {
      EXPECT_NE(flat.find(withoutBlanks(lines[i])), std::string::npos) << lines[i];
    }
  };
  const auto sheet = printToPdf(form, PrintMode::ProblemSheet, pdfs);
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(pdfPageCount(sheet[0]), 1);
  const std::string sheetText = pdfText(sheet[0]);
  EXPECT_NE(sheetText.find(w.print.title->title), std::string::npos);
  EXPECT_NE(sheetText.find(w.print.title->instruction), std::string::npos);
  EXPECT_NE(sheetText.find("点"), std::string::npos);
  EXPECT_EQ(sheetText.find("="), std::string::npos) << "no answers on the worksheet";
  hasAll(sheetText, n);

  const auto separate = printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
  ASSERT_EQ(separate.size(), 1u);
  EXPECT_EQ(pdfPageCount(separate[0]), 2);
  hasAll(pdfText(separate[0]), 0);

  // The answers at the bottom are checked one by one on the recorder (expectAnswerRowsOnA4).
  const auto bottom = printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(pdfPageCount(bottom[0]), 1);
  const std::string bottomText = pdfText(bottom[0]);
  EXPECT_NE(bottomText.find("答え合わせをしましょう"), std::string::npos);
  EXPECT_EQ(static_cast<size_t>(std::count(bottomText.begin(), bottomText.end(), '=')), n);
  hasAll(bottomText, n);
}

// The answers-at-the-bottom print of the window's sheet, recorded.
inline std::shared_ptr<plat::Recording> recordAnswersAtBottom(WorksheetForm& form) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  form.button("Command7")->click();
  plat::setBackendOverride({});
  return recording;
}

// The answers at the bottom: every answer line once, at the window's answer size, in N / K
// rows of K, the first under the rule and an empty line from the footer's y; the lowest
// text of the page, the last answer row among them, inside an A4 page.
inline void expectAnswerRowsOnA4(WorksheetForm& form, const WorksheetWindow& w, const Lines& lines) {
  const auto recording = recordAnswersAtBottom(form);
  const PrintSettings& p = w.print;
  const size_t n = static_cast<size_t>(w.sheet.count);
  const std::multiset<std::string> answers(lines.begin(), lines.begin() + static_cast<long>(n));
  std::multiset<std::string> printed;
  std::set<long> rows;
  double lowest = 0;
  for (const auto& t : recording->texts()) {
    lowest = std::max(lowest, t.y1 + lineHeightMm(t.font.size));
    if (!answers.count(t.text)) continue;
    printed.insert(t.text);
    EXPECT_DOUBLE_EQ(t.font.size, *p.answerFontSize) << t.text;
    rows.insert(std::lround(t.y1 * 1000));
  }
  EXPECT_EQ(printed, answers);
  ASSERT_EQ(rows.size(), n / static_cast<size_t>(p.answersPerRow)) << "rows of K answers";
  EXPECT_NEAR(*rows.begin() / 1000.0, p.footerY + 2 * lineHeightMm(p.footerFontSize), 0.05);
  const auto* last = recording->findText(lines[n - 1]);
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->y1, *rows.rbegin() / 1000.0, 0.05) << "the last answer ends the last row";
  EXPECT_LE(last->y1 + lineHeightMm(last->font.size), kA4Height) << "the last answer row lies on the page";
  EXPECT_LE(lowest, kA4Height);
  EXPECT_EQ(recording->pageCount(recording->lastJob()), 1);
}

// The grade menu window shows the program's menu table: its name, caption and button texts.
inline void expectMenuShowsItsTable(const DrillProgram& program) {
  GradeMenuForm menu(program);
  EXPECT_EQ(menu.objectName().toStdString(), program.menu.formName);
  EXPECT_EQ(menu.windowTitle().toStdString(), program.menu.caption);
  for (const MenuButton& b : program.menu.buttons) {
    ASSERT_NE(menu.menuButton(b.name), nullptr) << b.name;
    EXPECT_EQ(menu.menuButton(b.name)->text().toStdString(), b.caption) << b.name;
  }
}

// Each menu caption ends in the given number of `blank`s after its last visible character,
// and every button carries the tag colour.
inline void expectCaptionEndings(const DrillProgram& program, const std::string& blank,
                                 const std::map<std::string, size_t>& trailing, plat::Rgb tag) {
  ASSERT_EQ(program.menu.buttons.size(), trailing.size());
  for (const MenuButton& b : program.menu.buttons) {
    std::string caption = b.caption;
    size_t count = 0;
    for (; caption.ends_with(blank); ++count) caption.resize(caption.size() - blank.size());
    EXPECT_EQ(count, trailing.at(b.name)) << b.name;
    EXPECT_FALSE(caption.ends_with(" ") || caption.ends_with("　")) << b.name;
    EXPECT_EQ(b.tag, tag) << b.name;
  }
}

// Runs `visit` on the open window of every menu button of the program.
inline void forEveryWindow(const DrillProgram& program,
                           const std::function<void(WorksheetForm&, const WorksheetWindow&)>& visit) {
  GradeMenuForm menu(program);
  for (const MenuButton& b : program.menu.buttons) {
    const WorksheetWindow& w = program.windows[static_cast<size_t>(b.window)];
    SCOPED_TRACE(w.name);
    visitWindow(menu, b.name, [&](WorksheetForm& form) { visit(form, w); });
  }
}

// Every window: it makes a sheet and prints it in the three modes.
inline void expectEveryWindowMakesAndPrints(const DrillProgram& program, const fs::path& folder,
                                            const AnswerCheck& check) {
  forEveryWindow(program, [&](WorksheetForm& form, const WorksheetWindow& w) {
    EXPECT_EQ(form.objectName().toStdString(), w.name);
    EXPECT_EQ(form.windowTitle().toStdString(), w.caption);
    Lines lines;
    expectProblemFileMade(form, w, folder, check, lines);
    if (::testing::Test::HasFatalFailure()) return;
    expectPrintsInThreeModes(form, w, lines, folder / "pdf");
    expectAnswerRowsOnA4(form, w, lines);
  });
}

// Every window: each text of its answers-at-the-bottom page ends inside the A4 width.
// `tooWide`: windows whose rows are known to run past the page with the fonts of this system.
inline void expectAnswersAtBottomWithinPageWidth(const DrillProgram& program, std::set<std::string> tooWide = {}) {
  forEveryWindow(program, [&](WorksheetForm& form, const WorksheetWindow& window) {
    if (tooWide.count(window.name)) return;
    form.button("command1")->click();
    for (const auto& t : recordAnswersAtBottom(form)->texts()) {
      EXPECT_LE(t.x1 + plat::TextMetrics::advanceMm(t.font, t.text), kA4Width) << t.text;
    }
  });
}

}  // namespace drill::testing
