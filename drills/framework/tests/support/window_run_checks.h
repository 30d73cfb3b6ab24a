#pragma once
// The real windows of a drill program driven offscreen: a menu button opens its window, which
// makes a sheet; kwo.dat is read back and checked byte by byte, the sheet is printed in the
// three modes onto the recorder and to PDF, and the guard is walked with kwo.dat removed.
// A program's test gives the table of its windows (WindowRun) with a reader of their lines.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/framework/tests/support/menu_checks.h"

namespace drill::checks {

// One problem's lines as kwo.dat holds them: its answer line and its problem line, or on a
// sheet of several lines per problem (a statement and the line under it, a fraction block)
// its lines joined by "\n" (the bytes as in the file, joined by CR LF).
struct ProblemLines {
  int i;                                  // the problem's number, from 1
  std::string answer, problem;            // decoded; `problem` is empty on a fraction sheet
  std::string answerBytes, problemBytes;  // as written, in CP932
  Lines block = {};                       // decoded, on a fraction sheet
  Lines blockBytes = {};
};
// The lines of a problem's part, split where ProblemLines joins them: the decoded lines at
// "\n", the bytes at CR LF.
std::vector<std::string> splitLines(const std::string& joined);
std::vector<std::string> splitLineBytes(const std::string& joinedBytes);

// What a test knows of the lines of a window's sheet: it checks one problem's lines against
// that form and returns the problem's operands in draw order; nothing where the lines are not
// of that form (a failure it reports).
using LineOracle =
    std::function<std::optional<std::vector<Num>>(const WorksheetWindow& window, const ProblemLines& lines)>;

// The head of line i: " ( 1 )" … " ( 9 )", "( 10 )" … with round brackets, " [ 1 ]", "[ 10 ]"
// with square ones, "" on an unnumbered sheet.
std::string numberHead(Numbering numbering, int i);

// Numbers as the lines write them: whole numbers without a leading 0, or positive ones only.
inline constexpr const char* kWholeNumber = "(0|[1-9][0-9]*)";
inline constexpr const char* kPositiveNumber = "([1-9][0-9]*)";

// Lines read by two patterns, after the number head.
struct LinePattern {
  std::string answer;             // a whole answer line; its groups are the line's numbers in written order
  std::string problem;            // a whole problem line; its groups are the answer line's numbers but the last
  std::vector<size_t> operandAt;  // where the operands (in draw order) stand among the answer line's numbers
  std::function<std::vector<long long>(const std::vector<long long>& operands)> written;  // the numbers it shows
  std::vector<std::string> answerBytes;   // CP932 runs that stand in every answer line
  std::vector<std::string> problemBytes;  // and in every problem line
  // Two-line problems: each part holds two lines ("\n"-joined), the second of the problem part
  // this many blanks, the mark and "=", that of the answer part the same and the last written
  // number. The patterns and byte runs above then read the first lines, which show the written
  // numbers but the last, in both parts. No mark: one-line problems.
  int unknownBlanks = 0;
  std::string unknownMark = {};
};
LineOracle patternLines(LinePattern pattern, Numbering numbering);

// "a s b = r" and "a s' b" with r = result(a, b): the sign s of the answer lines and s' of the
// problem lines stand between blanks, in CP932 in the file ("＋", "－", "×", "÷" or ASCII).
LineOracle operationLines(const std::string& answerSign, const std::string& problemSign,
                          std::function<long long(long long a, long long b)> result, Numbering numbering,
                          const char* number = kPositiveNumber);
inline LineOracle operationLines(const std::string& sign, std::function<long long(long long a, long long b)> result,
                                 Numbering numbering, const char* number = kPositiveNumber) {
  return operationLines(sign, sign, std::move(result), numbering, number);
}
// The same of decimals in their print form (".13", "7.8", "12"; no 0 before the point, no
// trailing zeros), r = result(a, b) exactly; the operands are a and b.
inline constexpr const char* kDecimalNumber = "(0|[1-9][0-9]*(?:\\.[0-9]*[1-9])?|\\.[0-9]*[1-9])";
LineOracle decimalOperationLines(const std::string& answerSign, const std::string& problemSign,
                                 std::function<Num(Num a, Num b)> result, Numbering numbering);
// "D ÷ d = q", with " ... r" on a remainder sheet (0 < r < d), and "D ÷ d", where
// D = d × q + r exactly; the operands are d, q and r. Numbers are whole unless `number` says
// otherwise (kDecimalNumber: decimals in their print form).
enum class Remainder { Without, With };
inline constexpr const char* kDigits = "([0-9]+)";
LineOracle divisionLines(Remainder remainder, Numbering numbering, const char* number = kDigits);

// One window as its menu button opens it, and what its sheet must be.
struct WindowRun {
  std::string button;  // the menu button that opens the window
  std::string window;
  // On: without kwo.dat the sheet and separate-sheet buttons close the window silently.
  Guard guard = Guard::Off;
  int problems = 0;  // N, on the sheet
  LineOracle lines;
  int answersPerRow = 0;              // K, the answers in a footer row
  double answerSizePt = 12;           // of the answers at the bottom
  double footerYMm = 255;             // the footer rule
  const TitleBlock* title = nullptr;  // the title block of its pages; none: the window's own
  bool repeatsAllowed = false;        // the sheet may hold a problem twice (fewer possible ones than N)
};
inline void PrintTo(const WindowRun& run, std::ostream* os) { *os << run.window; }
inline std::string windowRunName(const ::testing::TestParamInfo<WindowRun>& info) { return info.param.window; }

// What a test knows of the worksheet page of one window.
struct PageDetails {
  std::vector<std::string> texts = {};                  // on each worksheet page, recorded and in the PDFs
  std::optional<double> scoreLineXMm = std::nullopt;    // the one score line, from here to x 180 at y 23
  std::optional<int> workBoxes = std::nullopt;          // dotted boxes on the page
  std::optional<double> problemSizePt = std::nullopt;   // of the problem lines
  std::optional<double> instructionYMm = std::nullopt;  // of the instruction of the title block
  std::string mark = "";  // where given, the texts holding it on a page are exactly its answer and problem lines
  bool numbersOverBars = false;  // a fraction sheet: its numbers stand over and under its bars (fraction_bar_checks.h)
};

// What every worksheet page of the program shows, beside each window's title block and the
// label and score mark of its name box.
struct SheetPages {
  std::string footerRule = kStandardFooterRule;
  std::vector<std::string> texts = {};     // e.g. the name box's words as the test knows them
  bool fullPathInFileBox = false;          // the file-name box shows kwo.dat's full path
  std::function<PageDetails(const WorksheetWindow&)> details = {};  // what the test knows of each window's page
};

// The worksheet page of a division sheet: the texts holding "÷" are exactly its lines, a grid
// sheet (9, 12 or 15 problems) has a work box per problem and a list (20 or 40) none, and the
// instruction stands at y 34.
PageDetails divisionPage(const WorksheetWindow& window);
// The worksheet page of a decimal sheet likewise: the texts holding a decimal point are
// exactly its lines (every problem of these sheets has a decimal operand).
PageDetails decimalPage(const WorksheetWindow& window);

// A sheet as kwo.dat holds it.
struct SheetFile {
  std::vector<std::string> answers, problems;  // the lines of its two parts (a fraction sheet: all its block lines)
  std::vector<Values> values;                  // of each problem, from the operands its lines show
};

// Reads kwo.dat after a sheet was made and checks its bytes: CP932 lines each ended by CR LF
// (no other line end), as many as the print settings and the layout read, the same number of
// answer lines and of problem lines for each of the run's N problems (on a fraction layout one
// answer line and a block of five lines, the last empty), each problem read by its reader into operands that
// the window draws and its rules admit; no problem twice unless the run allows it; no
// scratch file "ppp*" left in the folder.
SheetFile readSheetFile(const fs::path& problemFile, const WorksheetWindow& window, const WindowRun& run);

// The runs cover the program's windows once each, and each run's button opens its window.
void expectRunsCoverProgram(const DrillProgram& program, const std::vector<WindowRun>& runs);

class WindowRunTest : public DrillProgramTest {
 protected:
  // Opens the window of `run` from the menu: it is the window of its name and caption, its
  // controls inside it; it makes a sheet (makeSheet) and prints it in the three modes, on the recorder (every
  // worksheet page, the answer sheet, the footer rows) and to PDF; no message is shown.
  void expectMakesShowsAndPrints(const DrillProgram& program, const WindowRun& run, const SheetPages& pages);

