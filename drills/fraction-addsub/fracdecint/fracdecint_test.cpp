/*
 * Checks the fracdecint drill program from several sides: its windows and menu, how many problems
 * each sheet's rules admit, which values those problems span, single draws at the edges of each
 * rule, the exact text of example lines, the print settings, and the menu's buttons and captions.
 * Several tests read the admitted draws through the views in fracdecint_slots.h, such as
 * quotientOf and fractionAndDecimalOf. The window-run tests parse each printed answer line back
 * into numbers and recheck its arithmetic. Those parsers are quotientLines and the blockFormLines
 * checks in kRuns; together with kPages they feed the DRILL_WINDOW_RUN_TESTS macro at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <tuple>

#include "drills/fraction-addsub/fracdecint/fracdecint_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::ExactFraction;
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

// Builds an exact decimal with two places, so hundredths(76) is 0.76 and hundredths(5) is 0.05.
Num hundredths(long long n) { return Num::decimal(n, 2); }

// Draws 40 sheets per window.
TEST(Fracdecint, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracdecint, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracdecint, RulesAdmitTheCountedProblems) {
  // For bunsyou4 and bunsyou5 the admitted problems (23) are fewer than the admitted draws (37 and
  // 38); every other sheet has as many problems as draws.
  checks::expectAdmissible(
      program(), {
                     {.window = "bunsyou6", .problems = 81, .draws = 81, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunsyou1", .problems = 37, .draws = 37, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunsyou2", .problems = 22, .draws = 22, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunsyou3", .problems = 696, .draws = 696, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunsyou4", .problems = 23, .draws = 37, .drawMethod = DrawMethod::FromAdmittedDraws},
                     {.window = "bunsyou5", .problems = 23, .draws = 38, .drawMethod = DrawMethod::FromAdmittedDraws},
                 });
  // None of bunsyou3's 696 admitted draws puts a/b equal to x, and the rest split evenly, 348
  // greater and 348 less.
  EXPECT_EQ(checks::comparisonSignsOverAdmittedDraws(program(), "bunsyou3"),
            (checks::SignCounts{.equal = 0, .greater = 348, .less = 348}));
}

TEST(Fracdecint, SheetsSpanTheirFractionsAndDecimals) {
  using namespace fracdecint;
  // The 22 fractions of bunsyou2 as 100·n + d.
  EXPECT_EQ(checks::valuesOverAdmittedDraws(program(), "bunsyou2", fractionToDecimalOf,
                                            [](const FractionToDecimal& f) {
                                              // The numerator is n = x·d, so 1/20 with x = .05
                                              // gives n = 1 and the key 100·1 + 20 = 120, the
                                              // first member of the set.
                                              return 100 * f.numerator().floor() + f.d;
                                            }),
            (Set{120, 125, 225, 240, 312, 320, 325, 416, 425, 520, 624, 625, 640, 720, 725, 728, 825, 832, 912, 920,
                 925, 936}));
  // Collects one integer per admitted draw of a quotient sheet into a set, so only the range and
  // the distinct values are compared.
  const auto quotients = [](const std::string& window, long long (*value)(const QuotientDigits&)) {
    return checks::valuesOverAdmittedDraws(program(), window, quotientOf, value);
  };
  const Set dividends6 = quotients("bunsyou6", [](const QuotientDigits& f) { return f.dividend(); });
  // The smallest dividend 1 comes from w 0, d 8, n 1 (1 ÷ 8).
  EXPECT_EQ(*dividends6.begin(), 1);
  // The largest dividend 26 comes from 2·9 + 8 (26 ÷ 9).
  EXPECT_EQ(*dividends6.rbegin(), 26);
  const Set dividends1 = quotients("bunsyou1", [](const QuotientDigits& f) { return f.dividend(); });
  // bunsyou1's dividends start at 10; 5 ÷ 3 is refused below for having one digit.
  EXPECT_EQ(*dividends1.begin(), 10);
  EXPECT_EQ(*dividends1.rbegin(), 26);
  // bunsyou1 draws only divisors from 4 to 9.
  EXPECT_EQ(quotients("bunsyou1", [](const QuotientDigits& f) { return f.d; }), (Set{4, 5, 6, 7, 8, 9}));
  const auto ofSums = [](const std::string& window, long long (*value)(const FractionAndDecimal&)) {
    return checks::valuesOverAdmittedDraws(program(), window, fractionAndDecimalOf, value);
  };
  for (const char* window : {"bunsyou4", "bunsyou5"}) {
    SCOPED_TRACE(window);
    // Both sum sheets draw the same fraction denominators b.
    EXPECT_EQ(ofSums(window, [](const FractionAndDecimal& f) { return f.b; }), (Set{2, 3, 4, 5, 6, 7, 9}));
    // x = c/e times 100, so c 1 and e 4 give 25; every admitted x ends within two places.
    EXPECT_EQ(ofSums(window, [](const FractionAndDecimal& f) { return (Num(100) * *f.x()).floor(); }),
              (Set{20, 25, 40, 50, 60, 75, 80}));
    // L is the first common multiple of b and e, so b 5 and e 4 give 20; 36 (9 with 4) is absent
    // because that draw is refused.
    EXPECT_EQ(ofSums(window, [](const FractionAndDecimal& f) { return *f.commonDenominator(); }),
              (Set{6, 10, 12, 14, 15, 18, 20, 28, 30}));
  }
}

TEST(Fracdecint, ProblemsAtTheEdgesOfTheRules) {
  const Num x76 = hundredths(76), x33 = hundredths(33);
  // Each entry is a single draw in slot order, the same order the slot views read, with the
  // verdict the window's rules must give.
  checks::expectCandidates(
      program(),
      {
          {"bunsyou6", {0, 8, 1}, Admitted},  // 1 ÷ 8 = 1/8
          {"bunsyou6", {1, 9, 5}, Admitted},  // 14 ÷ 9 = 1 5/9
          {"bunsyou6", {2, 9, 8}, Admitted},  // 26 ÷ 9
          {"bunsyou6", {3, 2, 1}, Refused},   // whole part 3
          {"bunsyou6", {0, 9, 6}, Refused},   // 6/9
          {"bunsyou6", {1, 1, 0}, Refused},
          {"bunsyou1", {1, 9, 5}, Admitted},
          {"bunsyou1", {0, 8, 1}, Refused},   // a proper quotient
          {"bunsyou1", {1, 3, 2}, Refused},   // 5 ÷ 3: one digit
          {"bunsyou2", {20, hundredths(5)}, Admitted},   // 1/20 = .05
          {"bunsyou2", {40, hundredths(5)}, Admitted},   // 2/40, not reduced
          {"bunsyou2", {40, hundredths(25)}, Refused},   // 10/40: two digits
          {"bunsyou2", {20, hundredths(10)}, Refused},   // 2/20 = .1: one place
          {"bunsyou2", {50, hundredths(2)}, Refused},    // d 50
          {"bunsyou2", {8, hundredths(25)}, Refused},    // 2/8: one-digit denominator
          {"bunsyou3", {4, 3, x76}, Admitted},           // 3/4 < .76
          {"bunsyou3", {3, 1, x33}, Admitted},           // 1/3 > .33
          {"bunsyou3", {2, 1, hundredths(40)}, Refused},  // exactly .1 apart
          {"bunsyou3", {2, 1, hundredths(60)}, Refused},
          {"bunsyou3", {4, 2, hundredths(50)}, Refused},  // 2/4 = .5
          {"bunsyou3", {4, 2, hundredths(45)}, Admitted},  // 2/4: no list
          {"bunsyou4", {5, 3, 4, 1}, Admitted},   // 3/5 + .25 = 17/20
          {"bunsyou4", {5, 3, 5, 1}, Refused},    // one denominator
          {"bunsyou4", {9, 1, 4, 1}, Refused},    // L 36
          {"bunsyou4", {3, 2, 2, 1}, Refused},    // 2/3 + .5 is above 1
          {"bunsyou4", {3, 1, 6, 1}, Refused},    // 1/6 has no two-place decimal
          {"bunsyou4", {4, 1, 2, 1}, Refused},    // L 4 is a denominator
          {"bunsyou5", {4, 1, 5, 1}, Admitted},   // 1/4 − .2 = 1/20
          {"bunsyou5", {9, 6, 2, 1}, Admitted},   // 6/9 − .5 = 3/18
          {"bunsyou5", {5, 1, 2, 1}, Refused},    // below 0
          {"bunsyou5", {6, 3, 4, 1}, Refused},    // 3/6
      });
}

TEST(Fracdecint, LinesOfTheExampleProblems) {
  // Operands are given in slot order and i is the problem number; the expected line heads show the
  // number padded to the same width, " ( 2 )" against "( 20 )".
  checks::expectExampleLines(
      program(),
      {
          {.window = "bunsyou1", .operands = {1, 9, 5}, .i = 1, .answer = " ( 1 ) 14 ÷ 9 = 1  5 / 9 ",
           .problem = " ( 1 ) 14 ÷ 9 ="},
          {.window = "bunsyou6", .operands = {0, 8, 1}, .i = 2, .answer = " ( 2 ) 1 ÷ 8 = 1 / 8 ",
           .problem = " ( 2 ) 1 ÷ 8 ="},
          {.window = "bunsyou6", .operands = {1, 8, 3}, .i = 20, .answer = "( 20 ) 11 ÷ 8 = 1  3 / 8 ",
           .problem = "( 20 ) 11 ÷ 8 ="},
          {.window = "bunsyou2", .operands = {20, hundredths(5)}, .i = 1, .answer = " ( 1 ) 1 / 20 = .05 ",
           .problem = " ( 1 )\n          1 \n\n         20 \n"},
          {.window = "bunsyou3", .operands = {4, 3, hundredths(76)}, .i = 1, .answer = " ( 1 ) 3 / 4 ＜ .76 ",
           .problem = " ( 1 )\n          3 \n                      .76 \n          4 \n"},
          {.window = "bunsyou3", .operands = {3, 1, hundredths(33)}, .i = 10, .answer = "( 10 ) 1 / 3 ＞ .33 ",
           .problem = "( 10 )\n          1 \n                      .33 \n          3 \n"},
          {.window = "bunsyou4", .operands = {5, 3, 4, 1}, .i = 1, .answer = " ( 1 ) 3 / 5 ＋ .25 ＝ 17 / 20 ",
           .problem = " ( 1 )\n          3 \n              ＋ .25 \n          5 \n"},
          {.window = "bunsyou5", .operands = {4, 1, 5, 1}, .i = 1, .answer = " ( 1 ) 1 / 4 － .2 ＝ 1 / 20 ",
           .problem = " ( 1 )\n          1 \n              － .2 \n          4 \n"},
          {.window = "bunsyou5", .operands = {9, 6, 2, 1}, .i = 2, .answer = " ( 2 ) 6 / 9 － .5 ＝ 3 / 18 ",
           .problem = " ( 2 )\n          6 \n              － .5 \n          9 \n"},
      });
}

TEST(Fracdecint, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  // Short names for the blocks that several expected print settings share.
  const auto* box = &boxes::PrintNameScoreBox;
  const auto* quotient = &titles::PrintTitleQuotientAsFraction;
  const auto* oneBar = &layouts::PrintFractionRowsOneBarAt48;
  const auto* mixedCalculation = &titles::PrintTitleFractionDecimalMixed;
  // Kept in a variable so that counterOffset can be set to 16 for bunsyou2 only before it joins
  // the list.
  checks::ExpectedPrint fractionToDecimal = sixteenFractionsPrint({.window = "bunsyou2",
                                                              .title = &titles::PrintTitleFractionToDecimal,
                                                              .layout = oneBar,
                                                              .answersPerRow = 5,
                                                              .guard = Guard::On});
  fractionToDecimal.counterOffset = 16;
  // clang-format off
  checks::expectPrintSettings(program(), {
      {.window = "bunsyou6", .answerCount = 20, .title = quotient, .header = box,
       .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 4, .guard = Guard::Off},
      {.window = "bunsyou1", .answerCount = 20, .title = quotient, .header = box,
       .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 4, .guard = Guard::Off},
      fractionToDecimal,
      sixteenFractionsPrint({.window = "bunsyou3", .title = &titles::PrintTitleCompareWithInequality, .layout = oneBar,
                             .answersPerRow = 4, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bunsyou4", .title = mixedCalculation, .layout = oneBar, .answersPerRow = 4,
                             .answerTextSizePt = 10, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bunsyou5", .title = mixedCalculation, .layout = oneBar, .answersPerRow = 4,
                             .answerTextSizePt = 10, .guard = Guard::Off}),
  });
  // clang-format on
}

TEST(Fracdecint, MenuHasItsSixButtonsInTwoGroups) {
  // The menu form is named, captioned and sized in twips.
  checks::expectMenuWindow(program(), "menu5nen", "分数と小数・整数", QSize(6030, 3750));
  std::vector<checks::ButtonPlace> places;
  // The four LightCyan buttons stand 480 twips apart from 360 to 1800, and the two LightBlue ones
  // follow at 2520 and 3000. The larger 720-twip step before 2520 separates the two groups.
  for (const auto& [button, y, tag] : {std::tuple{"Command12", 360, tags::LightCyan},
                                       {"Command64", 840, tags::LightCyan},
                                       {"Command65", 1320, tags::LightCyan},
                                       {"Command66", 1800, tags::LightCyan},
                                       {"Command67", 2520, tags::LightBlue},
                                       {"Command68", 3000, tags::LightBlue}}) {
    // Every button shares the x of 360 twips and a width of 5175 twips; only y and tag vary.
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5175, .tag = tag});
  }
  checks::expectMenuButtons(program(), tags::LightCyan, places, "　");
  checks::expectMenuShowsItsTable(program());
  // In each pair, the first text carries the "(n)" number and trailing full- or half-width spaces,
  // and the second does not.
  checks::expectCaptions(
      program(),
      {{"(1)　商を分数で表しましょう。(真分数,帯分数混合) 1÷8=1/8", "商を分数で表しましょう。（真分数、帯分数混合） 1÷8＝1/8　"},
       {"(2)　商を分数で表しましょう。（帯分数のみ）  14÷9＝1 5/9  ", "商を分数で表しましょう。（帯分数のみ）  14÷9＝1 5/9"},
       {"(3)　次の分数を小数で表しましょう。　１／２０＝０．０５         ", "次の分数を小数で表しましょう。　１／２０＝０．０５"},
       {"(4)　数の大小を不等号で表しましょう。　３／４＜０．７６        ", "数の大小を不等号で表しましょう。　３／４＜０．７６"},
       {"(5)　計算をしましょう。　３／５＋０．２５＝１７／２０              ", "計算をしましょう。　３／５＋０．２＝４／５"},
       {"(6)　計算をしましょう。　１／４－０．２＝１／２０                  ", "計算をしましょう。　１／４－０．２＝１／２０"}});
}

// The quotient sheets' lines: " s ÷ d = w  n / d " (" s ÷ d = n / d " without a whole part) and
// " s ÷ d =", with s = w·d + n, a whole part at most 2 and n/d proper and in lowest terms.
std::optional<std::vector<Num>> quotientLines(const WorksheetWindow&, const checks::ProblemLines& l) {
  // Captures s, a one-digit divisor, an optional whole digit followed by two spaces, n, and the
  // divisor again. " 14 ÷ 9 = 1  5 / 9 " gives s 14, d 9, w 1, n 5.
  static const std::regex answerForm(R"( (\d+) ÷ (\d) = (?:(\d)  )?(\d) / (\d) )");
  // The round-bracket head for this problem number, which must open the answer line.
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  EXPECT_NE(l.answerBytes.find(" \x81\x80 "), std::string::npos) << "÷ in CP932: " << l.answer;
  std::smatch m;
  // Without the expected head, rest stays empty, so the regex fails and the line is reported.
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
  if (!std::regex_match(rest, m, answerForm)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // With no whole part the third group is unmatched and w is 0, so " 1 ÷ 8 = 1 / 8 " gives w 0, d
  // 8, n 1.
  const long long s = std::stoll(m[1]), d = std::stoll(m[2]), w = m[3].matched ? std::stoll(m[3]) : 0,
                  n = std::stoll(m[4]);
  // The denominator after the slash must repeat the divisor.
  EXPECT_EQ(std::stoll(m[5]), d) << l.answer;
  EXPECT_EQ(s, w * d + n) << l.answer;
  EXPECT_LE(w, 2);
  // For example, 6/9 would fail here, matching its refusal among the edge candidates.
  checks::expectProperInLowestTerms(n, d);
  // The problem line is the answer up to and including "=", with nothing after it.
  EXPECT_EQ(l.problem, head + " " + std::to_string(s) + " ÷ " + std::to_string(d) + " =") << "ends with '='";
  // Returns w, d, n in the order quotientOf reads the slots.
  return std::vector<Num>{w, d, n};
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command12", .window = "bunsyou6", .guard = Guard::Off, .problems = 20, .lines = quotientLines,
     .answersPerRow = 4},
    {.button = "Command64", .window = "bunsyou1", .guard = Guard::Off, .problems = 20, .lines = quotientLines,
     .answersPerRow = 4},
    // The numbers in hundredths.
    {.button = "Command65", .window = "bunsyou2", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d\d) = (\.\d\d) )",
         .rows = {R"( {10}(\d) )", "", R"( {9}(\d\d) )"},
         .rowNumbersAt = {0, 1},
         .check = [](const Numbers& h) {
           // Every number is in hundredths: 1/20 = .05 gives h 100, 2000, 5, and 100·100 = 2000·5.
           EXPECT_EQ(100 * h[0], h[1] * h[2]) << "n = d × x";
           // This refuses a decimal such as .10, whose last place is zero, as with 2/20 among the
           // edge candidates.
           EXPECT_NE(h[2] % 10, 0) << "a hundredths digit";
           // 5000 hundredths is a denominator of 50.
           EXPECT_LT(h[1], 5000) << "d below 50";
         },
         .numbersInHundredths = true}),
     .answersPerRow = 5},
    {.button = "Command66", .window = "bunsyou3", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) (?:＞|＜) (\.\d\d?) )",
         .rows = {R"( {10}(\d) )", R"( {22}(\.\d\d?) )", R"( {10}(\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const Numbers& h) {
           // a/b − x in ten-thousandths over b, each number in hundredths.
           const long long gap = 100 * h[0] - h[1] * h[2];
           // For 3/4 against .76, h is 300, 400, 76, so gap = 30000 − 30400 = −400, that is a −
           // b·x = −0.04.
           EXPECT_NE(gap, 0) << "never equal";
           // The bound 10·h[1] is 0.1·b in the gap's unit, so |a/b − x| < 0.1; 3/4 gives |−400| <
           // 4000.
           EXPECT_LT(std::llabs(gap), 10 * h[1]) << "less than 0.1 apart";
           EXPECT_LT(h[0], h[1]) << "proper";
         },
         .numbersInHundredths = true}),
     .answersPerRow = 4},
    {.button = "Command67", .window = "bunsyou4", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) ＋ (\.\d\d?) ＝ (\d+) / (\d+) )",
         .rows = {R"( {10}(\d) )", R"( {14}＋ (\.\d\d?) )", R"( {10}(\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const Numbers& h) {
           // a/b + x = S/L, each number in hundredths.
           EXPECT_EQ((100 * h[0] + h[1] * h[2]) * h[4], 100 * h[1] * h[3]);
           // 3/5 + .25 = 17/20 passes the line above: h is 300, 500, 25, 1700, 2000, and both
           // sides come to 85,000,000.
           EXPECT_LT(h[3], h[4]) << "the sum proper";
           EXPECT_LE(h[4], 3200) << "L at most 32";
           // L must differ from b, as in the refused 1/4 + .5, whose L of 4 equals b.
           EXPECT_NE(h[4], h[1]);
         },
         .answerBytes = {" \x81\x7B ", " \x81\x81 "},
         .numbersInHundredths = true}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command68", .window = "bunsyou5", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) / (\d) － (\.\d\d?) ＝ (\d+) / (\d+) )",
         .rows = {R"( {10}(\d) )", R"( {14}－ (\.\d\d?) )", R"( {10}(\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const Numbers& h) {
           // 1/4 − .2 = 1/20 gives h 100, 400, 20, 100, 2000, and both sides come to 4,000,000.
           EXPECT_EQ((100 * h[0] - h[1] * h[2]) * h[4], 100 * h[1] * h[3]);
           // The answer's numerator must be positive, so the difference lies strictly between 0
           // and 1.
           EXPECT_GT(h[3], 0) << "the difference above 0";
           EXPECT_LT(h[3], h[4]) << "and below 1";
           EXPECT_LE(h[4], 3200) << "L at most 32";
         },
         .answerBytes = {" \x81\x7C ", " \x81\x81 "},
         .numbersInHundredths = true}),
     .answersPerRow = 4, .answerSizePt = 10},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"},
                                .details = [](const WorksheetWindow& w) {
                                  // Only windows with a fraction layout expect numbers printed
                                  // over bars; the quotient sheets use a column layout.
                                  return checks::PageDetails{.numbersOverBars =
                                                                 w.print.layout->kind == Layout::Kind::Fraction};
                                }};

// Generates the window-run and page tests from kRuns and kPages under the Fracdecint suite.
DRILL_WINDOW_RUN_TESTS(Fracdecint, kRuns, kPages);

}  // namespace
}  // namespace drill
