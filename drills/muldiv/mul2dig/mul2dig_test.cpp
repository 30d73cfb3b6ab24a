#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::numbers;
using testing::numbersWithoutTens;
using testing::pairsWhere;
using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Mul2dig, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Mul2dig, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

// A product of exactly 1000 stands on neither ka23 (three-digit products) nor ka24 (four-digit).
TEST(Mul2dig, RulesAdmitTheCountedPairs) {
  const auto tens = numbers(20, 90, 10);
  struct Row {
    const char* window;
    size_t distinctPairs;
    std::set<std::vector<Num>> pairs;
  };
  const Row rows[] = {
      {"ka21", 64, pairsWhere(numbers(2, 9), tens)},
      {"ka22", 64, pairsWhere(tens, tens)},
      {"ka23", 978,
       pairsWhere(numbersWithoutTens(12, 99), numbersWithoutTens(12, 99), [](int a, int b) { return a * b < 1000; })},
      {"ka24", 555, pairsWhere(numbersWithoutTens(12, 99), tens, [](int a, int b) { return a * b > 1000; })},
      {"ka25", 64000, pairsWhere(numbersWithoutTens(112, 999), numbersWithoutTens(12, 99))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    const auto admitted = testing::admissibleProblems(windowNamed(program(), row.window).sheet);
    EXPECT_EQ(admitted.size(), row.distinctPairs);
    EXPECT_EQ(admitted, row.pairs);
  }
}

TEST(Mul2dig, MenuShowsItsTopic) { testing::expectMenuWindow(program(), "menu3nen", "２けたのかけ算"); }

// The mental sheets: 20 unnumbered problems; the written ones: 12 numbered problems on a grid.
const testing::LineReader kMental = testing::operationLines("×", std::multiplies<long long>(), false);
const testing::LineReader kWritten = testing::operationLines("×", std::multiplies<long long>(), true);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command38", "ka21", false, 20, kMental, 5}, {"Command39", "ka22", true, 20, kMental, 5},
    {"Command40", "ka23", true, 12, kWritten, 3}, {"Command41", "ka24", true, 12, kWritten, 3},
    {"Command42", "ka25", true, 12, kWritten, 3},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Mul2dig, kRuns, kPages);

}  // namespace
}  // namespace drill
