/*
 * Checks the dcm program against expectations written out by hand. Each test fetches the same
 * program through program() and hands it, with the values it expects, to a shared check helper.
 * Operands are given as whole numbers of tenths through tenths(). The checks cover rule
 * consistency across random sheets, counts and spans of admissible pairs, single candidates on
 * either side of each rule, the printed text of sample lines, the menu's size and buttons, and
 * full window runs whose page details come from page().
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// tenths(32) is 3.2, as the edge cases bear out: 4.5 + 5.4 is marked 9.9.
Num tenths(long long n) { return Num::decimal(n, 1); }

// Draws 60 sheets for each window.
TEST(Dcm, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Dcm, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The sums span 2.2 to 9.9 and the differences 1.1 to 8.7; each sheet has 2304
// pairs.
TEST(Dcm, RulesAdmitTheCountedPairs) {
  // The spans match the whole parts of the extremes. syou1 runs from 1.1 + 1.1 = 2.2 up to sums of
  // 9.9. syou2 needs a of at least 2.2, since b is at least 1.1 and the difference must be above
  // 1.
  checks::expectAdmissible(program(),
                           {
                               {.window = "syou1",
                                .problems = 2304,
                                .spans = {{.slot = kA, .least = 1, .greatest = 8},
                                          {.slot = kB, .least = 1, .greatest = 8},
                                          {.slot = kResult, .least = 2, .greatest = 9}}},
                               {.window = "syou2",
                                .problems = 2304,
                                .spans = {{.slot = kA, .least = 2, .greatest = 9},
                                          {.slot = kB, .least = 1, .greatest = 8},
                                          {.slot = kResult, .least = 1, .greatest = 8}}},
                           },
                           {kA, kB});
}

// Each refusal trips one rule: 4.6 + 5.4 = 10 reaches 10, 3.0 is whole, 1.0 is not above 1, 3.5 −
// 2.5 = 1 is not above 1, 4.3 − 2.3 = 2 is whole, and 1.8 − 3.5 falls below 1.
TEST(Dcm, RulesAtTheirEdges) {
  checks::expectCandidates(program(), {
                                          {"syou1", {tenths(32), tenths(16)}, Admitted},
                                          {"syou1", {tenths(26), tenths(27)}, Admitted},  // carries
                                          {"syou1", {tenths(45), tenths(54)}, Admitted},  // 9.9
                                          {"syou1", {tenths(46), tenths(54)}, Refused},   // 10
                                          {"syou1", {tenths(11), tenths(29)}, Refused},   // a whole sum
                                          {"syou1", {tenths(1) * 30, tenths(16)}, Refused},
                                          {"syou1", {tenths(10), tenths(16)}, Refused},
                                          {"syou1", {tenths(11), tenths(11)}, Admitted},
                                          {"syou2", {tenths(35), tenths(18)}, Admitted},  // borrows
                                          {"syou2", {tenths(38), tenths(12)}, Admitted},
                                          {"syou2", {tenths(35), tenths(24)}, Admitted},  // 1.1
                                          {"syou2", {tenths(35), tenths(25)}, Refused},   // 1
                                          {"syou2", {tenths(43), tenths(23)}, Refused},   // 2
                                          {"syou2", {tenths(18), tenths(35)}, Refused},
                                          {"syou2", {tenths(99), tenths(11)}, Admitted},
                                      });
}

// The indices 1 and 12 appear in neither line because both sheets use Numbering::None. Each line
// opens and closes with one space.
TEST(Dcm, LinesCarryNoNumberAndNoZeroBeforeThePoint) {
  checks::expectExampleLines(program(), {
                                            {.window = "syou1",
                                             .operands = {tenths(32), tenths(16)},
                                             .i = 1,
                                             .answer = " 3.2 ＋ 1.6 = 4.8 ",
                                             .problem = " 3.2 ＋ 1.6 "},
                                            {.window = "syou2",
                                             .operands = {tenths(35), tenths(18)},
                                             .i = 12,
                                             .answer = " 3.5 － 1.8 = 1.7 ",
                                             .problem = " 3.5 － 1.8 "},
                                        });
}

TEST(Dcm, MenuOfTwoButtons) {
  checks::expectMenuWindow(program(), "menu3nen", "小数のたし算とひき算", QSize(5430, 1605));
  checks::expectMenuButtons(program(), tags::LightOrange,
                            {
                                {.button = "Command5", .xTwips = 360, .yTwips = 360, .widthTwips = 4575},
                                {.button = "Command37", .xTwips = 360, .yTwips = 840, .widthTwips = 4575},
                            },
                            "　");
  // Pins the trailing ASCII spaces of each caption: none on Command5 and 15 on Command37.
  checks::expectCaptionEndings(program(), " ", {{"Command5", 0}, {"Command37", 15}}, tags::LightOrange);
  // Builds the real form and reads the button's text, so the caption must reach the widget as
  // written, with its double spaces and full-width spaces.
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.menuButton("Command5")->text().toStdString(), "(1)　小数のたし算  3.2+1.6=4.8  2.6+2.7=5.3");
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command5", .window = "syou1", .guard = Guard::Off, .problems = 20,
     .lines = checks::decimalOperationLines("＋", "＋", std::plus<Num>(), Numbering::None), .answersPerRow = 5},
    {.button = "Command37", .window = "syou2", .guard = Guard::On, .problems = 20,
     .lines = checks::decimalOperationLines("－", "－", std::minus<Num>(), Numbering::None), .answersPerRow = 5},
};
// clang-format on

// Twenty problems in two columns of ten at 18 pt.
checks::PageDetails page(const WorksheetWindow& w) {
  checks::PageDetails details = checks::decimalPage(w);
  // Only the problem size changes; every other detail stays as decimalPage gives it.
  details.problemSizePt = 18;
  return details;
}
// Texts that every printed page is checked for: the name label and the score mark.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

DRILL_WINDOW_RUN_TESTS(Dcm, kRuns, kPages);

}  // namespace
}  // namespace drill
