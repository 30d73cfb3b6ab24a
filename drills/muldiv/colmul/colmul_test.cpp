/*
 * Checks the two column-carry helpers against worked products and an exhaustive sweep, then checks
 * the colmul program's ten kahi windows: how many problems each admits, problems at the edges of
 * the rules, operand ranges, line format, print settings and menu captions. The last block clicks
 * each menu button through DRILL_WINDOW_RUN_TESTS. Every window there expects 15 problems, three
 * answers per row, with lines checked by the product oracle.
 */
#include <functional>
#include <map>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/muldiv/colmul/multiplication_carries.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

// Every test reads the same program object, so window names like "kahi9" must match its window
// list exactly.
const DrillProgram& program() { return thisDrillProgram(); }

// Each case gives the carries at both columns. For example, 26 × 3 = 78 carries at the ones (6 × 3
// = 18) but not at the tens, while 72 × 4 = 288 carries only at the tens (2 × 4 = 8, then 72 × 4
// reaches 100).
TEST(MultiplicationCarries, WorkedCalculations) {
  struct Case {
    int a, b;
    bool ones, tens;
  };
  const Case cases[] = {
      {.a = 23, .b = 3, .ones = false, .tens = false}, {.a = 26, .b = 3, .ones = true, .tens = false},
      {.a = 72, .b = 4, .ones = false, .tens = true},  {.a = 46, .b = 7, .ones = true, .tens = true},
      {.a = 34, .b = 3, .ones = true, .tens = true},   {.a = 213, .b = 3, .ones = false, .tens = false},
      {.a = 461, .b = 3, .ones = false, .tens = true}, {.a = 876, .b = 7, .ones = true, .tens = true},
      {.a = 405, .b = 8, .ones = true, .tens = false}, {.a = 25, .b = 4, .ones = true, .tens = true},
      {.a = 15, .b = 2, .ones = true, .tens = false},  {.a = 150, .b = 7, .ones = false, .tens = true},
  };
  for (const auto& c : cases) {
    // The product is passed in rather than computed by the helpers, so the call must supply a × b
    // itself.
    EXPECT_EQ(multiplicationCarriesAtOnes(c.a, c.b, c.a * c.b), c.ones) << c.a << " × " << c.b;
    EXPECT_EQ(multiplicationCarriesAtTens(c.a, c.b, c.a * c.b), c.tens) << c.a << " × " << c.b;
  }
}

// The expected values restate the written columns: the ones carry when the last digit times b
// reaches 10, the tens when the last two digits times b reach 100. For 150 × 7 that is 0 and 350,
// so only the tens carry. ASSERT stops at the first mismatch instead of flooding 10,000 cases.
TEST(MultiplicationCarries, MatchTheColumnsOfTheWrittenCalculation) {
  for (int a = 0; a <= 999; ++a) {
    for (int b = 0; b <= 9; ++b) {
      ASSERT_EQ(multiplicationCarriesAtOnes(a, b, a * b), (a % 10) * b >= 10) << a << " × " << b;
      ASSERT_EQ(multiplicationCarriesAtTens(a, b, a * b), (a % 100) * b >= 100) << a << " × " << b;
    }
  }
}

