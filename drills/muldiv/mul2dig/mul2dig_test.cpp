#include "../timtab/product_sheet_checks.h"

namespace drill {
namespace {

using product_checks::numbers;
using product_checks::numbersWithoutTens;
using product_checks::pairsWhere;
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

class Mul2digRun : public product_checks::ProductProgramTest {};

TEST_F(Mul2digRun, EveryWindowMakesAndPrintsItsSheet) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.objectName(), "menu3nen");
  EXPECT_EQ(menu.windowTitle(), "２けたのかけ算");
  // Button, window, guard, numbered, K, answer size at the bottom.
  expectEveryWindowWorks(program(), {
                                        {"Command38", "ka21", false, false, 5, 12},
                                        {"Command39", "ka22", true, false, 5, 12},
                                        {"Command40", "ka23", true, true, 3, 12},
                                        {"Command41", "ka24", true, true, 3, 12},
                                        {"Command42", "ka25", true, true, 3, 12},
                                    });
}

}  // namespace
}  // namespace drill
