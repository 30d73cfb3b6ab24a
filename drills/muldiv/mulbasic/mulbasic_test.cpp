#include <algorithm>
#include <climits>
#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::numbers;
using testing::pairsWhere;
using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Mulbasic, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Mulbasic, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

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
      {"kake1", 64, pairsWhere(numbers(20, 90, 10), numbers(2, 9)), 40, 810},
      {"kake2", 64, pairsWhere(numbers(200, 900, 100), numbers(2, 9)), 400, 8100},
      {"kake3", 178, pairsWhere(numbers(11, 99), {10, 100}), 110, 9900},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    const auto admitted = testing::admissibleProblems(windowNamed(program(), row.window).sheet);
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

TEST(Mulbasic, MenuShowsItsTopic) { testing::expectMenuWindow(program(), "menu3nen", "かけ算"); }

const testing::LineReader kProducts = testing::operationLines("×", std::multiplies<long long>(), false);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command6", "kake1", false, 20, kProducts, 5},
    {"Command8", "kake2", true, 20, kProducts, 5},
    {"Command11", "kake3", true, 20, kProducts, 5},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Mulbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
