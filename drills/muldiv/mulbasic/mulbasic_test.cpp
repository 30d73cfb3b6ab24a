#include <algorithm>
#include <climits>
#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using checks::numbers;
using checks::pairsWhere;
using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Mulbasic, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Mulbasic, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The first factor always comes first: tens or hundreds times 2 to 9 (never × 1, never 10 or
// 100 itself), or 11 to 99 times 10 or 100.
TEST(Mulbasic, RulesAdmitTheCountedPairs) {
  struct Row {
    const char* window;
    size_t distinctPairs;
    std::set<std::vector<Num>> pairs;
    long long smallest, largest;  // products
  };
  const Row rows[] = {
      {.window = "kake1",
       .distinctPairs = 64,
       .pairs = pairsWhere(numbers(20, 90, 10), numbers(2, 9)),
       .smallest = 40,
       .largest = 810},
      {.window = "kake2",
       .distinctPairs = 64,
       .pairs = pairsWhere(numbers(200, 900, 100), numbers(2, 9)),
       .smallest = 400,
       .largest = 8100},
      {.window = "kake3",
       .distinctPairs = 178,
       .pairs = pairsWhere(numbers(11, 99), {10, 100}),
       .smallest = 110,
       .largest = 9900},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    const auto admitted = checks::admissibleProblems(windowNamed(program(), row.window).sheet);
    EXPECT_EQ(admitted.size(), row.distinctPairs);
    EXPECT_EQ(admitted, row.pairs);
    long long smallest = LLONG_MAX, largest = 0;
    for (const auto& pair : admitted) {
      smallest = std::min(smallest, (pair[0] * pair[1]).floor());
      largest = std::max(largest, (pair[0] * pair[1]).floor());
    }
    EXPECT_EQ(smallest, row.smallest);
    EXPECT_EQ(largest, row.largest);
  }
}

TEST(Mulbasic, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu3nen", "かけ算"); }

const checks::LineOracle kProducts = checks::operationLines("×", std::multiplies<long long>(), Numbering::None);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "kake1", .guard = Guard::Off, .problems = 20, .lines = kProducts, .answersPerRow = 5},
    {.button = "Command8", .window = "kake2", .guard = Guard::On, .problems = 20, .lines = kProducts, .answersPerRow = 5},
    {.button = "Command11", .window = "kake3", .guard = Guard::On, .problems = 20, .lines = kProducts, .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Mulbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
