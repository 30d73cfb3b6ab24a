#pragma once
// Table-driven checks of a program's windows without opening them: which operands a window
// admits, the lines it writes for them, how many problems its rules admit and what values
// they span, and the settings of its print actions.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/sheet_definition.h"
#include "drills/framework/windows/drill_program.h"

namespace drill::checks {

// The values of a problem: its operands in draw order and the values the sheet derives from them.
Values valuesOf(const SheetSpec& sheetSpec, const std::vector<Num>& operands);

// Whether the window can draw these operands (in draw order: k × 0 … k × (m − 1), or the
// fixed value) and its rules accept them.
bool admits(const SheetSpec& sheetSpec, const std::vector<Num>& operands);

// Operands that a window's rules take or refuse.
enum class Verdict { Refused, Admitted };
struct Candidate {
  std::string window;
  std::vector<Num> operands;
  Verdict verdict;
};
void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& candidates);

// The answer and problem line that a window writes for problem i with these operands (its
// lines joined by "\n" where a problem takes several).
struct ExampleLines {
  std::string window;
  std::vector<Num> operands;
  int i;
  std::string answer, problem;
};
void expectExampleLines(const DrillProgram& program, const std::vector<ExampleLines>& examples);

// Runs `visit` on the values of every draw that the window's rules admit.
void forEachAdmittedDraw(const SheetSpec& sheetSpec, const std::function<void(const Values&)>& visit);

// The least and greatest whole value in one slot among the admitted draws; with `exact`
// off, only bounds that every value keeps.
struct ValueSpan {
  int slot = 0;
  long long least = 0;
  long long greatest = 0;
  bool exact = true;
};
// The least and greatest value in one slot among the admitted draws, exactly (decimals kept).
struct ExactSpan {
  int slot = 0;
  Num least = 0;
  Num greatest = 0;
};
// The problems a window's rules admit: the count of distinct compared tuples
// (admissibleProblems), the spans of their values, and what holds for the operands of each
// (whole parts) or for all the values of each.
struct Admissible {
  std::string window;
  size_t problems = 0;
  std::vector<ValueSpan> spans = {};
  std::function<bool(const std::vector<long long>& operands)> each = {};
  std::vector<ExactSpan> exactSpans = {};
  std::function<bool(const Values&)> eachValues = {};
};
// With `repeatKeys`, the repeat test of every listed window compares exactly those values.
void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& windows,
                      const std::vector<int>& repeatKeys = {});

// from, from + step, … up to `to`; with `skipTens` the multiples of ten left out.
std::vector<int> numbers(int from, int to, int step = 1, bool skipTens = false);
inline std::vector<int> numbersWithoutTens(int from, int to) { return numbers(from, to, 1, true); }
// The ordered pairs (a, b) of a from `firsts` and b from `seconds` that `keep` accepts, in
// the form admissibleProblems gives them.
std::set<std::vector<Num>> pairsWhere(const std::vector<int>& firsts, const std::vector<int>& seconds,
                                      const std::function<bool(int a, int b)>& keep = {});

// The print settings of a window. Beside these members every window is checked for the
// separate answer sheet at 15 pt from (35, 25) and the footer at 12 pt.
struct ExpectedPrint {
  std::string window;
  int answerCount = 0;
  const TitleBlock* title = nullptr;
  const NameScoreBox* header = nullptr;
  const Layout* layout = nullptr;
  int answersPerRow = 0;
  std::optional<double> answerTextSizePt = 12;
  double footerYMm = 255;
  std::string answerGap = kFourBlanks;
  std::string footerRule = kStandardFooterRule;
  std::optional<Guard> guard = std::nullopt;  // none: not checked here
  std::string answerSheetNote = "";           // after the answers on the separate sheet
  int counterOffset = 0;                       // P: the footer's answers are counted from P + 1
};
void expectPrintSettings(const DrillProgram& program, const std::vector<ExpectedPrint>& windows);

}  // namespace drill::checks
