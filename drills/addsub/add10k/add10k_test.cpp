#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Add10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Add10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Add10k, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(program(), {{"manta1", 89100, {{kResult, 1002, 1899}}},
                               {"manta2", 91125, {{kResult, 1010, 1898}}},
                               {"manta3", 130455, {{kResult, 1001, 1998}}},
                               {"manta4", 19080, {{kResult, 1001, 1098}}},
                               {"manta5", 45, {{kResult, 2000, 10000}}}});
}

TEST(Add10k, RulesAcceptAndRefuseTheExamples) {
  expectCandidates(program(), {{"manta1", {623, 612}, true},
                               {"manta1", {620, 612}, false},  // a multiple of ten
                               {"manta1", {623, 312}, false},  // sum 935
                               {"manta1", {628, 612}, false},  // a carry at the ones
                               {"manta2", {836, 429}, true},
                               {"manta2", {503, 618}, true},  // tens digit 0 is allowed
                               {"manta2", {836, 479}, false},  // a carry at the tens too
                               {"manta3", {548, 785}, true},
                               {"manta4", {383, 619}, true},
                               {"manta4", {548, 785}, false},  // sum 1333
                               {"manta5", {4000, 2000}, true},
                               {"manta5", {2000, 4000}, true},
                               {"manta5", {4000, 6000}, true},
                               {"manta5", {5000, 6000}, false}});
}

// add10k prints with the settings of sub10k's windows: manta1 with manhi1's, manta2 to
// manta4 with manhi2's (the guard on), manta5 with manhi7's.
TEST(Add10k, PrintsWithTheSettingsOfTheSubtractionWindows) {
  std::vector<ExpectedPrint> cases;
  for (const char* w : {"manta1", "manta2", "manta3", "manta4"}) {
    cases.push_back({w, 15, &titles::PrintTitleTo10000Written, &boxes::PrintNameScoreBoxKana,
                     &layouts::PrintGrid3x5BoxesLarge, 3, std::nullopt});
  }
  cases.push_back({"manta5", 20, &titles::PrintTitleTo10000, &boxes::PrintNameScoreBoxKana,
                   &layouts::PrintColumns2x10Large, 4, std::nullopt});
  expectPrintSettings(program(), cases);
}

TEST(Add10k, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "１００００までの数のたし算"); }

const LineReader kColumns = operationLines("＋", std::plus<long long>(), true);
const LineReader kThousands = operationLines("＋", std::plus<long long>(), false);

// Button, window, guard, N, lines, answers per footer row: five rows of three or of four.
const std::vector<WindowRun> kRuns = {
    {"Command55", "manta1", false, 15, kColumns, 3},  {"Command56", "manta2", true, 15, kColumns, 3},
    {"Command57", "manta3", true, 15, kColumns, 3},   {"Command58", "manta4", true, 15, kColumns, 3},
    {"Command59", "manta5", true, 20, kThousands, 4},
};
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Add10k, kRuns, kPages);

class Add10kRun : public WindowRunTest {};

TEST_F(Add10kRun, ColumnSheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command58"), kPages,
                        {.texts = {"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GT(v[kResult], 1000);
    EXPECT_LT(v[kResult], 1100);
  }
}

TEST_F(Add10kRun, ThousandsSheetPrintsInTheThreeModes) {
  const SheetFile sheet = expectPrintedPage(program(), runOf(kRuns, "Command59"), kPages,
                                            {.texts = {"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}});
  EXPECT_EQ(sheet.values.size(), 20u);
}

}  // namespace
}  // namespace drill
