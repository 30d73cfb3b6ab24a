/*
 * Tests the divbasic program's four wari windows: their admissible counts, candidates at the edges
 * of each rule, and the special cases of the mixed sheet. It also checks the menu, then drives
 * every button through the shared run tests with division-line oracles. Candidates are given as
 * {divisor, quotient, remainder}, so the dividend is divisor × quotient + remainder.
 */
#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Divbasic, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Divbasic, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Each count follows from a window's redraw rule. A change to wari1's bounds of 11 to 45, for
// example, changes 43.
TEST(Divbasic, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(program(), {
                                          {.window = "wari1", .problems = 43},
                                          {.window = "wari2", .problems = 56},
                                          {.window = "wari3", .problems = 90},
                                          {.window = "wari4", .problems = 280},
                                      });
}

// The bare cases sit on one bound each. wari1 refuses 8 (2 × 4, at most 10) and quotient 1. wari3
// admits 0 ÷ 5 and 5 ÷ 5 but refuses divisor 0. wari4 refuses 7 ÷ 3, quotient 1, and 12 ÷ 4 with
// no remainder.
TEST(Divbasic, RulesAtTheirEdges) {
  checks::expectCandidates(program(), {
                                          {"wari1", {3, 5, 0}, Admitted}, {"wari1", {5, 9, 0}, Admitted},
                                          {"wari1", {6, 8, 0}, Refused},  // 48 passes 45
                                          {"wari1", {2, 4, 0}, Refused},  {"wari1", {7, 1, 0}, Refused},
                                          {"wari1", {2, 6, 1}, Refused},  // no remainder drawn
                                          {"wari2", {9, 9, 0}, Admitted}, {"wari2", {6, 8, 0}, Admitted},
                                          {"wari2", {2, 5, 0}, Refused},  {"wari2", {9, 1, 0}, Refused},
                                          {"wari3", {5, 0, 0}, Admitted}, {"wari3", {1, 3, 0}, Admitted},
                                          {"wari3", {6, 1, 0}, Admitted}, {"wari3", {0, 5, 0}, Refused},
                                          {"wari4", {2, 5, 1}, Admitted},  // 11 ÷ 2
                                          {"wari4", {5, 4, 3}, Admitted}, {"wari4", {2, 3, 1}, Refused},
                                          {"wari4", {5, 4, 5}, Refused},  // 7 ÷ 2; r = d
                                          {"wari4", {9, 1, 8}, Refused},  {"wari4", {4, 3, 0}, Refused},
                                      });
}

// The mixed sheet really writes the special cases, for every divisor.
TEST(Divbasic, MixedSheetWritesZeroByEveryDivisorAndDivisionsByOneAndByItself) {
  // Collects each divisor d for which 0 ÷ d was written.
  std::set<Num> zeroBy;
  bool byOne = false, byItself = false;
  // Sampling 300 sheets of 20 problems makes it very likely that every special case shows up for
  // each divisor.
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "wari3").sheet, 300)) {
    for (const Values& v : sheet.problems) {
      const Division x = divisionOf(v);
      EXPECT_NE(x.d, Num(0));
      if (x.D == 0) zeroBy.insert(x.d);
      // D > 1 leaves out 1 ÷ 1, which would otherwise count for both flags.
      byOne |= x.d == 1 && x.D > 1;
      // d > 1 leaves out 1 ÷ 1 for the same reason.
      byItself |= x.q == 1 && x.d > 1;
    }
  }
  // Nine divisors means every one of 1 to 9 appeared under a zero dividend.
  EXPECT_EQ(zeroBy.size(), 9u);
  EXPECT_TRUE(byOne);
  EXPECT_TRUE(byItself);
}

TEST(Divbasic, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu3nen", "わり算"); }

// Both oracles write unnumbered lines. kRemainder adds the remainder part for wari4 only.
const checks::LineOracle kExact = checks::divisionLines(checks::Remainder::Without, Numbering::None);
const checks::LineOracle kRemainder = checks::divisionLines(checks::Remainder::With, Numbering::None);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command12", .window = "wari1", .guard = Guard::Off, .problems = 20, .lines = kExact, .answersPerRow = 5,
     .title = &titles::PrintTitleDivision},
    {.button = "Command13", .window = "wari2", .guard = Guard::On, .problems = 20, .lines = kExact, .answersPerRow = 5,
     .title = &titles::PrintTitleDivision},
    {.button = "Command14", .window = "wari3", .guard = Guard::On, .problems = 20, .lines = kExact, .answersPerRow = 5,
     .title = &titles::PrintTitleDivision},
    {.button = "Command15", .window = "wari4", .guard = Guard::On, .problems = 20, .lines = kRemainder,
     .answersPerRow = 5, .title = &titles::PrintTitleDivisionRemainder},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = checks::divisionPage};

// Each run names the title it expects, since wari4 prints the remainder title. kPages adds the
// division page check to the name and score texts.
DRILL_WINDOW_RUN_TESTS(Divbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
