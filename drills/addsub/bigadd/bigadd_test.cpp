#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bigadd, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigadd, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Bigadd, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(program(), {{"oota1", 71280},
                               {"oota2", 72900},
                               {"oota3", 45360},
                               {"oota4", 69300, {{kResult, 300, 999, false}}},
                               {"oota5", 3933, {{kResult, 101, 198}}},
                               {"oota6", 318801, {{kResult, 202, 999, false}}}});
}

TEST(Bigadd, RulesAcceptAndRefuseTheExamples) {
  expectCandidates(program(), {{"oota1", {215, 143}, true},
                               {"oota1", {215, 145}, false},  // carry from the ones
                               {"oota1", {260, 131}, false},  // a multiple of ten
                               {"oota1", {100, 234}, false},
                               {"oota1", {615, 423}, false},  // sum 1038
                               {"oota2", {238, 546}, true},
                               {"oota2", {238, 576}, false},  // the tens carry as well
                               {"oota3", {563, 271}, true},
                               {"oota3", {563, 278}, false},  // the ones carry too
                               {"oota4", {248, 186}, true},
                               {"oota4", {248, 136}, false},  // 4 + 3 + 1: no tens carry
                               {"oota5", {29, 87}, true},
                               {"oota5", {37, 63}, false},  // sum 100
                               {"oota5", {40, 75}, false},
                               {"oota6", {200, 350}, true},
                               {"oota6", {100, 350}, false},
                               {"oota6", {500, 500}, false}});
}

TEST(Bigadd, TensCarryWithoutOnesCarryNeedsAddendsOf111OrMore) {
  long long leastA = 1000, leastB = 1000;
  for (const auto& pair : admissibleProblems(windowNamed(program(), "oota3").sheet)) {
    leastA = std::min(leastA, pair[0].floor());
    leastB = std::min(leastB, pair[1].floor());
  }
  EXPECT_EQ(leastA, 111);
  EXPECT_EQ(leastB, 111);
}

TEST(Bigadd, EveryWindowPrintsTheLargeAdditionGrid) {
  std::vector<ExpectedPrint> cases;
  for (const auto& w : program().windows) {
    cases.push_back({w.name, 15, &titles::PrintTitleLargeAddition, &boxes::PrintNameScoreBoxKana,
                     &layouts::PrintGrid3x5BoxesLarge, 3, 12});
  }
  ASSERT_EQ(cases.size(), 6u);
  expectPrintSettings(program(), cases);
}

TEST(Bigadd, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "大きな数のたし算"); }

const LineReader kSum = operationLines("＋", std::plus<long long>(), true);

// Button, window, guard, N, lines, answers per footer row: five rows of three.
const std::vector<WindowRun> kRuns = {
    {"Command4", "oota1", false, 15, kSum, 3}, {"Command25", "oota2", true, 15, kSum, 3},
    {"Command26", "oota3", true, 15, kSum, 3}, {"Command27", "oota4", true, 15, kSum, 3},
    {"Command28", "oota5", true, 15, kSum, 3}, {"Command29", "oota6", true, 15, kSum, 3},
};
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Bigadd, kRuns, kPages);

class BigaddRun : public WindowRunTest {};

TEST_F(BigaddRun, SheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command28"), kPages,
                        {.texts = {"大きな数のたし算", "◇ひっ算になおしてたし算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GE(v[kResult], 101);
    EXPECT_LE(v[kResult], 198);
  }
}

}  // namespace
}  // namespace drill
