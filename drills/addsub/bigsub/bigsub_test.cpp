/*
 * Checks the bigsub drill program through shared check helpers: rules that hold over many drawn
 * sheets, menu coverage, exact counts of admissible problems with their difference ranges,
 * hand-picked pairs admitted or refused, print settings, and full runs started from the menu
 * buttons. Every test reads the program through program(). The run tests share one table, kRuns,
 * which pairs each button with its window, guard and line oracle, so a change to a window's
 * button, guard or problem count must be mirrored there.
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

// Every test reaches the program under test through this one accessor, so all of them see the same
// windows and menu.
const DrillProgram& program() { return thisDrillProgram(); }

// Forty is the number of sheets handed to the consistency check for each window.
TEST(Bigsub, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigsub, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Bigsub, RulesAdmitTheCountedPairsAndDifferences) {
  // Shared by the windows whose rules demand a difference above 100; 101 is the first value those
  // rules let through and 999 is the three-digit ceiling, with the exact flag left false.
  const ValueSpan threeDigits{.slot = kResult, .least = 101, .greatest = 999, .exact = false};
  // The upper bounds follow from the rules. In oohi1, 999 − 111 = 888 is the largest borrow-free
  // difference, and in oohi2 it is 999 − 11 = 988. In oohi7 the minuend is 101 to 199 and the
  // subtraction borrows at the tens, giving 12 to 99. In oohi10 the minuend is 101 to 109 and the
  // difference must exceed 10, so the largest is 109 − 11 = 98.
  expectAdmissible(
      program(),
      {
          {.window = "oohi1", .problems = 72252, .spans = {{.slot = kResult, .least = 101, .greatest = 888}}},
          {.window = "oohi2", .problems = 18144, .spans = {{.slot = kResult, .least = 101, .greatest = 988}}},
          {.window = "oohi3", .problems = 46656, .spans = {threeDigits}},
          {.window = "oohi4", .problems = 45360, .spans = {threeDigits}},
          {.window = "oohi5", .problems = 45360, .spans = {threeDigits}},
          {.window = "oohi6", .problems = 12960, .spans = {threeDigits}},
          {.window = "oohi7", .problems = 1620, .spans = {{.slot = kResult, .least = 12, .greatest = 99}}},
          {.window = "oohi8", .problems = 9072, .spans = {threeDigits}},
          {.window = "oohi9", .problems = 3168, .spans = {threeDigits}},
          {.window = "oohi10", .problems = 684, .spans = {{.slot = kResult, .least = 11, .greatest = 98}}},
      });
}

TEST(Bigsub, RulesAcceptAndRefuseTheExamples) {
  // Refusals trace to single rules. 643 − 539 borrows at the ones because 3 < 9. 604 − 503 has a
  // zero tens digit. 100 − 63 fails a > 100, and its difference of 37 is not above 100. 110 − 59
  // fails a < 110. 106 − 96 leaves 10, which is not above 10.
  expectCandidates(
      program(), {{"oohi1", {649, 533}, Admitted}, {"oohi1", {643, 539}, Refused},  // a borrow at the ones
                  {"oohi1", {650, 533}, Refused},                                   // a multiple of ten
                  {"oohi1", {604, 503}, Refused},                                   // tens digit 0
                  {"oohi2", {496, 42}, Admitted},  {"oohi2", {496, 47}, Refused},   // a borrow at the ones
                  {"oohi3", {692, 458}, Admitted}, {"oohi4", {329, 173}, Admitted},
                  {"oohi4", {323, 178}, Refused},  // a borrow at the ones too
                  {"oohi5", {425, 286}, Admitted}, {"oohi6", {242, 64}, Admitted},
                  {"oohi7", {132, 47}, Admitted},  {"oohi7", {232, 47}, Refused},   // the minuend is below 200
                  {"oohi8", {305, 178}, Admitted}, {"oohi8", {315, 178}, Refused},  // the minuend's tens digit is not 0
                  {"oohi8", {305, 108}, Refused},                                   // the subtrahend's is
                  {"oohi9", {500, 63}, Admitted},  {"oohi9", {800, 297}, Admitted},
                  {"oohi9", {500, 60}, Refused},   {"oohi9", {100, 63}, Refused},
                  {"oohi10", {106, 59}, Admitted}, {"oohi10", {110, 59}, Refused},
                  {"oohi10", {106, 96}, Refused}});  // difference 10
}

TEST(Bigsub, EveryWindowPrintsTheLargeSubtractionGrid) {
  // One expectation is built per window because every window shares the same print settings; only
  // the guard differs, and this list does not check it.
  std::vector<ExpectedPrint> cases;
  for (const auto& w : program().windows) {
    cases.push_back({.window = w.name,
                     .answerCount = 15,
                     .title = &titles::PrintTitleLargeSubtraction,
                     .header = &boxes::PrintNameScoreBoxKana,
                     .layout = &layouts::PrintGrid3x5BoxesLarge,
                     .answersPerRow = 3});
  }
  // Guards against a window dropped from the program, which would otherwise just shorten the list
  // and still pass.
  ASSERT_EQ(cases.size(), 10u);
  expectPrintSettings(program(), cases);
}

TEST(Bigsub, MenuShowsItsTopic) { expectMenuWindow(program(), "menu2nen", "大きな数のひき算"); }

// Builds the expected lines from the full-width minus, std::minus on long long and
// Numbering::Round, which match the answerOperator, the subtraction and the numbering the sheets
// are built with.
const LineOracle kDifference = operationLines("－", std::minus<long long>(), Numbering::Round);

// The footer holds five rows of three answers.
// clang-format off
const std::vector<WindowRun> kRuns = {
    {.button = "Command5", .window = "oohi1", .guard = Guard::Off, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command30", .window = "oohi2", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command31", .window = "oohi3", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command32", .window = "oohi4", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command33", .window = "oohi5", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command34", .window = "oohi6", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command35", .window = "oohi7", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command36", .window = "oohi8", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command37", .window = "oohi9", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command38", .window = "oohi10", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
};
// clang-format on
const SheetPages kPages{.texts = {"名まえ", "てん"}};

// Generates the run tests from the kRuns table, using kPages for the page texts.
DRILL_WINDOW_RUN_TESTS(Bigsub, kRuns, kPages);

// An empty fixture that exists so the test below can use TEST_F on WindowRunTest.
class BigsubRun : public WindowRunTest {};

// Command35 opens oohi7, whose rules do not require a difference above 100. The loop checks what
// follows from a minuend below 200 that borrows from the hundreds: 132 − 47 spends the hundreds
// digit 1 and leaves 85, a two-digit difference.
TEST_F(BigsubRun, SheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command35"), kPages,
                        {.texts = {"大きな数のひき算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"}});
  // A 3 × 5 sheet holds exactly 15 problems, so any other count fails before the loop.
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    const Binary x = binaryOf(v);
    EXPECT_GT(x.a, 100);
    EXPECT_LT(x.a, 200);
    EXPECT_LT(x.result, 100) << "a two-digit difference";
  }
}

}  // namespace
}  // namespace drill
