#include <gtest/gtest.h>


#include "division_test_support.h"
#include "tests/support/drill_test_support.h"

namespace drill {
namespace {

using testing::DrillProgramTest;
using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

const TitleBlock* const kPlainTitle = &titles::PrintTitleWholeDivision;
const TitleBlock* const kWrittenTitle = &titles::PrintTitleWholeDivisionWritten;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWholeDivisionRemainder;
const std::vector<testing::PrintedSheet> kSheets = {
    {"wari1", "Command20", false, true, kPlainTitle, false, 5, 245, 10},
    {"wari2", "Command2", true, true, kPlainTitle, false, 5, 245, 9},
    {"wari3", "Command21", false, true, kWrittenTitle, true, 3},
    {"wari4", "Command22", true, true, kRemainderTitle, true, 3},
    {"wari5", "Command23", false, true, kWrittenTitle, true, 3},
    {"wari6", "Command24", true, true, kRemainderTitle, true, 3},
    {"wari7", "Command25", false, true, kWrittenTitle, true, 3},
    {"wari8", "Command26", true, true, kRemainderTitle, true, 3},
    {"wari9", "Command27", false, true, kWrittenTitle, false, 3},
    {"waria", "Command28", true, true, kRemainderTitle, false, 3},
    {"warib", "Command29", true, true, kWrittenTitle, true, 3},
    {"waric", "Command30", false, true, kWrittenTitle, true, 3},
    {"warid", "Command31", true, true, kRemainderTitle, true, 3},
    {"warie", "Command32", true, true, kRemainderTitle, true, 3},
    {"warif", "Command33", false, true, kWrittenTitle, true, 3},
    {"warig", "Command34", true, true, kRemainderTitle, true, 3},
};

TEST(Intdiv, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 30); }

TEST(Intdiv, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

// The sheets whose possible problems are counted exactly (the others have hundreds of
// thousands to millions).
TEST(Intdiv, RulesAdmitTheCountedProblems) {
  testing::expectProblemCounts(program(), {
      {"wari1", 64},    {"wari2", 288},   {"wari3", 84},    {"wari4", 684},  {"wari5", 555},
      {"wari6", 10707}, {"wari7", 978},   {"wari8", 25269}, {"wari9", 14569}, {"warib", 1829},
      {"waric", 1348},  {"warid", 47409}, {"warif", 6165}});
}

TEST(Intdiv, RulesAtTheirEdges) {
  testing::expectCandidates(program(), {
      {"wari1", 30, 7, 0, true},     {"wari1", 90, 9, 0, true},     {"wari1", 10, 5, 0, false},
      {"wari1", 20, 1, 0, false},    {"wari2", 20, 3, 10, true},    {"wari2", 20, 3, 20, false},  // only 10 below 20
      {"wari2", 90, 9, 80, true},    {"wari3", 49, 2, 0, true},     {"wari3", 12, 8, 0, true},
      {"wari3", 50, 2, 0, false},    {"wari3", 11, 8, 0, false},    {"wari3", 13, 8, 0, false},   // 104
      {"wari4", 49, 2, 1, true},     {"wari4", 12, 8, 9, false},    {"wari4", 45, 2, 9, true},
      {"wari5", 12, 9, 0, true},     {"wari5", 99, 9, 0, true},     {"wari5", 12, 8, 0, false},   // 96
      {"wari6", 45, 9, 19, true},    {"wari6", 45, 9, 20, false},   {"wari6", 12, 9, 11, true},
      {"wari6", 12, 9, 12, false},   {"wari7", 12, 12, 0, true},    {"wari7", 12, 20, 0, false},
      {"wari7", 83, 12, 0, true},    {"wari7", 84, 12, 0, false},   {"wari8", 12, 82, 11, true},  // 995
      {"wari8", 30, 13, 7, false},   {"wari9", 23, 146, 0, true},   {"wari9", 12, 106, 0, false},
      {"wari9", 12, 305, 0, false},  {"wari9", 12, 704, 0, false},  {"wari9", 12, 833, 0, true},
      {"wari9", 12, 83, 0, false},   {"waria", 23, 146, 17, true},  {"waria", 23, 106, 17, false},
      {"waria", 23, 150, 17, false}, {"waria", 23, 11, 17, false},  {"warib", 12, 20, 1, true},   // 241
      {"warib", 49, 20, 1, true},    {"warib", 49, 20, 48, false},  {"warib", 12, 10, 5, false},  // 1028
      {"warib", 11, 30, 5, false},   {"waric", 12, 102, 0, true},   {"waric", 12, 809, 0, true},
      {"waric", 12, 101, 0, false},  {"waric", 12, 110, 0, false},  {"waric", 12, 200, 0, false},
      {"waric", 98, 102, 0, true},   {"waric", 99, 102, 0, false},  {"warid", 12, 102, 11, true},
      {"warid", 12, 101, 11, false}, {"warie", 120, 12, 1, true},   {"warie", 300, 13, 299, true},
      {"warie", 100, 12, 1, false},  {"warie", 120, 20, 1, false},  {"warie", 833, 12, 1, true},  // 9997
      {"warie", 834, 12, 1, false},  {"warif", 300, 4, 0, true},    {"warif", 112, 9, 0, true},
      {"warif", 111, 9, 0, false},   {"warig", 999, 9, 998, true},  {"warig", 101, 9, 92, true},
      {"warig", 500, 1, 501, false}, {"warig", 120, 9, 0, false},
  });
}

class IntdivRun : public DrillProgramTest {};

TEST_F(IntdivRun, EveryWindowMakesItsSheetAndPrintsItInTheThreeModes) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "整数のわり算");
  EXPECT_EQ(menu.objectName(), "menu4nen");
  testing::expectEveryWindowMakesAndPrints(menu, program(), kSheets, problemFile(), messages);
}

TEST_F(IntdivRun, ListAndGridSheetsPrintToPdf) {
  GradeMenuForm menu(program());
  for (const auto& sheet : {kSheets[1], kSheets[9]}) {
    testing::expectSheetPrintsToPdf(menu, program(), sheet, problemFile(), folder() / "pdf");
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace drill
