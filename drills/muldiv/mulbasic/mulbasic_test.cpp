/*
 * Tests the mulbasic program with the shared check helpers. Each window must keep its rules over
 * repeated sheets, and the menu must open every window once and show its topic. Each window must
 * admit exactly a stated set of pairs, with set bounds on the products. Each button must run its
 * window against an unnumbered product oracle.
 */
#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using checks::numbers;
using checks::pairsWhere;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Mulbasic, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Mulbasic, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The first factor always comes first: tens or hundreds times 2 to 9 (never × 1, never 10 or
// 100 itself), or 11 to 99 times 10 or 100.
TEST(Mulbasic, RulesAdmitTheCountedPairs) {
  // Counts and spans follow from the ranges. Eight tens times eight digits gives 64 pairs, from 20
  // × 2 = 40 to 90 × 9 = 810. kake3 has 89 first factors times two multipliers, 178 pairs, from 11
  // × 10 = 110 to 99 × 100 = 9900.
  checks::expectAdmissible(program(), {
                                          {.window = "kake1",
                                           .problems = 64,
                                           .exactly = pairsWhere(numbers(20, 90, 10), numbers(2, 9)),
                                           .spans = {{.slot = kResult, .least = 40, .greatest = 810}}},
                                          {.window = "kake2",
                                           .problems = 64,
                                           .exactly = pairsWhere(numbers(200, 900, 100), numbers(2, 9)),
                                           .spans = {{.slot = kResult, .least = 400, .greatest = 8100}}},
                                          {.window = "kake3",
                                           .problems = 178,
                                           .exactly = pairsWhere(numbers(11, 99), {10, 100}),
                                           .spans = {{.slot = kResult, .least = 110, .greatest = 9900}}},
                                      });
}

TEST(Mulbasic, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu3nen", "かけ算"); }

// Numbering::None matches the unnumbered 20-problem sheets, so the same oracle serves all three
// windows.
const checks::LineOracle kProducts = checks::operationLines("×", std::multiplies<long long>(), Numbering::None);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "kake1", .guard = Guard::Off, .problems = 20, .lines = kProducts, .answersPerRow = 5},
    {.button = "Command8", .window = "kake2", .guard = Guard::On, .problems = 20, .lines = kProducts, .answersPerRow = 5},
    {.button = "Command11", .window = "kake3", .guard = Guard::On, .problems = 20, .lines = kProducts, .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Each button must open its window with the listed guard, 20 problems and five answers to a row.
DRILL_WINDOW_RUN_TESTS(Mulbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
