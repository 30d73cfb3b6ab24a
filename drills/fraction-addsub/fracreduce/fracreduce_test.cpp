/*
 * Checks the fracreduce drill program, first as it stands and then by running its windows. The
 * first tests count the admitted draws and comparison signs of each window and check the span of
 * reduced fractions and common denominators. They also check draws at the edges of the rules, the
 * exact answer and problem text of example draws, the print settings, the menu placement and the
 * captions. kRuns opens each window from its button, parses every printed problem and checks it
 * with exact integer arithmetic rather than the doubles the sheets use. The one exception is
 * atMostATenthApart, which admits a difference of exactly 1/10. All tests share the program that
 * program() returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <set>

#include "drills/fraction-addsub/fracreduce/fracreduce_slots.h"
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
using Signs = checks::SignCounts;

// Every test below reads the same program object through this accessor.
const DrillProgram& program() { return thisDrillProgram(); }

// The framework check gets 40 as its count, and the rules of each of the five windows must hold on
// every sheet.
TEST(Fracreduce, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

// Each of the five windows must be reachable from exactly one menu button.
TEST(Fracreduce, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Each problem is drawn in one way only, so every window admits as many draws as repeat keys.
TEST(Fracreduce, RulesAdmitTheCountedProblems) {
  // Each count matches the number stated beside its sheet in fracreduce.cpp: 58, 129, 500, 208 and
  // 165.
  checks::expectAdmissible(
      program(), {
                     {.window = "yakubun", .problems = 58, .draws = 58, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "yakubun2", .problems = 129, .draws = 129, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "tsuubun", .problems = 500, .draws = 500, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "futougou", .problems = 208, .draws = 208, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "futougo2", .problems = 165, .draws = 165, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

TEST(Fracreduce, ComparisonSheetsWriteTheirSignsAsCounted) {
  // 28 + 90 + 90 = 208, the futougou count. Greater and less are equal because every futougou test
  // is symmetric, so each admitted pair also appears swapped with the opposite sign.
  EXPECT_EQ(checks::comparisonSignsOverAdmittedDraws(program(), "futougou"),
            (Signs{.equal = 28, .greater = 90, .less = 90}));
  // 45 + 63 + 57 = 165. The swap symmetry does not apply here, because the mixed number and the
  // improper fraction cannot trade places.
  EXPECT_EQ(checks::comparisonSignsOverAdmittedDraws(program(), "futougo2"),
            (Signs{.equal = 45, .greater = 63, .less = 57}));
}

TEST(Fracreduce, SheetsSpanTheirFractions) {
  using fracreduce::reduceOf;
  using fracreduce::fractionPairOf;
  // 69 is missing because the sheet refuses 6/9 as a reduced form, and every value has a < b, so
  // every reduced fraction is proper.
  const auto reduced = checks::valuesOverAdmittedDraws(program(), "yakubun2", reduceOf, [](const auto& f) {
    return 10 * f.a + f.b;
  });
  EXPECT_EQ(reduced, (std::set<long long>{23, 25, 27, 29, 34, 35, 37, 38, 45, 47, 49, 56, 57, 58, 59, 67, 78, 79, 89}))
      << "a/b as 10·a + b";
  // commonDenominator() is read without a check, because every admitted tsuubun draw has passed
  // the sheet's test that L exists.
  const auto L = checks::valuesOverAdmittedDraws(program(), "tsuubun", fractionPairOf, [](const auto& f) {
    return *f.commonDenominator();
  });
  // 6 comes from the denominators 2 and 3, and 72 from 9 and 8, as in the candidate {9, 1, 8, 3}.
  EXPECT_EQ(*L.begin(), 6);
  EXPECT_EQ(*L.rbegin(), 72);
  // futougo2's test on the whole part keeps it below 3, and the zero test keeps it above 0.
  EXPECT_EQ(checks::valuesOverAdmittedDraws(program(), "futougo2", fracreduce::mixedImproperOf,
                                            [](const auto& f) { return f.w; }),
            (std::set<long long>{1, 2}));
}

TEST(Fracreduce, ProblemsAtTheEdgesOfTheRules) {
  // Operands follow each sheet's draw order: k and b on yakubun; a, k and b on yakubun2; d1, n1,
  // d2 and n2 on the pair sheets; and w, d1, n1, d2 and n2 on futougo2. {1, 9} on yakubun fails
  // the k ≠ 1 test. {6, 2, 8} fails the lowest-terms table, although 12/16 itself is admitted
  // through {3, 4, 4}.
  checks::expectCandidates(program(), {
                                          {"yakubun", {2, 5}, Admitted},      // 2/10 = 1/5
                                          {"yakubun", {9, 9}, Admitted},      // 9/81 = 1/9
                                          {"yakubun", {3, 2}, Refused},       // 3/6: a one-digit denominator
                                          {"yakubun", {5, 1}, Refused},       // 5/5
                                          {"yakubun", {1, 9}, Refused},       // no common factor
                                          {"yakubun2", {3, 4, 4}, Admitted},  // 12/16 = 3/4
                                          {"yakubun2", {6, 2, 8}, Refused},   // 12/16 as 2 × 6/8
                                          {"yakubun2", {6, 2, 9}, Refused},   // 12/18 as 2 × 6/9
                                          {"yakubun2", {2, 6, 3}, Admitted},  // 12/18 = 2/3
                                          {"yakubun2", {1, 9, 2}, Refused},   // 9/18: a one-digit numerator
                                          {"yakubun2", {4, 3, 3}, Refused},   // 12/9 is not proper
                                          {"tsuubun", {9, 6, 2, 1}, Admitted},  // 6/9 is not in the list
                                          {"tsuubun", {2, 1, 4, 3}, Refused},   // L 4 is a denominator
                                          {"tsuubun", {3, 2, 5, 2}, Refused},   // equal numerators
                                          {"tsuubun", {9, 1, 8, 3}, Admitted},  // L 72
                                          {"tsuubun", {4, 2, 3, 1}, Refused},   // 2/4
                                          {"tsuubun", {3, 1, 3, 2}, Refused},   // one denominator
                                          {"futougou", {2, 1, 6, 3}, Admitted},  // 1/2 = 3/6
                                          {"futougou", {2, 1, 3, 2}, Refused},   // 1/6 apart
                                          {"futougou", {2, 1, 5, 2}, Admitted},  // .5 − .4 just below .1
                                          {"futougou", {2, 1, 5, 3}, Admitted},  // .6 − .5 likewise
                                          {"futougou", {2, 1, 2, 1}, Refused},
                                          {"futougo2", {1, 2, 1, 5, 7}, Refused},   // 1.5 − 1.4 just above .1
                                          {"futougo2", {1, 2, 1, 5, 8}, Refused},   // 1.6 − 1.5 likewise
                                          {"futougo2", {1, 2, 1, 2, 3}, Admitted},  // 1 1/2 = 3/2
                                          {"futougo2", {1, 4, 2, 2, 3}, Admitted},  // 1 2/4 = 3/2
                                          {"futougo2", {3, 2, 1, 2, 7}, Refused},   // whole part 3
                                          {"futougo2", {1, 2, 1, 3, 3}, Refused},   // 3/3 is not above 1
                                      });
}

TEST(Fracreduce, LinesOfTheExampleProblems) {
  // tsuubun numbers its answers in square brackets, as Numbering::Square sets, while its problem
  // blocks keep round ones. A one-digit number is padded so that both forms are six characters
  // wide. The operands {3, 2, 5, 1} are 2/3 and 1/5, which give L = 15.
  checks::expectExampleLines(
      program(),
      {
          {.window = "yakubun",
           .operands = {3, 4},
           .i = 1,
           .answer = " ( 1 ) 3 / 12 = 1 / 4 ",
           .problem = " ( 1 )\n          3 \n\n         12 \n"},
          {.window = "yakubun",
           .operands = {2, 5},
           .i = 10,
           .answer = "( 10 ) 2 / 10 = 1 / 5 ",
           .problem = "( 10 )\n          2 \n\n         10 \n"},
          {.window = "yakubun2",
           .operands = {3, 6, 4},
           .i = 1,
           .answer = " ( 1 ) 18 / 24 = 3 / 4 ",
           .problem = " ( 1 )\n         18 \n\n         24 \n"},
          {.window = "tsuubun",
           .operands = {3, 2, 5, 1},
           .i = 1,
           .answer = " [ 1 ]( 2 / 3 , 1 / 5 ) → ( 10 / 15  3 / 15 )",
           .problem = " ( 1 )\n          2  　 1 \n       (             )\n          3  ， 5 \n"},
          {.window = "tsuubun",
           .operands = {9, 6, 2, 1},
           .i = 12,
           .answer = "[ 12 ]( 6 / 9 , 1 / 2 ) → ( 12 / 18  9 / 18 )",
           .problem = "( 12 )\n          6  　 1 \n       (             )\n          9  ， 2 \n"},
          {.window = "futougou",
           .operands = {3, 2, 5, 3},
           .i = 1,
           .answer = " ( 1 ) 2 / 3 ＞ 3 / 5 ",
           .problem = " ( 1 )\n          2         3 \n\n          3         5 \n"},
          {.window = "futougou",
           .operands = {2, 1, 6, 3},
           .i = 2,
           .answer = " ( 2 ) 1 / 2 ＝ 3 / 6 ",
           .problem = " ( 2 )\n          1         3 \n\n          2         6 \n"},
          {.window = "futougou",
           .operands = {2, 1, 5, 3},
           .i = 3,
           .answer = " ( 3 ) 1 / 2 ＜ 3 / 5 ",
           .problem = " ( 3 )\n          1         3 \n\n          2         5 \n"},
          {.window = "futougo2",
           .operands = {1, 3, 1, 4, 5},
           .i = 1,
           .answer = " ( 1 ) 1  1 / 3 ＞ 5 / 4 ",
           .problem = " ( 1 )\n          1         5 \n      1 \n          3         4 \n"},
          {.window = "futougo2",
           .operands = {1, 2, 1, 2, 3},
           .i = 16,
           .answer = "( 16 ) 1  1 / 2 ＝ 3 / 2 ",
           .problem = "( 16 )\n          1         3 \n      1 \n          2         2 \n"},
      });
}

// Only tsuubun departs from the common settings: two answers to a row at 9 pt, the footer at 245
// mm, and an 18-space gap that matches kEighteenBlanks.
TEST(Fracreduce, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  const auto* reduce = &titles::PrintTitleReduceFraction;
  const auto* compare = &titles::PrintTitleFractionComparison;
  const auto* oneBar = &layouts::PrintFractionRowsOneBarAt48;
  const auto* twoBars16 = &layouts::PrintFractionRowsTwoBarsAt48Gap16;
  // clang-format off
  checks::expectPrintSettings(program(), {
      sixteenFractionsPrint({.window = "yakubun", .title = reduce, .layout = oneBar, .answersPerRow = 4,
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "yakubun2", .title = reduce, .layout = oneBar, .answersPerRow = 4,
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "tsuubun", .title = &titles::PrintTitleCommonDenominator,
                             .layout = &layouts::PrintFractionRowsTwoBarsAt48Gap10, .answersPerRow = 2,
                             .answerTextSizePt = 9, .footerYMm = 245, .answerGap = std::string(18, ' '),
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "futougou", .title = compare, .layout = twoBars16, .answersPerRow = 4,
                             .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "futougo2", .title = compare, .layout = twoBars16, .answersPerRow = 4,
                             .guard = Guard::Off}),
  });
  // clang-format on
}

TEST(Fracreduce, MenuHasItsFiveButtonsInLightBlue) {
  checks::expectMenuWindow(program(), "menu5nen", "約分と通分", QSize(6270, 3030));
  // The expected places come from the program's own table at width 5415, and the y values are
  // pinned separately below.
  checks::expectMenuButtons(program(), tags::LightBlue, checks::placesInTable(program(), 5415), "　");
  const std::vector<int> ys = {360, 840, 1320, 1800, 2280};
  // The buttons start at 360 twips and step by 480.
  for (size_t b = 0; b < ys.size(); ++b) EXPECT_EQ(program().menu.buttons.at(b).yTwips, ys[b]);
  // The counts are the trailing spaces that pad the first three captions; the two comparison
  // captions have none.
  checks::expectCaptionEndings(program(), " ", {{"Command6", 19}, {"Command37", 10}, {"Command38", 15},
                                                {"Command39", 0}, {"Command40", 0}},
                               tags::LightBlue);
  checks::expectMenuShowsItsTable(program());
}

TEST(Fracreduce, CaptionsOfTheButtonsAndTheirWindows) {
  // Every window caption is its button caption without the numbered prefix and the trailing
  // padding.
  checks::expectCaptions(
      program(),
      {{"(1)　約分　約分をした後の分子が１　　3/6 = 1/2                   ", "約分　約分をした後の分子が１　　3/6 = 1/2"},
       {"(2)　約分　約分をした後の分子が２以上　　18/24 = 3/4          ",
        "約分　約分をした後の分子が２以上　　18/24 = 3/4"},
       {"(3)　通分をしましょう。　(2/3 , 1/5) = (10/15 , 3/15)               ",
        "通分をしましょう。　(2/3 , 1/5) = (10/15 , 3/15)"},
       {"(4)　大きさをくらべ、＜ ＞ ＝ を書きましょう。（真分数と真分数）",
        "大きさをくらべ、＜ ＞ ＝ を書きましょう。（真分数と真分数）"},
       {"(5)　大きさをくらべ、＜ ＞ ＝ を書きましょう。（帯分数と仮分数）",
        "大きさをくらべ、＜ ＞ ＝ を書きましょう。（帯分数と仮分数）"}});
}

// Less than a tenth apart as the sheets take it: exactly 1/10 may pass (the double rounding).
bool atMostATenthApart(ExactFraction a, ExactFraction b) {
  // This is |a − b| ≤ 1/10 cross-multiplied into integers, which assumes positive denominators.
  // 1/2 against 2/5 gives 10·|5 − 4| = 10 ≤ 10, the very case the sheets admit through rounding.
  // Using ≤ lets the check hold whichever side of the limit such a difference falls on.
  return 10 * std::llabs(a.numerator * b.denominator - b.numerator * a.denominator) <=
         a.denominator * b.denominator;
}

const char* const kArrowBytes = " \x81\xA8 ";

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "yakubun", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d\d) = 1 / (\d) )",
         .rows = {R"( {10}(\d) )", "", R"( {9}(\d\d) )"},
         .rowNumbersAt = {0, 1},
         .check = [](const Numbers& n) {
           // The yakubun answer captures k, k·b and b, because the reduced numerator is printed as
           // the literal 1. For 3 / 12 = 1 / 4 this gives 3·4 = 12.
           EXPECT_EQ(n[0] * n[2], n[1]) << "k / (k·b) = 1/b";
           // k and b are both at least 2, because the sheet refuses k 1 and b 1.
           EXPECT_GE(n[0], 2);
           EXPECT_GE(n[2], 2);
         }}),
     .answersPerRow = 4},
    {.button = "Command37", .window = "yakubun2", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d\d) / (\d\d) = (\d) / (\d) )",
         .rows = {R"( {9}(\d\d) )", "", R"( {9}(\d\d) )"},
         .rowNumbersAt = {0, 1},
         .check = [](const Numbers& n) {
           // The captures are the numerator, the denominator, a and b, and equality is tested by
           // value. The division below recovers k: 18/24 = 3/4 gives 18 / 3 = 6.
           EXPECT_EQ((ExactFraction{n[0], n[1]}), (ExactFraction{n[2], n[3]}));
           EXPECT_EQ(n[0] % n[2], 0);
           EXPECT_GE(n[0] / n[2], 2) << "the common factor";
           // An a of at least 2 keeps these problems apart from yakubun's unit fractions.
           EXPECT_GE(n[2], 2);
           checks::expectProperInLowestTerms(n[2], n[3]);
         }}),
     .answersPerRow = 4},
    {.button = "Command38", .window = "tsuubun", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"(\( (\d) / (\d) , (\d) / (\d) \) → \( (\d+) / (\d+)  (\d+) / (\d+) \))",
         .rows = {R"( {10}(\d)  　 (\d) )", R"( {7}\( {13}\))", R"( {10}(\d)  ， (\d) )"},
         .rowNumbersAt = {0, 2, 1, 3},
         .check = [](const Numbers& n) {
           // The captures run n1, d1, n2, d2, then N1, L, N2 and L again, so both result
           // denominators must agree.
           const long long L = n[5];
           EXPECT_EQ(n[7], L);
           // std::lcm checks the sheet's first-common-multiple search independently; 9 and 8 must
           // give 72.
           EXPECT_EQ(L, std::lcm(n[1], n[3]));
           EXPECT_NE(L, n[1]);
           EXPECT_NE(L, n[3]);
           // Each result must equal its given fraction by value, so 6/9 → 12/18 passes even though
           // 6/9 is not in lowest terms.
           EXPECT_EQ((ExactFraction{n[0], n[1]}), (ExactFraction{n[4], L}));
           EXPECT_EQ((ExactFraction{n[2], n[3]}), (ExactFraction{n[6], L}));
           // These mirror kTwoProperFractions: both fractions proper and the numerators different.
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
           EXPECT_NE(n[0], n[2]);
         },
         .answerBytes = {kArrowBytes},
         .answerNumbering = Numbering::Square}),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command39", .window = "futougou", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) (?:＞|＜|＝) (\d) / (\d) )",
         .rows = {R"( {10}(\d) {9}(\d) )", "", R"( {10}(\d) {9}(\d) )"},
         .rowNumbersAt = {0, 2, 1, 3},
         .check = [](const Numbers& n) {
           // The captures are n1, d1, n2 and d2 in answer order, and both fractions must be
           // proper.
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
           // The denominators must differ, while equal fractions such as 1/2 and 3/6 are still
           // allowed.
           EXPECT_NE(n[1], n[3]);
           EXPECT_TRUE(atMostATenthApart({n[0], n[1]}, {n[2], n[3]}));
         }}),
     .answersPerRow = 4},
    {.button = "Command40", .window = "futougo2", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) (?:＞|＜|＝) (\d) / (\d) )",
         .rows = {R"( {10}(\d) {9}(\d) )", R"( {6}(\d) )", R"( {10}(\d) {9}(\d) )"},
         .rowNumbersAt = {1, 3, 0, 2, 4},
         .check = [](const Numbers& n) {
           // The captures are w, n1 and d1, then n2 and d2. The whole part is at most 2 and the
           // fraction part is proper.
           EXPECT_LE(n[0], 2);
           EXPECT_LT(n[1], n[2]);
           // The improper fraction must exceed 1, so 3/3 never appears.
           EXPECT_GT(n[3], n[4]);
           // mixed() makes the left side exact before the tenth test, so 1 1/2 is compared as 3/2.
           EXPECT_TRUE(atMostATenthApart(mixed(n[0], n[1], n[2]), {n[3], n[4]}));
         }}),
     .answersPerRow = 4},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"},
                                .details = [](const WorksheetWindow&) {
                                  // Every window is checked with numbersOverBars, because the
                                  // lambda ignores which window it receives.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Turns kRuns and kPages into the window-run tests under the Fracreduce name.
DRILL_WINDOW_RUN_TESTS(Fracreduce, kRuns, kPages);

}  // namespace
}  // namespace drill
