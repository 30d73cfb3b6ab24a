#include <gtest/gtest.h>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

const TitleBlock* const kPlainTitle = &titles::PrintTitleWholeDivision;
const TitleBlock* const kWrittenTitle = &titles::PrintTitleWholeDivisionWritten;
const TitleBlock* const kRemainderTitle = &titles::PrintTitleWholeDivisionRemainder;

TEST(Intdiv, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 30); }

TEST(Intdiv, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

// The sheets whose possible problems are counted exactly (the others have hundreds of
// thousands to millions).
TEST(Intdiv, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(program(), {{"wari1", 64},
                                        {"wari2", 288},
                                        {"wari3", 84},
                                        {"wari4", 684},
                                        {"wari5", 555},
                                        {"wari6", 10707},
                                        {"wari7", 978},
                                        {"wari8", 25269},
                                        {"wari9", 14569},
                                        {"warib", 1829},
                                        {"waric", 1348},
                                        {"warid", 47409},
                                        {"warif", 6165}});
}

TEST(Intdiv, RulesAtTheirEdges) {
  testing::expectCandidates(program(),
                            {
      {"wari1", {30, 7, 0}, true},     {"wari1", {90, 9, 0}, true},     {"wari1", {10, 5, 0}, false},
      {"wari1", {20, 1, 0}, false},    {"wari2", {20, 3, 10}, true},    {"wari2", {20, 3, 20}, false},  // only 10 below 20
      {"wari2", {90, 9, 80}, true},    {"wari3", {49, 2, 0}, true},     {"wari3", {12, 8, 0}, true},
      {"wari3", {50, 2, 0}, false},    {"wari3", {11, 8, 0}, false},    {"wari3", {13, 8, 0}, false},   // 104
      {"wari4", {49, 2, 1}, true},     {"wari4", {12, 8, 9}, false},    {"wari4", {45, 2, 9}, true},
      {"wari5", {12, 9, 0}, true},     {"wari5", {99, 9, 0}, true},     {"wari5", {12, 8, 0}, false},   // 96
      {"wari6", {45, 9, 19}, true},    {"wari6", {45, 9, 20}, false},   {"wari6", {12, 9, 11}, true},
      {"wari6", {12, 9, 12}, false},   {"wari7", {12, 12, 0}, true},    {"wari7", {12, 20, 0}, false},
      {"wari7", {83, 12, 0}, true},    {"wari7", {84, 12, 0}, false},   {"wari8", {12, 82, 11}, true},  // 995
      {"wari8", {30, 13, 7}, false},   {"wari9", {23, 146, 0}, true},   {"wari9", {12, 106, 0}, false},
      {"wari9", {12, 305, 0}, false},  {"wari9", {12, 704, 0}, false},  {"wari9", {12, 833, 0}, true},
      {"wari9", {12, 83, 0}, false},   {"waria", {23, 146, 17}, true},  {"waria", {23, 106, 17}, false},
      {"waria", {23, 150, 17}, false}, {"waria", {23, 11, 17}, false},  {"warib", {12, 20, 1}, true},   // 241
      {"warib", {49, 20, 1}, true},    {"warib", {49, 20, 48}, false},  {"warib", {12, 10, 5}, false},  // 1028
      {"warib", {11, 30, 5}, false},   {"waric", {12, 102, 0}, true},   {"waric", {12, 809, 0}, true},
      {"waric", {12, 101, 0}, false},  {"waric", {12, 110, 0}, false},  {"waric", {12, 200, 0}, false},
      {"waric", {98, 102, 0}, true},   {"waric", {99, 102, 0}, false},  {"warid", {12, 102, 11}, true},
      {"warid", {12, 101, 11}, false}, {"warie", {120, 12, 1}, true},   {"warie", {300, 13, 299}, true},
      {"warie", {100, 12, 1}, false},  {"warie", {120, 20, 1}, false},  {"warie", {833, 12, 1}, true},  // 9997
      {"warie", {834, 12, 1}, false},  {"warif", {300, 4, 0}, true},    {"warif", {112, 9, 0}, true},
      {"warif", {111, 9, 0}, false},   {"warig", {999, 9, 998}, true},  {"warig", {101, 9, 92}, true},
      {"warig", {500, 1, 501}, false}, {"warig", {120, 9, 0}, false},
  });
}

TEST(Intdiv, MenuShowsItsTopic) { testing::expectMenuWindow(program(), "menu4nen", "整数のわり算"); }

const testing::LineReader kExact = testing::divisionLines(false, true);
const testing::LineReader kRemainder = testing::divisionLines(true, true);

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title. The 40
// answers of the list sheets stand in eight rows of five from higher up, in smaller type.
const std::vector<testing::WindowRun> kRuns = {
    {"Command20", "wari1", false, 40, kExact, 5, 10, 245, kPlainTitle},
    {"Command2", "wari2", false, 40, kRemainder, 5, 9, 245, kPlainTitle},
    {"Command21", "wari3", true, 15, kExact, 3, 12, 255, kWrittenTitle},
    {"Command22", "wari4", true, 15, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command23", "wari5", true, 15, kExact, 3, 12, 255, kWrittenTitle},
    {"Command24", "wari6", true, 15, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command25", "wari7", true, 12, kExact, 3, 12, 255, kWrittenTitle},
    {"Command26", "wari8", true, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command27", "wari9", false, 9, kExact, 3, 12, 255, kWrittenTitle},
    {"Command28", "waria", false, 9, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command29", "warib", true, 15, kRemainder, 3, 12, 255, kWrittenTitle},
    {"Command30", "waric", true, 12, kExact, 3, 12, 255, kWrittenTitle},
    {"Command31", "warid", true, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command32", "warie", true, 12, kRemainder, 3, 12, 255, kRemainderTitle},
    {"Command33", "warif", true, 15, kExact, 3, 12, 255, kWrittenTitle},
    {"Command34", "warig", true, 15, kRemainder, 3, 12, 255, kRemainderTitle},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}, .details = testing::divisionPage};

DRILL_WINDOW_RUN_TESTS(Intdiv, kRuns, kPages);

}  // namespace
}  // namespace drill
