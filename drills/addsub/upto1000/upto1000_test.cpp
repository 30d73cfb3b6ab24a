#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Upto1000, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

// 36 pairs for 20 problems on every sheet.
TEST(Upto1000, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(),
                            {
                                {"sen1", 36, {{kA, 20, 90}, {kB, 20, 90}, {kResult, 110, 180}}},
                                {"sen2", 36, {{kA, 100, 800}, {kB, 100, 800}, {kResult, 200, 900}}},
                                {"sen3", 36, {{kA, 110, 180}, {kB, 20, 90}, {kResult, 20, 90}}},
                                {"sen4", 36, {{kA, 200, 900}, {kB, 100, 800}, {kResult, 100, 800}}},
                            },
                            {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Upto1000, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"sen1", {50, 80}, 1, " 50 ＋ 80 = 130 ", " 50 ＋ 80 "},
      {"sen3", {130, 40}, 20, " 130 － 40 = 90 ", " 130 － 40 "},
  });
}

TEST(Upto1000, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"sen1", {50, 60}, true},    {"sen1", {30, 90}, true},
                                           {"sen1", {90, 30}, true},    {"sen1", {50, 50}, false},
                                           {"sen1", {10, 90}, false},   {"sen2", {400, 500}, true},
                                           {"sen2", {100, 800}, true},  {"sen2", {900, 100}, false},
                                           {"sen2", {450, 100}, false}, {"sen3", {130, 40}, true},
                                           {"sen3", {110, 90}, true},   {"sen3", {180, 90}, true},
                                           {"sen3", {100, 10}, false},  {"sen3", {190, 90}, false},
                                           {"sen3", {200, 120}, false}, {"sen4", {800, 500}, true},
                                           {"sen4", {900, 100}, true},  {"sen4", {500, 500}, false},
                                       });
}

const testing::LineReader kSum = testing::operationLines("＋", std::plus<long long>(), false);
const testing::LineReader kDifference = testing::operationLines("－", std::minus<long long>(), false);

// Button, window, guard, N, lines, answers per footer row. The footer sets no answer size of its
// own: the answers print at the rule's 12 pt.
const std::vector<testing::WindowRun> kRuns = {
    {"Command23", "sen1", false, 20, kSum, 5},
    {"Command2", "sen2", true, 20, kSum, 5},
    {"Command3", "sen3", false, 20, kDifference, 5},
    {"Command24", "sen4", true, 20, kDifference, 5},
};
const testing::SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Upto1000, kRuns, kPages);

TEST(Upto1000, MenuButtonsStandInOneColumn) {
  testing::expectMenuButtons(program(), tags::LightYellow,
                             {{"Command23", 360, 360, 4575},
                              {"Command2", 360, 840, 4575},
                              {"Command3", 360, 1560, 4575},
                              {"Command24", 360, 2040, 4575}});
}

class Upto1000Run : public testing::WindowRunTest {};

TEST_F(Upto1000Run, SheetPrintsInTheThreeModes) {
  expectPrintedPage(program(), testing::runOf(kRuns, "Command3"), kPages,
                    {.texts = {"1000までの数", "◇けいさんをしましょう。", "名まえ", "てん"},
                     .scoreLineX = 155,
                     .workBoxes = 0,
                     .problemSize = 18});
}

}  // namespace
}  // namespace drill
