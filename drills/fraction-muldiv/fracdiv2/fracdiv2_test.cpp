/*
 * Checks the fracdiv2 program from outside: the menu opens each window, the counts of admitted
 * problems and draws, the ranges the slot views take over all admitted draws, chosen candidates at
 * the edges of the rules, the example lines, the print settings and the menu layout. kRuns then
 * names each window's button and the regular expressions and arithmetic checks that every
 * generated line must pass. Each line is parsed into numbers and recomputed with ExactFraction, so
 * a quotient is checked by multiplying by the divisor's reciprocal rather than trusted from the
 * sheet. The views come from fracdiv2_slots.h, read in the same digit order the sheets draw in.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "drills/fraction-muldiv/fracdiv2/fracdiv2_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace fracdiv2;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
// Collects the values a view gives over every admitted draw of one window. The result is compared
// to or assigned to Set, so begin() is the smallest value seen and rbegin() the largest.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

// Division as multiplication by the reciprocal: 1/5 ÷ 2/3 becomes 1/5 × 3/2 = 3/10. The
// ExactFraction product is what the tests compare, so the comparisons hold for equal values
// however the sheet wrote them.
ExactFraction dividedBy(ExactFraction a, ExactFraction b) {
  return a * ExactFraction{.numerator = b.denominator, .denominator = b.numerator};
}

// Forty sheets are drawn for each window, and every one must keep its window's rules.
TEST(Fracdiv2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracdiv2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws, as counted by trying every digit.
TEST(Fracdiv2, RulesAdmitTheCountedProblems) {
  // The windows appear here in menu order. A problem is a distinct repeat key, and several draws
  // can share one key, which is why draws outnumber problems.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunwa21", .problems = 86, .draws = 163, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa22", .problems = 26, .draws = 51, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa24", .problems = 31, .draws = 73, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa23", .problems = 182, .draws = 1288, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa25", .problems = 159, .draws = 925, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa6", .problems = 82, .draws = 696, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunwa27", .problems = 22, .draws = 54, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

TEST(Fracdiv2, SheetsSpanTheirQuotients) {
  // In bunwa21 the quotient's numerator a·b stays below 30 and its denominator c·d below 50. These
  // are the same limits the bunwa21 run checks on each printed answer.
  EXPECT_LT(*valuesOver("bunwa21", fractionByFractionOf, [](const auto& f) { return f.numerator(); }).rbegin(), 30);
  EXPECT_LT(*valuesOver("bunwa21", fractionByFractionOf, [](const auto& f) { return f.denominator(); }).rbegin(), 50);
  // The smallest whole part over all bunwa24 draws is 1, so every bunwa24 quotient is at least 1
  // and is written as a mixed number.
  const Set whole24 = valuesOver("bunwa24", cancellingByFractionOf, [](const auto& f) { return f.mixed().whole; });
  EXPECT_EQ(*whole24.begin(), 1);
  // The flag is 1 when n exceeds P. Both values occurring shows that the first fraction is
  // sometimes improper and sometimes proper.
  EXPECT_EQ(valuesOver("bunwa24", cancellingByFractionOf, [](const auto& f) { return f.n > f.P() ? 1LL : 0LL; }),
            (Set{0, 1}))
      << "proper and improper fractions";
  // The drawn whole part r of bunwa23 takes both 1 and 9 as its extremes.
  const Set whole23 = valuesOver("bunwa23", mixedByFractionOf, [](const auto& f) { return f.r; });
  EXPECT_EQ(*whole23.begin(), 1);
  EXPECT_EQ(*whole23.rbegin(), 9);
  // The smaller of bunwa6's two denominators always lies from 2 to 4, and each of those values
  // occurs.
  EXPECT_EQ(valuesOver("bunwa6", mixedByMixedOf, [](const auto& f) { return std::min(f.c, f.d); }), (Set{2, 3, 4}));
  // The shared factor f of bunwa27 runs over exactly 2 to 5, and the first whole number f·a spans
  // the same set.
  EXPECT_EQ(valuesOver("bunwa27", mixedCancellingByMixedOf, [](const auto& f) { return f.f; }), (Set{2, 3, 4, 5}));
  EXPECT_EQ(valuesOver("bunwa27", mixedCancellingByMixedOf, [](const auto& f) { return f.W1(); }), (Set{2, 3, 4, 5}));
}

// The digits are given in draw order. For example, bunwa22 {3,3,1,1,2,5} is g=3, h=3, n=1, k=1,
// m=2, z=5, so P=9, Q=6 and A/B = 2/15. In bunwa23 {1,7,5,5,4,2,2,6}, the numerator is 4·(5+14)=76
// over 35, and r=2 leaves s = 76−70 = 6, so s=5 is refused.
TEST(Fracdiv2, ProblemsAtTheEdgesOfTheRules) {
  checks::expectCandidates(program(),
                           {
                               {"bunwa21", {1, 3, 5, 2}, Admitted},                 // 1/5 ÷ 2/3 = 3/10
                               {"bunwa21", {3, 8, 7, 7}, Admitted},                 // 3/7 ÷ 7/8 = 24/49
                               {"bunwa21", {2, 3, 5, 2}, Refused},                  // 2/5 ÷ 2/3: a = d
                               {"bunwa21", {1, 3, 3, 2}, Refused},                  // 1/3 ÷ 2/3: b = c
                               {"bunwa21", {4, 8, 7, 7}, Refused},                  // 32/49: numerator 30 or more
                               {"bunwa22", {3, 3, 1, 1, 2, 5}, Admitted},           // 1/9 ÷ 5/6 = 2/15
                               {"bunwa22", {2, 3, 2, 1, 2, 3}, Admitted},           // 2/6 ÷ 3/4 = 4/9
                               {"bunwa22", {1, 3, 1, 3, 6, 5}, Refused},            // g = 1
                               {"bunwa22", {3, 3, 1, 1, 3, 5}, Refused},            // P = Q = 9
                               {"bunwa24", {3, 2, 5, 1, 1, 2}, Admitted},           // 5/6 ÷ 2/3 = 1 1/4
                               {"bunwa24", {3, 2, 4, 1, 1, 2}, Refused},            // 4/6 ÷ 2/3 = 1
                               {"bunwa24", {3, 2, 1, 1, 1, 2}, Refused},            // 1/6 ÷ 2/3 = 1/4
                               {"bunwa23", {1, 7, 5, 5, 4, 2, 2, 6}, Admitted},     // 1 5/14 ÷ 5/8 = 2 6/35
                               {"bunwa23", {1, 7, 5, 5, 4, 2, 2, 5}, Refused},      // ... not 2 5/35
                               {"bunwa23", {1, 7, 5, 5, 8, 1, 2, 6}, Refused},      // 1 5/7: f = 1
                               {"bunwa25", {3, 1, 1, 5, 1}, Admitted},              // 1/3 ÷ 1 1/5 = 5/18
                               {"bunwa25", {9, 1, 3, 4, 1}, Refused},               // over 117
                               {"bunwa25", {2, 1, 1, 2, 1}, Refused},               // 2/6 reduces
                               {"bunwa6", {1, 2, 2, 5, 1, 3}, Admitted},            // 1 1/2 ÷ 3 2/5 = 15/34
                               {"bunwa6", {2, 1, 3, 2, 3, 5}, Refused},             // 3 2/3 ÷ 5 1/2 = 22/33
                               {"bunwa6", {1, 1, 2, 2, 1, 1}, Refused},             // equal denominators
                               {"bunwa27", {1, 3, 1, 1, 2, 7, 2}, Admitted},        // 2 2/3 ÷ 4 2/7 = 28/45
                               {"bunwa27", {1, 9, 2, 1, 2, 5, 2}, Refused},         // 2 4/9 ÷ 4 2/5 = 55/99
                               {"bunwa27", {1, 3, 1, 1, 2, 3, 2}, Refused},         // equal denominators
                           });
}

// Each case gives a problem number i, the answer line, and the problem as three rows: numerators,
// then the sign with any whole numbers, then denominators. Two-digit problem numbers lose the
// leading space, so "( 10 )" and " ( 1 )" have the same width.
TEST(Fracdiv2, LinesOfTheExampleProblems) {
  checks::expectExampleLines(program(),
                              {
                                  {.window = "bunwa21",
                                   .operands = {1, 3, 5, 2},
                                   .i = 1,
                                   .answer = " ( 1 ) 1 / 5 ÷ 2 / 3 = 3 / 10 ",
                                   .problem = " ( 1 )\n       1      2 \n          ÷\n       5      3 \n"},
                                  {.window = "bunwa24",
                                   .operands = {3, 2, 5, 1, 1, 2},
                                   .i = 2,
                                   .answer = " ( 2 ) 5 / 6 ÷ 2 / 3 = 1  1 / 4 ",
                                   .problem = " ( 2 )\n       5      2 \n          ÷\n       6      3 \n"},
                                  {.window = "bunwa23",
                                   .operands = {1, 7, 5, 5, 4, 2, 2, 6},
                                   .i = 10,
                                   .answer = "( 10 ) 1  5 / 14 ÷ 5 / 8 = 2  6 / 35 ",
                                   .problem = "( 10 )\n       5      5 \n   1     ÷\n      14     8 \n"},
                                  {.window = "bunwa25",
                                   .operands = {3, 1, 1, 5, 1},
                                   .i = 1,
                                   .answer = " ( 1 ) 1 / 3 ÷ 1  1 / 5 = 5 / 18 ",
                                   .problem = " ( 1 )\n       1         1 \n          ÷ 1 \n       3         5 \n"},
                                  {.window = "bunwa6",
                                   .operands = {1, 2, 2, 5, 1, 3},
                                   .i = 1,
                                   .answer = " ( 1 ) 1  1 / 2 ÷ 3  2 / 5 = 15 / 34 ",
                                   .problem = " ( 1 )\n       1         2 \n    1     ÷ 3 \n       2         5 \n"},
                                  {.window = "bunwa27",
                                   .operands = {1, 3, 1, 1, 2, 7, 2},
                                   .i = 16,
                                   .answer = "( 16 ) 2  2 / 3 ÷ 4  2 / 7 = 28 / 45 ",
                                   .problem = "( 16 )\n       2         2 \n    2     ÷ 4 \n       3         7 \n"},
                              });
}

TEST(Fracdiv2, PrintSettingsOfEveryWindow) {
  // One row per window. The answer count and title are the same for every window, so they are
  // filled in by the loop below rather than kept here.
  struct Row {
    const char* window;
    const Layout* layout;
    Guard guard;
    int answersPerRow;
  };
  const auto* at43 = &layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const auto* at44 = &layouts::PrintFractionRowsTwoBarsAt44Gap16;
  // Rows follow the menu order. The first three fraction-by-fraction windows and bunwa23 use the
  // 43 layout, and the mixed-divisor windows use the 44 layout.
  const Row rows[] = {
      {.window = "bunwa21", .layout = at43, .guard = Guard::Off, .answersPerRow = 4},
      {.window = "bunwa22", .layout = at43, .guard = Guard::On, .answersPerRow = 4},
      {.window = "bunwa24", .layout = at43, .guard = Guard::On, .answersPerRow = 2},
      {.window = "bunwa23", .layout = at43, .guard = Guard::On, .answersPerRow = 2},
      {.window = "bunwa25", .layout = at44, .guard = Guard::On, .answersPerRow = 2},
      {.window = "bunwa6", .layout = at44, .guard = Guard::On, .answersPerRow = 2},
      {.window = "bunwa27", .layout = at44, .guard = Guard::On, .answersPerRow = 2},
  };
  std::vector<checks::ExpectedPrint> expected;
  for (const Row& r : rows) {
    // The answer size follows from the row width: four answers per row print at 10 pt, two per row
    // at 9 pt.
    expected.push_back({.window = r.window,
                        .answerCount = 16,
                        .title = &titles::PrintTitleFractionDivision,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = r.layout,
                        .answersPerRow = r.answersPerRow,
                        .answerTextSizePt = r.answersPerRow == 4 ? 10 : 9,
                        .guard = r.guard});
  }
  checks::expectPrintSettings(program(), expected);
}

TEST(Fracdiv2, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  // The menu form is 6630 by 4710 twips.
  checks::expectMenuWindow(program(), "menu6nen", "分数のわり算２", QSize(6630, 4710));
  std::vector<checks::ButtonPlace> places;
  // Buttons stand 480 twips apart from y 360, so Command36, the seventh, sits at 360 + 6·480 =
  // 3240.
  int y = 360;
  for (const char* button : {"Command2", "Command31", "Command32", "Command33", "Command34", "Command35", "Command36"}) {
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5775});
    y += 480;
  }
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  checks::expectCaptionEndings(program(), " ",
                               {{"Command2", 8},
                                {"Command31", 8},
                                {"Command32", 5},
                                {"Command33", 2},
                                {"Command34", 3},
                                {"Command35", 0},
                                {"Command36", 0}},
                               tags::LightBlue);
  // The two notes lie 240 twips apart, at 3840 and 4080, inside one frame at y 3720 that shares
  // the buttons' left edge 360 and width 5775.
  for (const auto& [label, text, labelY] :
       {std::tuple{"Label1(28)", "(2),(3),(7) は、作成に少し時間がかかります。", 3840},
        {"Label1(29)", "(4) は、作成にかなり時間がかかります。", 4080}}) {
    checks::expectNoteBox(program(), {.label = label,
                                      .text = text,
                                      .labelXTwips = 600,
                                      .labelYTwips = labelY,
                                      .frameXTwips = 360,
                                      .frameYTwips = 3720,
                                      .frameWidthTwips = 5775});
  }
}

// The divide sign of every answer line is also checked as these raw bytes, through answerBytes.
const char* const kDivideBytes = " \x81\x80 ";
const char* const kDivideAlone = R"(          ÷)";
// Each row captures one digit per fraction. The mixed-number row has three more spaces before the
// second digit, which leaves room for the whole number printed on the sign row.
const char* const kTwoFractionRow = R"(       (\d)      (\d) )";
const char* const kTwoMixedRow = R"(       (\d)         (\d) )";

// rowNumbersAt gives, for each digit read from the rows top to bottom, its index among the
// answer's captures. Here the two numerators become answer numbers 0 and 2, and the two
// denominators become 1 and 3.
checks::BlockForms twoFractions(const std::string& answer, std::function<void(const Numbers&)> check) {
  return {.answer = answer,
          .rows = {kTwoFractionRow, kDivideAlone, kTwoFractionRow},
          .rowNumbersAt = {0, 2, 1, 3},
          .check = std::move(check),
          .answerBytes = {kDivideBytes}};
}

// u a/c ÷ v b/d = n/e: the rows "a b", "u ÷ v", "c d".
checks::BlockForms twoMixed(std::function<void(const Numbers&)> check) {
  // The answer captures u, a, c, v, b, d, n, e. The rows read a, b, then u, v, then c, d, so
  // rowNumbersAt is {1, 4, 0, 3, 2, 5}.
  return {.answer = R"( (\d)  (\d) / (\d) ÷ (\d)  (\d) / (\d) = (\d+) / (\d+) )",
          .rows = {kTwoMixedRow, R"(    (\d)     ÷ (\d) )", kTwoMixedRow},
          .rowNumbersAt = {1, 4, 0, 3, 2, 5},
          .check = std::move(check),
          .answerBytes = {kDivideBytes}};
}

// Shared by bunwa6 and bunwa27. For example, 1 1/2 ÷ 3 2/5 = 3/2 × 5/17 = 15/34, which is proper
// and in lowest terms, and the two denominators 2 and 5 differ.
void expectTwoMixedQuotient(const Numbers& n) {
  EXPECT_EQ(dividedBy(mixed(n[0], n[1], n[2]), mixed(n[3], n[4], n[5])), (ExactFraction{n[6], n[7]}));
  checks::expectProperInLowestTerms(n[6], n[7]);
  EXPECT_NE(n[2], n[5]);
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command2", .window = "bunwa21", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) ÷ (\d) / (\d) = (\d+) / (\d+) )", [](const Numbers& n) {
           // bunwa21 must not cancel, so the denominator must be exactly c·d. For 1/5 ÷ 2/3 that
           // is 5·2 = 10.
           EXPECT_EQ(dividedBy({n[0], n[1]}, {n[2], n[3]}), (ExactFraction{n[4], n[5]}));
           EXPECT_EQ(n[5], n[1] * n[2]) << "nothing cancels";
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
           // These two inequalities exclude a = d and b = c, which are the cases the edge
           // candidates show refused.
           EXPECT_NE(n[0], n[2]);
           EXPECT_NE(n[1], n[3]);
           EXPECT_LT(n[4], 30);
           EXPECT_LT(n[5], 50);
           checks::expectProperInLowestTerms(n[4], n[5]);
         })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command31", .window = "bunwa22", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) ÷ (\d) / (\d) = (\d+) / (\d+) )", [](const Numbers& n) {
           EXPECT_EQ(dividedBy({n[0], n[1]}, {n[2], n[3]}), (ExactFraction{n[4], n[5]}));
           // For 2/6 ÷ 3/4 the gcd of 6 and 4 is 2, the factor that cancels between the first
           // denominator and the inverted divisor.
           EXPECT_GT(std::gcd(n[1], n[3]), 1) << "the denominators share the factor that cancels";
           EXPECT_LT(n[0], n[1]);
           EXPECT_LT(n[2], n[3]);
           EXPECT_NE(n[1], n[3]);
           checks::expectProperInLowestTerms(n[4], n[5]);
         })),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command32", .window = "bunwa24", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoFractions(R"( (\d) / (\d) ÷ (\d) / (\d) = (\d)  (\d+) / (\d+) )",
         [](const Numbers& n) {
           // bunwa24 writes its quotient as a mixed number, so the comparison rebuilds that mixed
           // number as a fraction before comparing.
           EXPECT_EQ(dividedBy({n[0], n[1]}, {n[2], n[3]}), mixed(n[4], n[5], n[6]));
           EXPECT_GT(std::gcd(n[1], n[3]), 1) << "the denominators share the factor that cancels";
           EXPECT_GE(n[4], 1);
           checks::expectProperInLowestTerms(n[5], n[6]);
         })),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command33", .window = "bunwa23", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d\d) ÷ (\d) / (\d) = (\d)  (\d) / (\d+) )",
         .rows = {kTwoFractionRow, R"(   (\d)     ÷)", R"(      (\d\d)     (\d) )"},
         .rowNumbersAt = {1, 3, 0, 2, 4},
         .check = [](const Numbers& n) {
           EXPECT_EQ(dividedBy(mixed(n[0], n[1], n[2]), {n[3], n[4]}), mixed(n[5], n[6], n[7]));
           // The printed whole part of bunwa23's first mixed number is at most 4.
           EXPECT_LE(n[0], 4);
           EXPECT_GE(n[5], 1);
           EXPECT_GT(std::gcd(n[2], n[4]), 1) << "the denominators share the factor that cancels";
           checks::expectProperInLowestTerms(n[6], n[7]);
         },
         .answerBytes = {kDivideBytes}}),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command34", .window = "bunwa25", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) ÷ (\d)  (\d) / (\d) = (\d+) / (\d+) )",
         .rows = {kTwoMixedRow, R"(          ÷ (\d) )", kTwoMixedRow},
         .rowNumbersAt = {0, 3, 2, 1, 4},
         .check = [](const Numbers& n) {
           EXPECT_EQ(dividedBy({n[0], n[1]}, mixed(n[2], n[3], n[4])), (ExactFraction{n[5], n[6]}));
           EXPECT_LT(n[0], n[1]);
           // bunwa25's quotient denominator stays below 100.
           EXPECT_LT(n[6], 100);
           checks::expectProperInLowestTerms(n[5], n[6]);
         },
         .answerBytes = {kDivideBytes}}),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command35", .window = "bunwa6", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoMixed([](const Numbers& n) {
       expectTwoMixedQuotient(n);
       // Matches the span test above, where the smaller denominator of bunwa6 is at most 4.
       EXPECT_TRUE(n[2] < 5 || n[5] < 5) << "one denominator below 5";
       EXPECT_LT(n[7], 70);
     })),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command36", .window = "bunwa27", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(twoMixed([](const Numbers& n) {
       expectTwoMixedQuotient(n);
       // For 2 2/3 ÷ 4 2/7 the gcd of 2, 2, 4 and 2 is 2. The whole numbers and numerators of both
       // mixed numbers share a factor, while the denominators 3 and 7 stay free of it.
       EXPECT_GT(std::gcd(std::gcd(n[0], n[1]), std::gcd(n[3], n[4])), 1) << "a factor of both mixed numbers";
       EXPECT_LT(n[7], 100);
     })),
     .answersPerRow = 2, .answerSizePt = 9},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // Every window's pages print their numbers over the fraction
                                  // bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Expands into the per-window run tests that press each button of kRuns and check its lines, along
// with the page texts and details of kPages.
DRILL_WINDOW_RUN_TESTS(Fracdiv2, kRuns, kPages);

}  // namespace
}  // namespace drill
