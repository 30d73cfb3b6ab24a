/*
 * Tests the eleven bignum1 windows: generated sheets keep their rules and the menu reaches every
 * window, each window's admitted problems are counted against predicates written from a and b
 * alone, the menu's size and button table are checked, and each menu button is run with the sum or
 * difference line oracle through DRILL_WINDOW_RUN_TESTS.
 */
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bignum1, WindowsKeepTheirRulesOverManySheets) {
  // 60 is handed to expectConsistentWindows as the number of sheets to try.
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

// 0 counts as a whole ten, so the predicates below add their own lower bounds of 10.
bool wholeTen(long long x) { return x % 10 == 0; }
// The 81 numbers from 11 to 99 that are not multiples of ten (89 numbers less the 8 tens 20 to
// 90); ookihi5 and ookihi6 pair each one with a single b, hence their counts of 81.
bool withOnes(long long a) { return 11 <= a && a <= 99 && !wholeTen(a); }

// Each window's problems as the sheet describes them, by a and b.
TEST(Bignum1, RulesAdmitTheCountedProblems) {
  // ookihi1 counts the 36 pairs b < a among the nine tens; ooki4 and ookihi4 add a whole-ten a to
  // the problems of ooki2 and ookihi2 (324 + 36 = 360, 405 + 36 = 441).
  checks::expectAdmissible(
      program(),
      {
          {.window = "ooki1",
           .problems = 45,
           .each =
               [](const Operands& o) {
                 // Whole tens 10·i and 10·j with i, j ≥ 1 and i + j ≤ 10 give 9 + 8 + … + 1 = 45
                 // pairs.
                 return wholeTen(o[kA]) && wholeTen(o[kB]) && o[kA] >= 10 && o[kB] >= 10 && o[kA] + o[kB] <= 100;
               }},
          {.window = "ooki2",
           .problems = 324,
           .each =
               [](const Operands& o) {
                 // a is never a whole ten, so a + b ≤ 99 here equals the program's sum ≤ 100; a
                 // tens digit t leaves 9 − t values of b for each of 9 ones digits, 9 · 36 = 324
                 // in all.
                 return withOnes(o[kA]) && wholeTen(o[kB]) && o[kB] >= 10 && o[kA] + o[kB] <= 99;
               }},
          // 11 to 99, the whole tens 20 to 90 included.
          {.window = "ooki4",
           .problems = 360,
           .each =
               [](const Operands& o) { return 11 <= o[kA] && wholeTen(o[kB]) && o[kB] >= 10 && o[kA] + o[kB] <= 100; }},
          // The sum stays in a's ten.
          {.window = "ooki3",
           .problems = 324,
           .each = [](const Operands& o) { return withOnes(o[kA]) && 1 <= o[kB] && o[kA] % 10 + o[kB] <= 9; }},
          {.window = "ooki5",
           .problems = 72,
           .each =
               [](const Operands& o) {
                 // 8 whole tens times 9 ones digits make 72.
                 return wholeTen(o[kA]) && 20 <= o[kA] && o[kA] <= 90 && 1 <= o[kB] && o[kB] <= 9;
               }},
          {.window = "ookihi1",
           .problems = 36,
           .each =
               [](const Operands& o) { return wholeTen(o[kA]) && wholeTen(o[kB]) && 10 <= o[kB] && o[kB] < o[kA]; }},
          {.window = "ookihi2",
           .problems = 405,
           .each =
               [](const Operands& o) { return withOnes(o[kA]) && wholeTen(o[kB]) && 10 <= o[kB] && o[kB] < o[kA]; }},
          {.window = "ookihi4",
           .problems = 441,
           .each = [](const Operands& o) { return 11 <= o[kA] && wholeTen(o[kB]) && 10 <= o[kB] && o[kB] < o[kA]; }},
          // b at most a's ones digit.
          {.window = "ookihi3",
           .problems = 405,
           .each = [](const Operands& o) { return withOnes(o[kA]) && 1 <= o[kB] && o[kB] <= o[kA] % 10; }},
          // b is a's ones digit: the difference is a's whole tens.
          {.window = "ookihi5",
           .problems = 81,
           .each = [](const Operands& o) { return withOnes(o[kA]) && o[kB] == o[kA] % 10; }},
          // b is a's whole tens: the difference is a's ones digit.
          {.window = "ookihi6",
           .problems = 81,
           .each = [](const Operands& o) { return withOnes(o[kA]) && o[kB] == o[kA] - o[kA] % 10; }},
      });
}

// The window size and the button width of 4935 are the twips set in makeDrillProgram.
TEST(Bignum1, MenuListsItsElevenSheets) {
  checks::expectMenuWindow(program(), "mainpc1", "大きな数１", QSize(5760, 6630));
  checks::expectMenuButtons(program(), tags::LightRed, checks::placesInTable(program(), 4935), "　");
}

// Unnumbered lines, as every bignum1 sheet uses Numbering::None.
const checks::LineOracle kSum =
    checks::operationLines("＋", std::plus<long long>(), Numbering::None, checks::kWholeNumber);
// The answer lines carry the ASCII minus, the problem lines the full-width one.
const checks::LineOracle kDifference =
    checks::operationLines("-", "－", std::minus<long long>(), Numbering::None, checks::kWholeNumber);
// Addition runs expect the addition title and subtraction runs the subtraction one.
const TitleBlock* const kAdd = &titles::PrintTitleBigNumberAddition;
const TitleBlock* const kSub = &titles::PrintTitleBigNumberSubtraction;

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command4", .window = "ooki1", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = kAdd},
    {.button = "Command23", .window = "ooki2", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = kAdd},
    {.button = "Command24", .window = "ooki4", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = kAdd},
    {.button = "Command25", .window = "ooki3", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = kAdd},
    {.button = "Command1", .window = "ooki5", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = kAdd},
    {.button = "Command26", .window = "ookihi1", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
    {.button = "Command27", .window = "ookihi2", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
    {.button = "Command28", .window = "ookihi4", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
    {.button = "Command29", .window = "ookihi3", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
    {.button = "Command2", .window = "ookihi5", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
    {.button = "Command3", .window = "ookihi6", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kSub},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

// Each run names the button that opens its window in the menu table; only Command4 (ooki1) has the
// guard off.
DRILL_WINDOW_RUN_TESTS(Bignum1, kRuns, kPages);

}  // namespace
}  // namespace drill
