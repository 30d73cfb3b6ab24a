/*
 * Tests the seven bignum2 windows: rules over generated sheets and menu coverage, the problems
 * each window admits, the exact text of answer and problem lines, verdicts at the edges of each
 * rule, the menu layout with its advanced-problems label, and printed pages for one written and
 * one mental sheet. kRuns feeds DRILL_WINDOW_RUN_TESTS with the written or mental line oracle for
 * each menu button.
 */
#include <QLabel>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

// 40 is handed to expectConsistentWindows as the number of sheets to try.
TEST(Bignum2, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 40);
  checks::expectMenuCoversWindows(program());
}

using Operands = std::vector<long long>;

// The digits of x as the description names them.
long long onesOf(long long x) { return x % 10; }
// Integer division on non-negative values, so tensOf(3816) is 1 and hundredsOf(3816) is 8.
long long tensOf(long long x) { return x / 10 % 10; }
long long hundredsOf(long long x) { return x / 100 % 10; }
// Excludes 1000 as well as five-digit values, matching the program's a > 1000 and b > 1000 on
// draws below 10000.
bool fourDigitsAbove1000(long long x) { return 1001 <= x && x <= 9999; }

// The four-digit sheets (1) to (3) draw from 10^8 pairs and admit tens of millions, too many to
// walk in a test: their rules are compared on a sample of draws with the rules as the
// description states them, in digits. The other sheets are walked and counted.
TEST(Bignum2, RulesAdmitTheCountedPairs) {
  // ooki5's 7128 follows from its rules: 10000 − b above 1000 leaves b from 1001 to 8999, whose
  // 7200 non-multiples of ten lose the 72 of the form d00u; ooki6 is 81 · 81 = 6561, the values
  // from 11 to 99 that are not whole tens.
  checks::expectAdmissible(
      program(),
      {
          // a and b from 1001 to 9999 (1000 excluded), the sum at most 9999.
          {.window = "ooki1",
           .ruleOnSampledDraws = {{.admits =
                                       [](const Operands& o) {
                                         // The program states this bound as result < 10000.
                                         return fourDigitsAbove1000(o[kA]) && fourDigitsAbove1000(o[kB]) &&
                                                o[kA] + o[kB] <= 9999;
                                       }}}},
          // a and b from 1001 to 9999, the sum from 10001 (10000 excluded).
          {.window = "ooki2",
           .ruleOnSampledDraws = {{.admits =
                                       [](const Operands& o) {
                                         // The same as the program's result > 10000.
                                         return fourDigitsAbove1000(o[kA]) && fourDigitsAbove1000(o[kB]) &&
                                                o[kA] + o[kB] >= 10001;
                                       }}}},
          // b from 1001 to 9999; a above 1000 with a ones digit other than 0 and a hundreds or a
          // tens digit other than 0; the difference from 101 up.
          {.window = "ooki3",
           .ruleOnSampledDraws = {{.admits =
                                       [](const Operands& o) {
                                         const long long a = o[kA], b = o[kB];
                                         // A hundreds or tens digit other than 0 is the digit form
                                         // of the program's !hasEmptyHundredsAndTens, and a − b ≥
                                         // 101 is its result > 100.
                                         return fourDigitsAbove1000(a) && fourDigitsAbove1000(b) && onesOf(a) != 0 &&
                                                (hundredsOf(a) != 0 || tensOf(a) != 0) && a - b >= 101;
                                       }}}},
          {.window = "ooki4",
           .problems = 71964,
           .spans = {{.slot = kA, .least = 1001, .greatest = 9009}, {.slot = kB, .least = 101, .greatest = 999}}},
          {.window = "ooki5",
           .problems = 7128,
           .spans = {{.slot = kA, .least = 10000, .greatest = 10000},
                     {.slot = kB, .least = 1011, .greatest = 8999},
                     {.slot = kResult, .least = 1001, .greatest = 8989}}},
          {.window = "ooki6",
           .problems = 6561,
           .spans = {{.slot = kA, .least = 11, .greatest = 99},
                     {.slot = kB, .least = 11, .greatest = 99},
                     {.slot = kResult, .least = 22, .greatest = 198}}},
          {.window = "ooki7",
           .problems = 2556,
           .spans = {{.slot = kA, .least = 22, .greatest = 99},
                     {.slot = kB, .least = 11, .greatest = 88},
                     {.slot = kResult, .least = 11, .greatest = 88}}},
      },
      {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Bignum2, ProblemsAreWrittenAsTheirLines) {
  // Single-digit numbers get a leading blank, so " ( 3 ) " and "( 10 ) " take the same six
  // characters before the first operand; the answer and problem lines share that prefix.
  checks::expectExampleLines(
      program(),
      {
          {.window = "ooki1",
           .operands = {3816, 3564},
           .i = 3,
           .answer = " ( 3 ) 3816 + 3564 = 7380 ",
           .problem = " ( 3 ) 3816 + 3564 "},
          {.window = "ooki2",
           .operands = {6083, 8126},
           .i = 10,
           .answer = "( 10 ) 6083 + 8126 = 14209 ",
           .problem = "( 10 ) 6083 + 8126 "},
          {.window = "ooki3",
           .operands = {3816, 3564},
           .i = 9,
           .answer = " ( 9 ) 3816 - 3564 = 252 ",
           .problem = " ( 9 ) 3816 - 3564 "},
          {.window = "ooki5",
           .operands = {10000, 6711},
           .i = 15,
           .answer = "( 15 ) 10000 - 6711 = 3289 ",
           .problem = "( 15 ) 10000 - 6711 "},
          {.window = "ooki6", .operands = {57, 26}, .i = 1, .answer = " 57 ＋ 26 = 83 ", .problem = " 57 ＋ 26 "},
          {.window = "ooki7", .operands = {64, 49}, .i = 20, .answer = " 64 － 49 = 15 ", .problem = " 64 － 49 "},
      });
}

// Pairs sit at each boundary: 1001 + 8999 reaches 10000 and is refused, 2501 − 2401 = 100 falls
// one short of ooki3's minimum, 1001 − 901 = 100 does the same for ooki4, 10000 − 9001 = 999 lies
// below ooki5's 1001, and 21 − 11 = 10 below ooki7's 11. 9999 − 6711 is refused because ooki5's a
// is fixed at 10000.
TEST(Bignum2, CandidatesAtTheEdgesOfEachSheet) {
  checks::expectCandidates(
      program(),
      {
          {"ooki1", {3816, 3564}, Admitted},  {"ooki1", {1001, 8998}, Admitted},  {"ooki1", {1000, 5000}, Refused},
          {"ooki1", {1001, 8999}, Refused},   {"ooki1", {5000, 5000}, Refused},   {"ooki2", {6083, 8126}, Admitted},
          {"ooki2", {5000, 5001}, Admitted},  {"ooki2", {9999, 9999}, Admitted},  {"ooki2", {5000, 5000}, Refused},
          {"ooki2", {1000, 9999}, Refused},   {"ooki3", {3816, 3564}, Admitted},  {"ooki3", {3105, 1500}, Admitted},
          {"ooki3", {2501, 2400}, Admitted},  {"ooki3", {2501, 2401}, Refused},   {"ooki3", {3000, 1500}, Refused},
          {"ooki3", {3005, 1500}, Refused},   {"ooki3", {2501, 1000}, Refused},   {"ooki4", {3002, 467}, Admitted},
          {"ooki4", {1009, 101}, Admitted},   {"ooki4", {1001, 900}, Admitted},   {"ooki4", {1001, 901}, Refused},
          {"ooki4", {1010, 101}, Refused},    {"ooki4", {1102, 101}, Refused},    {"ooki4", {3002, 100}, Refused},
          {"ooki4", {3002, 1467}, Refused},   {"ooki5", {10000, 6711}, Admitted}, {"ooki5", {10000, 1011}, Admitted},
          {"ooki5", {10000, 8999}, Admitted}, {"ooki5", {10000, 6710}, Refused},  {"ooki5", {10000, 1001}, Refused},
          {"ooki5", {10000, 9001}, Refused},  {"ooki5", {9999, 6711}, Refused},   {"ooki6", {57, 26}, Admitted},
          {"ooki6", {99, 99}, Admitted},      {"ooki6", {11, 11}, Admitted},      {"ooki6", {10, 26}, Refused},
          {"ooki6", {50, 26}, Refused},       {"ooki7", {64, 49}, Admitted},      {"ooki7", {22, 11}, Admitted},
          {"ooki7", {21, 11}, Refused},       {"ooki7", {64, 50}, Refused},
      });
}

// The written sheets: 15 numbered problems with the ASCII signs; the mental sheets: 20
// unnumbered ones with the full-width signs.
const checks::LineOracle kWrittenSum = checks::operationLines("+", std::plus<long long>(), Numbering::Round);
const checks::LineOracle kWrittenDifference = checks::operationLines("-", std::minus<long long>(), Numbering::Round);
const checks::LineOracle kMentalSum = checks::operationLines("＋", std::plus<long long>(), Numbering::None);
const checks::LineOracle kMentalDifference = checks::operationLines("－", std::minus<long long>(), Numbering::None);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command4", .window = "ooki1", .guard = Guard::Off, .problems = 15, .lines = kWrittenSum,
     .answersPerRow = 3},
    {.button = "Command31", .window = "ooki2", .guard = Guard::On, .problems = 15, .lines = kWrittenSum,
     .answersPerRow = 3},
    {.button = "Command32", .window = "ooki3", .guard = Guard::On, .problems = 15, .lines = kWrittenDifference,
     .answersPerRow = 3},
    {.button = "Command33", .window = "ooki4", .guard = Guard::On, .problems = 15, .lines = kWrittenDifference,
     .answersPerRow = 3},
    {.button = "Command34", .window = "ooki5", .guard = Guard::On, .problems = 15, .lines = kWrittenDifference,
     .answersPerRow = 3},
    {.button = "Command35", .window = "ooki6", .guard = Guard::Off, .problems = 20, .lines = kMentalSum,
     .answersPerRow = 5},
    {.button = "Command36", .window = "ooki7", .guard = Guard::On, .problems = 20, .lines = kMentalDifference,
     .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// The runs open each window from its menu button; ooki1 and ooki6, the first window of each kind,
// run with the guard off.
DRILL_WINDOW_RUN_TESTS(Bignum2, kRuns, kPages);

// Buttons step 480 twips apart, with 720 before Command32 and before Command35, as set in
// makeDrillProgram.
TEST(Bignum2, MenuButtonsStandInOneColumnUnderTheAdvancedHeading) {
  checks::expectMenuButtons(program(), tags::White,
                            {
                                {.button = "Command4", .xTwips = 360, .yTwips = 480, .widthTwips = 4575},
                                {.button = "Command31", .xTwips = 360, .yTwips = 960, .widthTwips = 4575},
                                {.button = "Command32", .xTwips = 360, .yTwips = 1680, .widthTwips = 4575},
                                {.button = "Command33", .xTwips = 360, .yTwips = 2160, .widthTwips = 4575},
                                {.button = "Command34", .xTwips = 360, .yTwips = 2640, .widthTwips = 4575},
                                {.button = "Command35", .xTwips = 360, .yTwips = 3360, .widthTwips = 4575},
                                {.button = "Command36", .xTwips = 360, .yTwips = 3840, .widthTwips = 4575},
                            });
  // Builds the menu form itself and finds the heading by its object name; ASSERT_NE stops the test
  // before text() is called on a missing label.
  GradeMenuForm menu(program());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
}

class Bignum2Run : public checks::WindowRunTest {};

// A written sheet on the grid with work boxes, and a mental sheet in two columns.
TEST_F(Bignum2Run, SheetsPrintInTheThreeModes) {
  // Command4 opens the written ooki1 with 15 work boxes at 15 pt; Command36 opens the mental ooki7
  // with no work boxes at 18 pt; both expect the score line at 160 mm.
  expectPrintedPage(program(), checks::runOf(kRuns, "Command4"), kPages,
                    {.texts = {"大きな数", "◇大きな数の計算をしましょう。", "名　前", "点"},
                     .scoreLineXMm = 160,
                     .workBoxes = 15,
                     .problemSizePt = 15});
  expectPrintedPage(program(), checks::runOf(kRuns, "Command36"), kPages,
                    {.texts = {"大きな数", "◇あん算でしましょう。", "名　前", "点"},
                     .scoreLineXMm = 160,
                     .workBoxes = 0,
                     .problemSizePt = 18});
}

}  // namespace
}  // namespace drill
