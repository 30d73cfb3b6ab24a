#pragma once
// Tests shared by the grade-1 drill programs subbasic, numbonds, upto20, bignum1 and threenum.
// Their sheets have one shape: 20 unnumbered one-line problems in two columns of ten under a
// grade-1 title and the large name-and-score box, the answers at the foot in four rows of
// five under the grade-1 rule. Each program's test gives a table of its windows (WindowCase)
// and instantiates the parameterised tests below with it; this header is included by exactly
// one test source per program.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <regex>
#include <set>

#include "core/problem_file.h"
#include "print/printer.h"
#include "print/recorder.h"
#include "tests/support/drill_test_support.h"
#include "text/cp932.h"
#include "text/text_file.h"
#include "ui/twips.h"
#include "ui/windows.h"

namespace drill::grade1 {

using Numbers = std::vector<long long>;

// How a window writes one problem. `answer` and `problem` match a whole answer line and
// problem line; their groups are the line's numbers in written order. The problem line shows
// the answer line's numbers but the last. `operandAt` gives where the operands (in draw order)
// stand among the answer line's numbers, and `written` the numbers that an answer line shows
// for given operands. The byte runs must stand in every line of their part of the file.
struct LineShape {
  std::string answer;
  std::string problem;
  std::vector<size_t> operandAt;
  std::function<Numbers(const Numbers& operands)> written;
  std::vector<std::string> answerBytes;
  std::vector<std::string> problemBytes;
};

// CP932 bytes of the glyphs between the numbers.
inline const std::string kFullPlus = " \x81\x7B ";   // "＋"
inline const std::string kFullMinus = " \x81\x7C ";  // "－"
inline const std::string kAsciiMinus = " - ";
inline const std::string kEquals = " = ";

inline const LineShape kSum{R"( (\d+) ＋ (\d+) = (\d+) )",
                            R"( (\d+) ＋ (\d+) )",
                            {0, 1},
                            [](const Numbers& o) {
                              return Numbers{o[0], o[1], o[0] + o[1]};
                            },
                            {kFullPlus, kEquals},
                            {kFullPlus}};
// The answer lines carry the ASCII minus, the problem lines the full-width one.
inline const LineShape kDifference{R"( (\d+) - (\d+) = (\d+) )",
                                   R"( (\d+) － (\d+) )",
                                   {0, 1},
                                   [](const Numbers& o) {
                                     return Numbers{o[0], o[1], o[0] - o[1]};
                                   },
                                   {kAsciiMinus, kEquals},
                                   {kFullMinus}};

struct WindowCase {
  std::string button;  // the menu button that opens the window
  std::string window;
  const LineShape* shape = nullptr;
  size_t admissible = 0;                                // the count of possible problems
  std::function<bool(const Numbers& operands)> admits;  // the problems a sheet may hold
  bool guard = false;                                   // of Command6 and Command5
  const TitleBlock* title = nullptr;
  bool fullPathInFileBox = false;  // Text2 shows the problem file's full path
};

inline std::string caseName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.window; }
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.window; }

inline long long whole(Num n) {
  EXPECT_TRUE(n.isWhole()) << n.digits();
  return n.floor();
}

inline Numbers numbersOf(const std::smatch& match) {
  Numbers n;
  for (size_t g = 1; g < match.size(); ++g) n.push_back(std::stoll(match[g]));
  return n;
}

inline Numbers operandsOf(const LineShape& shape, const Numbers& written) {
  Numbers operands;
  for (size_t at : shape.operandAt) operands.push_back(written.at(at));
  return operands;
}

// The lines of a file's bytes, each without its CR LF; fails when a line end is not CR LF.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(bytes.substr(from, at - from));
  }
  EXPECT_EQ(from, bytes.size()) << "the last line ends with CR LF";
  for (const auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "a bare line end";
  return lines;
}

