/*
 * Tests the four upto1000 windows: rules held over sampled sheets, each window's 36 admissible
 * pairs bounded per slot, example lines byte for byte, candidates just inside and outside each
 * rule, the menu column, and one printed page. The runs in kRuns drive the generated window tests,
 * and the print test reuses the Command3 run. Answers print at the footer's 12 pt because the
 * program clears its own answer size.
 */
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Upto1000, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

// 36 pairs for 20 problems on every sheet.
TEST(Upto1000, RulesAdmitTheCountedPairs) {
  // The spans follow from the rules. sen1's a starts at 20, since 10 would need a partner above
  // 90. sen3's a runs from 110 to 180, because the difference with b at most 90 must stay under
  // 100. sen4's a starts at 200, as b is at least 100 and below a.
  checks::expectAdmissible(program(),
                           {
                               {.window = "sen1",
                                .problems = 36,
                                .spans = {{.slot = kA, .least = 20, .greatest = 90},
                                          {.slot = kB, .least = 20, .greatest = 90},
                                          {.slot = kResult, .least = 110, .greatest = 180}}},
                               {.window = "sen2",
                                .problems = 36,
                                .spans = {{.slot = kA, .least = 100, .greatest = 800},
                                          {.slot = kB, .least = 100, .greatest = 800},
                                          {.slot = kResult, .least = 200, .greatest = 900}}},
                               {.window = "sen3",
                                .problems = 36,
                                .spans = {{.slot = kA, .least = 110, .greatest = 180},
                                          {.slot = kB, .least = 20, .greatest = 90},
                                          {.slot = kResult, .least = 20, .greatest = 90}}},
                               {.window = "sen4",
                                .problems = 36,
                                .spans = {{.slot = kA, .least = 200, .greatest = 900},
                                          {.slot = kB, .least = 100, .greatest = 800},
                                          {.slot = kResult, .least = 100, .greatest = 800}}},
                           },
                           {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Upto1000, ProblemsAreWrittenAsTheirLines) {
  // sen3 at index 20 writes no number because the sheets are unnumbered; 130 − 40 gives the answer
  // 90.
  checks::expectExampleLines(
      program(),
      {
          {.window = "sen1", .operands = {50, 80}, .i = 1, .answer = " 50 ＋ 80 = 130 ", .problem = " 50 ＋ 80 "},
          {.window = "sen3", .operands = {130, 40}, .i = 20, .answer = " 130 － 40 = 90 ", .problem = " 130 － 40 "},
      });
}

TEST(Upto1000, CandidatesAtTheEdgesOfEachSheet) {
  // Refusals sit at each edge: 50 + 50 and 10 + 90 reach exactly 100, 900 + 100 reaches 1000, 190
  // − 90 leaves 100, 100 − 10 has a not above 100, and 500 − 500 leaves 0. 450 + 100 and 200 − 120
  // pass the comparisons but use a value their operand does not draw.
  checks::expectCandidates(program(), {
                                          {"sen1", {50, 60}, Admitted},
                                          {"sen1", {30, 90}, Admitted},
                                          {"sen1", {90, 30}, Admitted},
                                          {"sen1", {50, 50}, Refused},
                                          {"sen1", {10, 90}, Refused},
                                          {"sen2", {400, 500}, Admitted},
                                          {"sen2", {100, 800}, Admitted},
                                          {"sen2", {900, 100}, Refused},
                                          {"sen2", {450, 100}, Refused},
                                          {"sen3", {130, 40}, Admitted},
                                          {"sen3", {110, 90}, Admitted},
                                          {"sen3", {180, 90}, Admitted},
                                          {"sen3", {100, 10}, Refused},
                                          {"sen3", {190, 90}, Refused},
                                          {"sen3", {200, 120}, Refused},
                                          {"sen4", {800, 500}, Admitted},
                                          {"sen4", {900, 100}, Admitted},
                                          {"sen4", {500, 500}, Refused},
                                      });
}

// Each oracle takes one operator, the full-width sign that both lines carry, as the example lines
// show.
const checks::LineOracle kSum = checks::operationLines("＋", std::plus<long long>(), Numbering::None);
const checks::LineOracle kDifference = checks::operationLines("－", std::minus<long long>(), Numbering::None);

// The footer sets no answer size of its own: the answers print at the rule's 12 pt.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command23", .window = "sen1", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command2", .window = "sen2", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command3", .window = "sen3", .guard = Guard::Off, .problems = 20, .lines = kDifference, .answersPerRow = 5},
    {.button = "Command24", .window = "sen4", .guard = Guard::On, .problems = 20, .lines = kDifference, .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名まえ", "てん"}};

// Command23 and Command3 run with Guard::Off, and Command2 and Command24 with Guard::On, as in the
// program.
DRILL_WINDOW_RUN_TESTS(Upto1000, kRuns, kPages);

TEST(Upto1000, MenuButtonsStandInOneColumn) {
  // The four buttons share x 360 and width 4575. Their y values step 480, except for the wider 720
  // between the second and third.
  checks::expectMenuButtons(program(), tags::LightYellow,
                            {
                                {.button = "Command23", .xTwips = 360, .yTwips = 360, .widthTwips = 4575},
                                {.button = "Command2", .xTwips = 360, .yTwips = 840, .widthTwips = 4575},
                                {.button = "Command3", .xTwips = 360, .yTwips = 1560, .widthTwips = 4575},
                                {.button = "Command24", .xTwips = 360, .yTwips = 2040, .widthTwips = 4575},
                            });
}

class Upto1000Run : public checks::WindowRunTest {};

TEST_F(Upto1000Run, SheetPrintsInTheThreeModes) {
  expectPrintedPage(program(), checks::runOf(kRuns, "Command3"), kPages,
                    {.texts = {"1000までの数", "◇けいさんをしましょう。", "名まえ", "てん"},
                     .scoreLineXMm = 155,
                     .workBoxes = 0,
                     .problemSizePt = 18});
}

}  // namespace
}  // namespace drill
