/*
 * Tests the colsubbase drill program against its own window definitions. They check that the rules
 * hold over many sheets and that the menu reaches every window. They count the pairs each window
 * admits and the span of every slot, compare whole written lines byte for byte, and try pairs at
 * the edges of each window's ranges. They also run every window from its menu button and check the
 * menu layout and one printed page. The tables here state the expected behaviour directly, so a
 * change to the program's windows must be matched in them.
 */
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

// Every test reads the same program through this accessor, so all expectations refer to one
// definition.
const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsubbase, WindowsKeepTheirRulesOverManySheets) {
  // The second argument is the number of sheets to make per window, 60 here.
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

TEST(Colsubbase, RulesAdmitTheCountedPairs) {
  // Each entry gives the number of distinct problems a window admits and the least and greatest
  // value of each listed slot. For qa1, 36 is 8+7+…+1: a = 11 pairs with b from 2 to 9, and a = 18
  // only with b = 9. This fits the refused pairs 15 − 5 and 12 − 1 further down. The results span
  // 2 (11 − 9) to 9 (11 − 2 or 18 − 9). The trailing list names the operand slots kA and kB.
  checks::expectAdmissible(
      program(),
      {
          {.window = "qa1",
           .problems = 36,
           .spans = {{.slot = kA, .least = 11, .greatest = 18},
                     {.slot = kB, .least = 2, .greatest = 9},
                     {.slot = kResult, .least = 2, .greatest = 9}}},
          {.window = "qa2",
           .problems = 36,
           .spans = {{.slot = kA, .least = 21, .greatest = 28},
                     {.slot = kB, .least = 2, .greatest = 9},
                     {.slot = kResult, .least = 12, .greatest = 19}}},
          {.window = "qa3",
           .problems = 36,
           .spans = {{.slot = kA, .least = 31, .greatest = 38},
                     {.slot = kB, .least = 2, .greatest = 9},
                     {.slot = kResult, .least = 22, .greatest = 29}}},
          {.window = "qa4",
           .problems = 396,
           .spans = {{.slot = kA, .least = 11, .greatest = 98}, {.slot = kB, .least = 1, .greatest = 9}}},
          {.window = "qa5", .problems = 126, .spans = {{.slot = kA, .least = 11, .greatest = 19}}},
          {.window = "qa6", .problems = 361, .spans = {{.slot = kA, .least = 11, .greatest = 29}}},
          {.window = "qa7", .problems = 1131, .spans = {{.slot = kA, .least = 11, .greatest = 49}}},
          {.window = "qa8",
           .problems = 4806,
           .spans = {{.slot = kA, .least = 11, .greatest = 99}, {.slot = kB, .least = 1, .greatest = 98}}},
          {.window = "qa9",
           .problems = 19,
           .spans = {{.slot = kA, .least = 20, .greatest = 20}, {.slot = kB, .least = 1, .greatest = 19}}},
          {.window = "qa10",
           .problems = 19,
           .spans = {{.slot = kA, .least = 30, .greatest = 30},
                     {.slot = kB, .least = 11, .greatest = 29},
                     {.slot = kResult, .least = 1, .greatest = 19}}},
          {.window = "qa11",
           .problems = 29,
           .spans = {{.slot = kA, .least = 40, .greatest = 40},
                     {.slot = kB, .least = 11, .greatest = 39},
                     {.slot = kResult, .least = 1, .greatest = 29}}},
          {.window = "qa12",
           .problems = 72,
           .spans = {{.slot = kA, .least = 20, .greatest = 90},
                     {.slot = kB, .least = 1, .greatest = 9},
                     {.slot = kResult, .least = 11, .greatest = 89}}},
          {.window = "qa13",
           .problems = 273,
           .spans = {{.slot = kA, .least = 30, .greatest = 90},
                     {.slot = kB, .least = 11, .greatest = 79},
                     {.slot = kResult, .least = 11, .greatest = 79}}},
          {.window = "qa14",
           .problems = 432,
           .spans = {{.slot = kA, .least = 20, .greatest = 90}, {.slot = kB, .least = 1, .greatest = 89}}},
      },
      {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsubbase, ProblemsAreWrittenAsTheirLines) {
  // Two lines pin the numbering width. Number 1 gets an extra leading blank (" ( 1 ) ") so it
  // lines up with "( 12 ) ". The answer line is always the problem line followed by "= result ".
  checks::expectExampleLines(
      program(),
      {
          {.window = "qa1", .operands = {16, 8}, .i = 1, .answer = " ( 1 ) 16 － 8 = 8 ", .problem = " ( 1 ) 16 － 8 "},
          {.window = "qa10",
           .operands = {30, 18},
           .i = 12,
           .answer = "( 12 ) 30 － 18 = 12 ",
           .problem = "( 12 ) 30 － 18 "},
      });
}

// The pairs sit just inside and just outside each window's spans. For example, qa9 fixes a at 20
// and admits b from 1 to 19 but refuses 20 − 20, and qa5 refuses 11 − 11.
TEST(Colsubbase, CandidatesAtTheEdgesOfEachSheet) {
  checks::expectCandidates(program(),
                           {
                               {"qa1", {16, 8}, Admitted},   {"qa1", {11, 2}, Admitted},   {"qa1", {19, 9}, Refused},
                               {"qa1", {15, 5}, Refused},    {"qa1", {12, 1}, Refused},    {"qa2", {26, 8}, Admitted},
                               {"qa2", {21, 2}, Admitted},   {"qa2", {29, 9}, Refused},    {"qa2", {25, 3}, Refused},
                               {"qa3", {36, 8}, Admitted},   {"qa3", {39, 9}, Refused},    {"qa4", {96, 8}, Admitted},
                               {"qa4", {20, 1}, Admitted},   {"qa4", {96, 5}, Refused},    {"qa4", {96, 10}, Refused},
                               {"qa4", {10, 1}, Refused},    {"qa5", {16, 12}, Admitted},  {"qa5", {19, 18}, Admitted},
                               {"qa5", {11, 11}, Refused},   {"qa5", {20, 1}, Refused},    {"qa6", {26, 18}, Admitted},
                               {"qa6", {29, 1}, Admitted},   {"qa6", {30, 1}, Refused},    {"qa7", {46, 18}, Admitted},
                               {"qa7", {49, 48}, Admitted},  {"qa7", {50, 1}, Refused},    {"qa8", {96, 18}, Admitted},
                               {"qa8", {11, 10}, Admitted},  {"qa8", {10, 5}, Refused},    {"qa9", {20, 18}, Admitted},
                               {"qa9", {20, 10}, Admitted},  {"qa9", {20, 1}, Admitted},   {"qa9", {20, 20}, Refused},
                               {"qa9", {30, 5}, Refused},    {"qa10", {30, 18}, Admitted}, {"qa10", {30, 20}, Admitted},
                               {"qa10", {30, 10}, Refused},  {"qa10", {30, 9}, Refused},   {"qa11", {40, 30}, Admitted},
                               {"qa11", {40, 39}, Admitted}, {"qa11", {40, 10}, Refused},  {"qa12", {90, 8}, Admitted},
                               {"qa12", {20, 9}, Admitted},  {"qa12", {10, 1}, Refused},   {"qa12", {20, 10}, Refused},
                               {"qa13", {90, 18}, Admitted}, {"qa13", {30, 19}, Admitted}, {"qa13", {30, 20}, Refused},
                               {"qa13", {20, 9}, Refused},   {"qa14", {90, 89}, Admitted}, {"qa14", {20, 1}, Admitted},
                               {"qa14", {10, 5}, Refused},   {"qa14", {95, 5}, Refused},
                           });
}

// This is the line check shared by every run. The lines carry the sign "－" and a result computed
// as a − b in long long.
const checks::LineOracle kDifference = checks::operationLines("－", std::minus<long long>(), Numbering::Round);

// The guard is on only in windows (2) to (8).
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "qa1", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command16", .window = "qa2", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command17", .window = "qa3", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command6", .window = "qa4", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command18", .window = "qa5", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command19", .window = "qa6", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command20", .window = "qa7", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command9", .window = "qa8", .guard = Guard::On, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command21", .window = "qa9", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command22", .window = "qa10", .guard = Guard::Off, .problems = 15, .lines = kDifference,
     .answersPerRow = 3},
    {.button = "Command2", .window = "qa11", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command5", .window = "qa12", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command7", .window = "qa13", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
    {.button = "Command8", .window = "qa14", .guard = Guard::Off, .problems = 15, .lines = kDifference, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名まえ", "てん"}};

// Expands into the run tests for each entry of kRuns, checked against the page texts in kPages.
DRILL_WINDOW_RUN_TESTS(Colsubbase, kRuns, kPages);

// Two columns of buttons, the right one narrower.
TEST(Colsubbase, MenuButtonsStandInTwoColumns) {
  // The left column stands at x 360 with width 4815 and the right column at x 5640 with width
  // 4215. Rows step by 480 twips, but the step is 600 twips before Command18 (1800 to 2400) and
  // before Command5 (1320 to 1920).
  checks::expectMenuButtons(program(), tags::LightYellow,
                            {
                                {.button = "Command1", .xTwips = 360, .yTwips = 360, .widthTwips = 4815},
                                {.button = "Command16", .xTwips = 360, .yTwips = 840, .widthTwips = 4815},
                                {.button = "Command17", .xTwips = 360, .yTwips = 1320, .widthTwips = 4815},
                                {.button = "Command6", .xTwips = 360, .yTwips = 1800, .widthTwips = 4815},
                                {.button = "Command18", .xTwips = 360, .yTwips = 2400, .widthTwips = 4815},
                                {.button = "Command19", .xTwips = 360, .yTwips = 2880, .widthTwips = 4815},
                                {.button = "Command20", .xTwips = 360, .yTwips = 3360, .widthTwips = 4815},
                                {.button = "Command9", .xTwips = 360, .yTwips = 3840, .widthTwips = 4815},
                                {.button = "Command21", .xTwips = 5640, .yTwips = 360, .widthTwips = 4215},
                                {.button = "Command22", .xTwips = 5640, .yTwips = 840, .widthTwips = 4215},
                                {.button = "Command2", .xTwips = 5640, .yTwips = 1320, .widthTwips = 4215},
                                {.button = "Command5", .xTwips = 5640, .yTwips = 1920, .widthTwips = 4215},
                                {.button = "Command7", .xTwips = 5640, .yTwips = 2400, .widthTwips = 4215},
                                {.button = "Command8", .xTwips = 5640, .yTwips = 2880, .widthTwips = 4215},
                            });
}

// Adds nothing to WindowRunTest; it gives the next test access to expectPrintedPage.
class ColsubbaseRun : public checks::WindowRunTest {};

TEST_F(ColsubbaseRun, SheetPrintsInTheThreeModes) {
  // runOf picks the Command21 run, which is window qa9. The page must show the title, the
  // instruction, the name and the score. The 15 work boxes match the 15 problems of every run, and
  // the problems are set at 16 pt.
  expectPrintedPage(program(), checks::runOf(kRuns, "Command21"), kPages,
                    {.texts = {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                     .scoreLineXMm = 155,
                     .workBoxes = 15,
                     .problemSizePt = 16});
}

}  // namespace
}  // namespace drill
