#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bignum1, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

bool wholeTen(long long x) { return x % 10 == 0; }
bool withOnes(long long a) { return 11 <= a && a <= 99 && !wholeTen(a); }

// Each window's problems as the sheet describes them, by a and b.
TEST(Bignum1, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(
      program(),
      {
          {"ooki1",
           45,
           {},
           [](const Operands& o) {
             return wholeTen(o[0]) && wholeTen(o[1]) && o[0] >= 10 && o[1] >= 10 && o[0] + o[1] <= 100;
           }},
          {"ooki2",
           324,
           {},
           [](const Operands& o) { return withOnes(o[0]) && wholeTen(o[1]) && o[1] >= 10 && o[0] + o[1] <= 99; }},
          // 11 to 99, the whole tens 20 to 90 included.
          {"ooki4",
           360,
           {},
           [](const Operands& o) { return 11 <= o[0] && wholeTen(o[1]) && o[1] >= 10 && o[0] + o[1] <= 100; }},
          // The sum stays in a's ten.
          {"ooki3", 324, {}, [](const Operands& o) { return withOnes(o[0]) && 1 <= o[1] && o[0] % 10 + o[1] <= 9; }},
          {"ooki5",
           72,
           {},
           [](const Operands& o) { return wholeTen(o[0]) && 20 <= o[0] && o[0] <= 90 && 1 <= o[1] && o[1] <= 9; }},
          {"ookihi1",
           36,
           {},
           [](const Operands& o) { return wholeTen(o[0]) && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }},
          {"ookihi2",
           405,
           {},
           [](const Operands& o) { return withOnes(o[0]) && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }},
          {"ookihi4",
           441,
           {},
           [](const Operands& o) { return 11 <= o[0] && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }},
          // b at most a's ones digit.
          {"ookihi3", 405, {}, [](const Operands& o) { return withOnes(o[0]) && 1 <= o[1] && o[1] <= o[0] % 10; }},
          // b is a's ones digit: the difference is a's whole tens.
          {"ookihi5", 81, {}, [](const Operands& o) { return withOnes(o[0]) && o[1] == o[0] % 10; }},
          // b is a's whole tens: the difference is a's ones digit.
          {"ookihi6", 81, {}, [](const Operands& o) { return withOnes(o[0]) && o[1] == o[0] - o[0] % 10; }},
      });
}

TEST(Bignum1, MenuListsItsElevenSheets) {
  testing::expectMenuWindow(program(), "mainpc1", "大きな数１", QSize(5760, 6630));
  testing::expectMenuButtons(program(), tags::LightRed, testing::placesInTable(program(), 4935), "　");
}

const testing::LineReader kSum = testing::operationLines("＋", std::plus<long long>(), false, testing::kWholeNumber);
// The answer lines carry the ASCII minus, the problem lines the full-width one.
const testing::LineReader kDifference =
    testing::operationLines("-", "－", std::minus<long long>(), false, testing::kWholeNumber);
const TitleBlock* const kAdd = &titles::PrintTitleBigNumberAddition;
const TitleBlock* const kSub = &titles::PrintTitleBigNumberSubtraction;

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command4", "ooki1", false, 20, kSum, 5, 12, 255, kAdd},
    {"Command23", "ooki2", true, 20, kSum, 5, 12, 255, kAdd},
    {"Command24", "ooki4", true, 20, kSum, 5, 12, 255, kAdd},
    {"Command25", "ooki3", true, 20, kSum, 5, 12, 255, kAdd},
    {"Command1", "ooki5", true, 20, kSum, 5, 12, 255, kAdd},
    {"Command26", "ookihi1", true, 20, kDifference, 5, 12, 255, kSub},
    {"Command27", "ookihi2", true, 20, kDifference, 5, 12, 255, kSub},
    {"Command28", "ookihi4", true, 20, kDifference, 5, 12, 255, kSub},
    {"Command29", "ookihi3", true, 20, kDifference, 5, 12, 255, kSub},
    {"Command2", "ookihi5", true, 20, kDifference, 5, 12, 255, kSub},
    {"Command3", "ookihi6", true, 20, kDifference, 5, 12, 255, kSub},
};
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

DRILL_WINDOW_RUN_TESTS(Bignum1, kRuns, kPages);

}  // namespace
}  // namespace drill
