/*
 * Tests the decmul1 drill program, taken from thisDrillProgram, against its drawing rules, its
 * menu and its printed sheets. Each test hands a table of expected facts to a checks helper:
 * counts of admitted pairs and exact factor spans per window, single candidates on either side of
 * each rule, exact problem and answer lines, menu button places, and one run per menu button. The
 * windows syoka1 to syoka8 are opened by buttons Command62 to Command69 in that order. Operands
 * and the product are indexed by kA, kB and kResult.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

// Every test reads the program through this reference instead of building its own.
const DrillProgram& program() { return thisDrillProgram(); }

// Scales units down by places decimal places, so dec(49, 1) is 4.9 and dec(5, 2) is .05, as the
// traced products in the tables below show.
Num dec(long long units, int places) { return Num::decimal(units, places); }

// Per the test's name, many sheets (the 30) are drawn from each window and every problem must
// still keep that window's rules.
TEST(Decmul1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decmul1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// decimalPlacesTest(x, n) admits at most n places, so this admits tenths but not whole numbers:
// 6.2 passes, while 6 and 4.92 fail.
bool exactlyOnePlace(Num x) { return decimalPlacesTest(x, 1) && !decimalPlacesTest(x, 0); }

// Every pair (a, b) that the rules admit, by trying each draw, and the spans of the factors.
TEST(Decmul1, RulesAdmitTheCountedPairs) {
  // For each window, the helper tries every draw of the operands listed last (kA and kB). It
  // expects the given count of admitted pairs and the exact minimum and maximum of each spanned
  // value, and eachValues, when given, must hold for every admitted pair. For example, syoka1
  // admits a from 1.1 to 4.9 times b from 2 to 9 with products from 2.2 to 9.9, and syoka7 admits
  // only products below 1.
  checks::expectAdmissible(
      program(),
      {
          {.window = "syoka1",
           .problems = 82,
           .exactSpans = {{kA, dec(11, 1), dec(49, 1)}, {kB, 2, 9}, {kResult, dec(22, 1), dec(99, 1)}}},
          {.window = "syoka2",
           .problems = 494,
           .exactSpans = {{kA, dec(12, 1), dec(99, 1)}, {kB, 2, 9}, {kResult, dec(102, 1), dec(891, 1)}}},
          {.window = "syoka3", .problems = 5760, .exactSpans = {{kA, dec(101, 1), dec(999, 1)}, {kB, 2, 9}}},
          {.window = "syoka4", .problems = 5913, .exactSpans = {{kA, dec(11, 1), dec(99, 1)}, {kB, 11, 99}}},
          {.window = "syoka5",
           .problems = 64926,
           .exactSpans = {{kA, dec(101, 2), dec(999, 2)}, {kB, 11, 99}},
           .eachValues = [](const Values& v) { return !decimalPlacesTest(v[kA], 1) && !isMultipleOfTen(v[kB]); }},
          // Only b = 2, 4, 5, 6 or 8 turns a hundredths digit into a product of one place.
          {.window = "syoka6",
           .problems = 684,
           .exactSpans = {{kA, dec(102, 2), dec(998, 2)}, {kB, 2, 8}},
           .eachValues =
               [](const Values& v) {
                 const Num b = v[kB];
                 // Traced: 1.24 × 5 = 6.2 passes. 1.23 × 4 = 4.92 fails because it keeps two
                 // places. 1.25 × 8 = 10 fails because the product is whole.
                 return exactlyOnePlace(v[kResult]) && (b == 2 || b == 4 || b == 5 || b == 6 || b == 8);
               }},
          {.window = "syoka7",
           .problems = 164,
           .exactSpans = {{kA, dec(1, 2), dec(49, 2)}, {kB, 2, 9}},
           .eachValues = [](const Values& v) { return v[kResult] < 1; }},
          {.window = "syoka8", .problems = 7290, .exactSpans = {{kA, dec(101, 2), dec(999, 2)}, {kB, 10, 90}}},
      },
      {kA, kB});
}

// Each entry gives a window, the pair (a, b) and the verdict the rules must reach. The trailing
// comments give the product or the rule that sends the pair back. syoka1 refuses 2.5 × 4 = 10,
// just past its 9.9 top, and refuses 1.2 × 5 = 6 for being whole. syoka8 admits the whole product
// 2.25 × 40 = 90, but it refuses 5.2 × 40 although 5.2 lies inside its a span.
TEST(Decmul1, RulesAtTheirEdges) {
  checks::expectCandidates(
      program(), {
                     {"syoka1", {dec(12, 1), 4}, Admitted},   {"syoka1", {dec(49, 1), 2}, Admitted},  // 9.8
                     {"syoka1", {dec(12, 1), 5}, Refused},                                            // 6, whole
                     {"syoka1", {dec(25, 1), 4}, Refused},                                            // 10
                     {"syoka1", {dec(34, 1), 7}, Refused},                                            // 23.8
                     {"syoka1", {dec(10, 1), 7}, Refused},                                            // a = 1
                     {"syoka1", {dec(12, 1), 1}, Refused},                                            // b = 1
                     {"syoka2", {dec(34, 1), 7}, Admitted},                                           // 23.8
                     {"syoka2", {dec(12, 1), 8}, Refused},                                            // 9.6
                     {"syoka2", {dec(25, 1), 8}, Refused},                                            // 20, whole
                     {"syoka2", {Num(3), 7}, Refused},                                                // a whole
                     {"syoka3", {dec(542, 1), 4}, Admitted},                                          // 216.8
                     {"syoka3", {dec(105, 1), 2}, Refused},                                           // 21
                     {"syoka3", {dec(99, 1), 4}, Refused},                                            // a below 10
                     {"syoka4", {dec(34, 1), 12}, Admitted},  {"syoka4", {dec(34, 1), 20}, Refused},
                     {"syoka4", {dec(34, 1), 10}, Refused},   {"syoka4", {dec(35, 1), 12}, Refused},   // 42
                     {"syoka5", {dec(124, 2), 14}, Admitted}, {"syoka5", {dec(125, 2), 12}, Refused},  // 15
                     {"syoka5", {dec(12, 1), 14}, Refused},  // no hundredths digit
                     {"syoka5", {dec(124, 2), 30}, Refused},  {"syoka5", {dec(124, 2), 9}, Refused},
                     {"syoka6", {dec(124, 2), 5}, Admitted},                                         // 6.2
                     {"syoka6", {dec(125, 2), 6}, Admitted},                                         // 7.5
                     {"syoka6", {dec(123, 2), 4}, Refused},                                          // 4.92
                     {"syoka6", {dec(125, 2), 8}, Refused},                                          // 10
                     {"syoka7", {dec(24, 2), 3}, Admitted},   {"syoka7", {dec(5, 2), 9}, Admitted},  // .45
                     {"syoka7", {dec(34, 2), 3}, Refused},                                           // 1.02
                     {"syoka7", {dec(5, 1), 9}, Refused},                                            // .5 has one place
                     {"syoka7", {dec(124, 2), 3}, Refused},                                          // a above 1
                     {"syoka8", {dec(524, 2), 40}, Admitted}, {"syoka8", {dec(225, 2), 40}, Admitted},  // 90, whole
                     {"syoka8", {dec(52, 1), 40}, Refused},
                 });
}

// Each case formats one problem with number i and expects the exact answer and problem strings.
// Numbers below 10 print as " ( 1 )" and two-digit ones as "( 12 )", so both take the same width.
// Values below 1 drop the leading zero (.24, .72), and a whole product prints with no decimals
// (90).
TEST(Decmul1, LinesOfTheExamples) {
  checks::expectExampleLines(program(), {
                                            {.window = "syoka5",
                                             .operands = {dec(124, 2), 14},
                                             .i = 1,
                                             .answer = " ( 1 ) 1.24 × 14 = 17.36 ",
                                             .problem = " ( 1 ) 1.24 × 14 "},
                                            {.window = "syoka5",
                                             .operands = {dec(124, 2), 14},
                                             .i = 12,
                                             .answer = "( 12 ) 1.24 × 14 = 17.36 ",
                                             .problem = "( 12 ) 1.24 × 14 "},
                                            {.window = "syoka7",
                                             .operands = {dec(24, 2), 3},
                                             .i = 1,
                                             .answer = " ( 1 ) .24 × 3 = .72 ",
                                             .problem = " ( 1 ) .24 × 3 "},
                                            {.window = "syoka7",
                                             .operands = {dec(5, 2), 9},
                                             .i = 7,
                                             .answer = " ( 7 ) .05 × 9 = .45 ",
                                             .problem = " ( 7 ) .05 × 9 "},
                                            {.window = "syoka8",
                                             .operands = {dec(225, 2), 40},
                                             .i = 15,
                                             .answer = "( 15 ) 2.25 × 40 = 90 ",
                                             .problem = "( 15 ) 2.25 × 40 "},
                                        });
}

TEST(Decmul1, MenuButtonsInOneColumnWithAGapAfterTheFifth) {
  // The menu form is menu4nen, with an outer size of 5670 by 4725 twips.
  checks::expectMenuWindow(program(), "menu4nen", "小数のかけ算１", QSize(5670, 4725));
  std::vector<checks::ButtonPlace> places;
  const char* names[] = {"Command62", "Command63", "Command64", "Command65",
                         "Command66", "Command67", "Command68", "Command69"};
  // The rows step down by 480 twips, except from 2280 to 3000, a step of 720, which makes the gap
  // after the fifth button.
  const int ys[] = {360, 840, 1320, 1800, 2280, 3000, 3480, 3960};
  // Every button shares x 360 and width 4815, so they form a single column.
  for (size_t n = 0; n < 8; ++n)
    places.push_back({.button = names[n], .xTwips = 360, .yTwips = ys[n], .widthTwips = 4815});
  checks::expectMenuButtons(program(), tags::LightCyan, places, "　");
  std::map<std::string, size_t> trailing;
  // A count of 0 for every button means that no caption ends in plain spaces.
  for (const char* name : names) trailing[name] = 0;
  checks::expectCaptionEndings(program(), " ", trailing, tags::LightCyan);
}

// All runs share this oracle. It uses "×" in both the problem and answer lines, computes the
// product with std::multiplies, and uses round-bracket numbering.
const checks::LineOracle kProduct = checks::decimalOperationLines("×", "×", std::multiplies<Num>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command62", .window = "syoka1", .guard = Guard::Off, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command63", .window = "syoka2", .guard = Guard::On, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command64", .window = "syoka3", .guard = Guard::On, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command65", .window = "syoka4", .guard = Guard::On, .problems = 12, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command66", .window = "syoka5", .guard = Guard::On, .problems = 12, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command67", .window = "syoka6", .guard = Guard::On, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command68", .window = "syoka7", .guard = Guard::On, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
    {.button = "Command69", .window = "syoka8", .guard = Guard::On, .problems = 15, .lines = kProduct,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalMultiplication},
};
// clang-format on

// Fifteen or twelve problems on a grid at 15 pt with a work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  // Starts from the common decimal page layout and overrides only the problem text size, to 15 pt.
  checks::PageDetails details = checks::decimalPage(w);
  details.problemSizePt = 15;
  return details;
}
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Expands into tests for each run in kRuns. Only syoka1 runs with Guard::Off, and only syoka4 and
// syoka5 print 12 problems instead of 15.
DRILL_WINDOW_RUN_TESTS(Decmul1, kRuns, kPages);

}  // namespace
}  // namespace drill
