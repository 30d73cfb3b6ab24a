/*
 * Tests the decdiv1 program through the shared checks helpers, all against the one program()
 * reference. They cover window consistency over many sheets, a menu that reaches every window,
 * exact counts and value spans of admissible problems, single candidates just inside and outside
 * each rule, printed example lines, the three button groups, and full window runs with their
 * printed pages. The values here restate the rules in decdiv1.cpp, so a change to a draw or a
 * refusal rule there must be matched by new counts, spans and verdicts here.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

// Builds a decimal from whole units and a place count: dec(16, 1) is 1.6 and dec(1225, 3) is
// 1.225.
Num dec(long long units, int places) { return Num::decimal(units, places); }

TEST(Decdiv1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decdiv1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The converse of the program's remainderNotBelowATenth, so it holds exactly when that rule lets a
// problem through. With d = 6 and r = .5, 5 < 6 holds; with d = 2 and r = .2, 2 < 2 fails, like
// the refused syowa7 edge case below.
bool remainderBelowATenth(const Values& v) { return Num(10) * v[kRemainder] < v[kDivisor]; }

// Every problem (D, d) that the rules admit, by trying each draw, and the spans of its values.
TEST(Decdiv1, RulesAdmitTheCountedProblems) {
  // Problems are counted as distinct dividend and divisor pairs, the keys given last. Each exact
  // span is the least and greatest value admitted. For syowa1 the quotient tops out at 4.9 because
  // d = 2 with 5.0 would be whole and 2 × 5.1 reaches 10. The dividend runs from 2 × 1.1 = 2.2 to
  // 9 × 1.1 = 9.9.
  checks::expectAdmissible(
      program(),
      {
          {.window = "syowa1",
           .problems = 82,
           .exactSpans = {{kDivisor, 2, 9}, {kQuotient, dec(11, 1), dec(49, 1)}, {kDividend, dec(22, 1), dec(99, 1)}}},
          {.window = "syowa2",
           .problems = 939,
           .exactSpans = {{kDivisor, 12, 89},
                          {kQuotient, dec(11, 1), dec(83, 1)},
                          {kDividend, dec(132, 1), dec(999, 1)}},
           .eachValues = [](const Values& v) { return !isMultipleOfTen(v[kDivisor]); }},
          {.window = "syowa3",
           .problems = 50,
           .exactSpans = {{kDivisor, 2, 9}, {kQuotient, dec(2, 1), dec(9, 1)}, {kDividend, dec(12, 1), dec(81, 1)}}},
          // Never a divisor that is a multiple of ten: it gives no hundredths digit.
          {.window = "syowa4",
           .problems = 1011,
           .exactSpans = {{kDivisor, 11, 89},
                          {kQuotient, dec(11, 2), dec(89, 2)},
                          {kDividend, dec(121, 2), dec(999, 2)}},
           .eachValues = [](const Values& v) { return !isMultipleOfTen(v[kDivisor]); }},
          {.window = "syowa5",
           .problems = 101,
           .exactSpans = {{kDivisor, 2, 8},
                          {kQuotient, dec(102, 2), dec(495, 2)},
                          {kDividend, dec(21, 1), dec(99, 1)}}},
          {.window = "syowa6",
           .problems = 1007,
           .exactSpans = {{kDivisor, 2, 8},
                          {kQuotient, dec(1002, 3), dec(4995, 3)},
                          {kDividend, dec(201, 2), dec(999, 2)}}},
          {.window = "syowa7",
           .problems = 274,
           .exactSpans = {{kDivisor, 2, 9},
                          {kQuotient, dec(1, 1), dec(9, 1)},
                          {kRemainder, dec(1, 1), dec(8, 1)},
                          {kDividend, dec(11, 1), dec(89, 1)}},
           .eachValues = remainderBelowATenth},
          {.window = "syowa8",
           .problems = 2746,
           .exactSpans = {{kDivisor, 2, 9},
                          {kQuotient, dec(11, 1), dec(99, 1)},
                          {kRemainder, dec(1, 1), dec(8, 1)},
                          {kDividend, dec(101, 1), dec(899, 1)}},
           .eachValues = remainderBelowATenth},
      },
      {kDividend, kDivisor});
}

TEST(Decdiv1, RulesAtTheirEdges) {
  // Stands for the remainder on sheets that draw none.
  const Num none = 0;
  // Each candidate lists divisor, quotient and remainder, and the trailing comment shows the
  // dividend they form. For example, syowa8 {2, 5, .1} forms 10.1, which is admitted because D
  // exceeds 10 and 10 × .1 < 2. syowa6 {8, 1.001} forms 8.008, which is refused for its third
  // decimal place.
  checks::expectCandidates(program(), {
                                          {"syowa1", {6, dec(16, 1), none}, Admitted},  // 9.6
                                          {"syowa1", {2, dec(49, 1), none}, Admitted},
                                          {"syowa1", {5, dec(12, 1), none}, Refused},  // 6, whole
                                          {"syowa1", {3, dec(34, 1), none}, Refused},  // 10.2
                                          {"syowa1", {1, dec(25, 1), none}, Refused},
                                          {"syowa1", {4, 2, none}, Refused},
                                          {"syowa2", {16, dec(24, 1), none}, Admitted},  // 38.4
                                          {"syowa2", {20, dec(24, 1), none}, Refused},
                                          {"syowa2", {11, dec(24, 1), none}, Refused},
                                          {"syowa2", {12, dec(84, 1), none}, Refused},  // 100.8
                                          {"syowa2", {15, dec(12, 1), none}, Refused},  // 18, whole
                                          {"syowa3", {9, dec(5, 1), none}, Admitted},   // 4.5
                                          {"syowa3", {2, dec(6, 1), none}, Admitted},   // 1.2
                                          {"syowa3", {2, dec(5, 1), none}, Refused},    // 1
                                          {"syowa3", {5, dec(4, 1), none}, Refused},    // 2, whole
                                          {"syowa3", {6, 1, none}, Refused},
                                          {"syowa4", {31, dec(14, 2), none}, Admitted},  // 4.34
                                          {"syowa4", {30, dec(14, 2), none}, Refused},   // 4.2
                                          {"syowa4", {31, dec(2, 1), none}, Refused},
                                          {"syowa4", {11, dec(9, 2), none}, Refused},
                                          {"syowa5", {5, dec(146, 2), none}, Admitted},     // 7.3
                                          {"syowa5", {6, dec(125, 2), none}, Admitted},     // 7.5
                                          {"syowa5", {6, dec(12, 1), none}, Refused},       // 7.2, no hundredths
                                          {"syowa5", {4, dec(125, 2), none}, Refused},      // 5, whole
                                          {"syowa5", {3, dec(115, 2), none}, Refused},      // 3.45
                                          {"syowa6", {6, dec(1225, 3), none}, Admitted},    // 7.35
                                          {"syowa6", {2, dec(1005, 3), none}, Admitted},    // 2.01
                                          {"syowa6", {6, dec(245, 3), none}, Refused},      // 1.47, quotient below 1
                                          {"syowa6", {4, dec(1125, 3), none}, Refused},     // 4.5
                                          {"syowa6", {8, dec(1001, 3), none}, Refused},     // 8.008
                                          {"syowa7", {6, dec(3, 1), dec(5, 1)}, Admitted},  // 2.3
                                          {"syowa7", {2, dec(6, 1), dec(1, 1)}, Admitted},  // 1.3
                                          {"syowa7", {2, dec(6, 1), dec(2, 1)}, Refused},   // 10 × r = d
                                          {"syowa7", {9, dec(3, 1), dec(8, 1)}, Admitted},
                                          {"syowa7", {2, dec(4, 1), dec(1, 1)}, Refused},  // .9
                                          {"syowa7", {6, 1, dec(5, 1)}, Refused},
                                          {"syowa8", {8, 3, dec(5, 1)}, Admitted},           // 24.5, a whole quotient
                                          {"syowa8", {8, dec(31, 1), dec(5, 1)}, Admitted},  // 25.3
                                          {"syowa8", {2, 5, dec(1, 1)}, Admitted},           // 10.1
                                          {"syowa8", {2, dec(49, 1), dec(1, 1)}, Refused},   // 9.9
                                          {"syowa8", {8, 3, dec(8, 1)}, Refused},
                                          {"syowa8", {1, 12, dec(5, 1)}, Refused},
                                      });
}

TEST(Decdiv1, LinesOfTheExamples) {
  // Round numbering pads one-digit numbers as " ( 1 ) " and two-digit ones as "( 10 )", so both
  // widths are checked. Values below 1 print without a leading zero (.3, .5), and remainder sheets
  // add " ... r" after the quotient.
  checks::expectExampleLines(program(), {
                                            {.window = "syowa1",
                                             .operands = {6, dec(16, 1), 0},
                                             .i = 1,
                                             .answer = " ( 1 ) 9.6 ÷ 6 = 1.6 ",
                                             .problem = " ( 1 ) 9.6 ÷ 6 "},
                                            {.window = "syowa8",
                                             .operands = {8, 3, dec(5, 1)},
                                             .i = 1,
                                             .answer = " ( 1 ) 24.5 ÷ 8 = 3 ... .5 ",
                                             .problem = " ( 1 ) 24.5 ÷ 8 "},
                                            {.window = "syowa7",
                                             .operands = {6, dec(3, 1), dec(5, 1)},
                                             .i = 1,
                                             .answer = " ( 1 ) 2.3 ÷ 6 = .3 ... .5 ",
                                             .problem = " ( 1 ) 2.3 ÷ 6 "},
                                            {.window = "syowa3",
                                             .operands = {9, dec(5, 1), 0},
                                             .i = 10,
                                             .answer = "( 10 ) 4.5 ÷ 9 = .5 ",
                                             .problem = "( 10 ) 4.5 ÷ 9 "},
                                            {.window = "syowa6",
                                             .operands = {6, dec(1225, 3), 0},
                                             .i = 9,
                                             .answer = " ( 9 ) 7.35 ÷ 6 = 1.225 ",
                                             .problem = " ( 9 ) 7.35 ÷ 6 "},
                                        });
}

TEST(Decdiv1, MenuButtonsInThreeGroups) {
  // The form name, caption and outer size must equal those set in makeDrillProgram.
  checks::expectMenuWindow(program(), "menu4nen", "小数のわり算１", QSize(5910, 4935));
  // Y positions step by 480 within a group and by 720 between groups (1800 to 2520, 3000 to 3720),
  // which gives three groups: buttons 1–4, 5–6 and 7–8.
  const std::pair<const char*, int> buttons[] = {{"Command7", 360},   {"Command70", 840},  {"Command71", 1320},
                                                 {"Command72", 1800}, {"Command73", 2520}, {"Command74", 3000},
                                                 {"Command75", 3720}, {"Command76", 4200}};
  std::vector<checks::ButtonPlace> places;
  for (const auto& [name, y] : buttons)
    places.push_back({.button = name, .xTwips = 360, .yTwips = y, .widthTwips = 5055});
  checks::expectMenuButtons(program(), tags::LightCyan, places, "　");
  // Each count is how many spaces the caption of that button ends with. Command72 to Command74 end
  // straight after their text.
  checks::expectCaptionEndings(program(), " ",
                               {{"Command7", 20},
                                {"Command70", 21},
                                {"Command71", 2},
                                {"Command72", 0},
                                {"Command73", 0},
                                {"Command74", 0},
                                {"Command75", 20},
                                {"Command76", 21}},
                               tags::LightCyan);
}

// Sheets 1 to 6 print q alone; kRemainder below is for sheets 7 and 8, which add the remainder.
const checks::LineOracle kExact =
    checks::divisionLines(checks::Remainder::Without, Numbering::Round, checks::kDecimalNumber);
const checks::LineOracle kRemainder =
    checks::divisionLines(checks::Remainder::With, Numbering::Round, checks::kDecimalNumber);

// Each run ties a menu button to the window it should open, with three answers per row on every
// sheet. The guard defaults to On, as in the program, where only syowa1 turns it Off.
checks::WindowRun run(const char* button, const char* window, int problems, const checks::LineOracle& lines,
                      const TitleBlock& title, Guard guard = Guard::On) {
  return {.button = button,
          .window = window,
          .guard = guard,
          .problems = problems,
          .lines = lines,
          .answersPerRow = 3,
          .title = &title};
}
// The three titles match those used in the program: plain for sheets 1 to 4, carried-on for 5 and
// 6, with-remainder for 7 and 8.
const TitleBlock& kPlain = titles::PrintTitleDecimalDivision;
const TitleBlock& kCarriedOn = titles::PrintTitleDecimalDivisionExact;
const TitleBlock& kWithRemainder = titles::PrintTitleDecimalDivisionRemainder;
// Problem counts of 12 and 9 must equal each sheet's count field, and the runs follow menu order.
const std::vector<checks::WindowRun> kRuns = {
    run("Command7", "syowa1", 12, kExact, kPlain, Guard::Off),
    run("Command70", "syowa2", 12, kExact, kPlain),
    run("Command71", "syowa3", 12, kExact, kPlain),
    run("Command72", "syowa4", 12, kExact, kPlain),
    run("Command73", "syowa5", 9, kExact, kCarriedOn),
    run("Command74", "syowa6", 9, kExact, kCarriedOn),
    run("Command75", "syowa7", 12, kRemainder, kWithRemainder),
    run("Command76", "syowa8", 12, kRemainder, kWithRemainder),
};

// Twelve or nine problems on a grid at 15 pt with a work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  // Only the problem size differs from the shared division page details.
  checks::PageDetails details = checks::divisionPage(w);
  details.problemSizePt = 15;
  return details;
}
// Texts the printed page must contain.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

DRILL_WINDOW_RUN_TESTS(Decdiv1, kRuns, kPages);

}  // namespace
}  // namespace drill
