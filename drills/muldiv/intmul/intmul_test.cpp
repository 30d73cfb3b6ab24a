/*
 * Tests the intmul program through shared check helpers, reading it from thisDrillProgram() each
 * time. The admissibility test states each window's pool size and a property every problem in that
 * pool must have. The edge test then pins single pairs to Admitted or Refused right at the limits
 * of each rule. Further tests fix the exact text of answer and problem lines, the print settings,
 * and the padding of the menu captions. DRILL_WINDOW_RUN_TESTS drives each menu button through its
 * window, using the product oracle and the page texts defined at the end.
 */
#include <functional>
#include <map>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// Peels decimal digits from the right with % 10 and / 10: 405 yields 5 and then 0, so it returns
// true, while 123 returns false. Zero and negative inputs skip the loop and return false.
bool hasZeroDigit(long long x) {
  for (; x > 0; x /= 10) {
    if (x % 10 == 0) return true;
  }
  return false;
}

TEST(Intmul, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Intmul, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Every window's pool, counted over all its draws, with what holds for every problem in it.
TEST(Intmul, RulesAdmitTheCountedProblems) {
  using Operands = std::vector<long long>;
  checks::expectAdmissible(
      program(),
      {
          {.window = "kake",
           .problems = 85400,
           .each =
               [](const Operands& o) {
                 // 111 is the smallest three-digit number without a zero. The top is 899 because
                 // 99999 / 111 allows at most 900, and 900 contains zeros.
                 return o[kA] >= 111 && o[kA] <= 899 && o[kB] >= 111 && o[kB] <= 899 && !hasZeroDigit(o[kA]) &&
                        !hasZeroDigit(o[kB]);
               }},
          {.window = "kake2",
           .problems = 52488,
           .each =
               [](const Operands& o) {
                 // The multiplier needs no upper bound here, since even 99 × 999 = 98901 fits in
                 // five digits.
                 return o[kA] >= 21 && o[kA] <= 99 && o[kA] % 10 != 0 && o[kB] >= 111 && !hasZeroDigit(o[kB]);
               }},
          {.window = "kake3",
           .problems = 9795,
           .each = [](const Operands& o) { return !hasZeroDigit(o[kA]) && o[kB] % 10 == 0 && o[kB] / 10 % 10 != 0; }},
          {.window = "kake4",
           .problems = 15026,
           .each = [](const Operands& o) { return o[kA] % 10 != 0 && o[kB] / 10 % 10 == 0 && o[kB] % 10 != 0; }},
          {.window = "kake5",
           .problems = 1488,
           .each =
               [](const Operands& o) {
                 // Both factors are whole tens from 20 up: 0 fails the window's zero test, and 10
                 // fails its own rule.
                 return o[kA] % 10 == 0 && o[kB] % 10 == 0 && o[kA] >= 20 && o[kB] >= 20 &&
                        (o[kA] % 100 == 0 || o[kB] % 100 == 0);
               }},
          {.window = "kakezen",
           .problems = 139358,
           .each =
               [](const Operands& o) {
                 // 990 is the largest factor that can pair with 101 within the bound: 101 × 990 =
                 // 99990, while 101 × 991 = 100091 already has six digits.
                 return o[kA] >= 101 && o[kB] >= 101 && o[kA] <= 990 && o[kB] <= 990 && o[kA] * o[kB] <= 99999;
               }},
      });
}

TEST(Intmul, ProblemsAtTheEdgesOfTheRules) {
  // Each pair sits just inside or just outside one rule. 999 × 101 = 100899 and 230 × 450 = 103500
  // break kakezen's five-digit bound. 20 × 999 falls below kake2's first-factor floor of 21. 10 ×
  // 300 and 100 × 300 hit kake5's barred factors.
  const std::vector<checks::Candidate> cases = {
      {"kake", {111, 899}, Admitted},   {"kake", {911, 111}, Refused},     {"kake", {123, 405}, Refused},
      {"kake", {120, 345}, Refused},    {"kake2", {21, 999}, Admitted},    {"kake2", {20, 999}, Refused},
      {"kake2", {99, 909}, Refused},    {"kake2", {11, 111}, Refused},     {"kake3", {236, 350}, Admitted},
      {"kake3", {236, 400}, Refused},   {"kake3", {206, 350}, Refused},    {"kake3", {236, 305}, Refused},
      {"kake4", {236, 305}, Admitted},  {"kake4", {203, 405}, Admitted},   {"kake4", {230, 405}, Refused},
      {"kake4", {236, 350}, Refused},   {"kake5", {40, 300}, Admitted},    {"kake5", {300, 40}, Admitted},
      {"kake5", {900, 990}, Admitted},  {"kake5", {230, 450}, Refused},    {"kake5", {10, 300}, Refused},
      {"kake5", {100, 300}, Refused},   {"kakezen", {101, 990}, Admitted}, {"kakezen", {230, 450}, Refused},
      {"kakezen", {100, 500}, Refused}, {"kakezen", {123, 456}, Admitted}, {"kakezen", {456, 123}, Admitted},
      {"kakezen", {999, 101}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Intmul, LinesOfAProblem) {
  const SheetSpec& sheetSpec = windowNamed(program(), "kake4").sheet;
  Values v = checks::valuesOf(sheetSpec, {236, 305});
  // The round number keeps a fixed width: ( 1 ) gets the leading space that ( 12 ) below does
  // without, and each line ends in one space.
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 236 × 305 = 71980 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 236 × 305 "});
  const SheetSpec& tens = windowNamed(program(), "kake5").sheet;
  v = checks::valuesOf(tens, {900, 990});
  // 891000 has six digits; kake5 is the only window that skips the five-digit bound.
  EXPECT_EQ(tens.answer(v, 12), Lines{"( 12 ) 900 × 990 = 891000 "});
}

TEST(Intmul, PrintSettingsOfEveryWindow) {
  struct Row {
    const char* window;
    int count;
    const Layout* layout;
    Guard guard;
  };
  const Row rows[] = {
      {.window = "kake", .count = 9, .layout = &layouts::PrintGrid3x3Boxes, .guard = Guard::Off},
      {.window = "kake2", .count = 9, .layout = &layouts::PrintGrid3x3Boxes, .guard = Guard::On},
      {.window = "kake3", .count = 12, .layout = &layouts::PrintGrid3x4Boxes, .guard = Guard::On},
      {.window = "kake4", .count = 12, .layout = &layouts::PrintGrid3x4Boxes, .guard = Guard::On},
      {.window = "kake5", .count = 12, .layout = &layouts::PrintGrid3x4Boxes, .guard = Guard::On},
      {.window = "kakezen", .count = 9, .layout = &layouts::PrintGrid3x3Boxes, .guard = Guard::On},
  };
  std::vector<checks::ExpectedPrint> windows;
  for (const Row& r : rows) {
    // The sheet's own count is checked here, and expectPrintSettings checks the print side against
    // the same number.
    EXPECT_EQ(windowNamed(program(), r.window).sheet.count, r.count) << r.window;
    windows.push_back({.window = r.window,
                       .answerCount = r.count,
                       .title = &titles::PrintTitleWholeMultiplication,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = r.layout,
                       .answersPerRow = 3,
                       .guard = r.guard});
  }
  checks::expectPrintSettings(program(), windows);
}

TEST(Intmul, MenuCaptionsEndInTheirFullWidthSpaces) {
  // Counts the trailing full-width spaces of each button caption: the first two and the last are
  // padded, while captions (3) to (5) end in text.
  const std::map<std::string, size_t> trailing = {{"Command8", 18}, {"Command13", 18}, {"Command14", 0},
                                                  {"Command15", 0}, {"Command16", 0},  {"Command17", 16}};
  checks::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

TEST(Intmul, MenuWindowShowsItsTable) { checks::expectMenuShowsItsTable(program()); }

// One oracle serves every window, since all six print numbered products computed with long long
// multiplication.
const checks::LineOracle kProducts = checks::operationLines("×", std::multiplies<long long>(), Numbering::Round);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command8", .window = "kake", .guard = Guard::Off, .problems = 9, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command13", .window = "kake2", .guard = Guard::On, .problems = 9, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command14", .window = "kake3", .guard = Guard::On, .problems = 12, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command15", .window = "kake4", .guard = Guard::On, .problems = 12, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command16", .window = "kake5", .guard = Guard::On, .problems = 12, .lines = kProducts, .answersPerRow = 3},
    {.button = "Command17", .window = "kakezen", .guard = Guard::On, .problems = 9, .lines = kProducts, .answersPerRow = 3},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Expands to run tests for each kRuns entry, pairing a menu button with the window it should open,
// its guard, problem count and answers per row.
DRILL_WINDOW_RUN_TESTS(Intmul, kRuns, kPages);

}  // namespace
}  // namespace drill
