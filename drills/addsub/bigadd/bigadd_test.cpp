/*
 * Checks the six oota windows of the bigadd program: that generated sheets keep each window's
 * rules, that the menu reaches every window, how many problems each rule admits, and which example
 * pairs each accepts or refuses. It then checks the print settings all windows share and, through
 * DRILL_WINDOW_RUN_TESTS, opens each window from its menu button against the kSum line oracle. A
 * last fixture test prints the oota5 sheet and bounds its sums.
 */
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using namespace checks;

const DrillProgram& program() { return thisDrillProgram(); }

// 40 is handed to expectConsistentWindows as the number of sheets to try.
TEST(Bigadd, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigadd, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

// A span names a slot with its least and greatest values; oota5 keeps the default exactness, so
// its sums run from 101 to 198, the same range BigaddRun checks on a printed sheet.
TEST(Bigadd, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(
      program(), {
                     {.window = "oota1", .problems = 71280},
                     {.window = "oota2", .problems = 72900},
                     {.window = "oota3", .problems = 45360},
                     {.window = "oota4",
                      .problems = 69300,
                      .spans = {{.slot = kResult, .least = 300, .greatest = 999, .exact = false}}},
                     {.window = "oota5", .problems = 3933, .spans = {{.slot = kResult, .least = 101, .greatest = 198}}},
                     {.window = "oota6",
                      .problems = 318801,
                      .spans = {{.slot = kResult, .least = 202, .greatest = 999, .exact = false}}},
                 });
}

TEST(Bigadd, RulesAcceptAndRefuseTheExamples) {
  // The pairs trace the carries digit by digit: 238 + 546 carries from the ones (8 + 6 = 14) but
  // not from the tens (3 + 4 + 1 = 8), 563 + 271 carries only from the tens (6 + 7 = 13), and 248
  // + 186 carries from both (8 + 6 = 14, then 4 + 8 + 1 = 13).
  expectCandidates(program(), {{"oota1", {215, 143}, Admitted},
                               {"oota1", {215, 145}, Refused},  // carry from the ones
                               {"oota1", {260, 131}, Refused},  // a multiple of ten
                               {"oota1", {100, 234}, Refused},
                               {"oota1", {615, 423}, Refused},  // sum 1038
                               {"oota2", {238, 546}, Admitted},
                               {"oota2", {238, 576}, Refused},  // the tens carry as well
                               {"oota3", {563, 271}, Admitted},
                               {"oota3", {563, 278}, Refused},  // the ones carry too
                               {"oota4", {248, 186}, Admitted},
                               {"oota4", {248, 136}, Refused},  // 4 + 3 + 1: no tens carry
                               {"oota5", {29, 87}, Admitted},
                               {"oota5", {37, 63}, Refused},  // sum 100
                               {"oota5", {40, 75}, Refused},
                               {"oota6", {200, 350}, Admitted},
                               {"oota6", {100, 350}, Refused},
                               {"oota6", {500, 500}, Refused}});
}

TEST(Bigadd, TensCarryWithoutOnesCarryNeedsAddendsOf111OrMore) {
  // Both minima start at 1000 so the first admitted problem lowers them; if oota3 admitted
  // nothing, both would stay 1000 and the expectations would fail.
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
    // Every window shares one print setup: 15 answers, three to a row, on the large-addition grid
    // with the kana name-and-score box.
    cases.push_back({.window = w.name,
                     .answerCount = 15,
                     .title = &titles::PrintTitleLargeAddition,
                     .header = &boxes::PrintNameScoreBoxKana,
                     .layout = &layouts::PrintGrid3x5BoxesLarge,
                     .answersPerRow = 3});
  }
  // Six entries mean every window was read, so a short window list fails here before
  // expectPrintSettings compares anything.
  ASSERT_EQ(cases.size(), 6u);
  expectPrintSettings(program(), cases);
}

TEST(Bigadd, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "大きな数のたし算"); }

// Lines of the form a ＋ b with the sum as the answer and round numbering, the oracle every run
// below is compared with.
const LineOracle kSum = operationLines("＋", std::plus<long long>(), Numbering::Round);

// The footer holds five rows of three answers.
// clang-format off
const std::vector<WindowRun> kRuns = {
    {.button = "Command4", .window = "oota1", .guard = Guard::Off, .problems = 15, .lines = kSum, .answersPerRow = 3},
    {.button = "Command25", .window = "oota2", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3},
    {.button = "Command26", .window = "oota3", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3},
    {.button = "Command27", .window = "oota4", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3},
    {.button = "Command28", .window = "oota5", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3},
    {.button = "Command29", .window = "oota6", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3},
};
// clang-format on
const SheetPages kPages{.texts = {"名まえ", "てん"}};

// Generates the per-button run tests from kRuns; every run expects 15 problems at three answers to
// a row, and only Command4 (oota1) runs with the guard off.
DRILL_WINDOW_RUN_TESTS(Bigadd, kRuns, kPages);

class BigaddRun : public WindowRunTest {};

// Command28 opens oota5, whose rules keep sums from 101 to 198; each of the 15 printed values is
// checked against that range through its binary result.
TEST_F(BigaddRun, SheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command28"), kPages,
                        {.texts = {"大きな数のたし算", "◇ひっ算になおしてたし算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GE(binaryOf(v).result, 101);
    EXPECT_LE(binaryOf(v).result, 198);
  }
}

}  // namespace
}  // namespace drill
