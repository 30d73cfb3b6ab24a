/*
 * Tests the decmul2 drill program: the drawing rules of its windows syouka1 to syouka7, single
 * candidates at the edges of those rules, exact example lines, the menu layout, and one run per
 * menu button. The same checks helpers as the other drill tests take tables of expected facts.
 * Operands and the product are indexed by kA, kB and kResult. Button Command8 opens syouka1, and
 * Command14 to Command19 open the rest in order.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

// Every test reads the program through this reference instead of building its own.
const DrillProgram& program() { return thisDrillProgram(); }

// Scales units down by places decimal places, so dec(24, 1) is 2.4 and dec(3, 2) is .03.
Num dec(long long units, int places) { return Num::decimal(units, places); }
// Admits only values with no decimal places, such as 192 or dec(4, 1) * 10.
bool whole(Num x) { return decimalPlacesTest(x, 0); }

// Per the test's name, many sheets (the 30) are drawn from each window and every problem must
// still keep that window's rules.
TEST(Decmul2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decmul2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Every pair (a, b) that the rules admit, by trying each draw, and the spans of the factors.
TEST(Decmul2, RulesAdmitTheCountedPairs) {
  // Both predicates refuse a whole second factor, so a pair like 80 × 3 can never count. They
  // differ only in whether the product must be whole.
  const auto wholeProduct = [](const Values& v) { return whole(v[kResult]) && !whole(v[kB]); };
  const auto decimalProduct = [](const Values& v) { return !whole(v[kResult]) && !whole(v[kB]); };
  // For each window, the helper tries every draw of kA and kB and expects the given count of
  // admitted pairs, the exact spans listed, and eachValues for each admitted pair. syouka3 pins
  // only the span of a. syouka7 pins the products to .0011 through .0891, that is, .11 × .01 up to
  // .99 × .09.
  checks::expectAdmissible(
      program(),
      {
          {.window = "syouka1",
           .problems = 648,
           .exactSpans = {{kA, 20, 90}, {kB, dec(11, 1), dec(99, 1)}},
           .eachValues = wholeProduct},
          {.window = "syouka2",
           .problems = 538,
           .exactSpans = {{kA, 12, 98}, {kB, dec(12, 1), dec(98, 1)}},
           .eachValues = [&](const Values& v) { return wholeProduct(v) && v[kResult] > 100; }},
          {.window = "syouka3",
           .problems = 4893,
           .exactSpans = {{kA, 12, 99}},
           .eachValues = [&](const Values& v) { return decimalProduct(v) && v[kResult] > 100; }},
          {.window = "syouka4",
           .problems = 964,
           .exactSpans = {{kA, dec(12, 1), dec(83, 1)}, {kB, dec(12, 1), dec(83, 1)}},
           .eachValues = [&](const Values& v) { return decimalProduct(v) && !whole(v[kA]) && v[kResult] < 10; }},
          {.window = "syouka5",
           .problems = 54198,
           // 1.01 would need a second factor above 9.9 for a product above 10.
           .exactSpans = {{kA, dec(102, 2), dec(999, 2)}, {kB, dec(12, 1), dec(99, 1)}},
           .eachValues = [&](const Values& v) { return decimalProduct(v) && !decimalPlacesTest(v[kA], 1); }},
          {.window = "syouka6",
           .problems = 552,
           .exactSpans = {{kA, dec(12, 1), dec(99, 1)}, {kB, dec(2, 1), dec(9, 1)}},
           .eachValues = [&](const Values& v) { return !whole(v[kA]) && !whole(v[kResult]) && v[kResult] > 1; }},
          {.window = "syouka7",
           .problems = 729,
           .exactSpans = {{kA, dec(11, 2), dec(99, 2)},
                          {kB, dec(1, 2), dec(9, 2)},
                          {kResult, dec(11, 4), dec(891, 4)}}},
      },
      {kA, kB});
}

TEST(Decmul2, RulesAtTheirEdges) {
  // Each entry gives a window, the pair (a, b) and the expected verdict, and the comments give the
  // product. Traced edges: 15 × 6.8 = 102 is just above 100, so syouka2 admits it while syouka3
  // refuses it for being whole. syouka5 refuses 2.01 × 4.9 = 9.849, which is below 10. syouka6
  // refuses 2.5 × .4 = 1. syouka4 refuses 3.4 × 3.4 = 11.56, which reaches 10.
  checks::expectCandidates(program(), {
                                          {"syouka1", {80, dec(24, 1)}, Admitted},
                                          {"syouka1", {20, dec(11, 1)}, Admitted},
                                          {"syouka1", {80, 3}, Refused},  // a whole second factor
                                          {"syouka1", {10, dec(24, 1)}, Refused},
                                          {"syouka2", {74, dec(25, 1)}, Admitted},     // 185
                                          {"syouka2", {15, dec(68, 1)}, Admitted},     // 102
                                          {"syouka2", {43, dec(34, 1)}, Refused},      // 146.2
                                          {"syouka2", {40, dec(35, 1)}, Refused},      // a multiple of 10
                                          {"syouka2", {74, 5}, Refused},               // b whole
                                          {"syouka2", {25, dec(4, 1) * 10}, Refused},  // 100, b whole
                                          {"syouka3", {43, dec(34, 1)}, Admitted},
                                          {"syouka3", {15, dec(68, 1)}, Refused},            // 102, whole
                                          {"syouka3", {12, dec(83, 1)}, Refused},            // 99.6
                                          {"syouka4", {dec(26, 1), dec(34, 1)}, Admitted},   // 8.84
                                          {"syouka4", {dec(12, 1), dec(25, 1)}, Refused},    // 3, whole
                                          {"syouka4", {dec(11, 1), dec(34, 1)}, Refused},    // 1.1 first
                                          {"syouka4", {dec(26, 1), dec(11, 1)}, Refused},    // 1.1 second
                                          {"syouka4", {dec(34, 1), dec(34, 1)}, Refused},    // 11.56
                                          {"syouka5", {dec(426, 2), dec(28, 1)}, Admitted},  // 11.928
                                          {"syouka5", {dec(125, 2), dec(96, 1)}, Refused},   // 12, whole
                                          {"syouka5", {dec(14, 1), dec(72, 1)}, Refused},    // no hundredths digit
                                          {"syouka5", {dec(426, 2), dec(11, 1)}, Refused},
                                          {"syouka5", {dec(426, 2), 3}, Refused},
                                          {"syouka5", {dec(201, 2), dec(49, 1)}, Refused},  // 9.849
                                          {"syouka6", {dec(68, 1), dec(4, 1)}, Admitted},   // 2.72
                                          {"syouka6", {dec(68, 1), dec(1, 1)}, Refused},    // .68
                                          {"syouka6", {dec(11, 1), dec(4, 1)}, Refused},
                                          {"syouka6", {dec(25, 1), dec(4, 1)}, Refused},  // 1, whole
                                          {"syouka6", {dec(68, 1), 1}, Refused},
                                          {"syouka7", {dec(32, 2), dec(3, 2)}, Admitted},  // .0096
                                          {"syouka7", {dec(11, 2), dec(1, 2)}, Admitted},  // .0011
                                          {"syouka7", {dec(7, 1), dec(1, 2)}, Refused},    // .7 has one place
                                          {"syouka7", {dec(1, 1), dec(1, 2)}, Refused},
                                          {"syouka7", {dec(9, 2), dec(1, 2)}, Refused},   // a below .1
                                          {"syouka7", {dec(32, 2), dec(1, 1)}, Refused},  // b not below .1
                                      });
}

TEST(Decmul2, LinesOfTheExamples) {
  // Factors and products below 1 drop their leading zero (.32 × .03 = .0096, 6.8 × .4). A
  // two-digit problem number such as 12 or 10 loses the leading space that " ( 1 )" keeps.
  checks::expectExampleLines(program(), {
                                            {.window = "syouka5",
                                             .operands = {dec(426, 2), dec(28, 1)},
                                             .i = 1,
                                             .answer = " ( 1 ) 4.26 × 2.8 = 11.928 ",
                                             .problem = " ( 1 ) 4.26 × 2.8 "},
                                            {.window = "syouka7",
                                             .operands = {dec(32, 2), dec(3, 2)},
                                             .i = 3,
                                             .answer = " ( 3 ) .32 × .03 = .0096 ",
                                             .problem = " ( 3 ) .32 × .03 "},
                                            {.window = "syouka1",
                                             .operands = {80, dec(24, 1)},
                                             .i = 12,
                                             .answer = "( 12 ) 80 × 2.4 = 192 ",
                                             .problem = "( 12 ) 80 × 2.4 "},
                                            {.window = "syouka6",
                                             .operands = {dec(68, 1), dec(4, 1)},
                                             .i = 10,
                                             .answer = "( 10 ) 6.8 × .4 = 2.72 ",
                                             .problem = "( 10 ) 6.8 × .4 "},
                                        });
}

TEST(Decmul2, MenuButtonsInOneColumnWithAGapAfterTheThird) {
  // The menu form is menu5nen, with an outer size of 5430 by 4230 twips.
  checks::expectMenuWindow(program(), "menu5nen", "小数のかけ算２", QSize(5430, 4230));
  // The rows step down by 480 twips, except from 1320 to 2040, a step of 720, which makes the gap
  // after the third button.
  const std::pair<const char*, int> buttons[] = {{"Command8", 360},   {"Command14", 840},  {"Command15", 1320},
                                                 {"Command16", 2040}, {"Command17", 2520}, {"Command18", 3000},
                                                 {"Command19", 3480}};
  std::vector<checks::ButtonPlace> places;
  // Every button shares x 360 and width 4575, so they form a single column.
  for (const auto& [name, y] : buttons)
    places.push_back({.button = name, .xTwips = 360, .yTwips = y, .widthTwips = 4575});
  checks::expectMenuButtons(program(), tags::LightCyan, places, "　");
  // These are the counts of plain spaces that end each caption, matching the padded captions in
  // makeDrillProgram. For example, "192" is followed by 13 spaces on Command8, and Command19 ends
  // with none.
  checks::expectCaptionEndings(program(), " ",
                               {{"Command8", 13},
                                {"Command14", 5},
                                {"Command15", 2},
                                {"Command16", 9},
                                {"Command17", 3},
                                {"Command18", 9},
                                {"Command19", 0}},
                               tags::LightCyan);
}

// All runs share this oracle. It uses "×" in both lines, computes the product with
// std::multiplies, and uses round-bracket numbering.
const checks::LineOracle kProduct = checks::decimalOperationLines("×", "×", std::multiplies<Num>(), Numbering::Round);

// Fixes what every window shares: 12 problems, 3 answers per row and the multiplication print
// title. Only the button, the window and the guard vary.
checks::WindowRun run(const char* button, const char* window, Guard guard) {
  return {.button = button,
          .window = window,
          .guard = guard,
          .problems = 12,
          .lines = kProduct,
          .answersPerRow = 3,
          .title = &titles::PrintTitleDecimalMultiplication};
}
// Only syouka1 runs with Guard::Off, as in the sheet table of makeDrillProgram.
const std::vector<checks::WindowRun> kRuns = {
    run("Command8", "syouka1", Guard::Off), run("Command14", "syouka2", Guard::On),
    run("Command15", "syouka3", Guard::On), run("Command16", "syouka4", Guard::On),
    run("Command17", "syouka5", Guard::On), run("Command18", "syouka6", Guard::On),
    run("Command19", "syouka7", Guard::On),
};

// Twelve problems on a grid at 15 pt with a work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  // Starts from the common decimal page layout and overrides only the problem text size, to 15 pt.
  checks::PageDetails details = checks::decimalPage(w);
  details.problemSizePt = 15;
  return details;
}
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Expands into tests for each run in kRuns, checking the pages against kPages.
DRILL_WINDOW_RUN_TESTS(Decmul2, kRuns, kPages);

}  // namespace
}  // namespace drill
