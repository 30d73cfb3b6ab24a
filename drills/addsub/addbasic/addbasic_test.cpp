#include <QPushButton>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Addbasic, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Addbasic, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Addbasic, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(), {{"takunai5", 21, {{kA, 1, 6}, {kB, 1, 6}, {kResult, 2, 7}}},
                                        {"takunai1", 36},
                                        {"takunai2", 45},
                                        {"takunai0", 64},
                                        {"takuari1", 36},
                                        {"tashizen", 81},
                                        {"tashize0", 90}});
}

TEST(Addbasic, ZeroAddendsOnlyWhereTheSheetAllowsThem) {
  bool zeroPlusZero = false, sevenPlusZero = false;
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "takunai0").sheet, 200)) {
    for (const auto& v : sheet.problems) zeroPlusZero |= v[0] == 0 && v[1] == 0;
  }
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "tashize0").sheet, 200)) {
    for (const auto& v : sheet.problems) {
      EXPECT_NE(v[0], Num(0));
      sevenPlusZero |= v[0] == 7 && v[1] == 0;
    }
  }
  EXPECT_TRUE(zeroPlusZero);
  EXPECT_TRUE(sevenPlusZero);
}

TEST(Addbasic, MenuNamesItsTopic) {
  testing::expectMenuWindow(program(), "mainpc1", "たし算");
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.menuButton("Command14")->text(), "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）");
}

TEST(Addbasic, GuardIsOnOnlyFromTheThirdWindow) {
  for (const char* name : {"takunai5", "takunai1"}) EXPECT_FALSE(windowNamed(program(), name).print.guard) << name;
  for (const char* name : {"takunai2", "takunai0", "takuari1", "tashizen", "tashize0"}) {
    EXPECT_TRUE(windowNamed(program(), name).print.guard) << name;
  }
}

const testing::LineReader kSum = testing::operationLines("＋", std::plus<long long>(), false, testing::kWholeNumber);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command1", "takunai5", false, 20, kSum, 5}, {"Command8", "takunai1", false, 20, kSum, 5},
    {"Command9", "takunai2", true, 20, kSum, 5},  {"Command11", "takunai0", true, 20, kSum, 5},
    {"Command12", "takuari1", true, 20, kSum, 5}, {"Command13", "tashizen", true, 20, kSum, 5},
    {"Command14", "tashize0", true, 20, kSum, 5},
};
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule,
                                 .texts = {"たしざん", "◇たしざんをしましょう。", "なまえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Addbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
