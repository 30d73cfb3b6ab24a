/*
 * Checks the coladd drill program through the shared check helpers. It covers the rules over many
 * sheets and the menu's coverage of the windows, exact admissible counts and operand ranges per
 * window, and byte-exact problem and answer lines. It also checks candidate pairs at each sheet's
 * edges, the order symmetry of the mixed one- and two-digit sheets, button placement, and full
 * runs started from the menu. The run tests share kRuns, which pairs each button with its window,
 * guard and the kSum line oracle.
 */
#include <algorithm>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Coladd, WindowsKeepTheirRulesOverManySheets) {
  // Sixty sheets per window are checked here, and menu coverage is checked in the same test.
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

TEST(Coladd, RulesAdmitTheCountedPairs) {
  // The counts can be traced by hand. ta1 needs nonzero ones digits summing to at most 9, which
  // gives 36 pairs, and nonzero tens digits summing to at most 9, another 36, so 36 × 36 = 1296.
  // In ta2 the second addend is a whole ten from 20. The tens digits t and s with t + s ≤ 9 give 7
  // + 6 + … + 1 = 28 choices, and each takes 9 ones digits, giving 252.
  checks::expectAdmissible(
      program(),
      {
          {.window = "ta1",
           .problems = 1296,
           .spans = {{.slot = kA, .least = 11, .greatest = 88},
                     {.slot = kB, .least = 11, .greatest = 88},
                     {.slot = kResult, .least = 22, .greatest = 99}}},
          {.window = "ta2",
           .problems = 252,
           .spans = {{.slot = kA, .least = 11, .greatest = 79},
                     {.slot = kB, .least = 20, .greatest = 80},
                     {.slot = kResult, .least = 31, .greatest = 99}}},
          {.window = "ta3",
           .problems = 504,
           .spans = {{.slot = kA, .least = 2, .greatest = 97},
                     {.slot = kB, .least = 2, .greatest = 97},
                     {.slot = kResult, .least = 13, .greatest = 99}}},
          {.window = "ta4", .problems = 1008, .spans = {{.slot = kResult, .least = 31, .greatest = 98}}},
          {.window = "ta5",
           .problems = 576,
           .spans = {{.slot = kA, .least = 2, .greatest = 89},
                     {.slot = kB, .least = 2, .greatest = 89},
                     {.slot = kResult, .least = 21, .greatest = 98}}},
          {.window = "ta6", .problems = 252, .spans = {{.slot = kResult, .least = 30, .greatest = 90}}},
          {.window = "ta7",
           .problems = 3486,
           .spans = {{.slot = kA, .least = 11, .greatest = 93},
                     {.slot = kB, .least = 6, .greatest = 88},
                     {.slot = kResult, .least = 17, .greatest = 99}}},
      },
      {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Coladd, ProblemsAreWrittenAsTheirLines) {
  // Problem 1 gets a leading blank so that " ( 1 ) " and "( 10 ) " are equally wide. The answer
  // line is the problem line with "= 65 " appended.
  checks::expectExampleLines(program(), {
                                            {.window = "ta4",
                                             .operands = {38, 27},
                                             .i = 1,
                                             .answer = " ( 1 ) 38 ＋ 27 = 65 ",
                                             .problem = " ( 1 ) 38 ＋ 27 "},
                                            {.window = "ta4",
                                             .operands = {38, 27},
                                             .i = 10,
                                             .answer = "( 10 ) 38 ＋ 27 = 65 ",
                                             .problem = "( 10 ) 38 ＋ 27 "},
                                        });
}

TEST(Coladd, CandidatesAtTheEdgesOfEachSheet) {
  // Each refusal traces to one rule. 20 + 35 and 10 + 45 contain a whole-ten addend. 36 + 4
  // carries. 47 + 5 has b below 6 and 10 + 50 has a below 11. 94 + 6 = 100 exceeds 99.
  checks::expectCandidates(program(),
                           {
                               {"ta1", {23, 45}, Admitted}, {"ta1", {45, 23}, Admitted}, {"ta1", {25, 35}, Refused},
                               {"ta1", {20, 35}, Refused},  {"ta1", {11, 88}, Admitted}, {"ta1", {10, 45}, Refused},
                               {"ta2", {27, 30}, Admitted}, {"ta2", {27, 10}, Refused},  {"ta2", {19, 80}, Admitted},
                               {"ta2", {20, 30}, Refused},  {"ta2", {15, 90}, Refused},  {"ta2", {27, 35}, Refused},
                               {"ta3", {36, 2}, Admitted},  {"ta3", {4, 52}, Admitted},  {"ta3", {36, 1}, Refused},
                               {"ta3", {1, 36}, Refused},   {"ta3", {36, 4}, Refused},   {"ta3", {10, 5}, Refused},
                               {"ta3", {30, 5}, Refused},   {"ta3", {12, 13}, Refused},  {"ta4", {38, 27}, Admitted},
                               {"ta4", {35, 25}, Refused},  {"ta4", {31, 57}, Refused},  {"ta4", {40, 25}, Refused},
                               {"ta5", {34, 8}, Admitted},  {"ta5", {8, 34}, Admitted},  {"ta5", {34, 6}, Refused},
                               {"ta5", {33, 5}, Refused},   {"ta5", {34, 1}, Refused},   {"ta6", {72, 18}, Admitted},
                               {"ta6", {18, 72}, Admitted}, {"ta6", {70, 20}, Refused},  {"ta6", {73, 18}, Refused},
                               {"ta6", {55, 45}, Refused},  {"ta7", {30, 40}, Admitted}, {"ta7", {47, 8}, Admitted},
                               {"ta7", {47, 5}, Refused},   {"ta7", {10, 50}, Refused},  {"ta7", {93, 6}, Admitted},
                               {"ta7", {94, 6}, Refused},
                           });
}

TEST(Coladd, OneDigitAddendStandsFirstInHalfThePairs) {
  for (const char* name : {"ta3", "ta5"}) {
    // p[0] < 10 selects pairs whose first operand is the one-digit addend. The check requires
    // twice that count to equal the total, so that for ta3 and ta5 exactly half of the admissible
    // pairs start with the one-digit addend.
    const auto pairs = checks::admissibleProblems(checks::windowNamed(program(), name).sheet);
    const auto oneDigitFirst = std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return p[0] < 10; });
    EXPECT_EQ(static_cast<size_t>(oneDigitFirst) * 2, pairs.size()) << name;
  }
}

