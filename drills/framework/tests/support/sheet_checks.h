#pragma once
// Table-driven checks of a program's windows without opening them: which operands a window
// admits, the lines it writes for them, how many problems its rules admit and what values
// they span, and the settings of its print actions.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/problem_draw.h"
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

// Runs `visit` on the values of every draw that the window's rules admit. A draw is given up
// at the first early rule it fails, before its later operands are drawn, as the generator gives
// it up: so a sheet of many operands whose early rules refuse most of them is cheap to walk.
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

// A window whose draws are too many to walk in a test (tens of millions of pairs) is checked
// on a sample of them: `admits` states the window's rule as its caption and description give
// it, on the drawn operands (whole numbers, in draw order), and every sampled draw must get the
// same verdict from it as from the window's early rules and rules. Each operand is drawn
// uniformly among the values the window can draw (k × 0 … k × (m − 1), or its fixed value) by
// a std::mt19937 of a fixed seed, so every run samples the same draws. The comparison is only
// worth something when both verdicts occur often: the check fails unless at least
// kLeastSampledOfEachVerdict of the sampled draws are admitted and as many refused.
struct SampledRule {
  std::function<bool(const std::vector<long long>& operands)> admits;
  int draws = 200'000;
};
inline constexpr int kLeastSampledOfEachVerdict = 1'000;

// What a window's rules admit, found by walking every draw (forEachAdmittedDraw) unless the
// row only samples them. Every row states at least one of `problems`, `draws`, `exactly`,
// `exactDraws` or `ruleOnSampledDraws`; the expected figures and sets come from outside the window's code
// (the sheet's description, an enumeration in the test, a sheet kind of the frame). A rule in
// `each` or `eachValues` with the count of the draws it admits, counted in the test, pins the
// admitted draws exactly without holding a set of them (millions of draws).
struct Admissible {
  std::string window;
  std::optional<int> sheetCount = std::nullopt;  // N, the problems on its sheet
  // The count of distinct compared tuples (the repeat keys, or every operand without a repeat
  // test), as admissibleProblems gives them.
  std::optional<size_t> problems = std::nullopt;
  std::optional<size_t> draws = std::nullopt;  // the admitted draws, operand tuples
  // Exactly these compared tuples, in the form admissibleProblems gives them; with `problems`
  // the set is checked to hold that many too.
  std::optional<std::set<std::vector<Num>>> exactly = std::nullopt;
  // Exactly these draws, their operands in draw order: two rules may admit the same compared
  // tuples with other operands (the same denominators with other numerators). With `draws` the
  // set is checked to hold that many too.
  std::optional<std::set<std::vector<Num>>> exactDraws = std::nullopt;
  std::vector<ValueSpan> spans = {};
  // What holds for the operands of each admitted draw (whole parts), and for all its values.
  std::function<bool(const std::vector<long long>& operands)> each = {};
  std::vector<ExactSpan> exactSpans = {};
  std::function<bool(const Values&)> eachValues = {};
  std::optional<SampledRule> ruleOnSampledDraws = std::nullopt;
  // The values the window's repeat test compares; empty: no repeat test, a problem may recur.
  std::optional<std::vector<int>> repeatKeys = std::nullopt;
  // How the generator draws the window's sheets (FromAdmittedDraws: its walk fits the budget).
  std::optional<DrawMethod> drawMethod = std::nullopt;
};
// Checks every window of the program, each with exactly one row: a window without a row would
// pass with any rule. With `repeatKeys`, the repeat test of every window compares exactly those
// values.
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
