/*
 * Checks the coldiv program's eight long-division windows. It expects the number of problems each
 * window's rules admit and the verdicts on edge cases given as divisor, quotient and remainder,
 * with the dividend noted beside some of them. It also checks that wahi8 yields both three- and
 * four-digit quotients and that the menu shows its form name and caption. DRILL_WINDOW_RUN_TESTS
 * then runs each button in kRuns, matching every line against the exact or remainder line oracle.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// Pointers, because WindowRun takes the expected title by address.
const TitleBlock* const kExactTitle = &titles::PrintTitleWrittenDivision;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWrittenDivisionRemainder;

// Each window is sampled over 40 sheets.
TEST(Coldiv, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Coldiv, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Each count is the number of problems the window's own rules admit; a change to any drawAgainWhen
// shows up here first.
TEST(Coldiv, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(program(), {
                                          {.window = "wahi1", .problems = 222},
                                          {.window = "wahi2", .problems = 98},
                                          {.window = "wahi3", .problems = 122},
                                          {.window = "wahi4", .problems = 821},
                                          {.window = "wahi5", .problems = 1390},
                                          {.window = "wahi6", .problems = 494},
                                          {.window = "wahi7", .problems = 2155},
                                          {.window = "wahi8", .problems = 13158},
                                      });
}

TEST(Coldiv, RulesAtTheirEdges) {
  // Each candidate is {divisor, quotient, remainder}. In wahi1, {9, 9, 1} and {2, 5, 1} fall to
  // the remainder-1 rule and {5, 1, 3} falls to quotient 1. In wahi2, {4, 25, 0} reaches 100 and
  // {7, 10, 0} has quotient 10. In wahi5, {3, 333, 2} gives 1001. In wahi8, {2, 5000, 0} reaches
  // 10000 and {3, 1340, 0} gives 4020, which ends in 0.
  checks::expectCandidates(program(),
                           {
                               {"wahi1", {7, 8, 6}, Admitted},    {"wahi1", {9, 9, 1}, Refused},
                               {"wahi1", {2, 5, 1}, Refused},  // no remainder 1
                               {"wahi1", {3, 3, 2}, Admitted},    {"wahi1", {5, 1, 3}, Refused},
                               {"wahi2", {3, 24, 0}, Admitted},   {"wahi2", {2, 15, 0}, Admitted},
                               {"wahi2", {9, 11, 0}, Admitted},   {"wahi2", {4, 25, 0}, Refused},  // 30 ÷ 2; 100
                               {"wahi2", {7, 10, 0}, Refused},    {"wahi3", {3, 24, 2}, Admitted},
                               {"wahi3", {3, 16, 2}, Admitted},  // 50 ÷ 3
                               {"wahi3", {8, 12, 3}, Admitted},   {"wahi3", {9, 11, 2}, Refused},
                               {"wahi4", {4, 134, 0}, Admitted},  // 101
                               {"wahi4", {5, 102, 0}, Refused},   {"wahi4", {2, 100, 0}, Refused},
                               {"wahi5", {4, 134, 3}, Admitted},  // 510 ends in 0
                               {"wahi5", {3, 332, 2}, Admitted},  {"wahi5", {3, 333, 2}, Refused},
                               {"wahi5", {4, 130, 0}, Refused},   {"wahi6", {4, 79, 0}, Admitted},
                               {"wahi6", {4, 80, 0}, Refused},    {"wahi6", {9, 11, 0}, Refused},  // 320; 99
                               {"wahi6", {9, 12, 0}, Admitted},   {"wahi7", {3, 84, 2}, Admitted},
                               {"wahi7", {3, 84, 1}, Refused},    {"wahi7", {9, 99, 8}, Admitted},
                               {"wahi7", {2, 84, 1}, Refused},    {"wahi8", {4, 1346, 0}, Admitted},
                               {"wahi8", {9, 112, 0}, Admitted},  {"wahi8", {9, 111, 0}, Refused},
                               {"wahi8", {2, 4999, 0}, Admitted},  // 999
                               {"wahi8", {2, 5000, 0}, Refused},  {"wahi8", {3, 1340, 0}, Refused},
                           });
}

// The quotient bound 10000 together with the dividend limit admits both sizes; 100 sheets are
// sampled so that each size shows up at least once.
TEST(Coldiv, FourDigitSheetMixesThreeAndFourDigitQuotients) {
  bool threeDigits = false, fourDigits = false;
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "wahi8").sheet, 100)) {
    for (const Values& v : sheet.problems) {
      // The flags only ever turn on, so one problem of each size anywhere in the sample is enough.
      threeDigits |= divisionOf(v).q < 1000;
      fourDigits |= divisionOf(v).q >= 1000;
    }
  }
  EXPECT_TRUE(threeDigits);
  EXPECT_TRUE(fourDigits);
}

TEST(Coldiv, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu3nen", "わり算の筆算"); }

// Line oracles for the two sheet kinds, both using round numbering; each run below names the one
// matching its title.
const checks::LineOracle kExact = checks::divisionLines(checks::Remainder::Without, Numbering::Round);
const checks::LineOracle kRemainder = checks::divisionLines(checks::Remainder::With, Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command3", .window = "wahi1", .guard = Guard::Off, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command24", .window = "wahi2", .guard = Guard::On, .problems = 12, .lines = kExact, .answersPerRow = 3,
     .title = kExactTitle},
    {.button = "Command25", .window = "wahi3", .guard = Guard::On, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command26", .window = "wahi4", .guard = Guard::On, .problems = 9, .lines = kExact, .answersPerRow = 3,
     .title = kExactTitle},
    {.button = "Command27", .window = "wahi5", .guard = Guard::On, .problems = 9, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command28", .window = "wahi6", .guard = Guard::On, .problems = 12, .lines = kExact, .answersPerRow = 3,
     .title = kExactTitle},
    {.button = "Command29", .window = "wahi7", .guard = Guard::On, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command30", .window = "wahi8", .guard = Guard::On, .problems = 9, .lines = kExact, .answersPerRow = 3,
     .title = kExactTitle},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = checks::divisionPage};

// kPages also passes divisionPage as the page-detail check for every run.
DRILL_WINDOW_RUN_TESTS(Coldiv, kRuns, kPages);

}  // namespace
}  // namespace drill