TEST(Colmul, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Colmul, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Each count follows directly from a window's rules, so any rule edit must update the matching
// entry here.
TEST(Colmul, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(program(), {
                                          {.window = "kahi1", .problems = 26},
                                          {.window = "kahi2", .problems = 80},
                                          {.window = "kahi3", .problems = 58},
                                          {.window = "kahi4", .problems = 38},
                                          {.window = "kahi5", .problems = 422},
                                          {.window = "kahi6", .problems = 130},
                                          {.window = "kahi7", .problems = 677},
                                          {.window = "kahi8", .problems = 3782},
                                          {.window = "kahi9", .problems = 350},
                                          {.window = "kahi10", .problems = 522},
                                      });
}

// Candidates are {multiplicand, multiplier}. In kahi1, 15 × 2 carries at the ones, 20 × 3 ends in
// 0, and 11 × 5 uses a multiplier outside {2, 3, 4}. In kahi4 the refused 25 × 8, 75 × 4 and 75 ×
// 8 give whole hundreds (200, 300, 600). kahi6 refuses 111 × 9 = 999 yet admits 222 × 4 = 888.
TEST(Colmul, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<checks::Candidate> cases = {
      {"kahi1", {23, 3}, Admitted},   {"kahi1", {15, 2}, Refused},   {"kahi1", {20, 3}, Refused},
      {"kahi1", {11, 5}, Refused},    {"kahi2", {72, 4}, Admitted},  {"kahi2", {51, 2}, Refused},
      {"kahi3", {26, 3}, Admitted},   {"kahi3", {25, 4}, Refused},   {"kahi4", {34, 3}, Admitted},
      {"kahi4", {25, 8}, Refused},    {"kahi4", {75, 4}, Refused},   {"kahi4", {75, 8}, Refused},
      {"kahi5", {46, 7}, Admitted},   {"kahi5", {25, 4}, Refused},   {"kahi6", {213, 3}, Admitted},
      {"kahi6", {111, 9}, Refused},   {"kahi6", {222, 4}, Admitted}, {"kahi7", {461, 3}, Admitted},
      {"kahi7", {250, 4}, Refused},   {"kahi8", {876, 7}, Admitted}, {"kahi8", {125, 8}, Refused},
      {"kahi9", {476, 4}, Admitted},  {"kahi9", {325, 4}, Admitted}, {"kahi9", {876, 7}, Refused},
      {"kahi10", {405, 8}, Admitted}, {"kahi10", {410, 3}, Refused}, {"kahi10", {109, 9}, Refused},
      {"kahi10", {104, 2}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Colmul, RangesOfTheMultiplicandsMultipliersAndProducts) {
  for (const WorksheetWindow& w : program().windows) {
    // The test treats an m of 1000 on the first operand as marking a three-digit window, and picks
    // its bounds from that.
    const bool threeDigit = w.sheet.operands[0].m == 1000;
    std::set<int> multipliers;
    int largestA = 0;
    for (const auto& key : checks::admissibleProblems(w.sheet)) {
      // Keys are floored to whole numbers and multiplied as long long, so a three-digit
      // multiplicand times 9 fits easily.
      const long long a = key[0].floor(), b = key[1].floor(), c = a * b;
      multipliers.insert(static_cast<int>(b));
      largestA = std::max(largestA, static_cast<int>(a));
      EXPECT_NE(a % 10, 0) << w.name << ": " << a;
      // A product of exactly 100 (e.g. 25 × 4) or 1000 (e.g. 125 × 8) must never be drawn in the
      // matching window size.
      EXPECT_NE(c, threeDigit ? 1000 : 100) << w.name << ": " << a << " × " << b;
      EXPECT_GE(a, threeDigit ? 101 : 12) << w.name;
    }
    // No window may admit a multiplier of 0 or 1; the smallest one drawn over all admissible keys
    // must be at least 2.
    EXPECT_GE(*multipliers.begin(), 2) << w.name;
    // kahi1 is pinned exactly: multipliers 2 to 4 and multiplicands up to 44, since 44 × 2 = 88
    // carries nowhere.
    if (w.name == "kahi1") {
      EXPECT_EQ(multipliers, (std::set<int>{2, 3, 4}));
      EXPECT_EQ(largestA, 44);
    }
  }
}

TEST(Colmul, LinesOfAProblem) {
  // kahi9 is used because 476 × 4 = 1904 carries at both columns, giving a four-digit product.
  const SheetSpec& sheetSpec = windowNamed(program(), "kahi9").sheet;
  Values v = checks::valuesOf(sheetSpec, {476, 4});
  // A one-digit number is padded with a leading blank, and the line also ends in a blank.
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 476 × 4 = 1904 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 476 × 4 "});
  // From number 12 on, the line starts directly with "(" and carries no leading pad.
  EXPECT_EQ(sheetSpec.answer(v, 12)[0].rfind("( 12 ) 476 ", 0), 0u);
}

TEST(Colmul, PrintSettingsOfEveryWindow) {
  // Only these two windows print unguarded; kRuns below must agree, or the run tests and this
  // check will disagree.
  const std::set<std::string> unguarded = {"kahi1", "kahi6"};
  std::vector<checks::ExpectedPrint> windows;
  for (const WorksheetWindow& w : program().windows) {
    windows.push_back({.window = w.name,
                       .answerCount = 15,
                       .title = &titles::PrintTitleWrittenMultiplication,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintGrid3x5Boxes,
                       .answersPerRow = 3,
                       .guard = unguarded.count(w.name) ? Guard::Off : Guard::On});
  }
  checks::expectPrintSettings(program(), windows);
}

TEST(Colmul, MenuCaptionsEndInTheirBlanks) {
  // Per menu button, the number of trailing half-width blanks its caption must end with. The keys
  // must name every button of the menu.
  const std::map<std::string, size_t> trailing = {
      {"Command1", 14}, {"Command2", 15},  {"Command16", 2},  {"Command17", 11}, {"Command18", 3},
      {"Command19", 5}, {"Command20", 10}, {"Command21", 10}, {"Command22", 2},  {"Command23", 12}};
  checks::expectCaptionEndings(program(), " ", trailing, tags::LightGreen);
}

TEST(Colmul, MenuWindowShowsItsTable) { checks::expectMenuShowsItsTable(program()); }

// One oracle serves every window: "a × b = a·b" lines with round-bracket numbering, computed in
// long long.
const checks::LineOracle kProducts = checks::operationLines("×", std::multiplies<long long>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "kahi1", .guard = Guard::Off, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command2", .window = "kahi2", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command16", .window = "kahi3", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command17", .window = "kahi4", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command18", .window = "kahi5", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command19", .window = "kahi6", .guard = Guard::Off, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command20", .window = "kahi7", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command21", .window = "kahi8", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command22", .window = "kahi9", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command23", .window = "kahi10", .guard = Guard::On, .problems = 15, .lines = kProducts, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Expands into the per-window run tests. kRuns pairs each menu button with its window, and kPages
// lists the texts each printed page must show.
DRILL_WINDOW_RUN_TESTS(Colmul, kRuns, kPages);

}  // namespace
}  // namespace drill
