/*
 * Checks fracsub1's program against fixed values. It covers the menu's form, size and buttons, the
 * caption of each button and of its window, the problems each window admits, example answer and
 * problem lines, and the print settings, and it runs each window from its button. Every expected
 * value repeats one written in makeDrillProgram, or the sheet kind that function names, so a
 * change there fails here until it is copied over. kRuns and kPages are handed to
 * DRILL_WINDOW_RUN_TESTS for the run tests.
 */
#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum SameDenominatorSheet;

// Each test reaches the program through this helper, so the program under test is fetched in one
// place.
const DrillProgram& program() { return thisDrillProgram(); }

TEST(Fracsub1, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracsub1, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracsub1, MenuHasItsFourButtonsInLightCyan) {
  // 5790 × 2550 is the menu's outer width and height in twips, as makeDrillProgram sets them.
  checks::expectMenuWindow(program(), "menu4nen", "分数のひき算１", QSize(5790, 2550));
  // Buttons are expected in menu order, with y stepping by 480 twips and each as wide as
  // buttonWidthTwips.
  checks::expectMenuButtons(program(), tags::LightCyan,
                            {{.button = "Command10", .xTwips = 360, .yTwips = 360, .widthTwips = 4935},
                             {.button = "Command83", .xTwips = 360, .yTwips = 840, .widthTwips = 4935},
                             {.button = "Command84", .xTwips = 360, .yTwips = 1320, .widthTwips = 4935},
                             {.button = "Command85", .xTwips = 360, .yTwips = 1800, .widthTwips = 4935}},
                            "　");
  checks::expectMenuShowsItsTable(program());
}

// Button and window captions, their blanks and full-width spaces as they stand; the window
// of one and a fraction minus a fraction names no borrow.
TEST(Fracsub1, CaptionsOfTheButtonsAndTheirWindows) {
  // Each pair is a button's caption, then the caption of the window that button opens. Buttons
  // start with their number and a full-width space, and windows start with 分数 and two ASCII
  // blanks.
  checks::expectCaptions(program(), {{"(1)　ひき算 (真分数)-(真分数)=(真分数)", "分数  ひき算 (真分数)-(真分数)=(真分数)"},
                                     {"(2)　ひき算 (帯分数)-(帯分数)=(帯分数)　　　繰り下がりなし",
                                      "分数  ひき算 (帯分数)-(帯分数)=(帯分数)　繰り下がりなし"},
                                     {"(3)　ひき算 (帯分数)-(真分数)=(真分数)　　　繰り下がりあり",
                                      "分数  ひき算 (帯分数)-(真分数)=(真分数)"},
                                     {"(4)　ひき算 　(整数)-(帯分数)=(帯分数)　　　繰り下がりあり",
                                      "分数  ひき算 (整数)-(帯分数)=(帯分数)　繰り下がりあり"}});
}

// Each window admits exactly the problems of the frame's kind of sheet it is meant to draw.
TEST(Fracsub1, RulesAdmitTheProblemsOfTheirKindsOfSheet) {
  // Keyed by window name, each expected set uses the same SameDenominatorSheet value that
  // makeDrillProgram passes to sameDenominatorSheet for that window.
  checks::expectAdmissible(program(),
                           {
                               {.window = "bun5", .exactly = checks::problemsOfKind(ProperDifference)},
                               {.window = "bun6", .exactly = checks::problemsOfKind(MixedDifference)},
                               {.window = "bun7", .exactly = checks::problemsOfKind(OneAndFractionMinusProper)},
                               {.window = "bun8", .exactly = checks::problemsOfKind(WholeMinusMixed)},
                           });
}

