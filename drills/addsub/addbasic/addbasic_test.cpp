#include <QPushButton>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Addbasic, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Addbasic, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Addbasic, RulesAdmitTheCountedPairs) {
  checks::expectAdmissible(program(), {
                                          {.window = "takunai5",
                                           .problems = 21,
                                           .spans = {{.slot = kA, .least = 1, .greatest = 6},
                                                     {.slot = kB, .least = 1, .greatest = 6},
                                                     {.slot = kResult, .least = 2, .greatest = 7}}},
                                          {.window = "takunai1", .problems = 36},
                                          {.window = "takunai2", .problems = 45},
                                          {.window = "takunai0", .problems = 64},
                                          {.window = "takuari1", .problems = 36},
                                          {.window = "tashizen", .problems = 81},
                                          {.window = "tashize0", .problems = 90},
                                      });
}

TEST(Addbasic, ZeroAddendsOnlyWhereTheSheetAllowsThem) {
  bool zeroPlusZero = false, sevenPlusZero = false;
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "takunai0").sheet, 200)) {
    for (const auto& v : sheet.problems) zeroPlusZero |= binaryOf(v).a == 0 && binaryOf(v).b == 0;
  }
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "tashize0").sheet, 200)) {
    for (const auto& v : sheet.problems) {
      const Binary x = binaryOf(v);
      EXPECT_NE(x.a, Num(0));
      sevenPlusZero |= x.a == 7 && x.b == 0;
    }
  }
  EXPECT_TRUE(zeroPlusZero);
  EXPECT_TRUE(sevenPlusZero);
}

TEST(Addbasic, MenuNamesItsTopic) {
  checks::expectMenuWindow(program(), "mainpc1", "たし算");
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.menuButton("Command14")->text(), "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）");
}

TEST(Addbasic, GuardIsOnOnlyFromTheThirdWindow) {
  for (const char* name : {"takunai5", "takunai1"}) EXPECT_EQ(windowNamed(program(), name).print.guard, Guard::Off) << name;
  for (const char* name : {"takunai2", "takunai0", "takuari1", "tashizen", "tashize0"}) {
    EXPECT_EQ(windowNamed(program(), name).print.guard, Guard::On) << name;
  }
}

const checks::LineOracle kSum =
    checks::operationLines("＋", std::plus<long long>(), Numbering::None, checks::kWholeNumber);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "takunai5", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command8", .window = "takunai1", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command9", .window = "takunai2", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command11", .window = "takunai0", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command12", .window = "takuari1", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command13", .window = "tashizen", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command14", .window = "tashize0", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule,
                                .texts = {"たしざん", "◇たしざんをしましょう。", "なまえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Addbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
