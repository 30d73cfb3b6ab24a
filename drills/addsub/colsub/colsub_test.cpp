#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsub, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

TEST(Colsub, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(),
                            {
                                {"qa1", 1548, {{kResult, 11, 88}}},
                                {"qa2", 252, {{kA, 31, 99}, {kB, 20, 80}}},
                                {"qa3", 324, {{kB, 2, 9}, {kResult, 10, 97}}},
                                {"qa4", 1008, {{kResult, 12, 79}}},
                                {"qa5", 252, {{kA, 30, 90}, {kB, 11, 79}}},
                                {"qa6", 288, {{kResult, 2, 9}}},
                                {"qa7", 288, {{kA, 21, 98}, {kB, 2, 9}}},
                                {"qa8", 3916, {{kA, 12, 99}, {kB, 1, 88}, {kResult, 11, 98}}},
                            },
                            {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsub, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"qa4", {45, 27}, 1, " ( 1 ) 45 － 27 = 18 ", " ( 1 ) 45 － 27 "},
      {"qa4", {45, 27}, 10, "( 10 ) 45 － 27 = 18 ", "( 10 ) 45 － 27 "},
  });
}

TEST(Colsub, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"qa1", {38, 12}, true},  {"qa1", {38, 27}, true},  {"qa1", {45, 27}, false},
                                           {"qa1", {30, 12}, false}, {"qa1", {38, 30}, false}, {"qa1", {22, 12}, false},
                                           {"qa2", {56, 40}, true},  {"qa2", {99, 80}, true},  {"qa2", {56, 10}, false},
                                           {"qa2", {90, 20}, false}, {"qa2", {56, 45}, false}, {"qa3", {74, 3}, true},
                                           {"qa3", {12, 2}, true},   {"qa3", {35, 5}, true},   {"qa3", {74, 1}, false},
                                           {"qa3", {73, 4}, false},  {"qa3", {70, 3}, false},  {"qa4", {45, 27}, true},
                                           {"qa4", {31, 19}, true},  {"qa4", {45, 23}, false}, {"qa4", {50, 27}, false},
                                           {"qa4", {31, 20}, false}, {"qa5", {70, 23}, true},  {"qa5", {30, 19}, true},
                                           {"qa5", {20, 9}, false},  {"qa5", {70, 20}, false}, {"qa5", {75, 23}, false},
                                           {"qa6", {73, 67}, true},  {"qa6", {38, 32}, false}, {"qa6", {70, 63}, false},
                                           {"qa7", {35, 8}, true},   {"qa7", {21, 9}, true},   {"qa7", {35, 1}, false},
                                           {"qa7", {20, 9}, false},  {"qa7", {15, 8}, false},  {"qa8", {60, 20}, true},
                                           {"qa8", {45, 1}, true},   {"qa8", {52, 37}, true},  {"qa8", {52, 42}, false},
                                       });
}

const testing::LineReader kDifference = testing::operationLines("－", std::minus<long long>(), true);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command1", "qa1", false, 12, kDifference, 3}, {"Command16", "qa2", true, 12, kDifference, 3},
    {"Command17", "qa3", true, 12, kDifference, 3}, {"Command18", "qa4", true, 12, kDifference, 3},
    {"Command19", "qa5", true, 12, kDifference, 3}, {"Command20", "qa6", true, 12, kDifference, 3},
    {"Command21", "qa7", true, 12, kDifference, 3}, {"Command22", "qa8", true, 12, kDifference, 3},
};
const testing::SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Colsub, kRuns, kPages);

TEST(Colsub, MenuButtonsStandInOneColumn) {
  testing::expectMenuButtons(program(), tags::LightYellow,
                             {{"Command1", 360, 360, 4575},
                              {"Command16", 360, 840, 4575},
                              {"Command17", 360, 1320, 4575},
                              {"Command18", 360, 2040, 4575},
                              {"Command19", 360, 2520, 4575},
                              {"Command20", 360, 3240, 4575},
                              {"Command21", 360, 3720, 4575},
                              {"Command22", 360, 4200, 4575}});
}

class ColsubRun : public testing::WindowRunTest {};

// The one sheet with the short score line, from x 160.
TEST_F(ColsubRun, SheetPrintsInTheThreeModes) {
  expectPrintedPage(program(), testing::runOf(kRuns, "Command18"), kPages,
                    {.texts = {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                     .scoreLineX = 160,
                     .workBoxes = 12,
                     .problemSize = 16});
}

}  // namespace
}  // namespace drill
