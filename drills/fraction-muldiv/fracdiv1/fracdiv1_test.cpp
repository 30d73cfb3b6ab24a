/*
 * Tests the fracdiv1 drill program as a whole: the rules of each window, the menu that opens them,
 * how many problems each rule admits, problems on the edges of the rules, example lines, print
 * settings and the sheets made by pressing each menu button. Values of admitted draws are read
 * through the slot views of fracdiv1_slots.h, so the checks name a, b, c or p, q rather than draw
 * indexes. The window runs in kRuns give, per button, the patterns of answer lines and block rows
 * and a check on the numbers those patterns capture. The same views and digit orders tie the slot
 * header, the edge cases and the runs together.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "drills/fraction-muldiv/fracdiv1/fracdiv1_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/framework/windows/grade_menu_form.h"

namespace drill {
namespace {

using namespace fracdiv1;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
// Binds the program so that each call names only the window, the view that turns a draw into a
// slot struct, and the value taken from it; the result is compared as a sorted Set, so begin() is
// the least value and rbegin() the greatest.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Fracdiv1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracdiv1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws, as counted by trying every digit; bunwa15
// has 17 keys for its 16 problems.
TEST(Fracdiv1, RulesAdmitTheCountedProblems) {
  // Where draws outnumber problems, several draws share one repeat key; bunwa3 has 81 draws for 43
  // keys because its extra digit w makes more digit choices end on the same key.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunwa1", .problems = 39, .draws = 39, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa2", .problems = 46, .draws = 46, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa3", .problems = 43, .draws = 81, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa14", .problems = 75, .draws = 130, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa15", .problems = 17, .draws = 40, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

TEST(Fracdiv1, SheetsSpanTheirQuotients) {
  // On bunwa1 the quotient's denominator is b·c; the least is 4 and the greatest 18 (1/9 ÷ 2), and
  // 21 (1/7 ÷ 3) is refused below.
  const Set d1 = valuesOver("bunwa1", fractionByWholeOf, [](const auto& f) { return f.denominator(); });
  EXPECT_EQ(*d1.begin(), 4);
  EXPECT_EQ(*d1.rbegin(), 18);
  // p = m·f is the written numerator; a least value of 11 means every drawn p has two digits, as
  // the bunwa14 line patterns expect.
  const auto p14 = valuesOver("bunwa14", cancellingByWholeOf, [](const auto& f) { return f.p(); });
  EXPECT_GE(*p14.begin(), 11) << "two digits";
  // Mapping each draw to 1 when p > q and 0 otherwise yields {0, 1} only if the sheet draws both
  // proper and improper fractions.
  EXPECT_EQ(valuesOver("bunwa14", cancellingByWholeOf, [](const auto& f) { return f.p() > f.q() ? 1LL : 0LL; }),
            (Set{0, 1}))
      << "proper and improper fractions";
  EXPECT_EQ(*valuesOver("bunwa14", cancellingByWholeOf, [](const auto& f) { return f.m; }).rbegin(), 9)
      << "a one-digit numerator";
  // W = f·x; since f = 1 is refused, the least whole part is 2, from x = 1 and f = 2.
  EXPECT_EQ(*valuesOver("bunwa15", mixedCancellingByWholeOf, [](const auto& f) { return f.W(); }).begin(), 2)
      << "never a whole part of 1";
  EXPECT_EQ(*valuesOver("bunwa15", mixedCancellingByWholeOf, [](const auto& f) { return f.k; }).rbegin(), 4);
}

TEST(Fracdiv1, ProblemsAtTheEdgesOfTheRules) {
  // Digits are given in draw order, so on bunwa14 {4, 7, 5, 1, 3} is x=4, y=7, f=5, k=1, m=3: p =
  // 15, q = 28, v = 5 and the quotient m/(k·q) = 3/28; on bunwa15 {1, 4, 1, 2, 3} gives W = 3, N =
  // 3, v = 6 and (4·1 + 1)/(2·4) = 5/8.
  checks::expectCandidates(program(), {
                                          {"bunwa1", {3, 2, 4}, Admitted},         // 3/4 ÷ 2 = 3/8
                                          {"bunwa1", {1, 2, 9}, Admitted},         // 1/9 ÷ 2 = 1/18
                                          {"bunwa1", {3, 1, 4}, Refused},          // ÷ 1
                                          {"bunwa1", {2, 2, 8}, Refused},          // 2/16 is listed
                                          {"bunwa1", {1, 3, 7}, Refused},          // over 21
                                          {"bunwa2", {5, 2, 3}, Admitted},         // 5/3 ÷ 2 = 5/6
                                          {"bunwa2", {9, 3, 4}, Refused},          // 9/12 reduces
                                          {"bunwa2", {7, 4, 5}, Refused},          // over 20
                                          {"bunwa2", {7, 2, 3}, Refused},          // 7/6 is not proper
                                          {"bunwa3", {2, 4, 3, 1}, Admitted},      // 1 2/3 ÷ 4 = 5/12
                                          {"bunwa3", {1, 2, 3, 3}, Refused},       // 10/6 is not proper
                                          {"bunwa3", {1, 3, 2, 2}, Admitted},      // 2 1/2 ÷ 3 = 5/6
                                          {"bunwa3", {2, 2, 4, 1}, Refused},       // 1 2/4 ÷ 2 = 6/8 is listed
                                          {"bunwa14", {4, 7, 5, 1, 3}, Admitted},  // 15/28 ÷ 5 = 3/28
                                          {"bunwa14", {2, 5, 5, 1, 3}, Refused},   // 15/10: q not above 10
                                          {"bunwa14", {4, 7, 2, 2, 6}, Refused},   // 12/28 reduces
                                          {"bunwa14", {3, 7, 2, 5, 8}, Refused},   // 16/21 ÷ 10
                                          {"bunwa15", {1, 4, 1, 2, 3}, Admitted},  // 3 3/4 ÷ 6 = 5/8
                                          {"bunwa15", {3, 4, 3, 6, 1}, Refused},   // f = 1
                                          {"bunwa15", {1, 4, 2, 1, 2}, Refused},   // 2 4/4: N not below d
                                      });
}

TEST(Fracdiv1, LinesOfTheExampleProblems) {
  // The problem text is three rows: the numerator, the middle row with "÷ b" (on the mixed sheets
  // also the whole part) and the denominator; one-digit item numbers get a leading blank, so " ( 9
  // )" and "( 10 )" have the same width.
  checks::expectExampleLines(program(), {
                                             {.window = "bunwa1",
                                              .operands = {3, 2, 4},
                                              .i = 1,
                                              .answer = " ( 1 ) 3 / 4 ÷ 2 = 3 / 8 ",
                                              .problem = " ( 1 )\n       3 \n           ÷ 2 \n       4 \n"},
                                             {.window = "bunwa2",
                                              .operands = {5, 2, 3},
                                              .i = 9,
                                              .answer = " ( 9 ) 5 / 3 ÷ 2 = 5 / 6 ",
                                              .problem = " ( 9 )\n       5 \n           ÷ 2 \n       3 \n"},
                                             {.window = "bunwa3",
                                              .operands = {2, 4, 3, 1},
                                              .i = 10,
                                              .answer = "( 10 ) 1  2 / 3 ÷ 4 = 5 / 12 ",
                                              .problem = "( 10 )\n       2 \n    1     ÷ 4 \n       3 \n"},
                                             {.window = "bunwa14",
                                              .operands = {4, 7, 5, 1, 3},
                                              .i = 16,
                                              .answer = "( 16 ) 15 / 28 ÷ 5 = 3 / 28 ",
                                              .problem = "( 16 )\n      15 \n          ÷ 5 \n      28 \n"},
                                             {.window = "bunwa15",
                                              .operands = {1, 4, 1, 2, 3},
                                              .i = 1,
                                              .answer = " ( 1 ) 3  3 / 4 ÷ 6 = 5 / 8 ",
                                              .problem = " ( 1 )\n       3 \n   3      ÷ 6 \n       4 \n"},
                                         });
}

TEST(Fracdiv1, PrintSettingsOfEveryWindow) {
  std::vector<checks::ExpectedPrint> expected;
  // Only bunwa2 and bunwa3 print with the guard on; every other setting is the same for all five
  // windows.
  for (const auto& [name, guard] : {std::pair{"bunwa1", Guard::Off},
                                    {"bunwa2", Guard::On},
                                    {"bunwa3", Guard::On},
                                    {"bunwa14", Guard::Off},
                                    {"bunwa15", Guard::Off}}) {
    expected.push_back({.window = name,
                        .answerCount = 16,
                        .title = &titles::PrintTitleFractionDivision,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintFractionRowsOneBarAt44,
                        .answersPerRow = 4,
                        .answerTextSizePt = 10,
                        .guard = guard});
  }
  checks::expectPrintSettings(program(), expected);
}

TEST(Fracdiv1, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  checks::expectMenuWindow(program(), "menu6nen", "分数のわり算１", QSize(6270, 3270));
  std::vector<checks::ButtonPlace> places;
  // All five buttons share x 360 and width 5415; y rises by 480 except between Command28 and
  // Command29, where it rises by 720.
  for (const auto& [button, y] : {std::pair{"Command4", 360},
                                  {"Command27", 840},
                                  {"Command28", 1320},
                                  {"Command29", 2040},
                                  {"Command30", 2520}}) {
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5415});
  }
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  checks::expectCaptionEndings(
      program(), " ", {{"Command4", 10}, {"Command27", 10}, {"Command28", 5}, {"Command29", 0}, {"Command30", 7}},
      tags::LightBlue);
}

// This menu alone of the fraction drills can be minimised; none is maximised.
TEST(Fracdiv1, MenuWindowHasAMinimiseBox) {
  // The form is built from the program alone, and only its window flags are read, so no window is
  // shown.
  GradeMenuForm menu(program());
  EXPECT_TRUE(menu.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(menu.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// This byte string is passed as answerBytes to every run, both through fractionByWhole and in the
// two mixed-number runs that build their forms directly.
const char* const kDivideBytes = " \x81\x80 ";

// The answer line "a / c ÷ b = n / d" and its block "a", "÷ b", "c"; `start` the blanks before
// the fraction's numbers, `sign` the middle row before the divisor.
checks::BlockForms fractionByWhole(const std::string& answer, const std::string& numberRow, const std::string& middle,
                                     std::vector<size_t> at, std::function<void(const Numbers&)> check) {
  // The number row pattern is used for both the top and the bottom row, so numerator and
  // denominator must sit at the same column; `at` places each captured row number at its index in
  // the answer's numbers.
  return {.answer = answer,
          .rows = {numberRow, middle, numberRow},
          .rowNumbersAt = std::move(at),
          .check = std::move(check),
          .answerBytes = {kDivideBytes}};
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command4", .window = "bunwa1", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(fractionByWhole(R"( (\d) / (\d) ÷ (\d) = (\d) / (\d+) )", R"(       (\d) )",
         R"(           ÷ (\d) )", {0, 2, 1}, [](const Numbers& n) {
           // n holds the answer line's numbers a, c, b and the quotient's numerator and
           // denominator; for 3/4 ÷ 2, n = {3, 4, 2, 3, 8} and 3/(4·2) equals 3/8.
           EXPECT_EQ((ExactFraction{n[0], n[1] * n[2]}), (ExactFraction{n[3], n[4]}));
           // The shown denominator must be the bare product c·b, so a quotient that could have
           // been reduced fails here as well as in the lowest-terms check.
           EXPECT_EQ(n[4], n[1] * n[2]) << "nothing cancels";
           EXPECT_LT(n[0], n[1]);
           // A divisor of 1 is refused by the rules, as in the edge cases.
           EXPECT_GE(n[2], 2);
           checks::expectProperInLowestTerms(n[3], n[4]);
         })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command27", .window = "bunwa2", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(fractionByWhole(R"( (\d) / (\d) ÷ (\d) = (\d) / (\d+) )", R"(       (\d) )",
         R"(           ÷ (\d) )", {0, 2, 1}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1] * n[2]}), (ExactFraction{n[3], n[4]}));
           // On bunwa2 the dividend must be improper, as in 5/3 ÷ 2.
           EXPECT_GT(n[0], n[1]) << "improper";
           checks::expectProperInLowestTerms(n[3], n[4]);
         })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command28", .window = "bunwa3", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) ÷ (\d) = (\d+) / (\d+) )",
         .rows = {R"(       (\d) )", R"(    (\d)     ÷ (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {1, 0, 3, 2},
         .check = [](const Numbers& n) {
           // Here n is w, a, c, b and the quotient; for 1 2/3 ÷ 4 it is {1, 2, 3, 4, 5, 12}: 5/3 ·
           // 1/4 = 5/12, with 12 = c·b so nothing cancelled.
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{1, n[3]}), (ExactFraction{n[4], n[5]}));
           EXPECT_EQ(n[5], n[2] * n[3]) << "nothing cancels";
           EXPECT_LT(n[1], n[2]);
           // The row numbers come out as a, then w and b from the middle row, then c; rowNumbersAt
           // {1, 0, 3, 2} puts them back in answer order.
           checks::expectProperInLowestTerms(n[4], n[5]);
         },
         .answerBytes = {kDivideBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command29", .window = "bunwa14", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(fractionByWhole(R"( (\d\d) / (\d\d) ÷ (\d) = (\d) / (\d+) )", R"(      (\d\d) )",
         R"(          ÷ (\d) )", {0, 2, 1}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1] * n[2]}), (ExactFraction{n[3], n[4]}));
           EXPECT_NE(n[0], n[1]);
           // For 15/28 ÷ 5, gcd(15, 28) = 1 keeps the written fraction irreducible, while gcd(15,
           // 5) = 5 is the factor f that cancels.
           EXPECT_EQ(std::gcd(n[0], n[1]), 1) << "the fraction does not reduce";
           EXPECT_GT(std::gcd(n[0], n[2]), 1) << "a factor to cancel";
           checks::expectProperInLowestTerms(n[3], n[4]);
         })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command30", .window = "bunwa15", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) ÷ (\d) = (\d+) / (\d+) )",
         .rows = {R"(       (\d) )", R"(   (\d)      ÷ (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {1, 0, 3, 2},
         .check = [](const Numbers& n) {
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{1, n[3]}), (ExactFraction{n[4], n[5]}));
           EXPECT_GE(n[0], 2);
           // W, N and v are all multiples of f, so their common gcd exceeds 1; for 3 3/4 ÷ 6 it is
           // 3.
           EXPECT_GT(std::gcd(std::gcd(n[0], n[1]), n[3]), 1) << "a factor to cancel";
           // The fraction part N/d of the mixed number must be in lowest terms.
           EXPECT_EQ(std::gcd(n[1], n[2]), 1);
           checks::expectProperInLowestTerms(n[4], n[5]);
         },
         .answerBytes = {kDivideBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // The details ignore the window, so every page of every run is
                                  // checked the same way: the name and score texts and numbers
                                  // over bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// kRuns and kPages are passed together under the Fracdiv1 name, so every run is checked against
// the same page rules.
DRILL_WINDOW_RUN_TESTS(Fracdiv1, kRuns, kPages);

}  // namespace
}  // namespace drill
