#include <functional>
#include <map>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/muldiv/colmul/multiplication_carries.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(MultiplicationCarries, WorkedCalculations) {
  struct Case {
    int a, b;
    bool ones, tens;
  };
  const Case cases[] = {{23, 3, false, false}, {26, 3, true, false},   {72, 4, false, true},  {46, 7, true, true},
                        {34, 3, true, true},   {213, 3, false, false}, {461, 3, false, true}, {876, 7, true, true},
                        {405, 8, true, false}, {25, 4, true, true},    {15, 2, true, false},  {150, 7, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(multiplicationCarriesAtOnes(c.a, c.b, c.a * c.b), c.ones) << c.a << " × " << c.b;
    EXPECT_EQ(multiplicationCarriesAtTens(c.a, c.b, c.a * c.b), c.tens) << c.a << " × " << c.b;
  }
}

TEST(MultiplicationCarries, MatchTheColumnsOfTheWrittenCalculation) {
  for (int a = 0; a <= 999; ++a) {
    for (int b = 0; b <= 9; ++b) {
      ASSERT_EQ(multiplicationCarriesAtOnes(a, b, a * b), (a % 10) * b >= 10) << a << " × " << b;
      ASSERT_EQ(multiplicationCarriesAtTens(a, b, a * b), (a % 100) * b >= 100) << a << " × " << b;
    }
  }
}

TEST(Colmul, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Colmul, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Colmul, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(program(), {
                                           {"kahi1", 26},
                                           {"kahi2", 80},
                                           {"kahi3", 58},
                                           {"kahi4", 38},
                                           {"kahi5", 422},
                                           {"kahi6", 130},
                                           {"kahi7", 677},
                                           {"kahi8", 3782},
                                           {"kahi9", 350},
                                           {"kahi10", 522},
                                       });
}

TEST(Colmul, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::Candidate> cases = {
      {"kahi1", {23, 3}, true},   {"kahi1", {15, 2}, false},   {"kahi1", {20, 3}, false},   {"kahi1", {11, 5}, false},
      {"kahi2", {72, 4}, true},   {"kahi2", {51, 2}, false},   {"kahi3", {26, 3}, true},    {"kahi3", {25, 4}, false},
      {"kahi4", {34, 3}, true},   {"kahi4", {25, 8}, false},   {"kahi4", {75, 4}, false},   {"kahi4", {75, 8}, false},
      {"kahi5", {46, 7}, true},   {"kahi5", {25, 4}, false},   {"kahi6", {213, 3}, true},   {"kahi6", {111, 9}, false},
      {"kahi6", {222, 4}, true},  {"kahi7", {461, 3}, true},   {"kahi7", {250, 4}, false},  {"kahi8", {876, 7}, true},
      {"kahi8", {125, 8}, false}, {"kahi9", {476, 4}, true},   {"kahi9", {325, 4}, true},   {"kahi9", {876, 7}, false},
      {"kahi10", {405, 8}, true}, {"kahi10", {410, 3}, false}, {"kahi10", {109, 9}, false}, {"kahi10", {104, 2}, false},
  };
  testing::expectCandidates(program(), cases);
}

TEST(Colmul, RangesOfTheMultiplicandsMultipliersAndProducts) {
  for (const WorksheetWindow& w : program().windows) {
    const bool threeDigit = w.sheet.operands[0].m == 1000;
    std::set<int> multipliers;
    int largestA = 0;
    for (const auto& key : testing::admissibleProblems(w.sheet)) {
      const long long a = key[0].floor(), b = key[1].floor(), c = a * b;
      multipliers.insert(static_cast<int>(b));
      largestA = std::max(largestA, static_cast<int>(a));
      EXPECT_NE(a % 10, 0) << w.name << ": " << a;
      EXPECT_NE(c, threeDigit ? 1000 : 100) << w.name << ": " << a << " × " << b;
      EXPECT_GE(a, threeDigit ? 101 : 12) << w.name;
    }
    EXPECT_GE(*multipliers.begin(), 2) << w.name;
    if (w.name == "kahi1") {
      EXPECT_EQ(multipliers, (std::set<int>{2, 3, 4}));
      EXPECT_EQ(largestA, 44);
    }
  }
}

TEST(Colmul, LinesOfAProblem) {
  const SheetSpec& sheetSpec = windowNamed(program(), "kahi9").sheet;
  Values v = testing::valuesOf(sheetSpec, {476, 4});
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 476 × 4 = 1904 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 476 × 4 "});
  EXPECT_EQ(sheetSpec.answer(v, 12)[0].rfind("( 12 ) 476 ", 0), 0u);
}

TEST(Colmul, PrintSettingsOfEveryWindow) {
  const std::set<std::string> unguarded = {"kahi1", "kahi6"};
  std::vector<testing::ExpectedPrint> windows;
  for (const WorksheetWindow& w : program().windows) {
    windows.push_back({.window = w.name,
                       .answerCount = 15,
                       .title = &titles::PrintTitleWrittenMultiplication,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintGrid3x5Boxes,
                       .answersPerRow = 3,
                       .guard = !unguarded.count(w.name)});
  }
  testing::expectPrintSettings(program(), windows);
}

TEST(Colmul, MenuCaptionsEndInTheirBlanks) {
  const std::map<std::string, size_t> trailing = {
      {"Command1", 14}, {"Command2", 15},  {"Command16", 2},  {"Command17", 11}, {"Command18", 3},
      {"Command19", 5}, {"Command20", 10}, {"Command21", 10}, {"Command22", 2},  {"Command23", 12}};
  testing::expectCaptionEndings(program(), " ", trailing, tags::LightGreen);
}

TEST(Colmul, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

const testing::LineReader kProducts = testing::operationLines("×", std::multiplies<long long>(), true);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command1", "kahi1", false, 15, kProducts, 3}, {"Command2", "kahi2", true, 15, kProducts, 3},
    {"Command16", "kahi3", true, 15, kProducts, 3}, {"Command17", "kahi4", true, 15, kProducts, 3},
    {"Command18", "kahi5", true, 15, kProducts, 3}, {"Command19", "kahi6", false, 15, kProducts, 3},
    {"Command20", "kahi7", true, 15, kProducts, 3}, {"Command21", "kahi8", true, 15, kProducts, 3},
    {"Command22", "kahi9", true, 15, kProducts, 3}, {"Command23", "kahi10", true, 15, kProducts, 3},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Colmul, kRuns, kPages);

}  // namespace
}  // namespace drill
