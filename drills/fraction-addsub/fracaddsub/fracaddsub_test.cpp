#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum SameDenominatorSheet;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Fracaddsub, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracaddsub, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracaddsub, MenuHasItsTwoButtonsInLightOrange) {
  checks::expectMenuWindow(program(), "menu3nen", "分数のたし算とひき算", QSize(5430, 1605));
  checks::expectMenuButtons(program(), tags::LightOrange,
                            {{.button = "Command7", .xTwips = 360, .yTwips = 360, .widthTwips = 4575},
                             {.button = "Command43", .xTwips = 360, .yTwips = 840, .widthTwips = 4575}},
                            "　");
  checks::expectMenuShowsItsTable(program());
}

// The examples are written without blanks and keep the unreduced difference; the subtraction
// window's caption has no result.
TEST(Fracaddsub, CaptionsOfTheButtonsAndTheirWindows) {
  checks::expectCaptions(program(), {{"(1)　同分母分数の加法 2/5+1/5=3/5", "同分母分数の加法 2/5+1/5=3/5"},
                                     {"(2)　同分母分数の減法 5/6-3/6=2/6", "同分母分数の減法 5/6-3/6"}});
}

// The two windows are the proper sum of the grade-4 addition program and the proper
// difference of the grade-4 subtraction program.
TEST(Fracaddsub, WindowsDrawTheProperSumAndTheProperDifference) {
  checks::expectAdmissible(program(), {
                                          {.window = "bun1", .exactly = checks::problemsOfKind(ProperSum)},
                                          {.window = "bun2", .exactly = checks::problemsOfKind(ProperDifference)},
                                      });
}

// The lines of the examples.
TEST(Fracaddsub, WindowsWriteTheLinesOfTheExamples) {
  checks::expectExampleLines(
      program(),
      {{.window = "bun1",
        .operands = {2, 1, 5},
        .i = 1,
        .answer = " ( 1 ) 2 / 5 + 1 / 5 = 3 / 5 ",
        .problem = " ( 1 )\n       2      1 \n          ＋\n       5      5 \n"},
       {.window = "bun2",
        .operands = {5, 3, 6},
        .i = 16,
        .answer = "( 16 ) 5 / 6 - 3 / 6 = 2 / 6 ",
        .problem = "( 16 )\n       5      3 \n          －\n       6      6 \n"}});
}

// Both print as the grade-4 proper sums: the answers at the foot from y 255 (the subtraction
// program's own proper sheet has them from 245) and, on the subtraction window, the guard.
TEST(Fracaddsub, PrintSettingsOfEveryWindow) {
  const auto expected = [](const char* window, Guard guard) {
    return checks::sixteenFractionsPrint({.window = window,
                                          .title = &titles::PrintTitleFractions,
                                          .layout = &layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                          .answersPerRow = 4,
                                          .answerTextSizePt = 10,
                                          .footerYMm = 255,
                                          .guard = guard});
  };
  checks::expectPrintSettings(program(), {expected("bun1", Guard::Off), expected("bun2", Guard::On)});
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command7", .window = "bun1", .guard = Guard::Off, .problems = 16,
     .lines = checks::sameDenominatorLines(ProperSum), .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command43", .window = "bun2", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(ProperDifference), .answersPerRow = 4, .answerSizePt = 10},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

DRILL_WINDOW_RUN_TESTS(Fracaddsub, kRuns, kPages);

}  // namespace
}  // namespace drill