// Every table of a program covers its windows once.
inline void expectTableCoversProgram(const std::vector<WindowCase>& cases) {
  const DrillProgram& program = thisDrillProgram();
  std::multiset<std::string> inTable, inProgram;
  for (const auto& c : cases) inTable.insert(c.window);
  for (const auto& w : program.windows) inProgram.insert(w.name);
  EXPECT_EQ(inTable, inProgram);
}

// The menu: its name, caption and outer size; buttons 375 twips high of one width, numbered
// (1), (2) … in the order of the table, each with its tag.
inline void expectGrade1Menu(const std::string& caption, QSize outerTwips, int buttonWidth, plat::Rgb tag) {
  const DrillProgram& program = thisDrillProgram();
  GradeMenuForm menu(program);
  EXPECT_EQ(menu.objectName(), "mainpc1");
  EXPECT_EQ(menu.windowTitle().toStdString(), caption);
  EXPECT_EQ(plat::ui::outerSizeTwips(&menu), outerTwips);
  const auto tagLabels = menu.findChildren<QLabel*>("Label1");
  ASSERT_EQ(tagLabels.size(), static_cast<qsizetype>(program.menu.buttons.size()));
  const QString colour = QString("rgb(%1,%2,%3)").arg(tag.r).arg(tag.g).arg(tag.b);
  for (size_t n = 0; n < program.menu.buttons.size(); ++n) {
    const MenuButton& b = program.menu.buttons[n];
    QPushButton* button = menu.menuButton(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_TRUE(button->text().startsWith(QString("(%1)　").arg(n + 1))) << button->text().toStdString();
    EXPECT_EQ(button->geometry(), plat::ui::rectFromTwips(b.x, b.y, buttonWidth, 375)) << b.name;
    EXPECT_TRUE(tagLabels[static_cast<qsizetype>(n)]->styleSheet().contains(colour)) << b.name;
  }
}

// The rules of each window, enumerated over every draw: as many problems as the window is
// known to admit, and every one of them a problem its kind of sheet may hold.
class Grade1Rules : public ::testing::TestWithParam<WindowCase> {};

TEST_P(Grade1Rules, AdmitTheCountedProblems) {
  const WindowCase& c = GetParam();
  const auto admitted = testing::admissibleProblems(testing::windowNamed(thisDrillProgram(), c.window).sheet);
  EXPECT_EQ(admitted.size(), c.admissible);
  for (const auto& tuple : admitted) {
    Numbers operands;
    for (Num n : tuple) operands.push_back(whole(n));
    EXPECT_TRUE(c.admits(operands)) << ::testing::PrintToString(operands);
  }
}

// The real windows, offscreen: the menu button opens the window; a click makes a sheet whose
// file, text box and three printouts are checked; the guard closes the window or not.
class Grade1Window : public testing::DrillProgramTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  // Checks the file the window wrote; returns its answer and problem lines (UTF-8).
  std::pair<std::vector<std::string>, std::vector<std::string>> expectSheetFile(WorksheetForm& form) {
    const WindowCase& c = GetParam();
    const std::string bytes = plat::testing::fileBytes(problemFile());
    const auto raw = crlfLines(bytes);
    EXPECT_EQ(raw.size(), 40u);
    if (raw.size() != 40u) return {};
    std::vector<std::string> answers, problems;
    const std::regex answer(c.shape->answer), problem(c.shape->problem);
    std::set<Numbers> seen;
    for (size_t i = 0; i < 20; ++i) {
      for (const auto& run : c.shape->answerBytes) EXPECT_NE(raw[i].find(run), std::string::npos) << raw[i];
      for (const auto& run : c.shape->problemBytes) EXPECT_NE(raw[20 + i].find(run), std::string::npos) << raw[20 + i];
      answers.push_back(plat::decodeCp932(raw[i]));
      problems.push_back(plat::decodeCp932(raw[20 + i]));
      std::smatch a, p;
      if (!std::regex_match(answers[i], a, answer) || !std::regex_match(problems[i], p, problem)) {
        ADD_FAILURE() << "line " << i + 1 << ": '" << answers[i] << "' / '" << problems[i] << "'";
        continue;
      }
      const Numbers written = numbersOf(a);
      const Numbers operands = operandsOf(*c.shape, written);
      EXPECT_EQ(c.shape->written(operands), written) << answers[i];
      EXPECT_TRUE(c.admits(operands)) << answers[i];
      EXPECT_EQ(numbersOf(p), Numbers(written.begin(), written.end() - 1)) << problems[i];
      EXPECT_TRUE(seen.insert(operands).second) << "repeated: " << answers[i];
    }
    for (const auto& e : std::filesystem::directory_iterator(folder())) {
      EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp") << e.path();
    }
    const std::string box = c.fullPathInFileBox ? problemFile().string() : std::string(kProblemFileName);
    EXPECT_EQ(form.fileNameBox()->text().toStdString(), box);
    std::string shown;
    for (const auto& l : answers) shown += l + "\n";
    for (const auto& l : problems) shown += l + "\n";
    EXPECT_EQ(form.problemText()->toPlainText().toStdString(), shown);
    return {answers, problems};
  }

  // The recorded jobs: the worksheet prints the problem lines and no answer line; the footer
  // puts the grade-1 rule at (0, 255), an empty line, and the answers in four rows of five.
  void expectRecordedPrints(WorksheetForm& form, const std::vector<std::string>& answers,
                            const std::vector<std::string>& problems) {
    const WindowCase& c = GetParam();
    auto recording = std::make_shared<plat::Recording>();
    plat::setBackendOverride(plat::recorderFactory(recording));
    form.button("Command6")->click();
    const int sheetJob = recording->lastJob();
    ASSERT_EQ(recording->pageCount(sheetJob), 1);
    EXPECT_NE(recording->findText(c.title->title, sheetJob), nullptr) << c.title->name;
    EXPECT_NE(recording->findText(c.title->instruction, sheetJob), nullptr) << c.title->name;
    std::vector<std::string> printed;
    for (const auto& op : recording->texts(sheetJob)) printed.push_back(op.text);
    for (const auto& p : problems) EXPECT_EQ(std::count(printed.begin(), printed.end(), p), 1) << p;
    for (const auto& a : answers) EXPECT_EQ(std::count(printed.begin(), printed.end(), a), 0) << a;

    form.button("Command7")->click();
    const int bottomJob = recording->lastJob();
    ASSERT_EQ(recording->pageCount(bottomJob), 1);
    const plat::RecordedOp* rule = recording->findText(kGrade1FooterRule, bottomJob);
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->x1, 0, 0.05);
    EXPECT_NEAR(rule->y1, 255, 0.05);
    std::vector<plat::RecordedOp> footer;
    for (const auto& op : recording->texts(bottomJob)) {
      if (std::find(answers.begin(), answers.end(), op.text) != answers.end()) footer.push_back(op);
    }
    ASSERT_EQ(footer.size(), 20u);
    const double line = 12 * 25.4 / 72;  // the rule, an empty line, then the rows, all at 12 pt
    for (size_t j = 0; j < 20; ++j) {
      SCOPED_TRACE("answer " + std::to_string(j + 1));
      EXPECT_EQ(footer[j].text, answers[j]) << "in problem order";
      EXPECT_DOUBLE_EQ(footer[j].font.size, 12);
      EXPECT_NEAR(footer[j].y1, 255 + (2 + static_cast<double>(j / 5)) * line, 1e-6) << "rows of five";
      if (j % 5 == 0) {
        EXPECT_DOUBLE_EQ(footer[j].x1, 0);
      } else {
        EXPECT_GT(footer[j].x1, footer[j - 1].x1);
      }
    }
    plat::setBackendOverride({});
  }

  // The PDFs of the three modes: pages, title, answers only where the mode prints them.
  void expectPdfPrints(WorksheetForm& form, const std::vector<std::string>& answers) {
    const WindowCase& c = GetParam();
    plat::setBackendOverride({});  // to PDF through PLOVANA_PDF_DIR
    const auto pdfs = folder() / "pdf";
    const auto sheet = testing::printToPdf(form, PrintMode::ProblemSheet, pdfs);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(sheet[0]), 1);
    const std::string sheetText = testing::pdfText(sheet[0]);
    EXPECT_NE(sheetText.find(c.title->title), std::string::npos);
    EXPECT_NE(sheetText.find(c.title->instruction), std::string::npos);
    EXPECT_NE(sheetText.find("なまえ"), std::string::npos);
    EXPECT_EQ(sheetText.find("こたえあわせ"), std::string::npos);

    const auto separate = testing::printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
    ASSERT_EQ(separate.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(separate[0]), 2);
    const std::string separateText = testing::withoutBlanks(testing::pdfText(separate[0]));
    for (const auto& a : answers) EXPECT_NE(separateText.find(testing::withoutBlanks(a)), std::string::npos) << a;
    EXPECT_NE(separateText.find(c.title->instruction), std::string::npos) << "the worksheet follows";

    const auto bottom = testing::printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(bottom[0]), 1);
    const std::string bottomText = testing::withoutBlanks(testing::pdfText(bottom[0]));
    EXPECT_NE(bottomText.find("こたえあわせをしましょう"), std::string::npos);
    for (const auto& a : answers) EXPECT_NE(bottomText.find(testing::withoutBlanks(a)), std::string::npos) << a;
  }
};

