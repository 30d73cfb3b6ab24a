#include <gtest/gtest.h>


#include "division_test_support.h"
#include "tests/support/drill_test_support.h"

namespace drill {
namespace {

using testing::DrillProgramTest;
using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

const TitleBlock* const kExactTitle = &titles::PrintTitleWrittenDivision;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWrittenDivisionRemainder;
const std::vector<testing::PrintedSheet> kSheets = {
    {"wahi1", "Command3", true, true, kRemainderTitle, false, 3},  {"wahi2", "Command24", false, true, kExactTitle, true, 3},
    {"wahi3", "Command25", true, true, kRemainderTitle, true, 3},  {"wahi4", "Command26", false, true, kExactTitle, true, 3},
    {"wahi5", "Command27", true, true, kRemainderTitle, true, 3},  {"wahi6", "Command28", false, true, kExactTitle, true, 3},
    {"wahi7", "Command29", true, true, kRemainderTitle, true, 3},  {"wahi8", "Command30", false, true, kExactTitle, true, 3},
};

TEST(Coldiv, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 40); }

TEST(Coldiv, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Coldiv, RulesAdmitTheCountedProblems) {
  testing::expectProblemCounts(program(), {{"wahi1", 222},  {"wahi2", 98},   {"wahi3", 122},
                                                   {"wahi4", 821},  {"wahi5", 1390}, {"wahi6", 494},
                                                   {"wahi7", 2155}, {"wahi8", 13158}});
}

TEST(Coldiv, RulesAtTheirEdges) {
  testing::expectCandidates(program(), {
      {"wahi1", 7, 8, 6, true},     {"wahi1", 9, 9, 1, false},    {"wahi1", 2, 5, 1, false},   // no remainder 1
      {"wahi1", 3, 3, 2, true},     {"wahi1", 5, 1, 3, false},    {"wahi2", 3, 24, 0, true},
      {"wahi2", 2, 15, 0, true},    {"wahi2", 9, 11, 0, true},    {"wahi2", 4, 25, 0, false},  // 30 ÷ 2; 100
      {"wahi2", 7, 10, 0, false},   {"wahi3", 3, 24, 2, true},    {"wahi3", 3, 16, 2, true},   // 50 ÷ 3
      {"wahi3", 8, 12, 3, true},    {"wahi3", 9, 11, 2, false},   {"wahi4", 4, 134, 0, true},  // 101
      {"wahi4", 5, 102, 0, false},  {"wahi4", 2, 100, 0, false},  {"wahi5", 4, 134, 3, true},  // 510 ends in 0
      {"wahi5", 3, 332, 2, true},   {"wahi5", 3, 333, 2, false},  {"wahi5", 4, 130, 0, false},
      {"wahi6", 4, 79, 0, true},    {"wahi6", 4, 80, 0, false},   {"wahi6", 9, 11, 0, false},  // 320; 99
      {"wahi6", 9, 12, 0, true},    {"wahi7", 3, 84, 2, true},    {"wahi7", 3, 84, 1, false},
      {"wahi7", 9, 99, 8, true},    {"wahi7", 2, 84, 1, false},   {"wahi8", 4, 1346, 0, true},
      {"wahi8", 9, 112, 0, true},   {"wahi8", 9, 111, 0, false},  {"wahi8", 2, 4999, 0, true},  // 999
      {"wahi8", 2, 5000, 0, false}, {"wahi8", 3, 1340, 0, false},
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

class ColdivRun : public DrillProgramTest {};

TEST_F(ColdivRun, EveryWindowMakesItsSheetAndPrintsItInTheThreeModes) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "わり算の筆算");
  EXPECT_EQ(menu.objectName(), "menu3nen");
  testing::expectEveryWindowMakesAndPrints(menu, program(), kSheets, problemFile(), messages);
}

TEST_F(ColdivRun, RemainderSheetPrintsToPdf) {
  GradeMenuForm menu(program());
  testing::expectSheetPrintsToPdf(menu, program(), kSheets[6], problemFile(), folder() / "pdf");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace drill
