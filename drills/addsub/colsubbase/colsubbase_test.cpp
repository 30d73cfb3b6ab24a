#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsubbase, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

TEST(Colsubbase, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(),
                            {
                                {"qa1", 36, {{kA, 11, 18}, {kB, 2, 9}, {kResult, 2, 9}}},
                                {"qa2", 36, {{kA, 21, 28}, {kB, 2, 9}, {kResult, 12, 19}}},
                                {"qa3", 36, {{kA, 31, 38}, {kB, 2, 9}, {kResult, 22, 29}}},
                                {"qa4", 396, {{kA, 11, 98}, {kB, 1, 9}}},
                                {"qa5", 126, {{kA, 11, 19}}},
                                {"qa6", 361, {{kA, 11, 29}}},
                                {"qa7", 1131, {{kA, 11, 49}}},
                                {"qa8", 4806, {{kA, 11, 99}, {kB, 1, 98}}},
                                {"qa9", 19, {{kA, 20, 20}, {kB, 1, 19}}},
                                {"qa10", 19, {{kA, 30, 30}, {kB, 11, 29}, {kResult, 1, 19}}},
                                {"qa11", 29, {{kA, 40, 40}, {kB, 11, 39}, {kResult, 1, 29}}},
                                {"qa12", 72, {{kA, 20, 90}, {kB, 1, 9}, {kResult, 11, 89}}},
                                {"qa13", 273, {{kA, 30, 90}, {kB, 11, 79}, {kResult, 11, 79}}},
                                {"qa14", 432, {{kA, 20, 90}, {kB, 1, 89}}},
                            },
                            {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsubbase, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"qa1", {16, 8}, 1, " ( 1 ) 16 － 8 = 8 ", " ( 1 ) 16 － 8 "},
      {"qa10", {30, 18}, 12, "( 12 ) 30 － 18 = 12 ", "( 12 ) 30 － 18 "},
  });
}

TEST(Colsubbase, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"qa1", {16, 8}, true},    {"qa1", {11, 2}, true},    {"qa1", {19, 9}, false},
                                           {"qa1", {15, 5}, false},   {"qa1", {12, 1}, false},   {"qa2", {26, 8}, true},
                                           {"qa2", {21, 2}, true},    {"qa2", {29, 9}, false},   {"qa2", {25, 3}, false},
                                           {"qa3", {36, 8}, true},    {"qa3", {39, 9}, false},   {"qa4", {96, 8}, true},
                                           {"qa4", {20, 1}, true},    {"qa4", {96, 5}, false},   {"qa4", {96, 10}, false},
                                           {"qa4", {10, 1}, false},   {"qa5", {16, 12}, true},   {"qa5", {19, 18}, true},
                                           {"qa5", {11, 11}, false},  {"qa5", {20, 1}, false},   {"qa6", {26, 18}, true},
                                           {"qa6", {29, 1}, true},    {"qa6", {30, 1}, false},   {"qa7", {46, 18}, true},
                                           {"qa7", {49, 48}, true},   {"qa7", {50, 1}, false},   {"qa8", {96, 18}, true},
                                           {"qa8", {11, 10}, true},   {"qa8", {10, 5}, false},   {"qa9", {20, 18}, true},
                                           {"qa9", {20, 10}, true},   {"qa9", {20, 1}, true},    {"qa9", {20, 20}, false},
                                           {"qa9", {30, 5}, false},   {"qa10", {30, 18}, true},  {"qa10", {30, 20}, true},
                                           {"qa10", {30, 10}, false}, {"qa10", {30, 9}, false},  {"qa11", {40, 30}, true},
                                           {"qa11", {40, 39}, true},  {"qa11", {40, 10}, false}, {"qa12", {90, 8}, true},
                                           {"qa12", {20, 9}, true},   {"qa12", {10, 1}, false},  {"qa12", {20, 10}, false},
                                           {"qa13", {90, 18}, true},  {"qa13", {30, 19}, true},  {"qa13", {30, 20}, false},
                                           {"qa13", {20, 9}, false},  {"qa14", {90, 89}, true},  {"qa14", {20, 1}, true},
                                           {"qa14", {10, 5}, false},  {"qa14", {95, 5}, false},
                                       });
}

const testing::LineReader kDifference = testing::operationLines("－", std::minus<long long>(), true);

// Button, window, guard (only on windows (2) to (8)), N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command1", "qa1", false, 15, kDifference, 3},  {"Command16", "qa2", true, 15, kDifference, 3},
    {"Command17", "qa3", true, 15, kDifference, 3},  {"Command6", "qa4", true, 15, kDifference, 3},
    {"Command18", "qa5", true, 15, kDifference, 3},  {"Command19", "qa6", true, 15, kDifference, 3},
    {"Command20", "qa7", true, 15, kDifference, 3},  {"Command9", "qa8", true, 15, kDifference, 3},
    {"Command21", "qa9", false, 15, kDifference, 3}, {"Command22", "qa10", false, 15, kDifference, 3},
    {"Command2", "qa11", false, 15, kDifference, 3}, {"Command5", "qa12", false, 15, kDifference, 3},
    {"Command7", "qa13", false, 15, kDifference, 3}, {"Command8", "qa14", false, 15, kDifference, 3},
};
const testing::SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Colsubbase, kRuns, kPages);

// Two columns of buttons, the right one narrower.
TEST(Colsubbase, MenuButtonsStandInTwoColumns) {
  testing::expectMenuButtons(program(), tags::LightYellow,
                             {{"Command1", 360, 360, 4815},
                              {"Command16", 360, 840, 4815},
                              {"Command17", 360, 1320, 4815},
                              {"Command6", 360, 1800, 4815},
                              {"Command18", 360, 2400, 4815},
                              {"Command19", 360, 2880, 4815},
                              {"Command20", 360, 3360, 4815},
                              {"Command9", 360, 3840, 4815},
                              {"Command21", 5640, 360, 4215},
                              {"Command22", 5640, 840, 4215},
                              {"Command2", 5640, 1320, 4215},
                              {"Command5", 5640, 1920, 4215},
                              {"Command7", 5640, 2400, 4215},
                              {"Command8", 5640, 2880, 4215}});
}

class ColsubbaseRun : public testing::WindowRunTest {};

TEST_F(ColsubbaseRun, SheetPrintsInTheThreeModes) {
  expectPrintedPage(program(), testing::runOf(kRuns, "Command21"), kPages,
                    {.texts = {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                     .scoreLineX = 155,
                     .workBoxes = 15,
                     .problemSize = 16});
}

}  // namespace
}  // namespace drill