TEST_P(Grade1Window, MakesShowsAndPrintsItsSheet) {
  const WindowCase& c = GetParam();
  GradeMenuForm menu(thisDrillProgram());
  testing::visitWindow(menu, c.button, [&](WorksheetForm& form) {
    EXPECT_EQ(form.objectName().toStdString(), c.window);
    form.button("command1")->click();
    const auto [answers, problems] = expectSheetFile(form);
    ASSERT_EQ(answers.size(), 20u);
    expectRecordedPrints(form, answers, problems);
    expectPdfPrints(form, answers);
    EXPECT_TRUE(form.isVisible());
  });
  EXPECT_TRUE(messages.empty());
}

// With kwo.dat gone, a guarded Command6 or Command5 closes the window silently; the other
// print buttons (Command7 always) print nothing and say why.
TEST_P(Grade1Window, PrintWithoutProblemFileFollowsTheGuard) {
  const WindowCase& c = GetParam();
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  GradeMenuForm menu(thisDrillProgram());
  for (const char* button : {"Command6", "Command5", "Command7"}) {
    SCOPED_TRACE(button);
    const bool closes = c.guard && std::string(button) != "Command7";
    const size_t before = messages.size();
    testing::visitWindow(menu, c.button, [&](WorksheetForm& form) {
      form.button("command1")->click();
      std::filesystem::remove(problemFile());
      form.button(button)->click();
      EXPECT_EQ(form.isVisible(), !closes);
    });
    ASSERT_EQ(messages.size(), before + (closes ? 0 : 1));
    if (!closes) {
      EXPECT_EQ(messages.back().toStdString(), kNoProblemFileMessage);
    }
  }
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// The shared tests of one program, over the table of its windows: the two suites above and
// the frame's checks of every window over many sheets.
#define GRADE1_PROGRAM_TESTS(Program, table)                                             \
  INSTANTIATE_TEST_SUITE_P(Program, Grade1Rules, ::testing::ValuesIn(table), caseName);  \
  INSTANTIATE_TEST_SUITE_P(Program, Grade1Window, ::testing::ValuesIn(table), caseName); \
  TEST(Program, WindowsKeepTheirRulesOverManySheets) {                                   \
    expectTableCoversProgram(table);                                                     \
    testing::expectConsistentWindows(thisDrillProgram(), 60);                            \
    testing::expectMenuCoversWindows(thisDrillProgram());                                \
  }

}  // namespace drill::grade1