// Uses the full-width plus, std::plus and Round numbering, matching the answerOperator, the
// addition and the numbering of every coladd sheet.
const checks::LineOracle kSum = checks::operationLines("＋", std::plus<long long>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "ta1", .guard = Guard::Off, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command8", .window = "ta2", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command11", .window = "ta3", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command12", .window = "ta4", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command13", .window = "ta5", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command14", .window = "ta6", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
    {.button = "Command15", .window = "ta7", .guard = Guard::On, .problems = 12, .lines = kSum, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名まえ", "てん"}};

// Generates the run tests from kRuns, using kPages for the page texts.
DRILL_WINDOW_RUN_TESTS(Coladd, kRuns, kPages);

TEST(Coladd, MenuButtonsStandInOneColumn) {
  // These positions must match makeDrillProgram. The rows step by 480 twips, with wider 720-twip
  // gaps before Command12 and Command14.
  checks::expectMenuButtons(program(), tags::LightYellow,
                            {
                                {.button = "Command6", .xTwips = 360, .yTwips = 360, .widthTwips = 4575},
                                {.button = "Command8", .xTwips = 360, .yTwips = 840, .widthTwips = 4575},
                                {.button = "Command11", .xTwips = 360, .yTwips = 1320, .widthTwips = 4575},
                                {.button = "Command12", .xTwips = 360, .yTwips = 2040, .widthTwips = 4575},
                                {.button = "Command13", .xTwips = 360, .yTwips = 2520, .widthTwips = 4575},
                                {.button = "Command14", .xTwips = 360, .yTwips = 3240, .widthTwips = 4575},
                                {.button = "Command15", .xTwips = 360, .yTwips = 3720, .widthTwips = 4575},
                            });
}

// An empty fixture so the test below can use TEST_F on WindowRunTest.
class ColaddRun : public checks::WindowRunTest {};

TEST_F(ColaddRun, SheetPrintsInTheThreeModes) {
  // Command12 opens ta4. Besides the page texts, the check fixes the score line at 155 mm, twelve
  // work boxes (one per problem) and 16 pt problem text.
  expectPrintedPage(program(), checks::runOf(kRuns, "Command12"), kPages,
                    {.texts = {"たしざんの筆算", "◇ひっ算になおしてたし算をしましょう。", "名まえ", "てん"},
                     .scoreLineXMm = 155,
                     .workBoxes = 12,
                     .problemSizePt = 16});
}

}  // namespace
}  // namespace drill
