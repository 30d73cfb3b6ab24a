/*
 * Tests the mul2dig program with the shared check helpers. The admissibility test gives, for each
 * window, the exact set of pairs its rules must allow, built from number ranges with pairsWhere
 * and an optional product condition. The run tests drive each menu button into its window. They
 * check the mental sheets against unnumbered lines and the written sheets against numbered ones.
 */
#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using checks::numbers;
using checks::numbersWithoutTens;
using checks::pairsWhere;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Mul2dig, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Mul2dig, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// A product of exactly 1000 stands on neither ka23 (three-digit products) nor ka24 (four-digit).
TEST(Mul2dig, RulesAdmitTheCountedPairs) {
  // tens is 20 to 90 in steps of 10, eight values, so ka21 and ka22 both count 8 × 8 = 64 pairs.
  const auto tens = numbers(20, 90, 10);
  // For ka25, 112 to 999 without multiples of ten leaves 800 values and 12 to 99 leaves 80, giving
  // 800 × 80 = 64000.
  checks::expectAdmissible(
      program(),
      {
          {.window = "ka21", .problems = 64, .exactly = pairsWhere(numbers(2, 9), tens)},
          {.window = "ka22", .problems = 64, .exactly = pairsWhere(tens, tens)},
          {.window = "ka23",
           .problems = 978,
           .exactly = pairsWhere(numbersWithoutTens(12, 99), numbersWithoutTens(12, 99),
                                 [](int a, int b) { return a * b < 1000; })},
          {.window = "ka24",
           .problems = 555,
           .exactly = pairsWhere(numbersWithoutTens(12, 99), tens, [](int a, int b) { return a * b > 1000; })},
          {.window = "ka25",
           .problems = 64000,
           .exactly = pairsWhere(numbersWithoutTens(112, 999), numbersWithoutTens(12, 99))},
      });
}

TEST(Mul2dig, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu3nen", "２けたのかけ算"); }

// The mental sheets: 20 unnumbered problems; the written ones: 12 numbered problems on a grid.
const checks::LineOracle kMental = checks::operationLines("×", std::multiplies<long long>(), Numbering::None);
// Numbering::Round here and None above match the numbering that twoDigitMultiplication picks for
// written and mental sheets.
const checks::LineOracle kWritten = checks::operationLines("×", std::multiplies<long long>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command38", .window = "ka21", .guard = Guard::Off, .problems = 20, .lines = kMental, .answersPerRow = 5},
    {.button = "Command39", .window = "ka22", .guard = Guard::On, .problems = 20, .lines = kMental, .answersPerRow = 5},
    {.button = "Command40", .window = "ka23", .guard = Guard::On, .problems = 12, .lines = kWritten, .answersPerRow = 3},
    {.button = "Command41", .window = "ka24", .guard = Guard::On, .problems = 12, .lines = kWritten, .answersPerRow = 3},
    {.button = "Command42", .window = "ka25", .guard = Guard::On, .problems = 12, .lines = kWritten, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Mul2dig, kRuns, kPages);

}  // namespace
}  // namespace drill
