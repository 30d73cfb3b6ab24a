#include <algorithm>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Coladd, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

TEST(Coladd, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(),
                            {
                                {"ta1", 1296, {{kA, 11, 88}, {kB, 11, 88}, {kResult, 22, 99}}},
                                {"ta2", 252, {{kA, 11, 79}, {kB, 20, 80}, {kResult, 31, 99}}},
                                {"ta3", 504, {{kA, 2, 97}, {kB, 2, 97}, {kResult, 13, 99}}},
                                {"ta4", 1008, {{kResult, 31, 98}}},
                                {"ta5", 576, {{kA, 2, 89}, {kB, 2, 89}, {kResult, 21, 98}}},
                                {"ta6", 252, {{kResult, 30, 90}}},
                                {"ta7", 3486, {{kA, 11, 93}, {kB, 6, 88}, {kResult, 17, 99}}},
                            },
                            {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Coladd, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"ta4", {38, 27}, 1, " ( 1 ) 38 ＋ 27 = 65 ", " ( 1 ) 38 ＋ 27 "},
      {"ta4", {38, 27}, 10, "( 10 ) 38 ＋ 27 = 65 ", "( 10 ) 38 ＋ 27 "},
  });
}

TEST(Coladd, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"ta1", {23, 45}, true},  {"ta1", {45, 23}, true},  {"ta1", {25, 35}, false},
                                           {"ta1", {20, 35}, false}, {"ta1", {11, 88}, true},  {"ta1", {10, 45}, false},
                                           {"ta2", {27, 30}, true},  {"ta2", {27, 10}, false}, {"ta2", {19, 80}, true},
                                           {"ta2", {20, 30}, false}, {"ta2", {15, 90}, false}, {"ta2", {27, 35}, false},
                                           {"ta3", {36, 2}, true},   {"ta3", {4, 52}, true},   {"ta3", {36, 1}, false},
                                           {"ta3", {1, 36}, false},  {"ta3", {36, 4}, false},  {"ta3", {10, 5}, false},
                                           {"ta3", {30, 5}, false},  {"ta3", {12, 13}, false}, {"ta4", {38, 27}, true},
                                           {"ta4", {35, 25}, false}, {"ta4", {31, 57}, false}, {"ta4", {40, 25}, false},
                                           {"ta5", {34, 8}, true},   {"ta5", {8, 34}, true},   {"ta5", {34, 6}, false},
                                           {"ta5", {33, 5}, false},  {"ta5", {34, 1}, false},  {"ta6", {72, 18}, true},
                                           {"ta6", {18, 72}, true},  {"ta6", {70, 20}, false}, {"ta6", {73, 18}, false},
                                           {"ta6", {55, 45}, false}, {"ta7", {30, 40}, true},  {"ta7", {47, 8}, true},
                                           {"ta7", {47, 5}, false},  {"ta7", {10, 50}, false}, {"ta7", {93, 6}, true},
                                           {"ta7", {94, 6}, false},
                                       });
}

TEST(Coladd, OneDigitAddendStandsFirstInHalfThePairs) {
  for (const char* name : {"ta3", "ta5"}) {
    const auto pairs = testing::admissibleProblems(testing::windowNamed(program(), name).sheet);
    const auto oneDigitFirst = std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return p[0] < 10; });
    EXPECT_EQ(static_cast<size_t>(oneDigitFirst) * 2, pairs.size()) << name;
  }
}

const testing::LineReader kSum = testing::operationLines("＋", std::plus<long long>(), true);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command6", "ta1", false, 12, kSum, 3}, {"Command8", "ta2", true, 12, kSum, 3},
    {"Command11", "ta3", true, 12, kSum, 3}, {"Command12", "ta4", true, 12, kSum, 3},
    {"Command13", "ta5", true, 12, kSum, 3}, {"Command14", "ta6", true, 12, kSum, 3},
    {"Command15", "ta7", true, 12, kSum, 3},
};
const testing::SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Coladd, kRuns, kPages);

TEST(Coladd, MenuButtonsStandInOneColumn) {
  testing::expectMenuButtons(program(), tags::LightYellow,
                             {{"Command6", 360, 360, 4575},
                              {"Command8", 360, 840, 4575},
                              {"Command11", 360, 1320, 4575},
                              {"Command12", 360, 2040, 4575},
                              {"Command13", 360, 2520, 4575},
                              {"Command14", 360, 3240, 4575},
                              {"Command15", 360, 3720, 4575}});
}

class ColaddRun : public testing::WindowRunTest {};

TEST_F(ColaddRun, SheetPrintsInTheThreeModes) {
  expectPrintedPage(program(), testing::runOf(kRuns, "Command12"), kPages,
                    {.texts = {"たしざんの筆算", "◇ひっ算になおしてたし算をしましょう。", "名まえ", "てん"},
                     .scoreLineX = 155,
                     .workBoxes = 12,
                     .problemSize = 16});
}

}  // namespace
}  // namespace drill
