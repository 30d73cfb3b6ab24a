/*
 * Tests the add10k program through the shared drill checks. The checks are that each window's
 * rules hold over many drawn sheets and admit the counted problems and sum ranges, and that the
 * caption examples are admitted or refused. They also check that the print settings match the
 * to10000 expectations and that each menu button runs its window and prints the page texts. kRuns
 * ties every button to its window, guard, problem count, line oracle and footer row width, and it
 * is handed with kPages to DRILL_WINDOW_RUN_TESTS. The two fixture tests then look closer at one
 * printed column sheet and one thousands sheet.
 */
#include <functional>

#include "drills/addsub/to10000_print/tests/support/to10000_print_checks.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using namespace checks;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Add10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Add10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

// manta1's 89100 is a product over the columns: 36 pairs of ones digits from 1 to 9 with no carry,
// 55 pairs of tens digits with no carry, and 45 pairs of hundreds digits summing to 10 or more.
// manta5's 45 is the ordered pairs of thousands 1 to 9 with a sum of at most 10: 9 + 8 + … + 1.
TEST(Add10k, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(
      program(),
      {
          {.window = "manta1", .problems = 89100, .spans = {{.slot = kResult, .least = 1002, .greatest = 1899}}},
          {.window = "manta2", .problems = 91125, .spans = {{.slot = kResult, .least = 1010, .greatest = 1898}}},
          {.window = "manta3", .problems = 130455, .spans = {{.slot = kResult, .least = 1001, .greatest = 1998}}},
          {.window = "manta4", .problems = 19080, .spans = {{.slot = kResult, .least = 1001, .greatest = 1098}}},
          {.window = "manta5", .problems = 45, .spans = {{.slot = kResult, .least = 2000, .greatest = 10000}}},
      });
}

TEST(Add10k, RulesAcceptAndRefuseTheExamples) {
  // Each entry is a window, a pair a, b and the verdict its rules must give; the first pair of
  // each window is the example from its caption.
  expectCandidates(program(), {{"manta1", {623, 612}, Admitted},
                               {"manta1", {620, 612}, Refused},  // a multiple of ten
                               {"manta1", {623, 312}, Refused},  // sum 935
                               {"manta1", {628, 612}, Refused},  // a carry at the ones
                               {"manta2", {836, 429}, Admitted},
                               {"manta2", {503, 618}, Admitted},  // tens digit 0 is allowed
                               {"manta2", {836, 479}, Refused},   // a carry at the tens too
                               {"manta3", {548, 785}, Admitted},
                               {"manta4", {383, 619}, Admitted},
                               {"manta4", {548, 785}, Refused},  // sum 1333
                               {"manta5", {4000, 2000}, Admitted},
                               {"manta5", {2000, 4000}, Admitted},
                               {"manta5", {4000, 6000}, Admitted},
                               {"manta5", {5000, 6000}, Refused}});
}

// add10k prints with the settings of sub10k's windows: manta1 with manhi1's, manta2 to
// manta4 with manhi2's (the guard on), manta5 with manhi7's.
TEST(Add10k, PrintsWithTheSettingsOfTheSubtractionWindows) {
  using to10000::SheetKind;
  // The four column windows expect the written sheet's settings and only manta5 expects the mental
  // one. This matches the SheetKind that each window passes to to10000::printSettings in add10k.
  std::vector<ExpectedPrint> cases;
  for (const char* w : {"manta1", "manta2", "manta3", "manta4"}) {
    cases.push_back(to10000::expectedPrint(w, SheetKind::Written));
  }
  cases.push_back(to10000::expectedPrint("manta5", SheetKind::Mental));
  expectPrintSettings(program(), cases);
}

TEST(Add10k, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "１００００までの数のたし算"); }

// Column sheets are numbered with Numbering::Round and thousands sheets are unnumbered, as set by
// add10k's two sheet builders. Both oracles are built from the ＋ sign and std::plus.
const LineOracle kColumns = operationLines("＋", std::plus<long long>(), Numbering::Round);
const LineOracle kThousands = operationLines("＋", std::plus<long long>(), Numbering::None);

// The footer holds five rows of three or of four answers.
// clang-format off
const std::vector<WindowRun> kRuns = {
    {.button = "Command55", .window = "manta1", .guard = Guard::Off, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command56", .window = "manta2", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command57", .window = "manta3", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command58", .window = "manta4", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command59", .window = "manta5", .guard = Guard::On, .problems = 20, .lines = kThousands,
     .answersPerRow = 4},
};
// clang-format on
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Add10k, kRuns, kPages);

class Add10kRun : public WindowRunTest {};

// Command58 opens manta4. Besides the page texts, each of its 15 printed problems must have a sum
// from 1001 to 1099, which is the window's rule of a sum under 1100 on top of one over 1000.
TEST_F(Add10kRun, ColumnSheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command58"), kPages,
                        {.texts = {"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GT(binaryOf(v).result, 1000);
    EXPECT_LT(binaryOf(v).result, 1100);
  }
}

// Command59 opens manta5, the mental sheet of 20 problems, whose instruction line differs from the
// one on the column sheets.
TEST_F(Add10kRun, ThousandsSheetPrintsInTheThreeModes) {
  const SheetFile sheet = expectPrintedPage(program(), runOf(kRuns, "Command59"), kPages,
                                            {.texts = {"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}});
  EXPECT_EQ(sheet.values.size(), 20u);
}

}  // namespace
}  // namespace drill
