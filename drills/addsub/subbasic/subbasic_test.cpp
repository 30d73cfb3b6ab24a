#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Subbasic, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

// Each window's problems as the sheet describes them, by minuend a and subtrahend b.
TEST(Subbasic, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(
      program(),
      {
          {"hikunai1", 36, {}, [](const Operands& o) { return 1 <= o[1] && o[1] < o[0] && o[0] <= 9; }},
          {"hikunai2", 45, {}, [](const Operands& o) { return 1 <= o[1] && o[1] < o[0] && o[0] <= 10; }},
          // a − 0 and a − a for a from 0 to 10.
          {"hikunai0", 21, {}, [](const Operands& o) { return o[0] <= 10 && (o[1] == 0 || o[1] == o[0]); }},
          {"hikunaik", 55, {}, [](const Operands& o) { return o[1] <= o[0] && o[0] <= 9; }},
          // Teen minus a one-digit number above its ones digit: every problem borrows.
          {"hikuari",
           36,
           {},
           [](const Operands& o) { return 11 <= o[0] && o[0] <= 18 && o[1] > o[0] % 10 && o[1] <= 9; }},
          {"hizen",
           81,
           {},
           [](const Operands& o) { return 1 <= o[1] && o[1] <= 9 && 1 <= o[0] - o[1] && o[0] - o[1] <= 9; }},
          {"hizen0", 90, {}, [](const Operands& o) { return o[1] <= 9 && 1 <= o[0] - o[1] && o[0] - o[1] <= 9; }},
      });
}

// hikunai0 admits 21 problems for 20 places: every sheet leaves out exactly one, not always the same.
TEST(Subbasic, ZeroSubtractionSheetLeavesOutOneProblem) {
  std::set<std::vector<Num>> missing;
  const auto all = testing::admissibleProblems(testing::windowNamed(program(), "hikunai0").sheet);
  for (const auto& sheet : testing::sampleSheets(testing::windowNamed(program(), "hikunai0").sheet, 30)) {
    auto left = all;
    for (const auto& v : sheet.problems) left.erase({v[0], v[1]});
    ASSERT_EQ(left.size(), 1u);
    missing.insert(*left.begin());
  }
  EXPECT_GT(missing.size(), 1u);
}

TEST(Subbasic, MenuListsItsSevenSheets) {
  testing::expectMenuWindow(program(), "mainpc1", "ひき算", QSize(5550, 4470));
  testing::expectMenuButtons(program(), tags::LightRed, testing::placesInTable(program(), 4695), "　");
}

// The answer lines carry the ASCII minus, the problem lines the full-width one.
const testing::LineReader kDifference =
    testing::operationLines("-", "－", std::minus<long long>(), false, testing::kWholeNumber);
const TitleBlock* const kTitle = &titles::PrintTitleSubtraction;

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command2", "hikunai1", false, 20, kDifference, 5, 12, 255, kTitle},
    {"Command3", "hikunai2", true, 20, kDifference, 5, 12, 255, kTitle},
    {"Command15", "hikunai0", true, 20, kDifference, 5, 12, 255, kTitle},
    {"Command16", "hikunaik", true, 20, kDifference, 5, 12, 255, kTitle},
    {"Command17", "hikuari", true, 20, kDifference, 5, 12, 255, kTitle},
    {"Command18", "hizen", true, 20, kDifference, 5, 12, 255, kTitle},
    {"Command19", "hizen0", true, 20, kDifference, 5, 12, 255, kTitle},
};
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

DRILL_WINDOW_RUN_TESTS(Subbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
