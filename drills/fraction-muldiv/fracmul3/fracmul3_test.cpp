/*
 * Checks the fracmul3 drill program against its six windows. The checks cover whole-program rules,
 * the counted admitted problems and draws, and the values that the fracmul3_slots views take over
 * every admitted draw. They also cover edge candidates, the exact text of example lines, print
 * settings and the menu layout. kRuns ties each menu button to its window and to a line reader: a
 * block pattern with an arithmetic check, or decimalReciprocalLines for syogyaku.
 * DRILL_WINDOW_RUN_TESTS then runs these together with the page texts in kPages.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <regex>
#include <set>

#include "drills/fraction-muldiv/fracmul3/fracmul3_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

using namespace fracmul3;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::mixed;
using checks::windowNamed;
// Collects the value of `value` applied to `viewOf` of each admitted draw of `window`; the result
// is compared below with Set, counted with count() and passed to rangeOf.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

// Forty sheets per window are generated for the consistency checks.
TEST(Fracmul3, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracmul3, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws as counted by trying every digit.
TEST(Fracmul3, RulesAdmitTheCountedProblems) {
  // Where problems equal draws (taigyaku 81, syogyaku 44), each draw gives a problem of its own;
  // bunka31's 3722 draws fold into 427 problems.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunka31", .problems = 427, .draws = 3722, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka32", .problems = 873, .draws = 3542, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka33", .problems = 37, .draws = 121, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunka34", .problems = 20, .draws = 26, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "taigyaku", .problems = 81, .draws = 81, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "syogyaku", .problems = 44, .draws = 44, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
}

// Smallest and largest element, read from the set's ordering; the set must not be empty, since
// dereferencing begin() of an empty set is undefined.
std::pair<long long, long long> rangeOf(const Set& values) { return {*values.begin(), *values.rbegin()}; }

TEST(Fracmul3, SheetsSpanTheirAnswersAndFactors) {
  using P = std::pair<long long, long long>;
  // 98 at most keeps the product's denominator under 100, the bound that
  // expectThreeFractionProduct also checks.
  EXPECT_EQ(rangeOf(valuesOver("bunka31", threeFractionsOf, [](const auto& f) { return f.denominator(); })),
            (P{5, 98}));
  // count() on a set is 0 or 1, so this asserts that at least one draw has A·C = 1, a product
  // where nothing cancels.
  EXPECT_EQ(valuesOver("bunka31", threeFractionsOf, [](const auto& f) { return f.A * f.C; }).count(1), 1u)
      << "products without any cancellation occur";
  EXPECT_EQ(rangeOf(valuesOver("bunka32", threeFractionsOf, [](const auto& f) { return f.denominator(); })),
            (P{24, 98}));
  // The set's first element is its minimum, so this asserts that both cancelling factors are at
  // least 2 in every bunka32 draw.
  EXPECT_GE(*valuesOver("bunka32", threeFractionsOf, [](const auto& f) { return std::min(f.A, f.C); }).begin(), 2);
  const auto of = fractionTimesWholeOf;
  EXPECT_EQ(valuesOver("bunka33", of, [](const auto& f) { return f.D; }), (Set{4, 6, 8, 9}));
  EXPECT_EQ(valuesOver("bunka33", of, [](const auto& f) { return f.reducedDenominator(); }), (Set{2, 3, 4}));
  // The whole part of c·y·z over the reduced denominator; the candidate 1/4 × 6 × 3 below gives 4
  // 1/2, whole part 4.
  EXPECT_EQ(rangeOf(valuesOver("bunka33", of, [](const auto& f) { return twoWholesAnswerOf(f).whole; })), (P{1, 9}));
  EXPECT_EQ(valuesOver("bunka34", of, [](const auto& f) { return f.c; }), (Set{1, 3, 7}));
  EXPECT_EQ(valuesOver("bunka34", of, [](const auto& f) { return f.D; }), (Set{4, 6, 8, 9}));
  EXPECT_EQ(valuesOver("bunka34", of, [](const auto& f) { return f.W; }), (Set{2, 3, 4, 6, 9}));
  // Ten times the reduced denominator is the denominator of bunka34's answers, as in 9/20 and 3/20
  // below.
  EXPECT_EQ(valuesOver("bunka34", of, [](const auto& f) { return 10 * f.reducedDenominator(); }), (Set{20, 30, 40}));
  // 0.3 to 4.9 in odd tenths and 0.4 to 9.6 in steps of 0.4, without the whole numbers.
  Set decimals;
  // Odd k gives m = 10 and tenths = k, so k = 3..49 yields 3..49 tenths, which is 24 values.
  for (long long t = 3; t <= 49; t += 2) decimals.insert(t);
  // Even k gives m = 5 and tenths = 2k, so k = 2..48 steps by 4. Multiples of 10 (k = 10, 20, 30,
  // 40, the whole numbers 2, 4, 6, 8) are dropped, leaving 20 values. Together with the odd values
  // that makes the 44 syogyaku problems.
  for (long long t = 4; t <= 96; t += 4) {
    if (t % 10 != 0) decimals.insert(t);
  }
  EXPECT_EQ(valuesOver("syogyaku", decimalDrawOf, [](const auto& f) { return f.tenths(); }), decimals);
}

TEST(Fracmul3, ProblemsAtTheEdgesOfTheRules) {
  // Digits are given in draw order A to H. The first bunka31 case has N1 = D·C = 3, D1 = B·A = 6,
  // N2 = 7, D2 = 9, N3 = H·A = 4, D3 = 5. Its answer is D·E·H/(B·F·G) = 14/45. With B = 4 and G =
  // 9, the denominator becomes 4·3·9 = 108 and the draw is refused.
  checks::expectCandidates(program(),
                           {
                               {"bunka31", {2, 3, 3, 1, 7, 3, 5, 2}, Admitted},  // 3/6 × 7/9 × 4/5 = 14/45
                               {"bunka31", {1, 2, 1, 1, 1, 3, 5, 1}, Refused},   // 1/2 × 1/3 × 1/5 = 1/30
                               {"bunka31", {1, 8, 1, 3, 4, 5, 3, 1}, Refused},   // 3/8 × 4/5 × 1/3 reduces
                               {"bunka31", {2, 3, 3, 1, 7, 3, 9, 2}, Admitted},  // ... × 4/9 = 14/81
                               {"bunka31", {2, 4, 3, 1, 7, 3, 9, 2}, Refused},   // ... over 108
                               {"bunka32", {5, 2, 5, 1, 3, 2, 7, 1}, Admitted},  // 5/10 × 3/10 × 5/7 = 3/28
                               {"bunka32", {5, 2, 5, 1, 3, 2, 5, 1}, Refused},   // 5/5 is not proper
                               {"bunka32", {1, 9, 5, 1, 3, 2, 7, 1}, Refused},   // a one-digit first denominator
                               {"bunka33", {2, 2, 1, 1, 3, 3}, Admitted},        // 1/4 × 6 × 3 = 4 1/2
                               {"bunka33", {2, 2, 1, 1, 3, 1}, Refused},         // × 1
                               {"bunka33", {2, 2, 3, 1, 3, 3}, Refused},         // 3/4 × 6 × 3 = 13 1/2
                               {"bunka33", {2, 2, 5, 1, 3, 3}, Refused},         // 5/4 is not proper
                               {"bunka34", {2, 2, 3, 1, 3}, Admitted},           // 3/4 × .6 = 9/20
                               {"bunka34", {2, 2, 1, 1, 3}, Admitted},           // 1/4 × .6 = 3/20
                               {"bunka34", {2, 2, 2, 1, 3}, Refused},            // 2/4 × .6 = 6/20
                               {"bunka34", {3, 1, 2, 1, 1}, Refused},            // 2/3 × .3: p = 1
                               {"taigyaku", {1, 3, 2}, Admitted},                // 1 2/3 → 3/5
                               {"taigyaku", {2, 4, 2}, Refused},                 // 2 2/4
                               {"taigyaku", {4, 3, 2}, Refused},                 // whole part 4
                               {"syogyaku", {3}, Admitted},                      // .3
                               {"syogyaku", {48}, Admitted},                     // 9.6
                               {"syogyaku", {10}, Refused},                      // 2
                               {"syogyaku", {1}, Refused},
                               {"syogyaku", {51}, Refused},
                           });
}

TEST(Fracmul3, LinesOfTheExampleProblems) {
  // The number head is " ( 1 )" for one digit and "( 12 )" for two, so both take the same width;
  // bunka32's two-digit denominators start one column further left.
  checks::expectExampleLines(
      program(),
      {
          {.window = "bunka31",
           .operands = {2, 3, 3, 1, 7, 3, 5, 2},
           .i = 1,
           .answer = " ( 1 ) 3 / 6 × 7 / 9 × 4 / 5 = 14 / 45 ",
           .problem = " ( 1 )\n       3      7      4 \n          ×     ×\n       6      9      5 \n"},
          {.window = "bunka32",
           .operands = {5, 2, 5, 1, 3, 2, 7, 1},
           .i = 12,
           .answer = "( 12 ) 5 / 10 × 3 / 10 × 5 / 7 = 3 / 28 ",
           .problem = "( 12 )\n       5      3      5 \n          ×     ×\n      10     10     7 \n"},
          {.window = "bunka33",
           .operands = {2, 2, 1, 1, 3, 3},
           .i = 1,
           .answer = " ( 1 ) 1 / 4 × 6 × 3 = 4  1 / 2 ",
           .problem = " ( 1 )\n       1 \n          × 6 × 3 \n       4 \n"},
          {.window = "bunka34",
           .operands = {2, 2, 3, 1, 3},
           .i = 1,
           .answer = " ( 1 ) 3 / 4 × .6 = 9 / 20 ",
           .problem = " ( 1 )\n       3 \n          × .6 \n       4 \n"},
          {.window = "taigyaku",
           .operands = {1, 3, 2},
           .i = 1,
           .answer = " ( 1 ) 1  2 / 3 → 3 / 5 ",
           .problem = " ( 1 )\n          2 \n      1 \n          3 \n"},
      });
  // Reciprocals are written unreduced as m/k: .4 is k = 2 (even, m = 5), giving 5/2, and .5 is k =
  // 5 (odd, m = 10), giving 10/5.
  checks::expectExampleLines(
      program(),
      {
          {.window = "syogyaku", .operands = {3}, .i = 1, .answer = " ( 1 ) .3 → 10 / 3 ", .problem = " ( 1 ) .3 "},
          {.window = "syogyaku", .operands = {2}, .i = 2, .answer = " ( 2 ) .4 → 5 / 2 ", .problem = " ( 2 ) .4 "},
          {.window = "syogyaku", .operands = {5}, .i = 10, .answer = "( 10 ) .5 → 10 / 5 ", .problem = "( 10 ) .5 "},
          {.window = "syogyaku", .operands = {48}, .i = 20, .answer = "( 20 ) 9.6 → 5 / 48 ", .problem = "( 20 ) 9.6 "},
      });
}

TEST(Fracmul3, PrintSettingsOfEveryWindow) {
  const auto* product = &titles::PrintTitleFractionMultiplication;
  const auto* reciprocal = &titles::PrintTitleReciprocal;
  const auto* box = &boxes::PrintNameScoreBox;
  // clang-format off
  checks::expectPrintSettings(program(), {
      {.window = "bunka31", .answerCount = 16, .title = product, .header = box,
       .layout = &layouts::PrintFractionRowsThreeBarsAt43Gap12, .answersPerRow = 2, .answerTextSizePt = 9,
       .footerYMm = 245, .guard = Guard::Off},
      {.window = "bunka32", .answerCount = 16, .title = product, .header = box,
       .layout = &layouts::PrintFractionRowsThreeBarsAt43Gap12, .answersPerRow = 2, .answerTextSizePt = 9,
       .footerYMm = 245, .guard = Guard::On},
      {.window = "bunka33", .answerCount = 16, .title = product, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt44, .answersPerRow = 2, .answerTextSizePt = 9,
       .footerYMm = 245, .guard = Guard::Off},
      {.window = "bunka34", .answerCount = 16, .title = product, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt44, .answersPerRow = 4, .answerTextSizePt = 10,
       .footerYMm = 255, .guard = Guard::On},
      {.window = "taigyaku", .answerCount = 16, .title = reciprocal, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt48, .answersPerRow = 4, .answerTextSizePt = 12,
       .footerYMm = 255, .guard = Guard::Off},
      {.window = "syogyaku", .answerCount = 20, .title = reciprocal, .header = box,
       .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 5, .answerTextSizePt = 12,
       .footerYMm = 255, .guard = Guard::Off},
  });
  // clang-format on
}

TEST(Fracmul3, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  // The menu window is looked up as "menu6nen" and checked for this caption and size.
  checks::expectMenuWindow(program(), "menu6nen", "分数のかけ算３・逆数", QSize(6390, 4590));
  std::vector<checks::ButtonPlace> places;
  // Six buttons in kRuns order, one per window, stacked from y = 600 in steps of 480 at a shared x
  // and width.
  for (const auto& [button, y] : {std::pair{"Command3", 600},
                                  {"Command22", 1080},
                                  {"Command23", 1560},
                                  {"Command24", 2040},
                                  {"Command25", 2520},
                                  {"Command26", 3000}}) {
    // Each place is a separate element, since the helper checks every button's position and width.
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5535});
  }
  checks::expectMenuButtons(program(), tags::White, places, "　");
  checks::expectNoteBox(program(), {.label = "Label1(22)",
                                    .text = "(1),(2),(3),(4) は、作成に時間がかかります。",
                                    .labelXTwips = 600,
                                    .labelYTwips = 3720,
                                    .frameXTwips = 360,
                                    .frameYTwips = 3600,
                                    .frameWidthTwips = 5535});
  // A fresh menu form is built so its Label2 can be found by object name; ASSERT stops the test
  // before a null label is dereferenced.
  GradeMenuForm menu(program());
  const auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
  // The position is given in twips and converted to pixels the same way as the form's layout.
  EXPECT_EQ(advanced->pos(), QPoint(plat::ui::pixelsFromTwips(360), plat::ui::pixelsFromTwips(240)));
}

// The bytes the arrow must take in the raw line (answerBytes), while answer holds the decoded text
// that the regex matches with "→".
const char* const kArrowBytes = " \x81\xA8 ";

// The one-line problems of syogyaku: "x → m / k" and "x", x = k/m with m 10 or 5.
std::optional<std::vector<Num>> decimalReciprocalLines(const WorksheetWindow&, const checks::ProblemLines& l) {
  // Groups: an optional whole digit, the tenths digit, the written denominator (5 or 10), and k.
  static const std::regex answerForm(R"( (\d?)\.(\d) → (5|10) / (\d+) )");
  EXPECT_NE(l.answerBytes.find(kArrowBytes), std::string::npos) << l.answer;
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  std::smatch m;
  // A line lacking the expected head leaves rest empty, so the match fails and the line is
  // reported rather than misread.
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
  if (!std::regex_match(rest, m, answerForm)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // "9.6" gives 9·10 + 6 = 96 tenths; ".3" has no whole digit and gives 3.
  const long long tenths = (m[1].length() ? std::stoll(m[1]) * 10 : 0) + std::stoll(m[2]);
  const long long over = std::stoll(m[3]), k = std::stoll(m[4]);
  // The written m/k must equal 10/tenths; for 9.6 that is 96·5 = 480 = 10·48.
  EXPECT_EQ(tenths * over, 10 * k) << "the reciprocal of " << l.answer;
  // The same parity rule as DecimalDraw::m(), read back from the printed line.
  EXPECT_EQ(over, k % 2 == 1 ? 10 : 5) << l.answer;
  EXPECT_NE(tenths % 10, 0) << "not a whole number";
  // The problem line is the answer cut just after the space before the arrow, for example " ( 1 )
  // .3 ".
  EXPECT_EQ(l.problem, l.answer.substr(0, l.answer.find(" → ") + 1)) << "the decimal alone";
  // Only k is handed back as the line's number.
  return std::vector<Num>{Num(k)};
}

// Three proper fractions and their product in lowest terms, its numerator not 1 and its
// denominator below 100.
void expectThreeFractionProduct(const Numbers& n) {
  // n holds three numerator/denominator pairs, then the answer's numerator and denominator, in the
  // order they appear in the answer line.
  EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]} * ExactFraction{n[4], n[5]}),
            (ExactFraction{n[6], n[7]}));
  for (size_t f = 0; f < 6; f += 2) EXPECT_LT(n[f], n[f + 1]) << "proper";
  checks::expectProperInLowestTerms(n[6], n[7]);
  // These two checks mirror the refused bunka31 candidates 1/30 and the one over 108.
  EXPECT_NE(n[6], 1);
  EXPECT_LT(n[7], 100);
}

// The numerator row and the denominator row each give three numbers. rowNumbersAt places them at
// 0, 2, 4 and 1, 3, 5, so they interleave as pairs the way the answer line orders them.
// denominators differs per window because bunka32 has two-digit denominators.
checks::BlockForms threeFractions(const std::string& answer, const std::string& denominators) {
  return {.answer = answer,
          .rows = {R"(       (\d)      (\d)      (\d) )", R"(          ×     ×)", denominators},
          .rowNumbersAt = {0, 2, 4, 1, 3, 5},
          .check = expectThreeFractionProduct,
          .answerBytes = {checks::kTimesBytes}};
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command3", .window = "bunka31", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines(threeFractions(R"( (\d) / (\d) × (\d) / (\d) × (\d) / (\d) = (\d+) / (\d+) )",
                                                R"(       (\d)      (\d)      (\d) )")),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command22", .window = "bunka32", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(threeFractions(R"( (\d) / (\d\d) × (\d) / (\d\d) × (\d) / (\d) = (\d+) / (\d+) )",
                                                R"(      (\d\d)     (\d\d)     (\d) )")),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command23", .window = "bunka33", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) × (\d) × (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"(       (\d) )", R"(          × (\d) × (\d) )", R"(       (\d) )"},
         .rowNumbersAt = {0, 2, 3, 1},
         .check = [](const Numbers& n) {
           // rowNumbersAt {0, 2, 3, 1}: the numerator, the two whole numbers from the middle row,
           // then the denominator. The answer is read as the mixed number n[4] n[5]/n[6].
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], 1} * ExactFraction{n[3], 1}),
                     mixed(n[4], n[5], n[6]));
           EXPECT_LT(n[0], n[1]) << "proper";
           // A whole part of at least 1 means the product is never below 1.
           EXPECT_GE(n[4], 1);
           checks::expectProperInLowestTerms(n[5], n[6]);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command24", .window = "bunka34", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) × \.(\d) = (\d+) / (\d+) )",
         .rows = {R"(       (\d) )", R"(          × \.(\d) )", R"(       (\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const Numbers& n) {
           // The digit after the point is read as n[2]/10, so 3/4 × .6 = 18/40, which reduces to
           // 9/20.
           EXPECT_EQ((ExactFraction{n[0], n[1]} * ExactFraction{n[2], 10}), (ExactFraction{n[3], n[4]}));
           EXPECT_LT(n[0], n[1]) << "proper";
           checks::expectProperInLowestTerms(n[3], n[4]);
         },
         .answerBytes = {checks::kTimesBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command25", .window = "taigyaku", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d)  (\d) / (\d) → (\d) / (\d+) )",
         .rows = {R"(          (\d) )", R"(      (\d) )", R"(          (\d) )"},
         .rowNumbersAt = {1, 0, 2},
         .check = [](const Numbers& n) {
           // The reciprocal of w n/d is d/(w·d + n): 1 2/3 gives 3/(1·3 + 2) = 3/5, and the
           // product must be exactly 1.
           EXPECT_EQ((mixed(n[0], n[1], n[2]) * ExactFraction{n[3], n[4]}), (ExactFraction{1, 1})) << "the reciprocal";
           EXPECT_EQ(n[3], n[2]);
           checks::expectProperInLowestTerms(n[1], n[2]);
           // Whole parts up to 3 only, matching the refused candidate with whole part 4.
           EXPECT_LE(n[0], 3);
         },
         .answerBytes = {kArrowBytes}}),
     .answersPerRow = 4, .answerSizePt = 12},
    {.button = "Command26", .window = "syogyaku", .guard = Guard::Off, .problems = 20,
     .lines = decimalReciprocalLines, .answersPerRow = 5, .answerSizePt = 12},
};
// clang-format on
// Five 12-pt answers of the decimal sheet need up to about 217 mm with the proportional gothic of
// this system, whose digits are wider than the sheet was laid out for: the frame condenses such
// a footer row to end inside the A4 width, as the shared checks hold every row.
const checks::SheetPages kPages{
    .texts = {"名　前", "点"}, .details = [](const WorksheetWindow& w) {
      // Numbers are expected over fraction bars only on sheets whose layout is of the Fraction
      // kind.
      return checks::PageDetails{.numbersOverBars = w.print.layout->kind == Layout::Kind::Fraction};
    }};

// Expands the per-window run tests from kRuns, with the page texts and details in kPages.
DRILL_WINDOW_RUN_TESTS(Fracmul3, kRuns, kPages);

}  // namespace
}  // namespace drill
