/*
 * Tests that fix fracadd1's program as it stands: the menu form and its buttons, the button and
 * window captions, which problems each window admits, the exact text of sample answer and problem
 * lines, the print settings, and full runs of each window. Every test reads the program through
 * program(). The expected values restate the literals of fracadd1.cpp, so a change there has to be
 * matched here. The run table and the page expectations at the end feed DRILL_WINDOW_RUN_TESTS,
 * which opens each window by its button.
 */
#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum SameDenominatorSheet;

// Every test takes the program from here, so each check sees the same DrillProgram that
// thisDrillProgram() returns.
const DrillProgram& program() { return thisDrillProgram(); }

// The 40 is passed as it stands; the test name says the windows' rules are checked over many
// sheets.
TEST(Fracadd1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

// Each of the four buttons' .window indices 0 to 3 must reach a distinct window, so a window added
// without a button, or two buttons on one index, fails here.
TEST(Fracadd1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracadd1, MenuHasItsFourButtonsInLightCyan) {
  // QSize carries the menu's outer width and height in twips, 5790 by 2550, as set in
  // fracadd1.cpp.
  checks::expectMenuWindow(program(), "menu4nen", "分数のたし算１", QSize(5790, 2550));
  // All four buttons share x 360 and width 4935, with y stepping by 480 from 360 to 1800; the
  // trailing argument is a single full-width space, passed as it stands.
  checks::expectMenuButtons(program(), tags::LightCyan,
                            {{.button = "Command11", .xTwips = 360, .yTwips = 360, .widthTwips = 4935},
                             {.button = "Command80", .xTwips = 360, .yTwips = 840, .widthTwips = 4935},
                             {.button = "Command81", .xTwips = 360, .yTwips = 1320, .widthTwips = 4935},
                             {.button = "Command82", .xTwips = 360, .yTwips = 1800, .widthTwips = 4935}},
                            "　");
  // Checked last, after the menu's form, size and buttons above.
  checks::expectMenuShowsItsTable(program());
}

// Button and window captions, their blanks and full-width spaces as they stand.
TEST(Fracadd1, CaptionsOfTheButtonsAndTheirWindows) {
  // Each pair is button caption, then window caption. As they stand, bun1's window caption lacks
  // the "分数  " prefix that the other three have. Buttons 3 and 4 have two full-width spaces before
  // 繰り上がり, where their windows have one.
  checks::expectCaptions(program(), {{"(1)　たし算 (真分数)+(真分数)=(真分数)", "たし算 (真分数)+(真分数)=(真分数)"},
                                     {"(2)　たし算 (真分数)+(真分数)=(仮分数)", "分数  たし算 (真分数)+(真分数)=(仮分数)"},
                                     {"(3)　たし算 (帯分数)+(帯分数)=(帯分数)　　繰り上がりなし",
                                      "分数  たし算 (帯分数)+(帯分数)=(帯分数)　繰り上がりなし"},
                                     {"(4)　たし算 (帯分数)+(帯分数)=(帯分数)　　繰り上がりあり",
                                      "分数  たし算 (帯分数)+(帯分数)=(帯分数)　繰り上がりあり"}});
}

// Each window admits exactly the problems of the frame's kind of sheet it is meant to draw.
TEST(Fracadd1, RulesAdmitTheProblemsOfTheirKindsOfSheet) {
  // Each window's admissible set must equal the set for its SameDenominatorSheet kind exactly:
  // neither more problems nor fewer.
  checks::expectAdmissible(program(), {
                                          {.window = "bun1", .exactly = checks::problemsOfKind(ProperSum)},
                                          {.window = "bun2", .exactly = checks::problemsOfKind(ImproperSum)},
                                          {.window = "bun3", .exactly = checks::problemsOfKind(MixedSum)},
                                          {.window = "bun4", .exactly = checks::problemsOfKind(MixedSumWithCarry)},
                                      });
}

// The lines of the examples.
TEST(Fracadd1, WindowsWriteTheLinesOfTheExamples) {
  // Operands are first numerator, second numerator, denominator, then the two whole parts: {3, 6,
  // 7, 2, 1} is 2 3/7 + 1 6/7 = 3 9/7, carried to 4 2/7. Problem number 1 is written " ( 1 )" and
  // 10 is written "( 10 )", so both take six characters. The problem text has three rows:
  // numerators, the ＋ sign, then denominators.
  checks::expectExampleLines(
      program(),
      {{.window = "bun1",
        .operands = {2, 3, 7},
        .i = 1,
        .answer = " ( 1 ) 2 / 7 + 3 / 7 = 5 / 7 ",
        .problem = " ( 1 )\n       2      3 \n          ＋\n       7      7 \n"},
       {.window = "bun2",
        .operands = {5, 4, 7},
        .i = 1,
        .answer = " ( 1 ) 5 / 7 + 4 / 7 = 9 / 7 ",
        .problem = " ( 1 )\n       5      4 \n          ＋\n       7      7 \n"},
       {.window = "bun3",
        .operands = {3, 2, 7, 2, 1},
        .i = 1,
        .answer = " ( 1 ) 2  3 / 7 + 1  2 / 7 = 3  5 / 7 ",
        .problem = " ( 1 )\n       3         2 \n    2     ＋ 1 \n       7         7 \n"},
       {.window = "bun4",
        .operands = {3, 6, 7, 2, 1},
        .i = 10,
        .answer = "( 10 ) 2  3 / 7 + 1  6 / 7 = 4  2 / 7 ",
        .problem = "( 10 )\n       3         6 \n    2     ＋ 1 \n       7         7 \n"}});
}

// bun1 and bun2 expect 4 answers to a row at 10 pt and give no footer position. bun3 and bun4
// expect 2 to a row at 9 pt with the footer at 245, matching the fields those windows set.
TEST(Fracadd1, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  // Named objects from fracadd1.cpp, so a window moved to another title or layout fails this test.
  const auto* title = &titles::PrintTitleFractions;
  const auto* twoBars12 = &layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const auto* twoBars16 = &layouts::PrintFractionRowsTwoBarsAt44Gap16;
  // clang-format off
  checks::expectPrintSettings(program(), {
      sixteenFractionsPrint({.window = "bun1", .title = title, .layout = twoBars12, .answersPerRow = 4,
                             .answerTextSizePt = 10, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bun2", .title = title, .layout = twoBars12, .answersPerRow = 4,
                             .answerTextSizePt = 10, .guard = Guard::On}),
      sixteenFractionsPrint({.window = "bun3", .title = title, .layout = twoBars16, .answersPerRow = 2,
                             .answerTextSizePt = 9, .footerYMm = 245, .guard = Guard::On}),
      sixteenFractionsPrint({.window = "bun4", .title = title, .layout = twoBars16, .answersPerRow = 2,
                             .answerTextSizePt = 9, .footerYMm = 245, .guard = Guard::On}),
  });
  // clang-format on
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command11", .window = "bun1", .guard = Guard::Off, .problems = 16,
     .lines = checks::sameDenominatorLines(ProperSum), .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command80", .window = "bun2", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(ImproperSum), .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command81", .window = "bun3", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(MixedSum), .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command82", .window = "bun4", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(MixedSumWithCarry), .answersPerRow = 2, .answerSizePt = 9,
     .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"},
                                .details = [](const WorksheetWindow&) {
                                  // Every window's pages are expected to carry the numbers over
                                  // the bars; the same details apply whatever window is passed.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Builds the run tests from kRuns and kPages. Each run names the button that opens its window and
// expects 16 problems, with the same guard, answers per row and answer size as the print settings
// above.
DRILL_WINDOW_RUN_TESTS(Fracadd1, kRuns, kPages);

}  // namespace
}  // namespace drill
