#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Divbasic, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Divbasic, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Divbasic, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(program(), {{"wari1", 43}, {"wari2", 56}, {"wari3", 90}, {"wari4", 280}});
}

TEST(Divbasic, RulesAtTheirEdges) {
  testing::expectCandidates(program(), {
      {"wari1", {3, 5, 0}, true},  {"wari1", {5, 9, 0}, true},  {"wari1", {6, 8, 0}, false},  // 48 passes 45
      {"wari1", {2, 4, 0}, false}, {"wari1", {7, 1, 0}, false}, {"wari1", {2, 6, 1}, false},  // no remainder drawn
      {"wari2", {9, 9, 0}, true},  {"wari2", {6, 8, 0}, true},  {"wari2", {2, 5, 0}, false},
      {"wari2", {9, 1, 0}, false}, {"wari3", {5, 0, 0}, true},  {"wari3", {1, 3, 0}, true},
      {"wari3", {6, 1, 0}, true},  {"wari3", {0, 5, 0}, false}, {"wari4", {2, 5, 1}, true},   // 11 ÷ 2
      {"wari4", {5, 4, 3}, true},  {"wari4", {2, 3, 1}, false}, {"wari4", {5, 4, 5}, false},  // 7 ÷ 2; r = d
      {"wari4", {9, 1, 8}, false}, {"wari4", {4, 3, 0}, false},
  });
}

// The mixed sheet really writes the special cases, for every divisor.
TEST(Divbasic, MixedSheetWritesZeroByEveryDivisorAndDivisionsByOneAndByItself) {
  std::set<Num> zeroBy;
  bool byOne = false, byItself = false;
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "wari3").sheet, 300)) {
    for (const Values& v : sheet.problems) {
      EXPECT_NE(v[kDivisor], Num(0));
      if (v[kDividend] == 0) zeroBy.insert(v[kDivisor]);
      byOne |= v[kDivisor] == 1 && v[kDividend] > 1;
      byItself |= v[kQuotient] == 1 && v[kDivisor] > 1;
    }
  }
  EXPECT_EQ(zeroBy.size(), 9u);
  EXPECT_TRUE(byOne);
  EXPECT_TRUE(byItself);
}

TEST(Divbasic, MenuShowsItsTopic) { testing::expectMenuWindow(program(), "menu3nen", "わり算"); }

const testing::LineReader kExact = testing::divisionLines(false, false);
const testing::LineReader kRemainder = testing::divisionLines(true, false);

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command12", "wari1", false, 20, kExact, 5, 12, 255, &titles::PrintTitleDivision},
    {"Command13", "wari2", true, 20, kExact, 5, 12, 255, &titles::PrintTitleDivision},
    {"Command14", "wari3", true, 20, kExact, 5, 12, 255, &titles::PrintTitleDivision},
    {"Command15", "wari4", true, 20, kRemainder, 5, 12, 255, &titles::PrintTitleDivisionRemainder},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}, .details = testing::divisionPage};

DRILL_WINDOW_RUN_TESTS(Divbasic, kRuns, kPages);

}  // namespace
}  // namespace drill
