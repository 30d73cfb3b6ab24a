/*
 * Checks the colsub program against tables of expected values, each test fetching the program and
 * handing one table to a shared check. The tables pin what the rules admit (counts and ranges per
 * window), the exact bytes of the lines, and candidate pairs on both sides of each rule. They also
 * pin button placement and how each window runs and prints. Every figure follows from the rules
 * and settings in colsub.cpp, so a change there means recounting the figures here.
 */
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

// Every test reads this one program, so all the tables describe the same windows and buttons.
const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsub, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

TEST(Colsub, RulesAdmitTheCountedPairs) {
  // The ranges follow from the rules. qa6's differences start at 2, because a borrowing difference
  // of 1 needs a minuend ending in 0, which is refused. qa8's subtrahend tops out at 88 since 99 −
  // 88 = 11 is the smallest allowed difference. qa3's difference can be 10, as in 12 − 2, because
  // qa3 puts no bound on the result.
  checks::expectAdmissible(
      program(),
      {
          {.window = "qa1", .problems = 1548, .spans = {{.slot = kResult, .least = 11, .greatest = 88}}},
          {.window = "qa2",
           .problems = 252,
           .spans = {{.slot = kA, .least = 31, .greatest = 99}, {.slot = kB, .least = 20, .greatest = 80}}},
          {.window = "qa3",
           .problems = 324,
           .spans = {{.slot = kB, .least = 2, .greatest = 9}, {.slot = kResult, .least = 10, .greatest = 97}}},
          {.window = "qa4", .problems = 1008, .spans = {{.slot = kResult, .least = 12, .greatest = 79}}},
          {.window = "qa5",
           .problems = 252,
           .spans = {{.slot = kA, .least = 30, .greatest = 90}, {.slot = kB, .least = 11, .greatest = 79}}},
          {.window = "qa6", .problems = 288, .spans = {{.slot = kResult, .least = 2, .greatest = 9}}},
          {.window = "qa7",
           .problems = 288,
           .spans = {{.slot = kA, .least = 21, .greatest = 98}, {.slot = kB, .least = 2, .greatest = 9}}},
          {.window = "qa8",
           .problems = 3916,
           .spans = {{.slot = kA, .least = 12, .greatest = 99},
                     {.slot = kB, .least = 1, .greatest = 88},
                     {.slot = kResult, .least = 11, .greatest = 98}}},
      },
      {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsub, ProblemsAreWrittenAsTheirLines) {
  // Problem 10 loses the leading blank so its head keeps the width of " ( 1 )"; each answer line
  // is its problem line plus "= 18 ".
  checks::expectExampleLines(program(), {
                                            {.window = "qa4",
                                             .operands = {45, 27},
                                             .i = 1,
                                             .answer = " ( 1 ) 45 － 27 = 18 ",
                                             .problem = " ( 1 ) 45 － 27 "},
                                            {.window = "qa4",
                                             .operands = {45, 27},
                                             .i = 10,
                                             .answer = "( 10 ) 45 － 27 = 18 ",
                                             .problem = "( 10 ) 45 － 27 "},
                                        });
}

TEST(Colsub, CandidatesAtTheEdgesOfEachSheet) {
  // Each refusal breaks one rule. In qa1, 45 − 27 borrows, 30 − 12 and 38 − 30 have a multiple of
  // ten, and 22 − 12 leaves 10. In qa2, 56 − 45 fails because 45 is not among its tens. In qa8, 52
  // − 42 leaves 10.
  checks::expectCandidates(program(),
                           {
                               {"qa1", {38, 12}, Admitted}, {"qa1", {38, 27}, Admitted}, {"qa1", {45, 27}, Refused},
                               {"qa1", {30, 12}, Refused},  {"qa1", {38, 30}, Refused},  {"qa1", {22, 12}, Refused},
                               {"qa2", {56, 40}, Admitted}, {"qa2", {99, 80}, Admitted}, {"qa2", {56, 10}, Refused},
                               {"qa2", {90, 20}, Refused},  {"qa2", {56, 45}, Refused},  {"qa3", {74, 3}, Admitted},
                               {"qa3", {12, 2}, Admitted},  {"qa3", {35, 5}, Admitted},  {"qa3", {74, 1}, Refused},
                               {"qa3", {73, 4}, Refused},   {"qa3", {70, 3}, Refused},   {"qa4", {45, 27}, Admitted},
                               {"qa4", {31, 19}, Admitted}, {"qa4", {45, 23}, Refused},  {"qa4", {50, 27}, Refused},
                               {"qa4", {31, 20}, Refused},  {"qa5", {70, 23}, Admitted}, {"qa5", {30, 19}, Admitted},
                               {"qa5", {20, 9}, Refused},   {"qa5", {70, 20}, Refused},  {"qa5", {75, 23}, Refused},
                               {"qa6", {73, 67}, Admitted}, {"qa6", {38, 32}, Refused},  {"qa6", {70, 63}, Refused},
                               {"qa7", {35, 8}, Admitted},  {"qa7", {21, 9}, Admitted},  {"qa7", {35, 1}, Refused},
                               {"qa7", {20, 9}, Refused},   {"qa7", {15, 8}, Refused},   {"qa8", {60, 20}, Admitted},
                               {"qa8", {45, 1}, Admitted},  {"qa8", {52, 37}, Admitted}, {"qa8", {52, 42}, Refused},
                           });
}

// Expected lines use the same sign, a − b in long long, and the same round numbering as the
// windows.
const checks::LineOracle kDifference = checks::operationLines("－", std::minus<long long>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "qa1", .guard = Guard::Off, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command16", .window = "qa2", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command17", .window = "qa3", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command18", .window = "qa4", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command19", .window = "qa5", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command20", .window = "qa6", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command21", .window = "qa7", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command22", .window = "qa8", .guard = Guard::On, .problems = 12, .lines = kDifference, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名まえ", "てん"}};

// Expands kRuns and kPages into the per-window run tests; every run expects 12 problems at 3
// answers per row, matching printSettings.
DRILL_WINDOW_RUN_TESTS(Colsub, kRuns, kPages);

TEST(Colsub, MenuButtonsStandInOneColumn) {
  // The positions and the shared 4575 width mirror the buttons set in makeDrillProgram; a move
  // there must be made here too.
  checks::expectMenuButtons(program(), tags::LightYellow,
                            {
                                {.button = "Command1", .xTwips = 360, .yTwips = 360, .widthTwips = 4575},
                                {.button = "Command16", .xTwips = 360, .yTwips = 840, .widthTwips = 4575},
                                {.button = "Command17", .xTwips = 360, .yTwips = 1320, .widthTwips = 4575},
                                {.button = "Command18", .xTwips = 360, .yTwips = 2040, .widthTwips = 4575},
                                {.button = "Command19", .xTwips = 360, .yTwips = 2520, .widthTwips = 4575},
                                {.button = "Command20", .xTwips = 360, .yTwips = 3240, .widthTwips = 4575},
                                {.button = "Command21", .xTwips = 360, .yTwips = 3720, .widthTwips = 4575},
                                {.button = "Command22", .xTwips = 360, .yTwips = 4200, .widthTwips = 4575},
                            });
}

// An empty fixture, because TEST_F needs a named test class.
class ColsubRun : public checks::WindowRunTest {};

// The one sheet with the short score line, from x 160.
TEST_F(ColsubRun, SheetPrintsInTheThreeModes) {
  // qa4's sheet via Command18 has 12 dotted work boxes, one per problem on the 3 × 4 grid, and
  // 16-point problem lines.
  expectPrintedPage(program(), checks::runOf(kRuns, "Command18"), kPages,
                    {.texts = {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                     .scoreLineXMm = 160,
                     .workBoxes = 12,
                     .problemSizePt = 16});
}

}  // namespace
}  // namespace drill
