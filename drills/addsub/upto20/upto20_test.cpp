#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Upto20, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

bool teen(long long x) { return 11 <= x && x <= 19; }

// Each window's problems as the sheet describes them, by the teen number a and b.
TEST(Upto20, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(
      program(),
      {
          // The ones digit of a plus b stays at most 9.
          {"ta20", 36, {}, [](const Operands& o) { return teen(o[0]) && o[1] >= 1 && o[0] % 10 + o[1] <= 9; }},
          // b below the ones digit of a: differences 11 to 18.
          {"qa20", 36, {}, [](const Operands& o) { return teen(o[0]) && o[1] >= 1 && o[1] < o[0] % 10; }},
          // Minus 10, or minus a one-digit number up to the ones digit of a.
          {"qa2010",
           54,
           {},
           [](const Operands& o) { return teen(o[0]) && (o[1] == 10 || (o[1] >= 1 && o[1] <= o[0] % 10)); }},
      });
}

TEST(Upto20, MenuListsItsThreeSheets) {
  testing::expectMenuWindow(program(), "mainpc1", "２０までの数", QSize(5550, 2070));
  testing::expectMenuButtons(program(), tags::LightRed, testing::placesInTable(program(), 4695), "　");
}

const testing::LineReader kSum = testing::operationLines("＋", std::plus<long long>(), false, testing::kWholeNumber);
// The answer lines carry the ASCII minus, the problem lines the full-width one.
const testing::LineReader kDifference =
    testing::operationLines("-", "－", std::minus<long long>(), false, testing::kWholeNumber);

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command20", "ta20", false, 20, kSum, 5, 12, 255, &titles::PrintTitleTo20Addition},
    {"Command21", "qa20", true, 20, kDifference, 5, 12, 255, &titles::PrintTitleTo20Subtraction},
    {"Command22", "qa2010", true, 20, kDifference, 5, 12, 255, &titles::PrintTitleTo20Subtraction},
};
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

DRILL_WINDOW_RUN_TESTS(Upto20, kRuns, kPages);

}  // namespace
}  // namespace drill
