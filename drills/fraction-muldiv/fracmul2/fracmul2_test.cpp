/*
 * Checks the fracmul2 program from several sides: each window's rules over many sheets, the menu's
 * coverage of the windows, the problems and draws each window admits, the spans its admitted draws
 * reach, single candidates at the edges of the rules, the lines of example problems, print
 * settings and the menu window's layout. The views from fracmul2_slots.h turn a draw's values into
 * named digits, so the span tests read denominators, whole parts and factors by name. kRuns pairs
 * each menu button with its window and the regular expressions its printed blocks must match, and
 * each run's lambda checks the arithmetic of the captured numbers.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "drills/fraction-muldiv/fracmul2/fracmul2_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace fracmul2;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
using checks::windowNamed;
// Gathers, over every draw the window admits, what `value` reads from the draw's view; the tests
// compare the result with a std::set<long long> and read its smallest and largest through begin
// and rbegin, so each distinct value counts once.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};
using Numbers = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Fracmul2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracmul2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws as counted by trying every digit.
TEST(Fracmul2, RulesAdmitTheCountedProblems) {
  // Each row pairs a window's count of admitted problems with its count of draws; in every row the
  // draws are at least the problems, since several draws can share one repeat key (bunka13: 1603
  // draws for 187 problems). Changing any rule of a window moves these counts.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunka4", .problems = 98, .draws = 196, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka6", .problems = 71, .draws = 100, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka7", .problems = 143, .draws = 345, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka11", .problems = 43, .draws = 178, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka12", .problems = 56, .draws = 383, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka10", .problems = 31, .draws = 73, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka13", .problems = 187, .draws = 1603, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

// bunka4's largest product denominator c·d is 48, the highest below the limit of 50 that the
// bunka4 run also asserts; bunka12's D2 = h·e runs from 12 to 72; bunka13's D1 = g·p is always
// two-digit.
TEST(Fracmul2, SheetsSpanTheirAnswersAndFactors) {
  using S = std::set<long long>;
  EXPECT_EQ(*valuesOver("bunka4", twoFractionsOf, [](const auto& f) { return f.denominator(); }).rbegin(), 48);
  EXPECT_EQ(valuesOver("bunka6", twoFractionsOf, [](const auto& f) { return f.q; }), (S{2, 3, 4}));
  EXPECT_EQ(valuesOver("bunka7", mixedTimesFractionOf, [](const auto& f) { return f.q; }), (S{2, 3, 4}));
  // Maps each draw to 1 when b > d and to 0 otherwise, so the set {0, 1} shows that proper and
  // improper second factors are both drawn.
  EXPECT_EQ(valuesOver("bunka7", mixedTimesFractionOf, [](const auto& f) { return f.b > f.d ? 1LL : 0LL; }), (S{0, 1}))
      << "the second factor proper or improper";
  EXPECT_EQ(*valuesOver("bunka11", oneCancellationOf, [](const auto& f) { return f.denominator; }).rbegin(), 36);
  const S d2 = valuesOver("bunka12", twoCancellationsOf, [](const auto& f) { return f.D2; });
  EXPECT_EQ(*d2.begin(), 12);
  EXPECT_EQ(*d2.rbegin(), 72);
  // The view writes h into N1 = h·c and D2 = h·e, so h = 1 would leave no second factor to cancel;
  // no admitted bunka12 draw has it.
  EXPECT_EQ(valuesOver("bunka12", twoCancellationsOf, [](const auto& f) { return f.h; }).count(1), 0u)
      << "h always cancels";
  // The view builds answer with mixedAnswerByDivision(c·y, e·p·x), so this whole part is that of
  // the reduced product.
  const S whole10 = valuesOver("bunka10", oneCancellationOf, [](const auto& f) { return f.answer.whole; });
  EXPECT_EQ(*whole10.begin(), 1);
  EXPECT_EQ(*whole10.rbegin(), 6);
  const S d13 = valuesOver("bunka13", mixedCancellingOf, [](const auto& f) { return f.D1(); });
  EXPECT_GE(*d13.begin(), 10) << "a two-digit first denominator";
  // 1 when r and the answer's denominator e·p share a factor; both values must occur, because
  // bunka13's drawn answers need not be in lowest terms.
  EXPECT_EQ(valuesOver("bunka13", mixedCancellingOf,
                       [](const auto& f) { return std::gcd(f.r, f.denominator()) > 1 ? 1LL : 0LL; }),
            (S{0, 1}))
      << "answers in lowest terms and reducible ones";
}

TEST(Fracmul2, ProblemsAtTheEdgesOfTheRules) {
  // Operands are the digits in the slot view's draw order. bunka11 reads g, p, c, x, y, e:
  // {2,2,3,1,1,5} gives N1 = c = 3, D1 = g·p·x = 4, N2 = g·y = 2, D2 = e = 5, so 3/4 × 2/5 with
  // c·y = 3 over e·p·x = 10. bunka13 reads w, p, a, e, n, g, q, r: {1,2,1,3,1,7,2,3} gives D1 =
  // 14, N2 = 7 and (a + g·p·w)·n = 15 over e·p = 6, which is 2 3/6.
  checks::expectCandidates(
      program(), {
                     {"bunka4", {2, 2, 5, 3}, Admitted},               // 2/5 × 2/3 = 4/15
                     {"bunka4", {2, 3, 5, 7}, Admitted},               // 2/5 × 3/7 = 6/35
                     {"bunka4", {1, 1, 2, 3}, Refused},                // 1/2 × 1/3
                     {"bunka4", {3, 5, 7, 8}, Refused},                // 15/56: 56 not below 50
                     {"bunka4", {2, 3, 3, 4}, Refused},                // 6/12 reduces
                     {"bunka6", {4, 5, 3, 3, 2, 2}, Admitted},         // 4/3 × 5/3 = 2 2/9
                     {"bunka6", {3, 5, 2, 2, 3, 3}, Admitted},         // 3/2 × 5/2 = 3 3/4
                     {"bunka6", {3, 5, 2, 2, 2, 7}, Refused},          // ... never 2 7/4
                     {"bunka7", {1, 5, 2, 3, 4, 1, 2}, Admitted},      // 2 1/2 × 5/3 = 4 1/6
                     {"bunka7", {1, 1, 2, 2, 2, 1, 4}, Admitted},      // 4 1/2 × 1/2 = 2 1/4
                     {"bunka7", {1, 1, 2, 2, 2, 3, 5}, Refused},       // 5 1/2: whole part above 4
                     {"bunka11", {2, 2, 3, 1, 1, 5}, Admitted},        // 3/4 × 2/5 = 3/10
                     {"bunka11", {1, 2, 3, 2, 1, 5}, Refused},         // g = 1
                     {"bunka12", {2, 2, 1, 1, 1, 7, 2}, Admitted},     // 2/4 × 2/14 = 1/14
                     {"bunka12", {2, 2, 1, 1, 1, 4, 2}, Refused},      // 2/4 × 2/8: D2 not above 10
                     {"bunka10", {3, 2, 5, 1, 1, 2}, Admitted},        // 5/6 × 3/2 = 1 1/4
                     {"bunka10", {3, 2, 5, 1, 1, 3}, Refused},         // e = N2
                     {"bunka13", {1, 2, 1, 3, 1, 7, 2, 3}, Admitted},  // 1 1/14 × 7/3 = 2 3/6
                     {"bunka13", {1, 2, 1, 3, 1, 7, 1, 9}, Refused},   // the drawn answer must be 2 3/6
                     {"bunka13", {1, 2, 1, 3, 1, 5, 1, 5}, Admitted},  // 1 1/10 × 5/3 = 1 5/6: a whole part of 1
                     {"bunka13", {1, 2, 1, 3, 2, 5, 3, 4}, Refused},   // the second numerator 10
                 });
}

TEST(Fracmul2, LinesOfTheExampleProblems) {
  // i is the problem's number: a one-digit label keeps a leading space (" ( 1 )") and a two-digit
  // one fills it ("( 11 )"). In bunka7's block the whole part 4 sits on the middle row, left of
  // the ×, between the numerators 1 1 and the denominators 2 2.
  checks::expectExampleLines(program(),
                              {
                                  {.window = "bunka4",
                                   .operands = {2, 2, 5, 3},
                                   .i = 1,
                                   .answer = " ( 1 ) 2 / 5 × 2 / 3 = 4 / 15 ",
                                   .problem = " ( 1 )\n       2      2 \n          ×\n       5      3 \n"},
                                  {.window = "bunka6",
                                   .operands = {4, 5, 3, 3, 2, 2},
                                   .i = 1,
                                   .answer = " ( 1 ) 4 / 3 × 5 / 3 = 2  2 / 9 ",
                                   .problem = " ( 1 )\n       4      5 \n          ×\n       3      3 \n"},
                                  {.window = "bunka7",
                                   .operands = {1, 1, 2, 2, 2, 1, 4},
                                   .i = 11,
                                   .answer = "( 11 ) 4  1 / 2 × 1 / 2 = 2  1 / 4 ",
                                   .problem = "( 11 )\n       1      1 \n   4     ×\n       2      2 \n"},
                                  {.window = "bunka12",
                                   .operands = {2, 2, 1, 1, 1, 7, 2},
                                   .i = 10,
                                   .answer = "( 10 ) 2 / 4 × 2 / 14 = 1 / 14 ",
                                   .problem = "( 10 )\n       2      2 \n          ×\n       4     14 \n"},
                                  {.window = "bunka10",
                                   .operands = {3, 2, 5, 1, 1, 2},
                                   .i = 1,
                                   .answer = " ( 1 ) 5 / 6 × 3 / 2 = 1  1 / 4 ",
                                   .problem = " ( 1 )\n       5      3 \n          ×\n       6      2 \n"},
                                  {.window = "bunka13",
                                   .operands = {1, 2, 1, 3, 1, 7, 2, 3},
                                   .i = 1,
                                   .answer = " ( 1 ) 1  1 / 14 × 7 / 3 = 2  3 / 6 ",
                                   .problem = " ( 1 )\n       1      7 \n   1     ×\n      14     3 \n"},
                              });
}

TEST(Fracmul2, PrintSettingsOfEveryWindow) {
  // Every window prints 16 answers under the same title, header and layout at 9 pt; only these
  // three settings differ, and the two windows with a mixed first factor (bunka7, bunka13) put two
  // answers per row with the footer at 245 mm instead of 255.
  struct Bottom {
    const char* window;
    Guard guard;
    int answersPerRow;
    double footerYMm;
  };
  const Bottom bottoms[] = {
      {.window = "bunka4", .guard = Guard::Off, .answersPerRow = 4, .footerYMm = 255},
      {.window = "bunka6", .guard = Guard::On, .answersPerRow = 4, .footerYMm = 255},
      {.window = "bunka7", .guard = Guard::On, .answersPerRow = 2, .footerYMm = 245},
      {.window = "bunka11", .guard = Guard::On, .answersPerRow = 4, .footerYMm = 255},
      {.window = "bunka12", .guard = Guard::On, .answersPerRow = 4, .footerYMm = 255},
      {.window = "bunka10", .guard = Guard::On, .answersPerRow = 4, .footerYMm = 255},
      {.window = "bunka13", .guard = Guard::On, .answersPerRow = 2, .footerYMm = 245},
  };
  std::vector<checks::ExpectedPrint> expected;
  for (const Bottom& b : bottoms) {
    // Joins each window's own settings with the parts all windows share.
    expected.push_back({.window = b.window,
                        .answerCount = 16,
                        .title = &titles::PrintTitleFractionMultiplication,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintFractionRowsTwoBarsAt43Gap12,
                        .answersPerRow = b.answersPerRow,
                        .answerTextSizePt = 9,
                        .footerYMm = b.footerYMm,
                        .guard = b.guard});
  }
  checks::expectPrintSettings(program(), expected);
}

TEST(Fracmul2, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  // The form name, caption and size the menu window must carry.
  checks::expectMenuWindow(program(), "menu6nen", "分数のかけ算２", QSize(6390, 5070));
  std::vector<checks::ButtonPlace> places;
  // Buttons stand at x 360 with width 5535, 480 apart except the 720 step between Command17 and
  // Command18.
  for (const auto& [button, y] : {std::pair{"Command1", 360},
                                  {"Command16", 840},
                                  {"Command17", 1320},
                                  {"Command18", 2040},
                                  {"Command19", 2520},
                                  {"Command20", 3000},
                                  {"Command21", 3480}}) {
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5535});
  }
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  // The note sits inside its frame: the label at (600, 4200), the frame from (360, 4080) and as
  // wide as the buttons.
  checks::expectNoteBox(program(), {.label = "Label1(14)",
                                    .text = "(2)～(7) は、作成に少し時間がかかります。",
                                    .labelXTwips = 600,
                                    .labelYTwips = 4200,
                                    .frameXTwips = 360,
                                    .frameYTwips = 4080,
                                    .frameWidthTwips = 5535});
}

// The rows of a block of two fractions: "a b", "×", "c d"; the rows' numbers in the answer
// line are those at `at`.
checks::BlockForms twoFractions(const std::string& answer, const std::string& middle, const std::string& denominators,
                                  std::vector<size_t> at, std::function<void(const Numbers&)> check) {
  // The answer regex captures the line's numbers in order; at[k] is the answer index of the k-th
  // number captured across the rows. For bunka4 the rows read a, b then c, d while the line reads
  // a/c × b/d, so at is {0, 2, 1, 3}; for bunka7 the middle row adds the whole part w, giving {1,
  // 3, 0, 2, 4} against w a/c × b/d.
  return {.answer = answer,
          .rows = {R"(       (\d)      (\d) )", middle, denominators},
          .rowNumbersAt = std::move(at),
          .check = std::move(check),
          .answerBytes = {checks::kTimesBytes}};
}
// The middle row with the × alone, for blocks without a whole part; the mixed sheets pass their
// own pattern that also captures w.
const char* const kTimesAlone = R"(          ×)";
// The same pattern as the numerator row: two one-digit numbers.
const char* const kOneDigitDenominators = R"(       (\d)      (\d) )";

// g cancels: the first denominator and the second numerator share a factor.
void expectCancelling(long long firstDenominator, long long secondNumerator) {
  // Called with the first denominator and the second numerator, and on bunka12 also with the
  // second denominator and the first numerator.
  EXPECT_GT(std::gcd(firstDenominator, secondNumerator), 1) << "a factor to cancel";
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "bunka4", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) × (\d) / (\d) = (\d+) / (\d+) )", kTimesAlone,
         kOneDigitDenominators, {0, 2, 1, 3}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}), (ExactFraction{n[4], n[5]}));
           // With the exact product equal to the answer and the answer in lowest terms, a
           // denominator of exactly n1·n3 shows the factors had nothing to cancel.
           EXPECT_EQ(n[5], n[1] * n[3]) << "nothing cancels";
           checks::expectProperInLowestTerms(n[4], n[5]);
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
           EXPECT_NE(n[1], n[3]);
           // The limit the refused candidate 3/7 × 5/8 = 15/56 crosses.
           EXPECT_LT(n[5], 50);
         })),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command16", .window = "bunka6", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) × (\d) / (\d) = (\d)  (\d+) / (\d+) )", kTimesAlone,
         kOneDigitDenominators, {0, 2, 1, 3}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}), mixed(n[4], n[5], n[6]));
           EXPECT_EQ(n[6], n[1] * n[3]) << "nothing cancels";
           checks::expectProperInLowestTerms(n[5], n[6]);
           // The whole part stays from 2 to 4, the span the span test finds for q.
           EXPECT_GE(n[4], 2);
           EXPECT_LE(n[4], 4);
         })),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command17", .window = "bunka7", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d)  (\d) / (\d) × (\d) / (\d) = (\d)  (\d+) / (\d+) )",
         R"(   (\d)     ×)", kOneDigitDenominators, {1, 3, 0, 2, 4}, [](const Numbers& n) {
           // n0..n2 are the mixed first factor w a/c, n3 and n4 the second fraction, n5..n7 the
           // mixed answer.
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{n[3], n[4]}), mixed(n[5], n[6], n[7]));
           EXPECT_EQ(n[7], n[2] * n[4]) << "nothing cancels";
           checks::expectProperInLowestTerms(n[6], n[7]);
           EXPECT_LT(n[1], n[2]);
           EXPECT_NE(n[3], n[4]);
           // n0 is the first factor's whole part, which the refused candidate with w = 5 exceeds.
           EXPECT_LE(n[0], 4);
         })),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command18", .window = "bunka11", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) × (\d) / (\d) = (\d+) / (\d+) )", kTimesAlone,
         kOneDigitDenominators, {0, 2, 1, 3}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}), (ExactFraction{n[4], n[5]}));
           checks::expectProperInLowestTerms(n[4], n[5]);
           expectCancelling(n[1], n[2]);
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
         })),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command19", .window = "bunka12", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) × (\d) / (\d\d) = (\d+) / (\d+) )", kTimesAlone,
         R"(       (\d)     (\d\d) )", {0, 2, 1, 3}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}), (ExactFraction{n[4], n[5]}));
           checks::expectProperInLowestTerms(n[4], n[5]);
           expectCancelling(n[1], n[2]);
           // bunka12's second cancellation, the factor h shared by D2 and N1.
           expectCancelling(n[3], n[0]);
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
         })),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command20", .window = "bunka10", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) × (\d) / (\d) = (\d)  (\d+) / (\d+) )", kTimesAlone,
         kOneDigitDenominators, {0, 2, 1, 3}, [](const Numbers& n) {
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}), mixed(n[4], n[5], n[6]));
           checks::expectProperInLowestTerms(n[5], n[6]);
           expectCancelling(n[1], n[2]);
           // N2 and e must differ, as the refused bunka10 candidate with e = N2 shows.
           EXPECT_NE(n[2], n[3]);
         })),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command21", .window = "bunka13", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d)  (\d) / (\d\d) × (\d) / (\d) = (\d)  (\d+) / (\d+) )",
         R"(   (\d)     ×)", R"(      (\d\d)     (\d) )", {1, 3, 0, 2, 4}, [](const Numbers& n) {
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{n[3], n[4]}), mixed(n[5], n[6], n[7]));
           // The answer always has a nonzero fractional part.
           EXPECT_GE(n[6], 1);
           EXPECT_LT(n[6], n[7]) << "the answer's fraction is proper, maybe reducible";
           // The answer's denominator is e·p, a multiple of the second denominator e: in the
           // example 2 3/6, 6 = 3·2.
           EXPECT_EQ(n[7] % n[4], 0) << "over the second denominator times what is left of the first";
           expectCancelling(n[2], n[3]);
           // Cancelling happens only between D1 and N2; the second fraction alone shares no
           // factor.
           EXPECT_EQ(std::gcd(n[3], n[4]), 1) << "the second fraction does not reduce";
         })),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // The pages carry the texts 名前 (name) and 点 (points), with the
                                  // problem numbers printed above the fraction bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Hands the seven runs and the page expectations to the window-run tests of the Fracmul2 suite.
DRILL_WINDOW_RUN_TESTS(Fracmul2, kRuns, kPages);

}  // namespace
}  // namespace drill
