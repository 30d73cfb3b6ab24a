/*
 * Tests the intdiv program: menu coverage, window consistency over many sheets, the count of
 * admissible problems per window, verdicts on edge candidates, and full runs of every window
 * through making and printing. For waria and warig the count is recomputed here by brute force
 * over the draw ranges with rules written independently of intdiv.cpp. The same rules check every
 * admitted draw, and warie's rule is checked on sampled draws. The window runs list the print
 * settings each window must show and are handed to DRILL_WINDOW_RUN_TESTS.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

// Every test reads the program through this one accessor.
const DrillProgram& program() { return thisDrillProgram(); }

// The same title blocks intdiv.cpp uses, held as pointers for the runs' title field.
const TitleBlock* const kPlainTitle = &titles::PrintTitleWholeDivision;
const TitleBlock* const kWrittenTitle = &titles::PrintTitleWholeDivisionWritten;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWholeDivisionRemainder;

// Makes 30 sheets per window and checks that they keep the window's rules.
TEST(Intdiv, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Intdiv, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

using Operands = std::vector<long long>;  // d, q, r in draw order

// The sheets (10), (14) and (16) as the description states them: D = d × q + r of four digits
// and a remainder 1 to d − 1, with
// - waria: a divisor 12 to 99, not a multiple of ten; a quotient of two digits, or of three with a
//   tens digit other than 0, never a multiple of ten (about 580 thousand problems);
// - warie: a divisor from 101 (a multiple of ten allowed); a two-digit quotient from 12, not a
//   multiple of ten (about three million);
// - warig: a divisor from 101; a quotient 2 to 9 (about four million).
long long dividendOf(const Operands& o) { return o[kDivisor] * o[kQuotient] + o[kRemainder]; }
// Inclusive 1001 to 9999, the same set as the strict bounds in intdiv.cpp.
bool fourDigits(long long x) { return 1001 <= x && x <= 9999; }
// r = 0 fails, so these rules describe remainder sheets only.
bool remainderBelowDivisor(const Operands& o) { return 1 <= o[kRemainder] && o[kRemainder] < o[kDivisor]; }
// 12 to 99 without a zero units digit, so 11, 20 and 100 all fail.
bool twoDigitsAndNoWholeTen(long long x) { return 12 <= x && x <= 99 && x % 10 != 0; }
bool fourByTwoWithRemainder(const Operands& o) {
  const long long q = o[kQuotient];
  // A three-digit quotient also needs a nonzero tens digit q / 10 % 10: 146 gives 4 and passes,
  // 106 gives 0 and fails.
  const bool quotient = q >= 12 && q % 10 != 0 && (q < 100 || q / 10 % 10 != 0);
  return twoDigitsAndNoWholeTen(o[kDivisor]) && quotient && remainderBelowDivisor(o) && fourDigits(dividendOf(o));
}
bool fourByThreeTwoDigitQuotient(const Operands& o) {
  // Any divisor from 101 passes, multiples of ten such as 120 included.
  return o[kDivisor] >= 101 && twoDigitsAndNoWholeTen(o[kQuotient]) && remainderBelowDivisor(o) &&
         fourDigits(dividendOf(o));
}
bool fourByThreeOneDigitQuotient(const Operands& o) {
  // Quotient 1 fails, so 500 × 1 + r is never counted.
  return o[kDivisor] >= 101 && 2 <= o[kQuotient] && o[kQuotient] <= 9 && remainderBelowDivisor(o) &&
         fourDigits(dividendOf(o));
}

// The draws (d, q, r) of the ranges that the rule admits, by trying each.
size_t countedDraws(int divisors, int quotients, int remainders, bool (*rule)(const Operands&)) {
  size_t admitted = 0;
  Operands o(3);
  for (o[kDivisor] = 0; o[kDivisor] < divisors; ++o[kDivisor]) {
    for (o[kQuotient] = 0; o[kQuotient] < quotients; ++o[kQuotient]) {
      for (o[kRemainder] = 0; o[kRemainder] < remainders; ++o[kRemainder]) admitted += rule(o);
    }
  }
  return admitted;
}

// Every window's problems: counted as the description counts them, or, for waria and warig,
// counted here from the rules above (a problem (D, d) is one draw (d, q, r), so the count of
// draws is the count of problems) with every admitted draw obeying them: the window admits
// exactly the rule's draws. warie draws from 10^8 triples and is compared on a sample.
TEST(Intdiv, RulesAdmitTheCountedProblems) {
  // The range arguments repeat waria's drawn(100), drawn(1000) and drawn(100): 100 × 1000 × 100 =
  // 10^7 rule calls.
  const size_t fourByTwo = countedDraws(100, 1000, 100, fourByTwoWithRemainder);
  // warig's drawn(1000), drawn(10) and drawn(1000), again 10^7 calls.
  const size_t fourByThree = countedDraws(1000, 10, 1000, fourByThreeOneDigitQuotient);
  // The description's figures, rounded to their last digit.
  EXPECT_NEAR(static_cast<double>(fourByTwo), 580e3, 5e3) << "about 580 thousand";
  EXPECT_NEAR(static_cast<double>(fourByThree), 4e6, 0.5e6) << "about four million";
  // Most windows carry a fixed count. waria compares its problem count and warig its draw count
  // with the brute-force figures, and each admitted draw is checked by the rule. warie is too
  // large to enumerate and checks its rule on sampled draws.
  checks::expectAdmissible(program(),
                           {
                               {.window = "wari1", .problems = 64},
                               {.window = "wari2", .problems = 288},
                               {.window = "wari3", .problems = 84},
                               {.window = "wari4", .problems = 684},
                               {.window = "wari5", .problems = 555},
                               {.window = "wari6", .problems = 10707},
                               {.window = "wari7", .problems = 978},
                               {.window = "wari8", .problems = 25269},
                               {.window = "wari9", .problems = 14569},
                               {.window = "warib", .problems = 1829},
                               {.window = "waric", .problems = 1348},
                               {.window = "warid", .problems = 47409},
                               {.window = "warif", .problems = 6165},
                               {.window = "waria", .problems = fourByTwo, .each = fourByTwoWithRemainder},
                               {.window = "warie", .ruleOnSampledDraws = {{.admits = fourByThreeTwoDigitQuotient}}},
                               {.window = "warig", .draws = fourByThree, .each = fourByThreeOneDigitQuotient},
                           });
}

TEST(Intdiv, RulesAtTheirEdges) {
  // Each entry is a window, {d, q, r} and a verdict; the trailing numbers give D. For example, 12
  // × 82 + 11 = 995 for wari8, and 833 × 12 + 1 = 9997 for warie, while 834 × 12 + 1 = 10009 is
  // refused.
  checks::expectCandidates(program(),
                           {
                               {"wari1", {30, 7, 0}, Admitted},    {"wari1", {90, 9, 0}, Admitted},
                               {"wari1", {10, 5, 0}, Refused},     {"wari1", {20, 1, 0}, Refused},
                               {"wari2", {20, 3, 10}, Admitted},   {"wari2", {20, 3, 20}, Refused},  // only 10 below 20
                               {"wari2", {90, 9, 80}, Admitted},   {"wari3", {49, 2, 0}, Admitted},
                               {"wari3", {12, 8, 0}, Admitted},    {"wari3", {50, 2, 0}, Refused},
                               {"wari3", {11, 8, 0}, Refused},     {"wari3", {13, 8, 0}, Refused},  // 104
                               {"wari4", {49, 2, 1}, Admitted},    {"wari4", {12, 8, 9}, Refused},
                               {"wari4", {45, 2, 9}, Admitted},    {"wari5", {12, 9, 0}, Admitted},
                               {"wari5", {99, 9, 0}, Admitted},    {"wari5", {12, 8, 0}, Refused},  // 96
                               {"wari6", {45, 9, 19}, Admitted},   {"wari6", {45, 9, 20}, Refused},
                               {"wari6", {12, 9, 11}, Admitted},   {"wari6", {12, 9, 12}, Refused},
                               {"wari7", {12, 12, 0}, Admitted},   {"wari7", {12, 20, 0}, Refused},
                               {"wari7", {83, 12, 0}, Admitted},   {"wari7", {84, 12, 0}, Refused},
                               {"wari8", {12, 82, 11}, Admitted},  // 995
                               {"wari8", {30, 13, 7}, Refused},    {"wari9", {23, 146, 0}, Admitted},
                               {"wari9", {12, 106, 0}, Refused},   {"wari9", {12, 305, 0}, Refused},
                               {"wari9", {12, 704, 0}, Refused},   {"wari9", {12, 833, 0}, Admitted},
                               {"wari9", {12, 83, 0}, Refused},    {"waria", {23, 146, 17}, Admitted},
                               {"waria", {23, 106, 17}, Refused},  {"waria", {23, 150, 17}, Refused},
                               {"waria", {23, 11, 17}, Refused},   {"warib", {12, 20, 1}, Admitted},  // 241
                               {"warib", {49, 20, 1}, Admitted},   {"warib", {49, 20, 48}, Refused},
                               {"warib", {12, 10, 5}, Refused},  // 1028
                               {"warib", {11, 30, 5}, Refused},    {"waric", {12, 102, 0}, Admitted},
                               {"waric", {12, 809, 0}, Admitted},  {"waric", {12, 101, 0}, Refused},
                               {"waric", {12, 110, 0}, Refused},   {"waric", {12, 200, 0}, Refused},
                               {"waric", {98, 102, 0}, Admitted},  {"waric", {99, 102, 0}, Refused},
                               {"warid", {12, 102, 11}, Admitted}, {"warid", {12, 101, 11}, Refused},
                               {"warie", {120, 12, 1}, Admitted},  {"warie", {300, 13, 299}, Admitted},
                               {"warie", {100, 12, 1}, Refused},   {"warie", {120, 20, 1}, Refused},
                               {"warie", {833, 12, 1}, Admitted},  // 9997
                               {"warie", {834, 12, 1}, Refused},   {"warif", {300, 4, 0}, Admitted},
                               {"warif", {112, 9, 0}, Admitted},   {"warif", {111, 9, 0}, Refused},
                               {"warig", {999, 9, 998}, Admitted}, {"warig", {101, 9, 92}, Admitted},
                               {"warig", {500, 1, 501}, Refused},  {"warig", {120, 9, 0}, Refused},
                           });
}

// The menu form's name and caption as intdiv.cpp sets them.
TEST(Intdiv, MenuShowsItsTopic) { checks::expectMenuWindow(program(), "menu4nen", "整数のわり算"); }

// Line oracles for exact and remainder sheets, both with the Round numbering every intdiv sheet
// uses; warib takes kRemainder although it has the written title.
const checks::LineOracle kExact = checks::divisionLines(checks::Remainder::Without, Numbering::Round);
const checks::LineOracle kRemainder = checks::divisionLines(checks::Remainder::With, Numbering::Round);

// The 40 answers of the list sheets stand in eight rows of five from higher up, in smaller type.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command20", .window = "wari1", .guard = Guard::Off, .problems = 40, .lines = kExact, .answersPerRow = 5,
     .answerSizePt = 10, .footerYMm = 245, .title = kPlainTitle},
    {.button = "Command2", .window = "wari2", .guard = Guard::Off, .problems = 40, .lines = kRemainder,
     .answersPerRow = 5, .answerSizePt = 9, .footerYMm = 245, .title = kPlainTitle},
    {.button = "Command21", .window = "wari3", .guard = Guard::On, .problems = 15, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command22", .window = "wari4", .guard = Guard::On, .problems = 15, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command23", .window = "wari5", .guard = Guard::On, .problems = 15, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command24", .window = "wari6", .guard = Guard::On, .problems = 15, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command25", .window = "wari7", .guard = Guard::On, .problems = 12, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command26", .window = "wari8", .guard = Guard::On, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command27", .window = "wari9", .guard = Guard::Off, .problems = 9, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command28", .window = "waria", .guard = Guard::Off, .problems = 9, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command29", .window = "warib", .guard = Guard::On, .problems = 15, .lines = kRemainder,
     .answersPerRow = 3, .title = kWrittenTitle},
    {.button = "Command30", .window = "waric", .guard = Guard::On, .problems = 12, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command31", .window = "warid", .guard = Guard::On, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command32", .window = "warie", .guard = Guard::On, .problems = 12, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
    {.button = "Command33", .window = "warif", .guard = Guard::On, .problems = 15, .lines = kExact, .answersPerRow = 3,
     .title = kWrittenTitle},
    {.button = "Command34", .window = "warig", .guard = Guard::On, .problems = 15, .lines = kRemainder,
     .answersPerRow = 3, .title = kRemainderTitle},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = checks::divisionPage};

// Generates the window-run tests from kRuns and kPages. Each run names its menu button, guard,
// problem count, line oracle and answer layout; the 40-problem lists put their footer at 245 mm
// with 10 or 9 pt answers.
DRILL_WINDOW_RUN_TESTS(Intdiv, kRuns, kPages);

}  // namespace
}  // namespace drill
