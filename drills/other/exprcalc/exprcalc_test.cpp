/*
 * Tests the arithmetic-drill program with its thirteen expression and equation sheets, all read
 * through program(). The kMenu table drives the menu test: placement, tag colour, trailing caption
 * blanks and the window each button opens. The shiki8 predicates count that sheet's admitted
 * problems and also judge each of its draws. isOrderOfOperationsSheet splits the windows into the
 * two groups that the print-settings test and pageOf treat differently. The kRuns line oracles and
 * kPages feed DRILL_WINDOW_RUN_TESTS, which runs each window and checks the lines read back.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::windowNamed;
using Operands = std::vector<long long>;

// Every test reaches the program through this accessor, so all of them check the same DrillProgram
// instance.
const DrillProgram& program() { return thisDrillProgram(); }

// shiki1 … shiki9 are expression sheets, the others equation sheets with "□".
bool isOrderOfOperationsSheet(const std::string& window) {
  // Only these four names are equation sheets; any other name, including one no window has, counts
  // as an expression sheet.
  static const std::set<std::string> equations = {"shiki10", "shiki11", "shiki12", "shiki13"};
  return !equations.count(window);
}

// The menu as it stands: two columns, the right one without its third row; light orange tags
// on the expression sheets, light cyan on the equation sheets.
struct MenuRow {
  // Name of the menu button this row describes; it pairs the row with the button at the same
  // index.
  std::string button;
  // Expected left and top position of the button, in twips.
  int xTwips, yTwips;
  // Name of the window the button must open.
  std::string window;
  // Expected tag colour of the button, kOrange or kCyan.
  plat::Rgb tag;
  // Number of spaces the caption must end with, counted by the caption check in the menu test.
  size_t trailingBlanks;
};
// Tag colours as RGB triples; kOrange is also the colour passed to expectMenuButtons.
const plat::Rgb kOrange{255, 224, 192}, kCyan{192, 255, 255};
// clang-format off
const std::vector<MenuRow> kMenu = {
    {"Command3", 360, 360, "shiki1", kOrange, 1},      {"Command35", 360, 840, "shiki2", kOrange, 3},
    {"Command36", 360, 1320, "shiki3", kOrange, 7},    {"Command37", 360, 1800, "shiki4", kOrange, 7},
    {"Command38", 360, 2280, "shiki5", kOrange, 7},    {"Command39", 360, 2760, "shiki6", kOrange, 6},
    {"Command40", 360, 3240, "shiki7", kOrange, 4},    {"Command41", 3480, 360, "shiki8", kOrange, 0},
    {"Command42", 3480, 840, "shiki9", kOrange, 4},    {"Command43", 3480, 1800, "shiki10", kCyan, 3},
    {"Command44", 3480, 2280, "shiki11", kCyan, 3},    {"Command45", 3480, 2760, "shiki12", kCyan, 0},
    {"Command46", 3480, 3240, "shiki13", kCyan, 2},
};
// clang-format on

TEST(Exprcalc, MenuStandsInTwoColumnsWithTwoTagColours) {
  // The menu window must carry this name and caption and measure 6630 by 3990 twips.
  checks::expectMenuWindow(program(), "menu4nen", "式と計算", QSize(6630, 3990));
  checks::expectMenuShowsItsTable(program());
  // Asserted rather than expected, because the loop indexes the program's buttons by the rows of
  // kMenu; the rows must also follow the program's button order.
  ASSERT_EQ(program().menu.buttons.size(), kMenu.size());
  std::vector<checks::ButtonPlace> places;
  for (size_t n = 0; n < kMenu.size(); ++n) {
    const MenuRow& row = kMenu[n];
    const MenuButton& b = program().menu.buttons[n];
    SCOPED_TRACE(row.button);
    // b.window is an index into the program's windows; at() throws rather than reading past the
    // end.
    EXPECT_EQ(program().windows.at(static_cast<size_t>(b.window)).name, row.window);
    EXPECT_EQ(b.tag, row.tag);
    // end is the index of the last non-blank character, so size - 1 - end counts the trailing
    // blanks: "ab  " gives 4 - 1 - 1 = 2. With unsigned wrap, an all-blank caption yields its full
    // size and an empty one yields 0.
    const size_t end = b.caption.find_last_not_of(' ');
    EXPECT_EQ(b.caption.size() - 1 - end, row.trailingBlanks) << "'" << b.caption << "'";
    // Every button is expected to be 2655 twips wide; only position and tag vary by row.
    places.push_back(
        {.button = row.button, .xTwips = row.xTwips, .yTwips = row.yTwips, .widthTwips = 2655, .tag = row.tag});
  }
  // "(n)" and the wide blank; each button's tag label of its row's colour.
  checks::expectMenuButtons(program(), kOrange, places, "　");
}

// Each window must be reachable from exactly one menu button.
TEST(Exprcalc, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The shared consistency checks run over 30 generated sheets per window.
TEST(Exprcalc, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

// shiki8 as the description states it, on the draws a, b, c, d: a + b one of 10 to 90 in
// tens, c at most 50, c − d from 2 to 9, none of the four 0.
bool tensSum(long long a, long long b) { return a > 0 && b > 0 && (a + b) % 10 == 0 && a + b <= 90; }
// c − d must fall from 2 to 9 with c at most 50, so d is below c; for example, 15 and 8 pass
// (difference 7), while 15 and 14 fail (difference 1).
bool smallDifference(long long c, long long d) { return c > 0 && d > 0 && c <= 50 && 2 <= c - d && c - d <= 9; }
// Expects at least four operands in draw order: the two summands, then the minuend and the
// subtrahend.
bool productOfSumAndDifference(const Operands& o) { return tensSum(o[0], o[1]) && smallDifference(o[2], o[3]); }

// The distinct repeat keys that each sheet's rules admit, counted by enumerating the rules
// apart from this program (shiki1: the 36 ordered pairs of hundreds a > b; shiki12: the 276
// pairs of factors from 2 with a product below 100), and what holds for every admitted draw.
// shiki8 draws from 10^8 candidates; its early rules give most of them up after a and b, and its
// draws are counted here from its rule, each pair (a, b) with each pair (c, d): the window
// admits as many, each obeying the rule.
TEST(Exprcalc, RulesAdmitTheCountedProblems) {
  // Both predicates refuse 0, and their bounds keep every admitted value below 100 (a + b ≤ 90, c
  // ≤ 50), so this 100 by 100 grid covers every admitted pair.
  size_t sums = 0, differences = 0;
  for (long long x = 0; x < 100; ++x) {
    for (long long y = 0; y < 100; ++y) {
      // Each bool adds 0 or 1, so the sums count the admitted pairs.
      sums += tensSum(x, y);
      differences += smallDifference(x, y);
    }
  }
  // Each entry gives a window's expected number of distinct repeat keys and, where present, a
  // predicate every admitted draw must satisfy; shiki8 also states its total draw count as the
  // product of the two pair counts.
  checks::expectAdmissible(
      program(),
      {
          {.window = "shiki1",
           .problems = 36,
           .each =
               [](const Operands& o) {
                 // a − b − c must be a positive multiple of ten; for example, 700 − 500 − 180 =
                 // 20.
                 const long long x = o[0] - o[1] - o[2];
                 return x >= 10 && x % 10 == 0;
               }},
          {.window = "shiki2",
           .problems = 1691,
           .each =
               [](const Operands& o) {
                 // The inner difference must be positive with its minuend below 200, and the
                 // result a positive multiple of ten: 200 − (180 − 50) = 70.
                 const long long x = o[0] - (o[1] - o[2]);
                 return o[1] < 200 && o[1] > o[2] && x > 0 && x % 10 == 0;
               }},
          {.window = "shiki3",
           .problems = 810,
           .each = [](const Operands& o) { return o[0] >= 10 && o[1] >= 10 && 2 <= o[2] && o[2] <= 9; }},
          {.window = "shiki4",
           .problems = 122,
           .each =
               [](const Operands& o) {
                 // The bracketed difference is a single digit from 1 to 9, and the product is at
                 // least 10: 5 × (14 − 9) = 25.
                 const long long d = o[1] - o[2];
                 return 1 <= d && d <= 9 && o[0] * d >= 10;
               }},
          {.window = "shiki5",
           .problems = 171,
           .each =
               [](const Operands& o) {
                 // o[0] is the quotient and o[1] + o[2] the divisor; the dividend is their
                 // product. For {6, 2, 6}: divisor 8, dividend 48, above 10.
                 const long long divisor = o[1] + o[2];
                 return 2 <= divisor && divisor <= 9 && divisor * o[0] > 10;
               }},
          {.window = "shiki6",
           .problems = 2065,
           .each =
               [](const Operands& o) {
                 // o[0] is the quotient, o[1] the subtrahend and o[2] the divisor, so the dividend
                 // is o[0] × o[2] + o[1]; for {6, 12, 6}, 6 × 6 + 12 = 48, and it must stay below
                 // 100.
                 return o[0] * o[2] + o[1] < 100 && 2 <= o[2] && o[2] <= 9 && 2 <= o[0] && o[0] <= 9;
               }},
          {.window = "shiki7",
           .problems = 704,
           .each =
               [](const Operands& o) {
                 // The two multiplicands differ by a multiple of ten from 10 to 90, and the shared
                 // factor o[1] is at least 2: (38 − 18) × 5 = 100.
                 const long long d = o[0] - o[2];
                 return 10 <= d && d <= 90 && d % 10 == 0 && o[1] >= 2;
               }},
          {.window = "shiki8", .problems = sums, .draws = sums * differences, .each = productOfSumAndDifference},
          {.window = "shiki9",
           .problems = 3038,
           .each =
               [](const Operands& o) {
                 // D is the dividend, built from the whole value o[3]: for {12, 5, 2, 17}, (17 −
                 // 12) × (5 − 2) = 15, and 12 + 15 ÷ 3 = 17. D may be at most 81.
                 const long long D = (o[3] - o[0]) * (o[1] - o[2]);
                 return 1 <= D && D <= 81 && o[0] < 50 && o[3] > o[0];
               }},
          {.window = "shiki10", .problems = 4005},
          {.window = "shiki11", .problems = 3240, .each = [](const Operands& o) { return o[0] + o[1] < 100; }},
          {.window = "shiki12", .problems = 276, .each = [](const Operands& o) { return o[0] * o[1] < 100; }},
          {.window = "shiki13", .problems = 689, .each = [](const Operands& o) { return o[0] * o[1] < 200; }},
      });
}

// Each candidate names a window, its operands in draw order and the verdict its rules must give;
// the trailing numbers are derived values, such as 200 − (180 − 55) = 75, which is refused as no
// multiple of ten.
TEST(Exprcalc, RulesAtTheirEdges) {
  // clang-format off
  // Operands in draw order: shiki5 and shiki6 draw the quotient first, shiki9 the whole value last.
  checks::expectCandidates(program(),
                           {
                               {"shiki1", {700, 500, 180}, Admitted},  {"shiki1", {900, 800, 90}, Admitted},
                               {"shiki1", {500, 500, 10}, Refused},    {"shiki1", {500, 400, 100}, Refused},
                               {"shiki2", {200, 180, 50}, Admitted},   {"shiki2", {200, 180, 55}, Refused},  // 75
                               {"shiki2", {300, 200, 50}, Refused},    {"shiki2", {300, 50, 50}, Refused},
                               {"shiki3", {16, 14, 3}, Admitted},      {"shiki3", {16, 4, 3}, Refused},
                               {"shiki3", {16, 14, 1}, Refused},       {"shiki3", {16, 15, 3}, Refused},
                               {"shiki4", {5, 14, 9}, Admitted},       {"shiki4", {2, 14, 9}, Admitted},  // 10
                               {"shiki4", {1, 14, 9}, Refused},        {"shiki4", {5, 19, 9}, Refused},
                               {"shiki5", {6, 2, 6}, Admitted},        {"shiki5", {5, 9, 7}, Refused},  // 80 ÷ 16
                               {"shiki5", {2, 2, 3}, Refused},         {"shiki5", {2, 2, 4}, Admitted},  // 10, 12
                               {"shiki6", {6, 12, 6}, Admitted},       {"shiki6", {9, 18, 9}, Admitted},  // 99
                               {"shiki6", {9, 19, 9}, Refused},        {"shiki6", {6, 12, 1}, Refused},
                               {"shiki6", {1, 12, 6}, Refused},        {"shiki6", {10, 12, 6}, Refused},
                               {"shiki7", {38, 5, 18}, Admitted},      {"shiki7", {38, 5, 19}, Refused},
                               {"shiki7", {18, 5, 38}, Refused},       {"shiki7", {38, 1, 18}, Refused},
                               {"shiki7", {11, 5, 1}, Refused},        {"shiki7", {12, 5, 2}, Admitted},
                               {"shiki8", {16, 24, 15, 8}, Admitted},  {"shiki8", {16, 24, 50, 41}, Admitted},
                               {"shiki8", {16, 24, 51, 45}, Refused},  {"shiki8", {16, 24, 15, 14}, Refused},
                               {"shiki8", {16, 24, 20, 10}, Refused},  {"shiki8", {50, 50, 15, 8}, Refused},
                               {"shiki9", {12, 5, 2, 17}, Admitted},   {"shiki9", {12, 18, 9, 21}, Admitted},  // 81
                               {"shiki9", {12, 18, 9, 22}, Refused},   {"shiki9", {12, 5, 2, 12}, Refused},
                               {"shiki9", {50, 5, 2, 55}, Refused},    {"shiki10", {52, 92}, Admitted},
                               {"shiki10", {9, 50}, Refused},          {"shiki10", {52, 52}, Refused},
                               {"shiki11", {37, 45}, Admitted},        {"shiki11", {87, 45}, Refused},
                               {"shiki11", {10, 89}, Admitted},        {"shiki11", {10, 90}, Refused},
                               {"shiki11", {9, 50}, Refused},          {"shiki12", {12, 7}, Admitted},
                               {"shiki12", {12, 13}, Refused},         {"shiki12", {1, 5}, Refused},
                               {"shiki12", {5, 1}, Refused},           {"shiki12", {9, 11}, Admitted},
                               {"shiki13", {15, 13}, Admitted},        {"shiki13", {15, 23}, Refused},
                               {"shiki13", {2, 99}, Admitted},         {"shiki13", {10, 20}, Refused},
                               {"shiki13", {1, 5}, Refused},           {"shiki13", {5, 1}, Refused},
                           });
  // clang-format on
}

// Each entry renders one draw at item number i and compares the answer and problem lines exactly;
// numbers below 10 get a leading space ("[ 1 ]" against "[ 12 ]"). On equation sheets, the second
// line indents "□=" by 15, 16 or 17 blanks.
TEST(Exprcalc, LinesAsTheSheetsWriteThem) {
  // clang-format off
  const std::string box16(16, ' '), box17(17, ' '), box15(15, ' ');
  checks::expectExampleLines(
      program(),
      {
          {.window = "shiki1", .operands = {700, 500, 180}, .i = 1,
           .answer = " [ 1 ] 700 -( 500 + 180 )= 20 ", .problem = " [ 1 ] 700 －( 500 ＋ 180 )"},
          {.window = "shiki1", .operands = {700, 500, 180}, .i = 12,
           .answer = "[ 12 ] 700 -( 500 + 180 )= 20 ", .problem = "[ 12 ] 700 －( 500 ＋ 180 )"},
          {.window = "shiki2", .operands = {200, 180, 50}, .i = 2,
           .answer = " [ 2 ] 200 -( 180 - 50 )= 70 ", .problem = " [ 2 ] 200 －( 180 － 50 )"},
          {.window = "shiki3", .operands = {16, 14, 3}, .i = 3,
           .answer = " [ 3 ]( 16 ＋ 14 )× 3 = 90 ", .problem = " [ 3 ]( 16 ＋ 14 )× 3 "},
          {.window = "shiki4", .operands = {5, 14, 9}, .i = 4,
           .answer = " [ 4 ] 5 ×( 14 － 9 )= 25 ", .problem = " [ 4 ] 5 ×( 14 － 9 )"},
          {.window = "shiki5", .operands = {6, 2, 6}, .i = 5,
           .answer = " [ 5 ] 48 ÷( 2 ＋ 6 )= 6 ", .problem = " [ 5 ] 48 ÷( 2 ＋ 6 )"},
          {.window = "shiki6", .operands = {6, 12, 6}, .i = 6,
           .answer = " [ 6 ]( 48 － 12 )÷ 6 = 6 ", .problem = " [ 6 ]( 48 － 12 )÷ 6 "},
          {.window = "shiki7", .operands = {38, 5, 18}, .i = 7,
           .answer = " [ 7 ] 38 × 5 － 18 × 5 = 100 ", .problem = " [ 7 ] 38 × 5 － 18 × 5 "},
          {.window = "shiki8", .operands = {16, 24, 15, 8}, .i = 8,
           .answer = " [ 8 ]( 16 ＋ 24 )×( 15 － 8 )= 280 ", .problem = " [ 8 ]( 16 ＋ 24 )×( 15 － 8 )"},
          {.window = "shiki9", .operands = {12, 5, 2, 17}, .i = 9,
           .answer = " [ 9 ] 12 ＋ 15 ÷( 5 － 2 )= 17 ", .problem = " [ 9 ] 12 ＋ 15 ÷( 5 － 2 )"},
          {.window = "shiki10", .operands = {52, 92}, .i = 1,
           .answer = " ( 1 ) 52 ＋□= 92 \n" + box16 + "□= 40 ",
           .problem = " ( 1 ) 52 ＋□= 92 \n" + box16 + "□="},
          {.window = "shiki11", .operands = {37, 45}, .i = 2,
           .answer = " ( 2 )□ － 37 = 45 \n" + box17 + "□= 82 ",
           .problem = " ( 2 )□ － 37 = 45 \n" + box17 + "□="},
          {.window = "shiki12", .operands = {12, 7}, .i = 12,
           .answer = "( 12 ) 12 × □ =  84 \n" + box15 + "□= 7 ",
           .problem = "( 12 ) 12 ×□= 84 \n" + box15 + "□="},
          {.window = "shiki12", .operands = {12, 7}, .i = 9,
           .answer = " ( 9 ) 12 × □ =  84 \n" + box15 + "□= 7 ",
           .problem = " ( 9 ) 12 ×□= 84 \n" + box15 + "□="},
          {.window = "shiki13", .operands = {15, 13}, .i = 3,
           .answer = " ( 3 )□ ÷ 15 = 13 \n" + box15 + "□= 195 ",
           .problem = " ( 3 )□ ÷ 15 = 13 \n" + box15 + "□="},
      });
  // clang-format on
}

// The repeat test compares the pair as printed: on shiki5 the dividend and the first term of
// the divisor, on shiki6 the first term and the subtrahend, on shiki9 the first term and the
// dividend; elsewhere the first two numbers drawn.
TEST(Exprcalc, RepeatTestComparesThePrintedPair) {
  // Index pairs into the printed values that the repeat test compares, for the three sheets that
  // do not compare positions 0 and 1.
  const std::map<std::string, std::vector<int>> keys = {{"shiki5", {3, 1}}, {"shiki6", {3, 1}}, {"shiki9", {0, 4}}};
  for (const WorksheetWindow& w : program().windows) {
    const auto k = keys.find(w.name);
    // Any window absent from the map must compare positions 0 and 1.
    const std::vector<int> expected = k == keys.end() ? std::vector<int>{0, 1} : k->second;
    EXPECT_EQ(w.sheet.repeatKeys, expected) << w.name;
  }
  // After 48 ÷ (2 + 6): 48 ÷ (2 + 4) repeats the printed pair (48, 2), 24 ÷ (2 + 6) does not.
  const SheetSpec& shiki5 = windowNamed(program(), "shiki5").sheet;
  // The earlier sheet holds one problem, 48 ÷ (2 + 6), built from its draw {6, 2, 6}.
  const std::vector<Values> earlier = {checks::valuesOf(shiki5, {6, 2, 6})};
  // {8, 2, 4} prints 48 ÷ (2 + 4), which shares the compared pair (48, 2) and so counts as a
  // repeat.
  EXPECT_TRUE(isRepeatedProblem(earlier, checks::valuesOf(shiki5, {8, 2, 4}), shiki5.repeatKeys));
  // {3, 2, 6} prints 24 ÷ (2 + 6); the dividend differs, so it is not a repeat.
  EXPECT_FALSE(isRepeatedProblem(earlier, checks::valuesOf(shiki5, {3, 2, 6}), shiki5.repeatKeys));
}

TEST(Exprcalc, PrintSettingsOfEveryWindow) {
  std::vector<checks::ExpectedPrint> expected;
  // Answer point sizes for the expression sheets that do not use the default of 10.
  const std::map<std::string, double> answerSize = {{"shiki7", 9}, {"shiki8", 8}, {"shiki9", 9}};
  for (const WorksheetWindow& w : program().windows) {
    // Only shiki1 and shiki10 print with the guard off.
    const Guard guard = w.name == "shiki1" || w.name == "shiki10" ? Guard::Off : Guard::On;
    // Expression sheets print 20 answers in one column of 20; equation sheets print 40 in two
    // columns, at 9 pt with a footer at 245 mm and a 12-blank gap between answers.
    if (isOrderOfOperationsSheet(w.name)) {
      const auto size = answerSize.find(w.name);
      expected.push_back({.window = w.name,
                          .answerCount = 20,
                          .title = &titles::PrintTitleOrderOfOperations,
                          .header = &boxes::PrintNameScoreBox,
                          .layout = &layouts::PrintColumns1x20,
                          .answersPerRow = 4,
                          .answerTextSizePt = size == answerSize.end() ? 10 : size->second,
                          .guard = guard});
    } else {
      expected.push_back({.window = w.name,
                          .answerCount = 40,
                          .title = &titles::PrintTitleExpressionFindBox,
                          .header = &boxes::PrintNameScoreBox,
                          .layout = &layouts::PrintColumns2x20,
                          .answersPerRow = 4,
                          .answerTextSizePt = 9,
                          .footerYMm = 245,
                          .answerGap = std::string(12, ' '),
                          .guard = guard});
    }
  }
  // One expectation per window: nine expression sheets and four equation sheets.
  ASSERT_EQ(expected.size(), 13u);
  checks::expectPrintSettings(program(), expected);
}

// Lines read back from kwo.dat: the written numbers from the operands in draw order.
using Written = std::function<Operands(const Operands&)>;
// Pattern for a positive number, spliced into the regular expressions below; in those raw strings,
// "(" and "+" are escaped so they match literally.
const std::string N = checks::kPositiveNumber;

// operandAt[k] is the position, among the written numbers, of drawn operand k: shiki5 writes
// {dividend, b, c, quotient}, so its draw maps to {3, 1, 2}. The byte fragments are what each
// answer and problem line must contain, and items are numbered with square brackets.
checks::LineOracle expressionLines(const std::string& answer, const std::string& problem, std::vector<size_t> operandAt,
                                   Written written, std::vector<std::string> answerBytes,
                                   std::vector<std::string> problemBytes) {
  return checks::patternLines({.answer = answer,
                               .problem = problem,
                               .operandAt = std::move(operandAt),
                               .written = std::move(written),
                               .answerBytes = std::move(answerBytes),
                               .problemBytes = std::move(problemBytes)},
                              Numbering::Square);
}

// Equation sheets expect the same byte fragment on both lines, round-bracket numbering, and a
// second line where the unknown mark "□" follows the given number of blanks.
checks::LineOracle equationLines(const std::string& answer, const std::string& problem, std::vector<size_t> operandAt,
                                 Written written, const std::string& bytes, int blanks) {
  return checks::patternLines({.answer = answer,
                               .problem = problem,
                               .operandAt = std::move(operandAt),
                               .written = std::move(written),
                               .answerBytes = {bytes},
                               .problemBytes = {bytes},
                               .unknownBlanks = blanks,
                               .unknownMark = "□"},
                              Numbering::Round);
}

// CP932 of the glyphs: "＋" 81 7B, "－" 81 7C, "×" 81 7E, "÷" 81 80, "□" 81 A0.
const std::string kPlus = "\x81\x7B", kMinus = "\x81\x7C", kTimes = "\x81\x7E", kDivide = "\x81\x80", kBox = "\x81\xA0";

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command3", .window = "shiki1", .guard = Guard::Off, .problems = 20,
     .lines = expressionLines(" " + N + R"( -\( )" + N + R"( \+ )" + N + R"( \)= )" + N + " ",
                              " " + N + R"( －\( )" + N + " ＋ " + N + R"( \))", {0, 1, 2},
                              [](const Operands& o) { return Operands{o[0], o[1], o[2], o[0] - o[1] - o[2]}; },
                              {" -( ", " + ", " )= "}, {" " + kMinus + "( ", " " + kPlus + " "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command35", .window = "shiki2", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(" " + N + R"( -\( )" + N + " - " + N + R"( \)= )" + N + " ",
                              " " + N + R"( －\( )" + N + " － " + N + R"( \))", {0, 1, 2},
                              [](const Operands& o) { return Operands{o[0], o[1], o[2], o[0] - (o[1] - o[2])}; },
                              {" -( ", " - "}, {" " + kMinus + "( ", " " + kMinus + " "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command36", .window = "shiki3", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(R"(\( )" + N + " ＋ " + N + R"( \)× )" + N + " = " + N + " ",
                              R"(\( )" + N + " ＋ " + N + R"( \)× )" + N + " ", {0, 1, 2},
                              [](const Operands& o) { return Operands{o[0], o[1], o[2], (o[0] + o[1]) * o[2]}; },
                              {" " + kPlus + " ", " )" + kTimes + " "}, {" " + kPlus + " ", " )" + kTimes + " "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command37", .window = "shiki4", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(" " + N + R"( ×\( )" + N + " － " + N + R"( \)= )" + N + " ",
                              " " + N + R"( ×\( )" + N + " － " + N + R"( \))", {0, 1, 2},
                              [](const Operands& o) { return Operands{o[0], o[1], o[2], o[0] * (o[1] - o[2])}; },
                              {" " + kTimes + "( ", " " + kMinus + " "}, {" " + kTimes + "( ", " " + kMinus + " "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command38", .window = "shiki5", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(" " + N + R"( ÷\( )" + N + " ＋ " + N + R"( \)= )" + N + " ",
                              " " + N + R"( ÷\( )" + N + " ＋ " + N + R"( \))", {3, 1, 2},
                              [](const Operands& o) { return Operands{(o[1] + o[2]) * o[0], o[1], o[2], o[0]}; },
                              {" " + kDivide + "( "}, {" " + kDivide + "( "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command39", .window = "shiki6", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(R"(\( )" + N + " － " + N + R"( \)÷ )" + N + " = " + N + " ",
                              R"(\( )" + N + " － " + N + R"( \)÷ )" + N + " ", {3, 1, 2},
                              [](const Operands& o) { return Operands{o[0] * o[2] + o[1], o[1], o[2], o[0]}; },
                              {" )" + kDivide + " "}, {" )" + kDivide + " "}),
     .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command40", .window = "shiki7", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(" " + N + " × " + N + " － " + N + " × " + N + " = " + N + " ",
                              " " + N + " × " + N + " － " + N + " × " + N + " ", {0, 1, 2},
                              [](const Operands& o) { return Operands{o[0], o[1], o[2], o[1], (o[0] - o[2]) * o[1]}; },
                              {" " + kTimes + " ", " " + kMinus + " "}, {" " + kTimes + " ", " " + kMinus + " "}),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command41", .window = "shiki8", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(R"(\( )" + N + " ＋ " + N + R"( \)×\( )" + N + " － " + N + R"( \)= )" + N + " ",
                              R"(\( )" + N + " ＋ " + N + R"( \)×\( )" + N + " － " + N + R"( \))", {0, 1, 2, 3},
                              [](const Operands& o) {
                                // Written as the four operands in draw order, then the product:
                                // (16 + 24) × (15 − 8) = 280.
                                return Operands{o[0], o[1], o[2], o[3], (o[0] + o[1]) * (o[2] - o[3])};
                              },
                              {" )" + kTimes + "( "}, {" )" + kTimes + "( "}),
     .answersPerRow = 4, .answerSizePt = 8},
    {.button = "Command42", .window = "shiki9", .guard = Guard::On, .problems = 20,
     .lines = expressionLines(" " + N + " ＋ " + N + R"( ÷\( )" + N + " － " + N + R"( \)= )" + N + " ",
                              " " + N + " ＋ " + N + R"( ÷\( )" + N + " － " + N + R"( \))", {0, 2, 3, 4},
                              [](const Operands& o) {
                                // The dividend is rebuilt from the whole value and sits second;
                                // the drawn terms fill positions 0, 2, 3 and 4, matching operandAt
                                // {0, 2, 3, 4}.
                                return Operands{o[0], (o[3] - o[0]) * (o[1] - o[2]), o[1], o[2], o[3]};
                              },
                              {" " + kPlus + " ", " " + kDivide + "( "}, {" " + kPlus + " ", " " + kDivide + "( "}),
     .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command43", .window = "shiki10", .guard = Guard::Off, .problems = 20,
     .lines = equationLines(" " + N + " ＋□= " + N + " ", " " + N + " ＋□= " + N + " ", {0, 1},
                            [](const Operands& o) { return Operands{o[0], o[1], o[1] - o[0]}; },
                            " " + kPlus + kBox + "= ", 16),
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command44", .window = "shiki11", .guard = Guard::On, .problems = 20,
     .lines = equationLines("□ － " + N + " = " + N + " ", "□ － " + N + " = " + N + " ", {0, 1},
                            [](const Operands& o) { return Operands{o[0], o[1], o[0] + o[1]}; },
                            ")" + kBox + " " + kMinus + " ", 17),
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command45", .window = "shiki12", .guard = Guard::On, .problems = 20,
     .lines = checks::patternLines({.answer = " " + N + " × □ =  " + N + " ",
                                    .problem = " " + N + " ×□= " + N + " ",
                                    .operandAt = {0, 2},
                                    .written = [](const Operands& o) { return Operands{o[0], o[0] * o[1], o[1]}; },
                                    .answerBytes = {" " + kTimes + " " + kBox + " =  "},
                                    .problemBytes = {" " + kTimes + kBox + "= "},
                                    .unknownBlanks = 15,
                                    .unknownMark = "□"},
                                   Numbering::Round),
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command46", .window = "shiki13", .guard = Guard::On, .problems = 20,
     .lines = equationLines("□ ÷ " + N + " = " + N + " ", "□ ÷ " + N + " = " + N + " ", {0, 1},
                            [](const Operands& o) { return Operands{o[0], o[1], o[0] * o[1]}; },
                            ")" + kBox + " " + kDivide + " ", 15),
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
};
// clang-format on

// Every problem line at 14 pt under the instruction at y 34; on the expression sheets every
// text holding "]" is an answer or problem line.
checks::PageDetails pageOf(const WorksheetWindow& w) {
  // Shared by all windows: problems at 14 pt, with the instruction at 34 mm.
  checks::PageDetails page{.problemSizePt = 14, .instructionYMm = 34};
  // The "]" mark applies only to expression sheets, whose square-bracket numbering puts it on
  // every answer and problem line.
  if (isOrderOfOperationsSheet(w.name)) page.mark = "]";
  return page;
}
// Texts each printed page must show, with pageOf giving the per-window details.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = pageOf};

// Generates the run tests for every kRuns entry, checking the lines read back and the pages
// against kPages.
DRILL_WINDOW_RUN_TESTS(Exprcalc, kRuns, kPages);

}  // namespace
}  // namespace drill
