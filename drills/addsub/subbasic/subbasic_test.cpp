/*
 * Tests the subtraction program's seven windows against what their rules admit: rules held over
 * many sampled sheets, the exact count of admissible problems per window, the one problem each
 * zero-subtraction sheet leaves out, the menu layout, and a run of each button through its window
 * to printed pages. The counts are worked by hand from each rule and written as separate
 * predicates over a and b. Every test reads the program through program().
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

TEST(Subbasic, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

// Each window's problems as the sheet describes them, by minuend a and subtrahend b.
TEST(Subbasic, RulesAdmitTheCountedProblems) {
  // Counts worked from the predicates: hikunai1 has a − 1 subtrahends for each a from 2 to 9, so 1
  // + … + 8 = 36; hikunai2 adds a = 10 with nine more, 45; hikunaik has a + 1 choices for a from 0
  // to 9, 55; hizen pairs nine b with nine differences, 81, and hizen0 adds b = 0, 90.
  checks::expectAdmissible(
      program(),
      {
          {.window = "hikunai1",
           .problems = 36,
           .each = [](const Operands& o) { return 1 <= o[kB] && o[kB] < o[kA] && o[kA] <= 9; }},
          {.window = "hikunai2",
           .problems = 45,
           .each = [](const Operands& o) { return 1 <= o[kB] && o[kB] < o[kA] && o[kA] <= 10; }},
          // a − 0 and a − a for a from 0 to 10.
          {.window = "hikunai0",
           .problems = 21,
           .each = [](const Operands& o) { return o[kA] <= 10 && (o[kB] == 0 || o[kB] == o[kA]); }},
          {.window = "hikunaik",
           .problems = 55,
           .each = [](const Operands& o) { return o[kB] <= o[kA] && o[kA] <= 9; }},
          // Teen minus a one-digit number above its ones digit: every problem borrows.
          {.window = "hikuari",
           .problems = 36,
           .each = [](const Operands& o) { return 11 <= o[kA] && o[kA] <= 18 && o[kB] > o[kA] % 10 && o[kB] <= 9; }},
          {.window = "hizen",
           .problems = 81,
           .each =
               [](const Operands& o) { return 1 <= o[kB] && o[kB] <= 9 && 1 <= o[kA] - o[kB] && o[kA] - o[kB] <= 9; }},
          {.window = "hizen0",
           .problems = 90,
           .each = [](const Operands& o) { return o[kB] <= 9 && 1 <= o[kA] - o[kB] && o[kA] - o[kB] <= 9; }},
      });
}

// hikunai0 admits 21 problems for 20 places: every sheet leaves out exactly one, not always the same.
TEST(Subbasic, ZeroSubtractionSheetLeavesOutOneProblem) {
  // Each distinct pair left out, collected across the sampled sheets.
  std::set<std::vector<Num>> missing;
  // The 21 admissible (a, b) pairs: eleven a − 0 and eleven a − a, with 0 − 0 counted once.
  const auto all = checks::admissibleProblems(checks::windowNamed(program(), "hikunai0").sheet);
  for (const auto& sheet : checks::sampleSheets(checks::windowNamed(program(), "hikunai0").sheet, 30)) {
    auto left = all;
    // A sheet never repeats an ordered pair, so its 20 problems erase 20 distinct pairs and leave
    // one of the 21.
    for (const auto& v : sheet.problems) left.erase({binaryOf(v).a, binaryOf(v).b});
    ASSERT_EQ(left.size(), 1u);
    missing.insert(*left.begin());
  }
  // Across 30 sheets, more than one distinct pair must have been left out.
  EXPECT_GT(missing.size(), 1u);
}

TEST(Subbasic, MenuListsItsSevenSheets) {
  checks::expectMenuWindow(program(), "mainpc1", "ひき算", QSize(5550, 4470));
  checks::expectMenuButtons(program(), tags::LightRed, checks::placesInTable(program(), 4695), "　");
}

// The answer lines carry the ASCII minus, the problem lines the full-width one.
const checks::LineOracle kDifference =
    checks::operationLines("-", "－", std::minus<long long>(), Numbering::None, checks::kWholeNumber);
const TitleBlock* const kTitle = &titles::PrintTitleSubtraction;

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command2", .window = "hikunai1", .guard = Guard::Off, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command3", .window = "hikunai2", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command15", .window = "hikunai0", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command16", .window = "hikunaik", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command17", .window = "hikuari", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command18", .window = "hizen", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command19", .window = "hizen0", .guard = Guard::On, .problems = 20, .lines = kDifference,
     .answersPerRow = 5, .title = kTitle},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

// Only Command2's run uses Guard::Off, as hikunai1 does in the program; every run expects 20
// problems and five answers per row.
DRILL_WINDOW_RUN_TESTS(Subbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
