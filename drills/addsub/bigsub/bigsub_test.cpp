#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bigsub, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigsub, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Bigsub, RulesAdmitTheCountedPairsAndDifferences) {
  const ValueSpan threeDigits{kResult, 101, 999, false};
  expectAdmissible(program(), {{"oohi1", 72252, {{kResult, 101, 888}}},
                               {"oohi2", 18144, {{kResult, 101, 988}}},
                               {"oohi3", 46656, {threeDigits}},
                               {"oohi4", 45360, {threeDigits}},
                               {"oohi5", 45360, {threeDigits}},
                               {"oohi6", 12960, {threeDigits}},
                               {"oohi7", 1620, {{kResult, 12, 99}}},
                               {"oohi8", 9072, {threeDigits}},
                               {"oohi9", 3168, {threeDigits}},
                               {"oohi10", 684, {{kResult, 11, 98}}}});
}

TEST(Bigsub, RulesAcceptAndRefuseTheExamples) {
  expectCandidates(program(), {{"oohi1", {649, 533}, true},
                               {"oohi1", {643, 539}, false},  // a borrow at the ones
                               {"oohi1", {650, 533}, false},  // a multiple of ten
                               {"oohi1", {604, 503}, false},  // tens digit 0
                               {"oohi2", {496, 42}, true},
                               {"oohi2", {496, 47}, false},  // a borrow at the ones
                               {"oohi3", {692, 458}, true},
                               {"oohi4", {329, 173}, true},
                               {"oohi4", {323, 178}, false},  // a borrow at the ones too
                               {"oohi5", {425, 286}, true},
                               {"oohi6", {242, 64}, true},
                               {"oohi7", {132, 47}, true},
                               {"oohi7", {232, 47}, false},  // the minuend is below 200
                               {"oohi8", {305, 178}, true},
                               {"oohi8", {315, 178}, false},  // the minuend's tens digit is not 0
                               {"oohi8", {305, 108}, false},  // the subtrahend's is
                               {"oohi9", {500, 63}, true},
                               {"oohi9", {800, 297}, true},
                               {"oohi9", {500, 60}, false},
                               {"oohi9", {100, 63}, false},
                               {"oohi10", {106, 59}, true},
                               {"oohi10", {110, 59}, false},
                               {"oohi10", {106, 96}, false}});  // difference 10
}

TEST(Bigsub, EveryWindowPrintsTheLargeSubtractionGrid) {
  std::vector<ExpectedPrint> cases;
  for (const auto& w : program().windows) {
    cases.push_back({w.name, 15, &titles::PrintTitleLargeSubtraction, &boxes::PrintNameScoreBoxKana,
                     &layouts::PrintGrid3x5BoxesLarge, 3, 12});
  }
  ASSERT_EQ(cases.size(), 10u);
  expectPrintSettings(program(), cases);
}

TEST(Bigsub, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "大きな数のひき算"); }

const LineReader kDifference = operationLines("－", std::minus<long long>(), true);

// Button, window, guard, N, lines, answers per footer row: five rows of three.
const std::vector<WindowRun> kRuns = {
    {"Command5", "oohi1", false, 15, kDifference, 3}, {"Command30", "oohi2", true, 15, kDifference, 3},
    {"Command31", "oohi3", true, 15, kDifference, 3}, {"Command32", "oohi4", true, 15, kDifference, 3},
    {"Command33", "oohi5", true, 15, kDifference, 3}, {"Command34", "oohi6", true, 15, kDifference, 3},
    {"Command35", "oohi7", true, 15, kDifference, 3}, {"Command36", "oohi8", true, 15, kDifference, 3},
    {"Command37", "oohi9", true, 15, kDifference, 3}, {"Command38", "oohi10", true, 15, kDifference, 3},
};
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Bigsub, kRuns, kPages);

class BigsubRun : public WindowRunTest {};

TEST_F(BigsubRun, SheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command35"), kPages,
                        {.texts = {"大きな数のひき算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GT(v[kA], 100);
    EXPECT_LT(v[kA], 200);
    EXPECT_LT(v[kResult], 100) << "a two-digit difference";
  }
}

}  // namespace
}  // namespace drill