// The lines of the examples.
TEST(Fracsub1, WindowsWriteTheLinesOfTheExamples) {
  // Traced: bun5 {5, 2, 7} is 5/7 − 2/7 = 3/7. bun6 {5, 2, 7, 3, 1} puts the whole parts 3 and 1
  // on the middle row for 3 5/7 − 1 2/7 = 2 3/7. bun7 {2, 5, 7} is 1 2/7 − 5/7, that is 9/7 − 5/7
  // = 4/7. bun8 {3, 0, 7, 5, 2} is 5 − 2 3/7, that is 35/7 − 17/7 = 18/7 = 2 4/7. Numerators sit
  // on the top row and denominators on the bottom.
  checks::expectExampleLines(
      program(),
      {{.window = "bun5",
        .operands = {5, 2, 7},
        .i = 1,
        .answer = " ( 1 ) 5 / 7 - 2 / 7 = 3 / 7 ",
        .problem = " ( 1 )\n       5      2 \n          －\n       7      7 \n"},
       {.window = "bun6",
        .operands = {5, 2, 7, 3, 1},
        .i = 1,
        .answer = " ( 1 ) 3  5 / 7 - 1  2 / 7 = 2  3 / 7 ",
        .problem = " ( 1 )\n       5         2 \n    3     － 1 \n       7         7 \n"},
       {.window = "bun7",
        .operands = {2, 5, 7},
        .i = 1,
        .answer = " ( 1 ) 1 2 / 7 - 5 / 7 = 4 / 7 ",
        .problem = " ( 1 )\n       2       5 \n    1     －\n       7       7 \n"},
       {.window = "bun8",
        .operands = {3, 0, 7, 5, 2},
        .i = 1,
        .answer = " ( 1 ) 5 - 2  3 / 7 = 2  4 / 7 ",
        .problem = " ( 1 )\n               3 \n     5 － 2 \n               7 \n"}});
}

// Every window prints its answers at the foot from y 245; the mixed difference leaves six
// blanks after an answer that does not end a row.
TEST(Fracsub1, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  // bun5, bun7 and bun8 set no answer size or answers per row in makeDrillProgram, and this test
  // expects four per row at 10 pt for them.
  const auto* title = &titles::PrintTitleFractions;
  // clang-format off
  checks::expectPrintSettings(program(), {
      sixteenFractionsPrint({.window = "bun5", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt43Gap12,
                             .answersPerRow = 4, .answerTextSizePt = 10, .footerYMm = 245, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bun6", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt44Gap16,
                             .answersPerRow = 2, .answerTextSizePt = 9, .footerYMm = 245, .answerGap = "      ",
                             .guard = Guard::On}),
      sixteenFractionsPrint({.window = "bun7", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt44Gap12,
                             .answersPerRow = 4, .answerTextSizePt = 10, .footerYMm = 245, .guard = Guard::On}),
      sixteenFractionsPrint({.window = "bun8", .title = title, .layout = &layouts::PrintFractionRowsOneBarAt56,
                             .answersPerRow = 4, .answerTextSizePt = 10, .footerYMm = 245, .guard = Guard::On}),
  });
  // clang-format on
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command10", .window = "bun5", .guard = Guard::Off, .problems = 16,
     .lines = checks::sameDenominatorLines(ProperDifference), .answersPerRow = 4, .answerSizePt = 10, .footerYMm = 245},
    {.button = "Command83", .window = "bun6", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(MixedDifference), .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command84", .window = "bun7", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(OneAndFractionMinusProper), .answersPerRow = 4, .answerSizePt = 10,
     .footerYMm = 245},
    {.button = "Command85", .window = "bun8", .guard = Guard::On, .problems = 16,
     .lines = checks::sameDenominatorLines(WholeMinusMixed), .answersPerRow = 4, .answerSizePt = 10, .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // The lambda ignores its window, so the pages of every window
                                  // are checked with numbers over the bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// The run tests read the button, window, guard, problem count, answer layout and footer from each
// kRuns entry.
DRILL_WINDOW_RUN_TESTS(Fracsub1, kRuns, kPages);

}  // namespace
}  // namespace drill
