/*
 * Tests the four windows of decdivrem, decimal division with a whole quotient and a remainder.
 * Shared predicates state the remainder and divisor rules that every sheet keeps. The
 * admissibility test counts each window's distinct (dividend, divisor) problems and the ends of
 * every value's span, and the edge test checks single candidates on both sides of each rule.
 * Further tests fix the printed lines of examples, the menu of four buttons, and a full run of
 * each window through to its printed pages.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

// dec(25, 2) is .25 and dec(19, 1) is 1.9.
Num dec(long long units, int places) { return Num::decimal(units, places); }
bool whole(Num x) { return decimalPlacesTest(x, 0); }

// Checks each window against its own rules across 30 generated sheets.
TEST(Decdivrem, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decdivrem, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Every sheet: a remainder below the divisor and below 1, a divisor neither whole nor .1.
bool remainderAndDivisor(const Values& v) {
  // The remainder must lie below both the divisor and 1, and the divisor must have a decimal part
  // and not be .1. With d = .1 and q at most 9, the dividend is at most .9 + .09 = .99.
  const Num d = v[kDivisor], r = v[kRemainder];
  return r < d && r < 1 && !whole(d) && d != dec(1, 1);
}
// A remainder in hundredths with a hundredths digit.
bool hundredthsRemainder(const Values& v) { return remainderAndDivisor(v) && !decimalPlacesTest(v[kRemainder], 1); }

// Every problem (D, d) that the rules admit, by trying each draw, and the spans of its values.
TEST(Decdivrem, RulesAdmitTheCountedProblems) {
  // The counts tie together: syouwaa4 takes the divisors of syouwaa2 and syouwaa3, and 3240 +
  // 14436 = 17676. Its spans join theirs, with d from .2 to 9.9 and D from 1.01 to 9.99.
  checks::expectAdmissible(program(),
                           {
                               {.window = "syouwaa1",
                                .problems = 67,
                                .exactSpans = {{kDivisor, dec(11, 1), dec(44, 1)},
                                               {kQuotient, 2, 8},
                                               {kRemainder, dec(1, 1), dec(9, 1)},
                                               {kDividend, 3, 9}},
                                .eachValues =
                                    [](const Values& v) {
                                      // syouwaa1 needs a whole dividend and a remainder in tenths,
                                      // as in 1.9 × 4 + .4 = 8.
                                      return remainderAndDivisor(v) && whole(v[kDividend]) &&
                                             decimalPlacesTest(v[kRemainder], 1);
                                    }},
                               {.window = "syouwaa2",
                                .problems = 3240,
                                .exactSpans = {{kDivisor, dec(2, 1), dec(9, 1)},
                                               {kQuotient, 1, 9},
                                               {kRemainder, dec(1, 2), dec(89, 2)},
                                               {kDividend, dec(101, 2), dec(899, 2)}},
                                .eachValues = hundredthsRemainder},
                               {.window = "syouwaa3",
                                .problems = 14436,
                                .exactSpans = {{kDivisor, dec(11, 1), dec(99, 1)},
                                               {kQuotient, 1, 9},
                                               {kRemainder, dec(1, 2), dec(99, 2)},
                                               {kDividend, dec(111, 2), dec(999, 2)}},
                                .eachValues = hundredthsRemainder},
                               {.window = "syouwaa4",
                                .problems = 17676,
                                .exactSpans = {{kDivisor, dec(2, 1), dec(99, 1)},
                                               {kQuotient, 1, 9},
                                               {kRemainder, dec(1, 2), dec(99, 2)},
                                               {kDividend, dec(101, 2), dec(999, 2)}},
                                .eachValues = hundredthsRemainder},
                           },
                           {kDividend, kDivisor});
}

// Candidates are the divisor, quotient and remainder. The comment gives the dividend d × q + r, or
// the rule a refused candidate breaks. For example, .2 × 4 + .15 = .95 is refused because the
// dividend is not above 1, and 1.7 × 6 + .31 = 10.51 because it is not below 10.
TEST(Decdivrem, RulesAtTheirEdges) {
  checks::expectCandidates(program(), {
                                          {"syouwaa1", {dec(19, 1), 4, dec(4, 1)}, Admitted},   // 8
                                          {"syouwaa1", {dec(11, 1), 5, dec(5, 1)}, Admitted},   // 6
                                          {"syouwaa1", {dec(19, 1), 4, dec(5, 1)}, Refused},    // 8.1
                                          {"syouwaa1", {dec(15, 1), 1, dec(5, 1)}, Refused},    // a quotient of 1
                                          {"syouwaa1", {2, 4, dec(4, 1)}, Refused},             // a whole divisor
                                          {"syouwaa1", {dec(45, 1), 2, dec(1, 1)}, Refused},    // 9.1
                                          {"syouwaa2", {dec(7, 1), 3, dec(25, 2)}, Admitted},   // 2.35
                                          {"syouwaa2", {dec(9, 1), 1, dec(45, 2)}, Admitted},   // 1.35
                                          {"syouwaa2", {dec(7, 1), 3, dec(3, 1)}, Refused},     // no hundredths digit
                                          {"syouwaa2", {dec(7, 1), 3, dec(75, 2)}, Refused},    // not below the divisor
                                          {"syouwaa2", {dec(17, 1), 5, dec(31, 2)}, Refused},   // the divisor above 1
                                          {"syouwaa2", {dec(2, 1), 4, dec(15, 2)}, Refused},    // .95
                                          {"syouwaa3", {dec(17, 1), 5, dec(31, 2)}, Admitted},  // 8.81
                                          {"syouwaa3", {dec(99, 1), 1, dec(9, 2)}, Admitted},   // 9.99
                                          {"syouwaa3", {dec(7, 1), 3, dec(25, 2)}, Refused},
                                          {"syouwaa3", {dec(17, 1), 6, dec(31, 2)}, Refused},  // 10.51
                                          {"syouwaa3", {dec(11, 1), 9, dec(1, 2)}, Admitted},  // 9.91
                                          {"syouwaa3", {dec(12, 1), 8, dec(51, 2)}, Refused},  // 10.11
                                          {"syouwaa4", {dec(7, 1), 3, dec(25, 2)}, Admitted},
                                          {"syouwaa4", {dec(17, 1), 5, dec(31, 2)}, Admitted},
                                          {"syouwaa4", {dec(1, 1), 9, dec(5, 2)}, Refused},  // .95
                                          {"syouwaa4", {3, 2, dec(25, 2)}, Refused},
                                      });
}

// Each answer shows the remainder after " ... ", and values below 1 lose their leading 0 (.7, .25,
// .4). With i = 10 the line drops the padding that one-digit numbers get.
TEST(Decdivrem, LinesOfTheExamples) {
  checks::expectExampleLines(program(), {
                                            {.window = "syouwaa2",
                                             .operands = {dec(7, 1), 3, dec(25, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) 2.35 ÷ .7 = 3 ... .25 ",
                                             .problem = " ( 1 ) 2.35 ÷ .7 "},
                                            {.window = "syouwaa1",
                                             .operands = {dec(19, 1), 4, dec(4, 1)},
                                             .i = 1,
                                             .answer = " ( 1 ) 8 ÷ 1.9 = 4 ... .4 ",
                                             .problem = " ( 1 ) 8 ÷ 1.9 "},
                                            {.window = "syouwaa1",
                                             .operands = {dec(19, 1), 4, dec(4, 1)},
                                             .i = 10,
                                             .answer = "( 10 ) 8 ÷ 1.9 = 4 ... .4 ",
                                             .problem = "( 10 ) 8 ÷ 1.9 "},
                                            {.window = "syouwaa3",
                                             .operands = {dec(17, 1), 5, dec(31, 2)},
                                             .i = 9,
                                             .answer = " ( 9 ) 8.81 ÷ 1.7 = 5 ... .31 ",
                                             .problem = " ( 9 ) 8.81 ÷ 1.7 "},
                                        });
}

TEST(Decdivrem, MenuOfFourButtons) {
  // The menu form, its caption and its outer size in twips.
  checks::expectMenuWindow(program(), "menu5nen", "小数のわり算　余りあり", QSize(5670, 2550));
  // Four buttons 480 twips apart from y 360, each at x 360 and 4815 wide.
  checks::expectMenuButtons(program(), tags::LightCyan,
                            {{.button = "Command2", .xTwips = 360, .yTwips = 360, .widthTwips = 4815},
                             {.button = "Command27", .xTwips = 360, .yTwips = 840, .widthTwips = 4815},
                             {.button = "Command28", .xTwips = 360, .yTwips = 1320, .widthTwips = 4815},
                             {.button = "Command29", .xTwips = 360, .yTwips = 1800, .widthTwips = 4815}},
                            "　");
  // The counts of " " at the ends of the captions match the spaces that pad the captions of
  // buttons (1) and (4): five after "0.4" and eight after "混合".
  checks::expectCaptionEndings(program(), " ", {{"Command2", 5}, {"Command27", 0}, {"Command28", 0}, {"Command29", 8}},
                               tags::LightCyan);
}

// The line oracle for division with a remainder, round numbering and decimal numbers.
const checks::LineOracle kRemainder =
    checks::divisionLines(checks::Remainder::With, Numbering::Round, checks::kDecimalNumber);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command2", .window = "syouwaa1", .guard = Guard::Off, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalDivisionRemainder},
    {.button = "Command27", .window = "syouwaa2", .guard = Guard::On, .problems = 9, .lines = kRemainder,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalDivisionRemainder},
    {.button = "Command28", .window = "syouwaa3", .guard = Guard::On, .problems = 9, .lines = kRemainder,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalDivisionRemainder},
    {.button = "Command29", .window = "syouwaa4", .guard = Guard::On, .problems = 9, .lines = kRemainder,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalDivisionRemainder},
};
// clang-format on

// Twelve or nine problems on a grid at 15 pt with a work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  // Starts from the shared division page and sets the problem size to 15 pt.
  checks::PageDetails details = checks::divisionPage(w);
  details.problemSizePt = 15;
  return details;
}
// Texts that every printed page must carry.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Expands into the run tests for each entry of kRuns, with kPages for the printed pages.
DRILL_WINDOW_RUN_TESTS(Decdivrem, kRuns, kPages);

}  // namespace
}  // namespace drill
