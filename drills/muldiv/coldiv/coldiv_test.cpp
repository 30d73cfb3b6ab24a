#include <gtest/gtest.h>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

const TitleBlock* const kExactTitle = &titles::PrintTitleWrittenDivision;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWrittenDivisionRemainder;

TEST(Coldiv, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 40); }

TEST(Coldiv, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Coldiv, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(program(), {{"wahi1", 222},
                                        {"wahi2", 98},
                                        {"wahi3", 122},
                                        {"wahi4", 821},
                                        {"wahi5", 1390},
                                        {"wahi6", 494},
                                        {"wahi7", 2155},
                                        {"wahi8", 13158}});
}

TEST(Coldiv, RulesAtTheirEdges) {
  testing::expectCandidates(program(), {
      {"wahi1", {7, 8, 6}, true},     {"wahi1", {9, 9, 1}, false},    {"wahi1", {2, 5, 1}, false},   // no remainder 1
      {"wahi1", {3, 3, 2}, true},     {"wahi1", {5, 1, 3}, false},    {"wahi2", {3, 24, 0}, true},
      {"wahi2", {2, 15, 0}, true},    {"wahi2", {9, 11, 0}, true},    {"wahi2", {4, 25, 0}, false},  // 30 ÷ 2; 100
      {"wahi2", {7, 10, 0}, false},   {"wahi3", {3, 24, 2}, true},    {"wahi3", {3, 16, 2}, true},   // 50 ÷ 3
      {"wahi3", {8, 12, 3}, true},    {"wahi3", {9, 11, 2}, false},   {"wahi4", {4, 134, 0}, true},  // 101
      {"wahi4", {5, 102, 0}, false},  {"wahi4", {2, 100, 0}, false},  {"wahi5", {4, 134, 3}, true},  // 510 ends in 0
      {"wahi5", {3, 332, 2}, true},   {"wahi5", {3, 333, 2}, false},  {"wahi5", {4, 130, 0}, false},
      {"wahi6", {4, 79, 0}, true},    {"wahi6", {4, 80, 0}, false},   {"wahi6", {9, 11, 0}, false},  // 320; 99
      {"wahi6", {9, 12, 0}, true},    {"wahi7", {3, 84, 2}, true},    {"wahi7", {3, 84, 1}, false},
      {"wahi7", {9, 99, 8}, true},    {"wahi7", {2, 84, 1}, false},   {"wahi8", {4, 1346, 0}, true},
      {"wahi8", {9, 112, 0}, true},   {"wahi8", {9, 111, 0}, false},  {"wahi8", {2, 4999, 0}, true},  // 999
      {"wahi8", {2, 5000, 0}, false}, {"wahi8", {3, 1340, 0}, false},
  });
}

TEST(Coldiv, FourDigitSheetMixesThreeAndFourDigitQuotients) {
  bool threeDigits = false, fourDigits = false;
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "wahi8").sheet, 100)) {
    for (const Values& v : sheet.problems) {
      threeDigits |= v[kQuotient] < 1000;
      fourDigits |= v[kQuotient] >= 1000;
    }
  }
  EXPECT_TRUE(threeDigits);
  EXPECT_TRUE(fourDigits);
}

TEST(Coldiv, MenuShowsItsTopic) { testing::expectMenuWindow(program(), "menu3nen", "わり算の筆算"); }

const testing::LineReader kExact = testing::divisionLines(false, true);
const testing::LineReader kRemainder = testing::divisionLines(true, true);

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command3", "wahi1", false, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command24", "wahi2", true, 12, kExact, 3, 12, 255, kExactTitle},
    {"Command25", "wahi3", true, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command26", "wahi4", true, 9, kExact, 3, 12, 255, kExactTitle},
    {"Command27", "wahi5", true, 9, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command28", "wahi6", true, 12, kExact, 3, 12, 255, kExactTitle},
    {"Command29", "wahi7", true, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command30", "wahi8", true, 9, kExact, 3, 12, 255, kExactTitle},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}, .details = testing::divisionPage};

DRILL_WINDOW_RUN_TESTS(Coldiv, kRuns, kPages);

}  // namespace
}  // namespace drill
