#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Upto20, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

bool teen(long long x) { return 11 <= x && x <= 19; }

// Each window's problems as the sheet describes them, by the teen number a and b.
TEST(Upto20, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(
      program(),
      {
          // The ones digit of a plus b stays at most 9.
          {.window = "ta20",
           .problems = 36,
           .each = [](const Operands& o) { return teen(o[kA]) && o[kB] >= 1 && o[kA] % 10 + o[kB] <= 9; }},
          // b below the ones digit of a: differences 11 to 18.
          {.window = "qa20",
           .problems = 36,
           .each = [](const Operands& o) { return teen(o[kA]) && o[kB] >= 1 && o[kB] < o[kA] % 10; }},
          // Minus 10, or minus a one-digit number up to the ones digit of a.
          {.window = "qa2010",
           .problems = 54,
           .each =
               [](const Operands& o) { return teen(o[kA]) && (o[kB] == 10 || (o[kB] >= 1 && o[kB] <= o[kA] % 10)); }},
      });
}

TEST(Upto20, MenuListsItsThreeSheets) {
  checks::expectMenuWindow(program(), "mainpc1", "２０までの数", QSize(5550, 2070));
  checks::expectMenuButtons(program(), tags::LightRed, checks::placesInTable(program(), 4695), "　");
}

const checks::LineOracle kSum =
    checks::operationLines("＋", std::plus<long long>(), Numbering::None, checks::kWholeNumber);
// The answer lines carry the ASCII minus, the problem lines the full-width one.
const checks::LineOracle kDifference =
    checks::operationLines("-", "－", std::minus<long long>(), Numbering::None, checks::kWholeNumber);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command20", .window = "ta20", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5,
     .title = &titles::PrintTitleTo20Addition},
    {.button = "Command21", .window = "qa20", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = &titles::PrintTitleTo20Subtraction},
    {.button = "Command22", .window = "qa2010", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = &titles::PrintTitleTo20Subtraction},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

DRILL_WINDOW_RUN_TESTS(Upto20, kRuns, kPages);

}  // namespace
}  // namespace drill
