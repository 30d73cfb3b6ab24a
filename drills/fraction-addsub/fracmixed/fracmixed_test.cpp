/*
 * Checks the fracmixed drill program in two ways. The first tests read the program as it stands:
 * how many draws each window admits and how the comparison signs fall, which fractions the
 * admitted draws span, chosen draws at the edges of the rules, the exact answer and problem text
 * of example draws, the print settings, and the menu with its captions. kRuns then opens each
 * window through its menu button, reads the printed lines back with regular expressions and checks
 * every captured problem with exact arithmetic. Every test reads the one program that program()
 * returns, and the digit view from fracmixed_slots.h decodes draws the same way the sheets do.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "drills/fraction-addsub/fracmixed/fracmixed_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

// Every test below goes through this accessor, so all of them check the same program object that
// thisDrillProgram() returns.
const DrillProgram& program() { return thisDrillProgram(); }

// The framework check gets 40 as its count, and each window's rules must hold on every sheet it
// produces.
TEST(Fracmixed, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

// Each of the four windows must be reachable from exactly one menu button.
TEST(Fracmixed, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Each problem is drawn in one way only, so every window admits as many draws as repeat keys.
TEST(Fracmixed, RulesAdmitTheCountedProblems) {
  // kabunta2's 18 is also the size of the fraction set checked in SheetsSpanTheirFractions, and
  // futougou's 67 is the sum of the sign counts below.
  checks::expectAdmissible(
      program(), {
                     {.window = "kabunta2", .problems = 18, .draws = 18, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "kabuntai", .problems = 63, .draws = 63, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "taibunka", .problems = 81, .draws = 81, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "futougou", .problems = 67, .draws = 67, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
  // 6 + 50 + 11 = 67, the futougou count, so each admitted draw yields exactly one sign. Equality
  // needs the fraction to be a whole number, as in 2 = 4/2 from the digits {2, 2, 4}.
  EXPECT_EQ(checks::comparisonSignsOverAdmittedDraws(program(), "futougou"),
            (checks::SignCounts{.equal = 6, .greater = 50, .less = 11}));
}

// Each check decodes every admitted draw of a window with the sheets' own view and compares the
// set of one derived value.
TEST(Fracmixed, SheetsSpanTheirFractions) {
  const auto of = fracmixed::wholeAndFractionOf;
  // The value parameter is a plain function pointer, so only lambdas without captures can be
  // passed, and every lambda below is one.
  const auto valuesOver = [&](const std::string& window, long long (*value)(const fracmixed::WholeAndFractionDigits&)) {
    return checks::valuesOverAdmittedDraws(program(), window, of, value);
  };
  // The 18 fractions of kabunta2 as 10·N + d.
  EXPECT_EQ(valuesOver("kabunta2", [](const auto& f) { return 10 * f.improperNumerator() + f.d; }),
            (Set{32, 43, 52, 53, 54, 65, 72, 73, 74, 75, 76, 83, 85, 87, 94, 95, 97, 98}));
  // The set is ordered, so its first and last elements are the smallest and largest numerators. 10
  // is the first two-digit value, and 35 comes from {3, 9, 8} as 3·9 + 8.
  const Set numerators = valuesOver("kabuntai", [](const auto& f) { return f.improperNumerator(); });
  EXPECT_EQ(*numerators.begin(), 10);
  EXPECT_EQ(*numerators.rbegin(), 35);
  // The mixed-to-improper sheet uses whole parts 1 to 3, the same bound that expectMixedNumberOf
  // applies to the printed lines.
  EXPECT_EQ(valuesOver("taibunka", [](const auto& f) { return f.w; }), (Set{1, 2, 3}));
  // The comparison window never uses a whole number below 2, which matches the check in the
  // futougou run.
  EXPECT_EQ(valuesOver("futougou", [](const auto& f) { return f.w; }), (Set{2, 3, 4, 5, 6}));
}

// Each candidate lists w, d and n in draw order, with the verdict the window's tests must give. On
// futougou the gap |w·d − n| is set against 2d: {6, 2, 9} gives |12 − 9| = 3 < 4 and passes, while
// {4, 4, 8} gives |16 − 8| = 8, which is not below 8.
TEST(Fracmixed, ProblemsAtTheEdgesOfTheRules) {
  checks::expectCandidates(program(), {
                                          {"kabunta2", {1, 2, 1}, Admitted},  // 3/2
                                          {"kabunta2", {3, 2, 1}, Admitted},  // 7/2
                                          {"kabunta2", {1, 4, 2}, Refused},   // 1 2/4
                                          {"kabunta2", {1, 9, 1}, Refused},   // 10/9: two digits
                                          {"kabunta2", {4, 2, 1}, Refused},   // whole part 4
                                          {"kabunta2", {1, 1, 0}, Refused},
                                          {"kabuntai", {3, 9, 8}, Admitted},  // 35/9
                                          {"kabuntai", {1, 7, 3}, Admitted},  // 10/7
                                          {"kabuntai", {1, 3, 1}, Refused},   // 4/3: one digit
                                          {"kabuntai", {1, 9, 6}, Refused},   // 1 6/9
                                          {"taibunka", {3, 9, 8}, Admitted},
                                          {"taibunka", {1, 2, 1}, Admitted},
                                          {"taibunka", {2, 8, 4}, Refused},   // 2 4/8
                                          {"futougou", {2, 2, 4}, Admitted},  // 2 = 4/2
                                          {"futougou", {6, 2, 9}, Admitted},  // 6 against 4 1/2
                                          {"futougou", {4, 4, 8}, Refused},   // exactly 2 apart
                                          {"futougou", {5, 3, 9}, Refused},   // likewise
                                          {"futougou", {1, 2, 3}, Refused},   // whole number 1
                                          {"futougou", {3, 3, 3}, Refused},   // 3/3 = 1
                                      });
}

// Operands are w, d and n in draw order, and i is the problem number; {2, 3, 1} on kabunta2 is 7/3
// because 2·3 + 1 = 7. A one-digit number gets a leading space, so " ( 1 )" and "( 12 )" are
// equally wide. In the problem text the middle row is empty for a lone fraction; otherwise it
// holds the whole part at column 6 on taibunka or the whole number at column 9 on futougou.
TEST(Fracmixed, LinesOfTheExampleProblems) {
  checks::expectExampleLines(
      program(),
      {
          {.window = "kabunta2",
           .operands = {2, 3, 1},
           .i = 1,
           .answer = " ( 1 ) 7 / 3 = 2  1 / 3 ",
           .problem = " ( 1 )\n          7 \n\n          3 \n"},
          {.window = "kabuntai",
           .operands = {3, 9, 8},
           .i = 12,
           .answer = "( 12 ) 35 / 9 = 3  8 / 9 ",
           .problem = "( 12 )\n         35 \n\n          9 \n"},
          {.window = "taibunka",
           .operands = {2, 3, 1},
           .i = 1,
           .answer = " ( 1 ) 2  1 / 3 = 7 / 3 ",
           .problem = " ( 1 )\n          1 \n      2 \n          3 \n"},
          {.window = "futougou",
           .operands = {3, 2, 5},
           .i = 1,
           .answer = " ( 1 ) 3 ＞ 5 / 2 ",
           .problem = " ( 1 )\n                    5 \n         3 \n                    2 \n"},
          {.window = "futougou",
           .operands = {2, 2, 4},
           .i = 2,
           .answer = " ( 2 ) 2 ＝ 4 / 2 ",
           .problem = " ( 2 )\n                    4 \n         2 \n                    2 \n"},
          {.window = "futougou",
           .operands = {2, 2, 5},
           .i = 16,
           .answer = "( 16 ) 2 ＜ 5 / 2 ",
           .problem = "( 16 )\n                    5 \n         2 \n                    2 \n"},
      });
}

// All four windows print sixteen fraction problems, four answers to a row, with Guard::Off. The
// three conversions share the bar layout at 48, and only the comparison uses the layout at 63.
TEST(Fracmixed, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  const auto* oneBar = &layouts::PrintFractionRowsOneBarAt48;
  const auto* toMixed = &titles::PrintTitleImproperToMixed;
  // clang-format off
  checks::expectPrintSettings(program(), {
      sixteenFractionsPrint({.window = "kabunta2", .title = toMixed, .layout = oneBar, .answersPerRow = 4,
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "kabuntai", .title = toMixed, .layout = oneBar, .answersPerRow = 4,
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "taibunka", .title = &titles::PrintTitleMixedToImproper, .layout = oneBar,
                             .answersPerRow = 4, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "futougou", .title = &titles::PrintTitleFractionComparison,
                             .layout = &layouts::PrintFractionRowsOneBarAt63, .answersPerRow = 4,
                             .guard = Guard::Off}),
  });
  // clang-format on
}

TEST(Fracmixed, MenuHasItsFourWhiteTaggedButtonsUnderTheAdvancedMark) {
  checks::expectMenuWindow(program(), "menu4nen", "仮分数・帯分数", QSize(5430, 2790));
  // The buttons stand 480 twips apart, from y 600 to 2040, all at x 360 and 4575 twips wide.
  checks::expectMenuButtons(program(), tags::White,
                            {{.button = "Command9", .xTwips = 360, .yTwips = 600, .widthTwips = 4575},
                             {.button = "Command77", .xTwips = 360, .yTwips = 1080, .widthTwips = 4575},
                             {.button = "Command78", .xTwips = 360, .yTwips = 1560, .widthTwips = 4575},
                             {.button = "Command79", .xTwips = 360, .yTwips = 2040, .widthTwips = 4575}},
                            "　");
  // The advanced-problems label sits at y 240, above the first button at 600.
  checks::expectAdvancedProblemsLabel(program(), 360, 240);
  checks::expectMenuShowsItsTable(program());
  // Each pair is a button caption followed by its window caption. The first three window captions
  // are the button captions without the numbered prefix, while the fourth is worded differently.
  checks::expectCaptions(program(), {{"(1)　仮分数を帯分数になおしましょう。（分子が１桁）",
                                      "仮分数を帯分数になおしましょう。（分子が１桁）"},
                                     {"(2)　仮分数を帯分数になおしましょう。（分子が２桁）",
                                      "仮分数を帯分数になおしましょう。（分子が２桁）"},
                                     {"(3)　帯分数を仮分数になおしましょう。", "帯分数を仮分数になおしましょう。"},
                                     {"(4)　数の大小を不等号を使って表しましょう。",
                                      "大きさをくらべ、＜ ＞ ＝ を書きましょう。"}});
}

// A mixed number whose whole part is 1 to 3 and whose fraction part is proper and in lowest
// terms, equal to the improper fraction N/d.
void expectMixedNumberOf(long long N, long long d, long long w, long long n, long long over) {
  // The fraction part must be written over the improper fraction's own denominator: 7/3 prints as
  // 2 1/3, and both are over 3.
  EXPECT_EQ(over, d) << "one denominator";
  // mixed() turns the printed mixed number into an exact fraction, so 2 1/3 must equal 7/3 by
  // value and not only by digits.
  EXPECT_EQ((mixed(w, n, over)), (ExactFraction{N, d}));
  // The bound of 1 to 3 holds in both conversion directions, because kabunta2 refuses whole part 4
  // and kabuntai tops out at 35/9 = 3 8/9.
  EXPECT_GE(w, 1);
  EXPECT_LE(w, 3);
  // n/over must be proper and in lowest terms, which is why 2 4/8 is refused on taibunka.
  checks::expectProperInLowestTerms(n, over);
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command9", .window = "kabunta2", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"( {10}(\d) )", "", R"( {10}(\d) )"},
         .rowNumbersAt = {0, 1},
         .check = [](const Numbers& n) { expectMixedNumberOf(n[0], n[1], n[2], n[3], n[4]); }}),
     .answersPerRow = 4},
    {.button = "Command77", .window = "kabuntai", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d\d) / (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"( {9}(\d\d) )", "", R"( {10}(\d) )"},
         .rowNumbersAt = {0, 1},
         .check = [](const Numbers& n) { expectMixedNumberOf(n[0], n[1], n[2], n[3], n[4]); }}),
     .answersPerRow = 4},
    {.button = "Command78", .window = "taibunka", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) = (\d+) / (\d) )",
         .rows = {R"( {10}(\d) )", R"( {6}(\d) )", R"( {10}(\d) )"},
         .rowNumbersAt = {1, 0, 2},
         .check = [](const Numbers& n) { expectMixedNumberOf(n[3], n[4], n[0], n[1], n[2]); }}),
     .answersPerRow = 4},
    {.button = "Command79", .window = "futougou", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) (?:＞|＜|＝) (\d) / (\d) )",
         .rows = {R"( {20}(\d) )", R"( {9}(\d) )", R"( {20}(\d) )"},
         .rowNumbersAt = {1, 0, 2},
         .check = [](const Numbers& n) {
           // The futougou answer captures the whole number first, then the fraction's numerator
           // and denominator, so n[0] is w and n[2] is d.
           EXPECT_GE(n[0], 2);
           // This refuses fractions such as 3/3 that equal 1.
           EXPECT_GT(n[1], n[2]) << "improper, above 1";
           // The condition |w − n/d| < 2 is multiplied through by the positive denominator to stay
           // in integers: 3 against 5/2 gives |6 − 5| = 1 < 4.
           EXPECT_LT(std::llabs(n[0] * n[2] - n[1]), 2 * n[2]) << "less than 2 apart";
         }}),
     .answersPerRow = 4},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"},
                                .details = [](const WorksheetWindow&) {
                                  // The lambda ignores its window, so every sheet is checked
                                  // alike, with the problem numbers printed over the bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Turns kRuns and kPages into the window-run tests under the Fracmixed name.
DRILL_WINDOW_RUN_TESTS(Fracmixed, kRuns, kPages);

}  // namespace
}  // namespace drill