  // With kwo.dat removed after a sheet: on a guarded window the sheet and separate-sheet
  // buttons close it silently; the other print buttons, the answers-at-the-bottom one always,
  // keep it open and show the frame's missing-file message; no print job starts.
  void expectGuardHolds(const DrillProgram& program, const WindowRun& run);

  // Opens the window, makes a sheet and checks the page details in the three modes, on the
  // recorder and in the PDFs. Returns the sheet.
  SheetFile expectPrintedPage(const DrillProgram& program, const WindowRun& run, const SheetPages& pages,
                              const PageDetails& page);

  // Clicks the make-problems button and reads kwo.dat back (readSheetFile); the file-name box names the file
  // and the text box shows its lines.
  SheetFile makeSheet(WorksheetForm& form, const WorksheetWindow& window, const WindowRun& run,
                      const SheetPages& pages);
};

class WindowRunSuite : public WindowRunTest, public ::testing::WithParamInterface<WindowRun> {};

// The run of every window of the program in `runs` (a std::vector<WindowRun>), two tests per
// window named by it, and the check that the table covers the program; `pages` is the
// program's SheetPages. Used once in a program's test.
#define DRILL_WINDOW_RUN_TESTS(Program, runs, pages)                            \
  TEST(Program, RunTableCoversEveryWindowOnce) {                                \
    ::drill::checks::expectRunsCoverProgram(::drill::thisDrillProgram(), runs); \
  }                                                                             \
  TEST(Program, MenuDrawsTheNumberOfEveryCaption) {                             \
    ::drill::checks::expectMenuDrawsEveryCaptionsNumber(::drill::thisDrillProgram()); \
  }                                                                             \
  TEST(Program, MenuHoldsEveryControlInside) {                                  \
    ::drill::GradeMenuForm menu(::drill::thisDrillProgram());                   \
    ::drill::checks::expectControlsInsideWindow(menu);                          \
  }                                                                             \
  using EveryWindow = ::drill::checks::WindowRunSuite;                          \
  TEST_P(EveryWindow, MakesShowsAndPrintsItsSheet) {                            \
    expectMakesShowsAndPrints(::drill::thisDrillProgram(), GetParam(), pages);  \
  }                                                                             \
  TEST_P(EveryWindow, PrintWithoutProblemFileFollowsTheGuard) {                 \
    expectGuardHolds(::drill::thisDrillProgram(), GetParam());                  \
  }                                                                             \
  INSTANTIATE_TEST_SUITE_P(Program, EveryWindow, ::testing::ValuesIn(runs), ::drill::checks::windowRunName)

// The run of `button`'s window in a table.
const WindowRun& runOf(const std::vector<WindowRun>& runs, const std::string& button);

}  // namespace drill::checks
