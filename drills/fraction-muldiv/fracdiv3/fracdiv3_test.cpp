/*
 * Tests the fracdiv3 drill program: its six worksheet windows bunwa4, bunwa7, bunwa33, bunwa34,
 * bunwa35 and bunwa36, and the menu that opens them. The first group checks the sheet rules
 * directly. It checks admissible counts, the ranges of values over every admitted draw (read
 * through the digit views of fracdiv3_slots.h), and hand-picked digit tuples at the edges of each
 * rule. Example lines, print settings and the menu's layout are compared with fixed values. The
 * window runs in kRuns then parse each printed answer and problem line with regular expressions
 * and recompute the arithmetic with ExactFraction.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <set>

#include "drills/fraction-muldiv/fracdiv3/fracdiv3_slots.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using namespace fracdiv3;
using enum checks::Verdict;
using checks::ExactFraction;
using checks::kTenths;
using checks::mixed;
// Hands the window, a view builder such as wholeByFractionOf and a value callable to
// valuesOverAdmittedDraws. The tests below read the result as a std::set, taking begin() as the
// least value and rbegin() as the greatest.
constexpr auto valuesOver = [](const std::string& window, auto viewOf, auto value) {
  return checks::valuesOverAdmittedDraws(thisDrillProgram(), window, viewOf, value);
};
using Numbers = std::vector<long long>;
using Set = std::set<long long>;

// Shorthand for the program under test, used by every test in this file.
const DrillProgram& program() { return thisDrillProgram(); }

// Divides by multiplying with the reciprocal of b. For example, 3 ÷ 2/5 is {3,1} × {5,2}, which is
// 15/2.
ExactFraction dividedBy(ExactFraction a, ExactFraction b) {
  return a * ExactFraction{.numerator = b.denominator, .denominator = b.numerator};
}

// Each window is checked over 40 sheets.
TEST(Fracdiv3, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracdiv3, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The repeat keys each sheet admits, and its draws, as counted by trying every digit.
TEST(Fracdiv3, RulesAdmitTheCountedProblems) {
  // problems counts repeat keys and draws counts admitted digit tuples. On bunwa7 both are 120, so
  // each admitted draw is its own problem. On bunwa33, 7483 draws fall on only 455 keys.
  checks::expectAdmissible(
      program(),
      {
          {.window = "bunwa4", .problems = 40, .draws = 218, .drawMethod = DrawMethod::FromAdmittedDraws},
          {.window = "bunwa7", .problems = 120, .draws = 120, .drawMethod = DrawMethod::FromAdmittedDraws},
          {.window = "bunwa33", .problems = 455, .draws = 7483, .drawMethod = DrawMethod::FromAdmittedDraws},
          {.window = "bunwa34", .problems = 408, .draws = 7098, .drawMethod = DrawMethod::FromAdmittedDraws},
          {.window = "bunwa35", .problems = 4682, .draws = 4872, .drawMethod = DrawMethod::FromAdmittedDraws},
          {.window = "bunwa36", .problems = 245, .draws = 921, .drawMethod = DrawMethod::FromAdmittedDraws},
      });
}

// bunwa4's W runs from 2 to 7 and its whole part r from 2 to 9. bunwa7's denominator b·c takes
// only five values; for example, b = 3 and c = 7 give 21.
TEST(Fracdiv3, SheetsSpanTheirQuotients) {
  EXPECT_EQ(valuesOver("bunwa4", wholeByFractionOf, [](const auto& f) { return f.W; }), (Set{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(valuesOver("bunwa4", wholeByFractionOf, [](const auto& f) { return f.r; }), (Set{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(valuesOver("bunwa7", fractionByDecimalOf, [](const auto& f) { return f.denominator(); }),
            (Set{21, 27, 49, 63, 81}));
  // Maps a draw to 1 when the dividend k·a is above c (improper) and to 0 otherwise. The set must
  // hold both.
  EXPECT_EQ(valuesOver("bunwa7", fractionByDecimalOf, [](const auto& f) { return f.N() > f.c ? 1LL : 0LL; }),
            (Set{0, 1}))
      << "proper and improper fractions";
  // rbegin() is the greatest bunwa33 denominator b·c·n, which must stay below 100.
  EXPECT_LT(*valuesOver("bunwa33", threeTermsOf, [](const auto& f) { return f.denominator(); }).rbegin(), 100);
  // begin() is the least bunwa34 numerator a·e·k, so no answer has numerator 1.
  EXPECT_GE(*valuesOver("bunwa34", threeTermsOf, [](const auto& f) { return f.numerator(); }).begin(), 2);
  // The answer is y·u with one-digit y and u. Its extremes are 1 = 1·1 and 81 = 9·9, and both must
  // occur.
  const Set answers35 = valuesOver("bunwa35", wholeChainOf, [](const auto& f) { return f.answer(); });
  EXPECT_EQ(*answers35.begin(), 1);
  EXPECT_EQ(*answers35.rbegin(), 81);
  // With h·g = 10 and h a digit, g can only be 2 (h = 5) or 5 (h = 2). The set shows both occur.
  EXPECT_EQ(valuesOver("bunwa36", fractionByTwoDecimalsOf, [](const auto& f) { return f.g; }), (Set{2, 5}));
  // A remainder of 0 would mean c·g is a multiple of ten, which makes D1 whole. For example, c = 3
  // and g = 5 give 15, written 1.5.
  EXPECT_EQ(valuesOver("bunwa36", fractionByTwoDecimalsOf, [](const auto& f) { return f.tenths1() % 10; }).count(0),
            0u)
      << "the first decimal is never whole";
  // A whole D2 maps to its value and any other D2 maps to 0. The set {0..4} therefore says that
  // fractional D2s occur and that each whole D2 from 1 to 4 occurs. For example, a = 8 and e = 5
  // give tenths2 40, which is 4.
  const Set wholeSeconds = valuesOver("bunwa36", fractionByTwoDecimalsOf, [](const auto& f) {
    return f.tenths2() % 10 == 0 ? f.tenths2() / 10 : 0LL;
  });
  EXPECT_EQ(wholeSeconds, (Set{0, 1, 2, 3, 4})) << "the second decimal may be whole";
}

// Digit tuples follow the draw order in fracdiv3_slots.h. Take bunwa4 {3,2,4,5,7,1}: W = 3, p = 2,
// q = 5 and r = 7 give q·W = 15 and neededS = 15 − 2·7 = 1, which equals s. In {3,2,4,5,6,3},
// neededS is 3 but 3/2 is not proper. In bunwa36 {5,5,2,1,1,3,5}, h·h·m/(b·c·e) is 12/25.
TEST(Fracdiv3, ProblemsAtTheEdgesOfTheRules) {
  checks::expectCandidates(program(),
                           {
                               {"bunwa4", {3, 2, 4, 5, 7, 1}, Admitted},           // 3 ÷ 2/5 = 7 1/2
                               {"bunwa4", {3, 2, 3, 5, 7, 1}, Refused},            // t not above W
                               {"bunwa4", {3, 2, 4, 5, 6, 3}, Refused},            // not 6 3/2
                               {"bunwa4", {8, 3, 9, 5, 1, 1}, Refused},            // 40/3: q·W not below 40
                               {"bunwa7", {1, 3, 7, 2}, Admitted},                 // 2/7 ÷ .6 = 10/21
                               {"bunwa7", {1, 9, 3, 4}, Admitted},                 // 4/3 ÷ 3.6 = 10/27
                               {"bunwa7", {3, 7, 4, 1}, Refused},                  // 3/4 ÷ .7 = 30/28 reduces
                               {"bunwa7", {1, 1, 7, 2}, Refused},                  // b = 1
                               {"bunwa33", {2, 3, 1, 1, 8, 3, 1, 1}, Admitted},    // 1/6 ÷ 3/8 ÷ 1/2 = 8/9
                               {"bunwa33", {2, 3, 1, 1, 8, 3, 1, 4}, Refused},     // ... ÷ 1/8 = 32/9
                               {"bunwa33", {2, 3, 1, 1, 3, 3, 1, 1}, Refused},     // 3/3
                               {"bunwa34", {2, 2, 1, 1, 3, 2, 1, 1}, Admitted},    // 1/4 × 3/2 ÷ 1/2 = 3/4
                               {"bunwa34", {2, 2, 1, 1, 3, 1, 1, 1}, Refused},     // 3/1
                               {"bunwa35", {2, 3, 4, 5}, Admitted},                // 6 ÷ 8 × 20 = 15
                               {"bunwa35", {2, 3, 3, 5}, Refused},                 // 6 ÷ 6 × 15
                               {"bunwa35", {2, 3, 1, 1}, Refused},                 // 6 ÷ 2 × 1
                               {"bunwa36", {5, 5, 2, 1, 1, 3, 5}, Admitted},       // 3/25 ÷ .5 ÷ .5 = 12/25
                               {"bunwa36", {5, 5, 2, 8, 1, 1, 5}, Admitted},       // 8/25 ÷ .5 ÷ 4 = 4/25
                               {"bunwa36", {5, 2, 2, 1, 1, 3, 5}, Refused},        // 3/10: one digit too few
                               {"bunwa36", {3, 5, 3, 1, 1, 3, 5}, Refused},        // h·g = 9
                           });
}

// The numbering head is always six characters wide: " ( 1 )" for one digit and "( 10 )" for two.
// Fraction problems span three text rows, and bunwa35's chain is a single row.
TEST(Fracdiv3, LinesOfTheExampleProblems) {
  checks::expectExampleLines(
      program(),
      {
          {.window = "bunwa4",
           .operands = {3, 2, 4, 5, 7, 1},
           .i = 1,
           .answer = " ( 1 ) 3 ÷ 2 / 5 = 7  1 / 2 ",
           .problem = " ( 1 )\n               2 \n        3 ÷\n               5 \n"},
          {.window = "bunwa7",
           .operands = {1, 3, 7, 2},
           .i = 1,
           .answer = " ( 1 ) 2 / 7 ÷ .6 = 10 / 21 ",
           .problem = " ( 1 )\n       2 \n          ÷ .6 \n       7 \n"},
          {.window = "bunwa7",
           .operands = {1, 9, 3, 4},
           .i = 10,
           .answer = "( 10 ) 4 / 3 ÷ 3.6 = 10 / 27 ",
           .problem = "( 10 )\n       4 \n          ÷ 3.6 \n       3 \n"},
          {.window = "bunwa33",
           .operands = {2, 3, 1, 1, 8, 3, 1, 1},
           .i = 1,
           .answer = " ( 1 ) 1 / 6 ÷ 3 / 8 ÷ 1 / 2 = 8 / 9 ",
           .problem = " ( 1 )\n       1      3      1 \n          ÷     ÷\n       6      8      2 \n"},
          {.window = "bunwa34",
           .operands = {2, 2, 1, 1, 3, 2, 1, 1},
           .i = 1,
           .answer = " ( 1 ) 1 / 4 × 3 / 2 ÷ 1 / 2 = 3 / 4 ",
           .problem = " ( 1 )\n       1      3      1 \n          ×     ÷\n       4      2      2 \n"},
          {.window = "bunwa35", .operands = {2, 3, 4, 5}, .i = 1, .answer = " ( 1 ) 6 ÷ 8 × 20 = 15 ",
           .problem = " ( 1 ) 6 ÷ 8 × 20 "},
          {.window = "bunwa36",
           .operands = {5, 5, 2, 8, 1, 1, 5},
           .i = 16,
           .answer = "( 16 ) 8 / 25 ÷ .5 ÷ 4 = 4 / 25 ",
           .problem = "( 16 )\n       8 \n           ÷ .5 ÷ 4 \n      25 \n"},
      });
}

// Every window shares the name-and-score box. bunwa7 alone has the guard off. bunwa35 alone prints
// 20 answers in a 2×10 column layout. The three-term sheets and bunwa36 print two answers per row
// at 9 pt.
TEST(Fracdiv3, PrintSettingsOfEveryWindow) {
  const auto* division = &titles::PrintTitleFractionDivision;
  const auto* box = &boxes::PrintNameScoreBox;
  // clang-format off
  checks::expectPrintSettings(program(), {
      {.window = "bunwa4", .answerCount = 16, .title = division, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt56, .answersPerRow = 4, .answerTextSizePt = 10,
       .guard = Guard::On},
      {.window = "bunwa7", .answerCount = 16, .title = division, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt44, .answersPerRow = 4, .answerTextSizePt = 10,
       .guard = Guard::Off},
      {.window = "bunwa33", .answerCount = 16, .title = division, .header = box,
       .layout = &layouts::PrintFractionRowsThreeBarsAt43Gap12, .answersPerRow = 2, .answerTextSizePt = 9,
       .guard = Guard::On},
      {.window = "bunwa34", .answerCount = 16, .title = &titles::PrintTitleFractionDivisionMixed, .header = box,
       .layout = &layouts::PrintFractionRowsThreeBarsAt43Gap12, .answersPerRow = 2, .answerTextSizePt = 9,
       .guard = Guard::On},
      {.window = "bunwa35", .answerCount = 20, .title = &titles::PrintTitleDivisionAsMultiplication, .header = box,
       .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 4, .answerTextSizePt = 10,
       .guard = Guard::On},
      {.window = "bunwa36", .answerCount = 16, .title = division, .header = box,
       .layout = &layouts::PrintFractionRowsOneBarAt44, .answersPerRow = 2, .answerTextSizePt = 9,
       .guard = Guard::On},
  });
  // clang-format on
}

TEST(Fracdiv3, MenuWindowShowsItsTable) {
  checks::expectMenuShowsItsTable(program());
  checks::expectMenuWindow(program(), "menu6nen", "分数のわり算３・混合算", QSize(6270, 4470));
  std::vector<checks::ButtonPlace> places;
  // The six buttons stand in one column at x 360 and width 5415. They start at y 600 and step 480
  // twips, so the last one sits at 3000.
  int y = 600;
  for (const char* button : {"Command5", "Command37", "Command38", "Command39", "Command40", "Command41"}) {
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5415});
    y += 480;
  }
  checks::expectMenuButtons(program(), tags::White, places, "　");
  checks::expectCaptionEndings(program(), " ",
                               {{"Command5", 24},
                                {"Command37", 17},
                                {"Command38", 10},
                                {"Command39", 10},
                                {"Command40", 0},
                                {"Command41", 28}},
                               tags::White);
  checks::expectAdvancedProblemsLabel(program(), 360, 240);
  // The note's label sits 240 twips right of and 120 below the frame's corner, and the frame is as
  // wide as the buttons.
  checks::expectNoteBox(program(), {.label = "Label1(37)",
                                    .text = "(3),(4),(6) は、作成に少し時間がかかります。",
                                    .labelXTwips = 600,
                                    .labelYTwips = 3600,
                                    .frameXTwips = 360,
                                    .frameYTwips = 3480,
                                    .frameWidthTwips = 5415});
}

// Byte string, padded with a space on each side, that each answer's answerBytes must contain. The
// block forms below also list it as their expected answer bytes.
const char* const kDivideBytes = " \x81\x80 ";
const char* const kTimesBytes = checks::kTimesBytes;

// "A ÷ B × C = y·u" and "A ÷ B × C": the chain's value is the whole answer; the digits of a
// draw that writes these numbers.
std::optional<std::vector<Num>> wholeChainLines(const WorksheetWindow& window, const checks::ProblemLines& l) {
  // Matches the answer only after its numbering head is stripped. If the head is missing, rest is
  // empty and the match fails with a reported failure.
  static const std::regex answerForm(R"( (\d+) ÷ (\d+) × (\d+) = (\d+) )");
  EXPECT_NE(l.answerBytes.find(kDivideBytes), std::string::npos) << l.answer;
  EXPECT_NE(l.answerBytes.find(kTimesBytes), std::string::npos) << l.answer;
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
  std::smatch m;
  if (!std::regex_match(rest, m, answerForm)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  const long long A = std::stoll(m[1]), B = std::stoll(m[2]), C = std::stoll(m[3]), answer = std::stoll(m[4]);
  // Checks A ÷ B × C = answer without dividing, as A·C = B·answer. For example, 6·20 = 120 = 8·15.
  EXPECT_EQ(A * C, B * answer) << l.answer;
  // These mirror the refused candidates above: 6 ÷ 6 × 15 has two equal numbers and 6 ÷ 2 × 1 has
  // a 1.
  EXPECT_TRUE(A != B && B != C && A != C) << l.answer;
  EXPECT_TRUE(A != 1 && B != 1 && C != 1) << l.answer;
  // The problem line is the answer cut just after the space before " = ".
  EXPECT_EQ(l.problem, l.answer.substr(0, l.answer.find(" = ") + 1)) << "the chain without its value";
  // Searches x and z from 1 to 9 for A = x·y, B = x·z and C = z·u with one-digit y and u, and
  // returns the first digits the sheet admits. For 6 ÷ 8 × 20, x = 1 forces z = 8, but 20 % 8 ≠ 0.
  // Then x = 2, z = 4 gives {2,3,4,5}.
  for (long long x = 1; x <= 9; ++x) {
    for (long long z = 1; z <= 9; ++z) {
      if (A % x != 0 || B != x * z || C % z != 0) continue;
      const std::vector<Num> digits{x, A / x, z, C / z};
      if (A / x <= 9 && C / z <= 9 && checks::admits(window.sheet, digits)) return digits;
    }
  }
  ADD_FAILURE() << "no admitted draw writes " << l.answer;
  return std::nullopt;
}

// n[0..5] are the three fractions in answer order and n[6]/n[7] is the answer. The loop compares
// the numerator and denominator of each fraction.
void expectThreeTermQuotient(ExactFraction value, const Numbers& n) {
  EXPECT_EQ(value, (ExactFraction{n[6], n[7]}));
  for (size_t f = 0; f < 6; f += 2) EXPECT_NE(n[f], n[f + 1]) << "no fraction is 1";
  checks::expectProperInLowestTerms(n[6], n[7]);
  EXPECT_NE(n[6], 1);
  EXPECT_LT(n[7], 100);
}

// Both block rows hold three single digits. rowNumbersAt reads the top row as answer numbers 0, 2
// and 4 (the numerators) and the bottom row as 1, 3 and 5 (the denominators).
checks::BlockForms threeTerms(const std::string& answer, const std::string& signs,
                                std::function<void(const Numbers&)> check, std::vector<std::string> bytes) {
  return {.answer = answer,
          .rows = {R"(       (\d)      (\d)      (\d) )", signs, R"(       (\d)      (\d)      (\d) )"},
          .rowNumbersAt = {0, 2, 4, 1, 3, 5},
          .check = std::move(check),
          .answerBytes = std::move(bytes)};
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command5", .window = "bunwa4", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = R"( (\d) ÷ (\d) / (\d) = (\d)  (\d) / (\d) )",
         .rows = {R"(               (\d) )", R"(        (\d) ÷)", R"(               (\d) )"},
         .rowNumbersAt = {1, 0, 2},
         .check = [](const Numbers& n) {
           // The check is 3 ÷ 2/5 = 15/2 = 7 1/2. The remainder is written over the divisor's
           // numerator p.
           EXPECT_EQ(dividedBy({n[0], 1}, {n[1], n[2]}), mixed(n[3], n[4], n[5]));
           EXPECT_EQ(n[5], n[1]) << "over the fraction's numerator";
           EXPECT_LT(n[1], n[2]) << "proper";
           EXPECT_GE(n[3], 2);
           checks::expectProperInLowestTerms(n[4], n[5]);
         },
         .answerBytes = {kDivideBytes}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command37", .window = "bunwa7", .guard = Guard::Off, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = std::string(R"( (\d) / (\d) ÷ )") + kTenths + R"( = (\d+) / (\d+) )",
         .rows = {R"(       (\d) )", std::string(R"(          ÷ )") + kTenths + " ", R"(       (\d) )"},
         .rowNumbersAt = {0, 2, 1},
         .check = [](const Numbers& n) {
           // The decimal is captured as its tenths n[2] and stands for n[2]/10. For example, .6 is
           // {6,10} and 3.6 is {36,10}.
           EXPECT_EQ(dividedBy({n[0], n[1]}, {n[2], 10}), (ExactFraction{n[3], n[4]}));
           EXPECT_NE(n[2] % 10, 0) << "a divisor that is not whole";
           checks::expectProperInLowestTerms(n[3], n[4]);
         },
         .answerBytes = {kDivideBytes},
         .tenthsAt = {2}}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command38", .window = "bunwa33", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(threeTerms(
         R"( (\d) / (\d) ÷ (\d) / (\d) ÷ (\d) / (\d) = (\d+) / (\d+) )", R"(          ÷     ÷)",
         [](const Numbers& n) {
           // Divides left to right, for example 1/6 ÷ 3/8 ÷ 1/2 = 8/9.
           expectThreeTermQuotient(dividedBy(dividedBy({n[0], n[1]}, {n[2], n[3]}), {n[4], n[5]}), n);
         }, {kDivideBytes})),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command39", .window = "bunwa34", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines(threeTerms(
         R"( (\d) / (\d) × (\d) / (\d) ÷ (\d) / (\d) = (\d+) / (\d+) )", R"(          ×     ÷)",
         [](const Numbers& n) {
           // Multiplies before dividing, for example 1/4 × 3/2 ÷ 1/2 = 3/4.
           expectThreeTermQuotient(dividedBy(ExactFraction{n[0], n[1]} * ExactFraction{n[2], n[3]}, {n[4], n[5]}), n);
         }, {kTimesBytes, kDivideBytes})),
     .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command40", .window = "bunwa35", .guard = Guard::On, .problems = 20, .lines = wholeChainLines,
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command41", .window = "bunwa36", .guard = Guard::On, .problems = 16,
     .lines = checks::blockFormLines({
         .answer = std::string(R"( (\d) / (\d\d) ÷ )") + kTenths + " ÷ " + kTenths + R"( = (\d+) / (\d+) )",
         .rows = {R"(       (\d) )", std::string(R"(           ÷ )") + kTenths + " ÷ " + kTenths + " ",
                  R"(      (\d\d) )"},
         .rowNumbersAt = {0, 2, 3, 1},
         .check = [](const Numbers& n) {
           // For example, 8/25 ÷ 5/10 ÷ 40/10 gives 4/25. The fraction's denominator is always two
           // digits, as its row pattern (\d\d) requires.
           EXPECT_EQ(dividedBy(dividedBy({n[0], n[1]}, {n[2], 10}), {n[3], 10}), (ExactFraction{n[4], n[5]}));
           EXPECT_NE(n[2] % 10, 0) << "the first decimal is not whole";
           EXPECT_EQ(std::gcd(n[0], n[1]), 1) << "the fraction does not reduce";
           EXPECT_LT(n[5], 100);
           checks::expectProperInLowestTerms(n[4], n[5]);
         },
         .answerBytes = {kDivideBytes},
         .tenthsAt = {2, 3}}),
     .answersPerRow = 2, .answerSizePt = 9},
};
// clang-format on
const checks::SheetPages kPages{
    .texts = {"名　前", "点"}, .details = [](const WorksheetWindow& w) {
      // Fraction layouts print numbers over bars. bunwa35's column layout does not.
      return checks::PageDetails{.numbersOverBars = w.print.layout->kind == Layout::Kind::Fraction};
    }};

DRILL_WINDOW_RUN_TESTS(Fracdiv3, kRuns, kPages);

}  // namespace
}  // namespace drill
