/*
 * Tests the fracmul1 drill program, which multiplies a fraction or a mixed number by a whole
 * number. The earlier tests check the sheet rules directly: counts of admitted problems and draws,
 * the values a view takes over every admitted draw, verdicts on single candidates at the edges of
 * the rules, the rendered example lines, and the print and menu settings. The window-run tables
 * near the end press each menu button and parse every answer line and block row with regular
 * expressions. They hand the captured numbers, in answer-line order, to a check lambda that
 * recomputes the product with exact fractions. `kRuns` and `kPages` feed the macro at the end,
 * which generates those run tests.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "drills/fraction-muldiv/fracmul1/fracmul1_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace fracmul1;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
using checks::windowNamed;
// Generic lambda, so each call can pass a different view (such as `fractionTimesWholeOf` or
// `improperTimesWholeOf`) and projection. It collects the set of values the projection takes
// across every admitted draw of the named window, and the tests compare that set against
// `std::set<long long>` literals.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};

const DrillProgram& program() { return thisDrillProgram(); }

// The count 40 is handed to the shared consistency check unchanged.
TEST(Fracmul1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracmul1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws as counted by trying every digit.
TEST(Fracmul1, RulesAdmitTheCountedProblems) {
  // `problems` counts what the sheet admits as distinct problems and `draws` counts admitted digit
  // draws. Where draws exceed problems, several draws map to one problem, for example 67 draws of
  // bunka3 over its 26 problems.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunka1", .problems = 26, .draws = 26, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka2", .problems = 53, .draws = 53, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka3", .problems = 26, .draws = 67, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka40", .problems = 53, .draws = 60, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka50", .problems = 245, .draws = 346, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka60", .problems = 34, .draws = 117, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

// bunka1 and bunka3 share their 26 triples (a, b, c).
TEST(Fracmul1, ProperAndMixedSheetsShareTheirTriples) {
  // Compares the full problem sets, not just their sizes, so a rule change on either sheet alone
  // breaks this test.
  EXPECT_EQ(checks::admissibleProblems(windowNamed(program(), "bunka1").sheet),
            checks::admissibleProblems(windowNamed(program(), "bunka3").sheet));
}

TEST(Fracmul1, CancellingSheetsSpanTheirDenominatorsAndWholeParts) {
  using S = std::set<long long>;
  // bunka40, bunka50 and bunka60 all read through the same cancelling view, with D = g·p·x and W =
  // g·y.
  const auto of = fractionTimesWholeOf;
  EXPECT_EQ(valuesOver("bunka40", of, [](const auto& f) { return f.D; }), (S{4, 6, 8, 9}));
  // Example: 7/4 × 6 = 10 1/2 has D = 4, and the answer's denominator reduces to 2 once g cancels.
  EXPECT_EQ(valuesOver("bunka40", of, [](const auto& f) { return f.reducedDenominator(); }), (S{2, 3, 4}));
  // The set {0, 1} requires both kinds of first factor to occur, so a rule that refused all
  // improper fractions would fail here.
  EXPECT_EQ(valuesOver("bunka40", of, [](const auto& f) { return f.c > f.D ? 1LL : 0LL; }), (S{0, 1}))
      << "proper and improper fractions";
  // Only the smallest and largest bunka50 denominators are pinned; the values between them are
  // left free.
  const S d50 = valuesOver("bunka50", of, [](const auto& f) { return f.D; });
  EXPECT_EQ(*d50.begin(), 10);
  EXPECT_EQ(*d50.rbegin(), 72);
  EXPECT_EQ(valuesOver("bunka50", of, [](const auto& f) { return f.reducedDenominator(); }),
            (S{2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16}));
  // A set holding only 1 means no admitted draw has c ≥ D.
  EXPECT_EQ(valuesOver("bunka50", of, [](const auto& f) { return f.c < f.D ? 1LL : 0LL; }), (S{1}))
      << "every fraction proper";
  // The full whole part of (w + c/D) × W is w·W plus the whole part of c·W/D. For 3 3/8 × 6 that
  // is 3·6 + 2 = 20, matching 20 1/4.
  const S whole60 = valuesOver("bunka60", of, [](const auto& f) { return f.answer.whole + f.W * wholePartOf(f); });
  EXPECT_EQ(*whole60.rbegin(), 34);
  // bunka2 reads its own view, where q is the drawn whole part of the answer.
  const S whole2 = valuesOver("bunka2", improperTimesWholeOf, [](const auto& f) { return f.q; });
  EXPECT_EQ(whole2, (S{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Fracmul1, ProblemsAtTheEdgesOfTheRules) {
  // Digits follow each view's draw order from the slots header. For bunka40, {2, 2, 7, 1, 3} is g,
  // p, c, x, y, giving D = 2·2·1 = 4 and W = 2·3 = 6. bunka60 appends w as a sixth digit.
  checks::expectCandidates(program(), {
                                          {"bunka1", {2, 2, 5}, Admitted},         // 2/5 × 2 = 4/5
                                          {"bunka1", {1, 7, 8}, Admitted},         // 1/8 × 7 = 7/8
                                          {"bunka1", {2, 4, 9}, Admitted},         // 2/9 × 4 = 8/9
                                          {"bunka1", {1, 1, 5}, Refused},          // × 1
                                          {"bunka1", {2, 3, 9}, Refused},          // 6/9
                                          {"bunka1", {3, 3, 9}, Refused},          // 9/9 is not proper
                                          {"bunka2", {3, 4, 2, 2, 2}, Admitted},   // 4/3 × 2 = 2 2/3
                                          {"bunka2", {4, 5, 2, 2, 2}, Refused},    // 5/4 × 2 would be 2 2/4
                                          {"bunka2", {3, 4, 2, 1, 2}, Refused},    // the drawn answer does not fit
                                          {"bunka2", {3, 6, 2, 0, 4}, Refused},    // 6/3 and a whole answer
                                          {"bunka3", {1, 3, 4, 2}, Admitted},      // 2 1/4 × 3 = 6 3/4
                                          {"bunka3", {1, 3, 4, 4}, Refused},       // b·w = 12
                                          {"bunka40", {2, 2, 7, 1, 3}, Admitted},  // 7/4 × 6 = 10 1/2
                                          {"bunka40", {2, 2, 4, 1, 3}, Refused},   // 4/4
                                          {"bunka40", {1, 2, 7, 2, 3}, Refused},   // g = 1
                                          {"bunka40", {2, 1, 3, 4, 3}, Refused},   // p = 1
                                          {"bunka50", {5, 3, 8, 1, 1}, Admitted},  // 8/15 × 5 = 2 2/3
                                          {"bunka50", {2, 3, 7, 5, 3}, Refused},  // 7/30 × 6 = 1 6/15, and 6/15 reduces
                                          {"bunka50", {2, 3, 1, 3, 4}, Refused},      // 1/18 × 8 = 4/9, no whole part
                                          {"bunka60", {2, 2, 3, 2, 3, 3}, Admitted},  // 3 3/8 × 6 = 20 1/4
                                          {"bunka60", {2, 2, 3, 2, 3, 4}, Refused},   // whole part 4
                                          {"bunka60", {2, 2, 9, 2, 3, 1}, Refused},   // 9/8 is not proper
                                      });
}

TEST(Fracmul1, LinesOfTheExampleProblems) {
  // `i` is the problem number. A one-digit number gets a leading space (" ( 1 )"), while "( 10 )"
  // and "( 16 )" fill the same width. In the problem block, the numerator, the "× b" row and the
  // denominator stack; a mixed number's whole part sits on the middle row, left of the bar.
  checks::expectExampleLines(program(), {
                                             {.window = "bunka1",
                                              .operands = {2, 2, 5},
                                              .i = 1,
                                              .answer = " ( 1 ) 2 / 5 × 2 = 4 / 5 ",
                                              .problem = " ( 1 )\n       2 \n          × 2 \n       5 \n"},
                                             {.window = "bunka2",
                                              .operands = {3, 4, 2, 2, 2},
                                              .i = 10,
                                              .answer = "( 10 ) 4 / 3 × 2 = 2  2 / 3 ",
                                              .problem = "( 10 )\n       4 \n          × 2 \n       3 \n"},
                                             {.window = "bunka3",
                                              .operands = {1, 3, 4, 2},
                                              .i = 1,
                                              .answer = " ( 1 ) 2  1 / 4 × 3 = 6  3 / 4 ",
                                              .problem = " ( 1 )\n       1 \n    2     × 3 \n       4 \n"},
                                             {.window = "bunka40",
                                              .operands = {2, 2, 7, 1, 3},
                                              .i = 9,
                                              .answer = " ( 9 ) 7 / 4 × 6 = 10  1 / 2 ",
                                              .problem = " ( 9 )\n       7 \n          × 6 \n       4 \n"},
                                             {.window = "bunka50",
                                              .operands = {5, 3, 8, 1, 1},
                                              .i = 16,
                                              .answer = "( 16 ) 8 / 15 × 5 = 2  2 / 3 ",
                                              .problem = "( 16 )\n       8 \n          × 5 \n      15 \n"},
                                             {.window = "bunka60",
                                              .operands = {2, 2, 3, 2, 3, 3},
                                              .i = 1,
                                              .answer = " ( 1 ) 3  3 / 8 × 6 = 20  1 / 4 ",
                                              .problem = " ( 1 )\n       3 \n   3      × 6 \n       8 \n"},
                                         });
}

TEST(Fracmul1, PrintSettingsOfEveryWindow) {
  std::vector<checks::ExpectedPrint> expected;
  // Only bunka2 and bunka3 print with the guard on; every other setting below is the same for all
  // six windows.
  for (const auto& [name, guard] : {std::pair{"bunka1", Guard::Off},
                                    {"bunka2", Guard::On},
                                    {"bunka3", Guard::On},
                                    {"bunka40", Guard::Off},
                                    {"bunka50", Guard::Off},
                                    {"bunka60", Guard::Off}}) {
    expected.push_back({.window = name,
                        .answerCount = 16,
                        .title = &titles::PrintTitleFractionMultiplication,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintFractionRowsOneBarAt44,
                        .answersPerRow = 4,
                        .answerTextSizePt = 10,
                        .guard = guard});
  }
  checks::expectPrintSettings(program(), expected);
}

TEST(Fracmul1, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  checks::expectMenuWindow(program(), "menu6nen", "分数のかけ算１", QSize(6150, 4905));
  // The buttons stand 480 twips apart, except for a 720-twip gap before Command14.
  checks::expectMenuButtons(program(), tags::LightBlue,
                            {{.button = "Command8", .xTwips = 360, .yTwips = 360, .widthTwips = 5295},
                             {.button = "Command11", .xTwips = 360, .yTwips = 840, .widthTwips = 5295},
                             {.button = "Command12", .xTwips = 360, .yTwips = 1320, .widthTwips = 5295},
                             {.button = "Command13", .xTwips = 360, .yTwips = 1800, .widthTwips = 5295},
                             {.button = "Command14", .xTwips = 360, .yTwips = 2520, .widthTwips = 5295},
                             {.button = "Command15", .xTwips = 360, .yTwips = 3000, .widthTwips = 5295}},
                            "　");
  // The note label sits inside its frame, 240 twips right of it and 120 twips down.
  checks::expectNoteBox(program(), {.label = "Label1(6)",
                                    .text = "(6) は、作成に時間がかかります。",
                                    .labelXTwips = 600,
                                    .labelYTwips = 3720,
                                    .frameXTwips = 360,
                                    .frameYTwips = 3600,
                                    .frameWidthTwips = 5295});
}

// The answer line "c / D × W = q  r / d" and its block; `D` the written denominator's digits.
checks::BlockForms fractionTimesWhole(const std::string& denominatorRow,
                                        std::function<void(const std::vector<long long>&)> check) {
  // Captures come in the order c, D, W, q, r, d. D and q take `\d+` so two-digit denominators and
  // wholes parse. `rowNumbersAt` pairs each row capture, in order, with an answer capture index:
  // the numerator row with c (0), the "×" row with W (2), and the denominator row with D (1).
  return {.answer = R"( (\d) / (\d+) × (\d) = (\d+)  (\d) / (\d+) )",
          .rows = {R"(       (\d) )", R"(          × (\d) )", denominatorRow},
          .rowNumbersAt = {0, 2, 1},
          .check = std::move(check),
          .answerBytes = {checks::kTimesBytes}};
}

// c/D × W = q r/d exactly, r/d proper and in lowest terms.
void expectCancelledProduct(const std::vector<long long>& n) {
  // `n` holds c, D, W, q, r, d from the answer line. The exact product must equal q r/d, so an
  // answer line with the wrong remainder or an unreduced denominator fails here.
  EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], 1}), mixed(n[3], n[4], n[5]));
  EXPECT_GE(n[3], 1);
  checks::expectProperInLowestTerms(n[4], n[5]);
  // W and D must differ, as must c and D, so neither factor is written as something equal to one
  // or cancelling outright.
  EXPECT_NE(n[2], n[1]);
  EXPECT_NE(n[0], n[1]);
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command8", .window = "bunka1", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) × (\d) = (\d) / (\d) )",
         .rows = {R"(       (\d) )", R"(          × (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const std::vector<long long>& n) {
           // bunka1 captures a, c, b, then the answer's numerator and denominator. The answer must
           // keep the denominator c and stay proper, so a·b < c.
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], 1}), (ExactFraction{n[3], n[4]}));
           EXPECT_EQ(n[4], n[1]) << "over the same denominator";
           EXPECT_LT(n[0], n[1]);
           // Refuses × 1, as the edge case {1, 1, 5} does.
           EXPECT_GE(n[2], 2);
           checks::expectProperInLowestTerms(n[3], n[4]);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command11", .window = "bunka2", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) × (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"(       (\d) )", R"(          × (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const std::vector<long long>& n) {
           // bunka2 captures n, d, b, q, r and the answer's denominator. That denominator must
           // equal d, with n > d and n/d already in lowest terms.
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], 1}), mixed(n[3], n[4], n[5]));
           EXPECT_EQ(n[5], n[1]) << "over the same denominator";
           EXPECT_GT(n[0], n[1]) << "improper";
           EXPECT_EQ(std::gcd(n[0], n[1]), 1) << "n/d has no common factor";
           checks::expectProperInLowestTerms(n[4], n[5]);
           // Whole parts of 2 or more match the q range {2..9} checked against the draws.
           EXPECT_GE(n[3], 2);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command12", .window = "bunka3", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) × (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"(       (\d) )", R"(    (\d)     × (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {1, 0, 3, 2},
         .check = [](const std::vector<long long>& n) {
           // bunka3 captures w, a, c, b, then the answer. Because the answer's whole part must be
           // exactly w·b, a·b/c stays below one. For 2 1/4 × 3, the whole part is 2·3 = 6 and the
           // remainder is 3/4.
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{n[3], 1}), mixed(n[4], n[5], n[6]));
           EXPECT_EQ(n[4], n[0] * n[3]) << "the whole part times the whole number";
           EXPECT_EQ(n[6], n[2]) << "over the same denominator";
           checks::expectProperInLowestTerms(n[5], n[6]);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command13", .window = "bunka40", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(fractionTimesWhole(R"(       (\d) )", [](const std::vector<long long>& n) {
       expectCancelledProduct(n);
       // The bunka40 denominator row admits one digit, and this bound restates it on the parsed
       // value.
       EXPECT_LE(n[1], 9);
     })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command14", .window = "bunka50", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(fractionTimesWhole(R"(      (\d\d) )", [](const std::vector<long long>& n) {
       expectCancelledProduct(n);
       EXPECT_LT(n[0], n[1]) << "proper";
     })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command15", .window = "bunka60", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) × (\d) = (\d+)  (\d) / (\d) )",
         .rows = {R"(       (\d) )", R"(   (\d)      × (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {1, 0, 3, 2},
         .check = [](const std::vector<long long>& n) {
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{n[3], 1}), mixed(n[4], n[5], n[6]));
           // w is capped at 3, and the fraction part a/c must be proper.
           EXPECT_LE(n[0], 3);
           EXPECT_LT(n[1], n[2]);
           checks::expectProperInLowestTerms(n[5], n[6]);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // Every page of every window is expected to print its numbers
                                  // over the fraction bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Expands into one run test per entry of `kRuns`, checking each page against `kPages`.
DRILL_WINDOW_RUN_TESTS(Fracmul1, kRuns, kPages);

}  // namespace
}  // namespace drill
