/*
 * Tests the three-fraction drill program: its menu, captions, admitted problems, example lines,
 * print settings and window runs. Each window is checked against the ThreeFractionSheet kind it
 * draws, so its exact problem and draw sets come from that same kind. The example lines pin the
 * unreduced answers over the common denominator and the three-line problem layout. The print
 * checks expect one set of settings for all eight windows, apart from the proper or mixed layout.
 */
#include "drills/framework/core/three_fraction_sheets.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum ThreeFractionSheet;

// Each test takes the program under test through this accessor.
const DrillProgram& program() { return thisDrillProgram(); }

// Draws sheets from every window, with 40 passed as the count, and expects each sheet to keep its
// window's rules.
TEST(Frac3, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Frac3, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Eight buttons in one column, in three groups with a gap between them.
TEST(Frac3, MenuHasItsEightButtonsInLightBlue) {
  // The menu form menu5nen, with its caption and a size of 6150 by 4950 twips.
  checks::expectMenuWindow(program(), "menu5nen", "３つの分数", QSize(6150, 4950));
  std::vector<checks::ButtonPlace> places;
  // Buttons step 480 twips within a group and 720 between groups: 1800 to 2520 after the
  // additions, 3000 to 3720 after the subtractions.
  for (const auto& [button, y] : {std::pair{"Command4", 360}, {"Command46", 840}, {"Command47", 1320},
                                  {"Command48", 1800}, {"Command49", 2520}, {"Command50", 3000},
                                  {"Command51", 3720}, {"Command52", 4200}}) {
    // Every button shares x 360 and width 5295, so only y varies.
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 5295});
  }
  // All eight buttons are expected with the light blue tag; the full-width blank that follows
  // "(n)" in each caption is passed along.
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  checks::expectMenuShowsItsTable(program());
}

// Button and window captions as they stand, full-width signs and digits, "～" and the
// trailing blanks of the buttons included; bun30 and bun31 share their window caption.
TEST(Frac3, CaptionsOfTheButtonsAndTheirWindows) {
  // Pairs each button caption with the caption of the window it opens, in button order. Buttons
  // (1) and (2) differ only in the denominator note, and their windows share one caption.
  checks::expectCaptions(program(), {
       {"(1)　たし算　真分数＋真分数＋真分数＝真分数（分母１桁）     ",
        "たし算　真分数＋真分数＋真分数＝真分数"},
       {"(2)　たし算　真分数＋真分数＋真分数＝真分数（分母１～２桁）",
        "たし算　真分数＋真分数＋真分数＝真分数"},
       {"(3)　たし算　真分数＋真分数＋真分数＝帯分数（分母１～２桁）",
        "たし算　真分数＋真分数＋真分数＝帯分数"},
       {"(4)　たし算　帯分数＋帯分数＋帯分数＝帯分数（分母１桁）     ",
        "たし算　帯分数＋帯分数＋帯分数＝帯分数"},
       {"(5)　ひき算　真分数－真分数－真分数＝真分数（分母１桁）     ",
        "ひき算　真分数－真分数－真分数＝真分数"},
       {"(6)　ひき算　帯分数－帯分数－帯分数＝帯分数（分母１桁）     ",
        "ひき算　帯分数－帯分数－帯分数＝帯分数"},
       {"(7)　真分数＋真分数－真分数＝真分数（分母１桁）               ",
        "真分数＋真分数－真分数＝真分数"},
       {"(8)　真分数－真分数＋真分数＝真分数（分母１桁）               ",
        "真分数－真分数＋真分数＝真分数"},
  });
  // Counts the half-width blanks at the end of each caption: 5 after "（分母１桁）" in (1) and (4) to
  // (6), none after "（分母１～２桁）" in (2) and (3), and 15 in (7) and (8).
  checks::expectCaptionEndings(program(), " ",
                               {{"Command4", 5}, {"Command46", 0}, {"Command47", 0}, {"Command48", 5},
                                {"Command49", 5}, {"Command50", 5}, {"Command51", 15}, {"Command52", 15}},
                               tags::LightBlue);
}

// The denominator triples and the draws each window admits, exactly those of the frame's kind
// of sheet it is meant to draw, and its sheets drawn from them: the walk of every window, the
// two-digit ones included, fits the generator's budget. bun334 mirrors bun333 (its second and
// third fractions swapped): as many triples and draws, the same triples, other draws.
TEST(Frac3, RulesAdmitTheCountedProblems) {
  // Each entry gives a window's admitted problem and draw counts and the exact sets from
  // problemsOfKind and drawsOfKind; FromAdmittedDraws selects that draw method. Two-digit
  // denominators widen the draws: bun30 admits 254, bun31 9968 and bun311 22044. bun333 and bun334
  // both admit 136 problems and 546 draws.
  checks::expectAdmissible(program(), {
                                          {.window = "bun30",
                                           .problems = 120,
                                           .draws = 254,
                                           .exactly = checks::problemsOfKind(ProperSum),
                                           .exactDraws = checks::drawsOfKind(ProperSum),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun31",
                                           .problems = 164,
                                           .draws = 9968,
                                           .exactly = checks::problemsOfKind(ProperSumTwoDigitDenominators),
                                           .exactDraws = checks::drawsOfKind(ProperSumTwoDigitDenominators),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun311",
                                           .problems = 184,
                                           .draws = 22044,
                                           .exactly = checks::problemsOfKind(ProperSumAboveOne),
                                           .exactDraws = checks::drawsOfKind(ProperSumAboveOne),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun321",
                                           .problems = 112,
                                           .draws = 4248,
                                           .exactly = checks::problemsOfKind(MixedSumWithCarry),
                                           .exactDraws = checks::drawsOfKind(MixedSumWithCarry),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun331",
                                           .problems = 96,
                                           .draws = 182,
                                           .exactly = checks::problemsOfKind(ProperDifference),
                                           .exactDraws = checks::drawsOfKind(ProperDifference),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun332",
                                           .problems = 96,
                                           .draws = 15288,
                                           .exactly = checks::problemsOfKind(MixedDifference),
                                           .exactDraws = checks::drawsOfKind(MixedDifference),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun333",
                                           .problems = 136,
                                           .draws = 546,
                                           .exactly = checks::problemsOfKind(ProperSumThenDifference),
                                           .exactDraws = checks::drawsOfKind(ProperSumThenDifference),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                          {.window = "bun334",
                                           .problems = 136,
                                           .draws = 546,
                                           .exactly = checks::problemsOfKind(ProperDifferenceThenSum),
                                           .exactDraws = checks::drawsOfKind(ProperDifferenceThenSum),
                                           .drawMethod = DrawMethod::FromAdmittedDraws},
                                      });
}

// Draws d1, d2, d3, n1, n2, n3 (and w1, w2, w3).
TEST(Frac3, LinesOfTheExampleProblems) {
  // bun30's {2, 3, 9, 1, 1, 1} is 1/2 + 1/3 + 1/9 = 9/18 + 6/18 + 2/18 = 17/18. bun311's 9/10 +
  // 1/2 + 4/15 = 50/30 = 1 20/30. bun321 carries: 1 1/2 + 1 1/3 + 2 5/6 = 4 10/6 = 5 4/6. bun332's
  // 5 3/4 - 1 1/2 - 2 1/8 = 2 (6 - 4 - 1)/8 = 2 1/8. bun334's 3/18 - 9/18 + 8/18 = 2/18 stays
  // unreduced. Each problem prints numerators, then signs (with any whole parts), then
  // denominators.
  checks::expectExampleLines(
      program(),
      {{.window = "bun30",
        .operands = {2, 3, 9, 1, 1, 1},
        .i = 1,
        .answer = " ( 1 ) 1 / 2 + 1 / 3 + 1 / 9 = 17 / 18 ",
        .problem = " ( 1 )\n       1      1      1 \n          ＋     ＋\n       2      3      9 \n"},
       {.window = "bun30",
        .operands = {3, 2, 8, 1, 1, 1},
        .i = 3,
        .answer = " ( 3 ) 1 / 3 + 1 / 2 + 1 / 8 = 23 / 24 ",
        .problem = " ( 3 )\n       1      1      1 \n          ＋     ＋\n       3      2      8 \n"},
       // A two-digit denominator's fraction is never looked up: 5/10 stands, 15/20 unreduced.
       {.window = "bun31",
        .operands = {10, 5, 20, 5, 1, 1},
        .i = 1,
        .answer = " ( 1 ) 5 / 10 + 1 / 5 + 1 / 20 = 15 / 20 ",
        .problem = " ( 1 )\n       5      1      1 \n          ＋     ＋\n      10     5      20 \n"},
       // A one-digit second denominator keeps four blanks after it, so that 15 stands over its bar.
       {.window = "bun311",
        .operands = {10, 2, 15, 9, 1, 4},
        .i = 1,
        .answer = " ( 1 ) 9 / 10 + 1 / 2 + 4 / 15 = 1 20 / 30 ",
        .problem = " ( 1 )\n       9      1      4 \n          ＋     ＋\n      10     2      15 \n"},
       {.window = "bun311",
        .operands = {18, 12, 2, 6, 9, 1},
        .i = 2,
        .answer = " ( 2 ) 6 / 18 + 9 / 12 + 1 / 2 = 1 21 / 36 ",
        .problem = " ( 2 )\n       6      9      1 \n          ＋     ＋\n      18     12     2 \n"},
       {.window = "bun321",
        .operands = {2, 3, 6, 1, 1, 5, 1, 1, 2},
        .i = 1,
        .answer = " ( 1 ) 1  1 / 2 + 1  1 / 3 + 2  5 / 6 = 5  4 / 6 ",
        .problem = " ( 1 )\n       1         1         5 \n    1     ＋ 1     ＋ 2 \n       2         3         6 \n"},
       {.window = "bun331",
        .operands = {9, 3, 6, 6, 1, 1},
        .i = 1,
        .answer = " ( 1 ) 6 / 9 - 1 / 3 - 1 / 6 = 3 / 18 ",
        .problem = " ( 1 )\n       6      1      1 \n          －     －\n       9      3      6 \n"},
       {.window = "bun332",
        .operands = {4, 2, 8, 3, 1, 1, 5, 1, 2},
        .i = 1,
        .answer = " ( 1 ) 5  3 / 4 - 1  1 / 2 - 2  1 / 8 = 2  1 / 8 ",
        .problem = " ( 1 )\n       3         1         1 \n    5     － 1     － 2 \n       4         2         8 \n"},
       {.window = "bun333",
        .operands = {2, 3, 4, 1, 1, 3},
        .i = 2,
        .answer = " ( 2 ) 1 / 2 + 1 / 3 - 3 / 4 = 1 / 12 ",
        .problem = " ( 2 )\n       1      1      3 \n          ＋     －\n       2      3      4 \n"},
       {.window = "bun334",
        .operands = {6, 2, 9, 1, 1, 4},
        .i = 8,
        .answer = " ( 8 ) 1 / 6 - 1 / 2 + 4 / 9 = 2 / 18 ",
        .problem = " ( 8 )\n       1      1      4 \n          －     ＋\n       6      2      9 \n"}});
}

// The same text that the program's printSettings sets as the answer sheet's note.
const char* const kNote = "　　　　【注意】 約分の必要な解答があります。";

// Every window: 8 answer lines, the answers at the foot two to a row at the footer's 12 pt,
// counted from 41, and the note on the answer sheet.
TEST(Frac3, PrintSettingsOfEveryWindow) {
  // The expected settings name these two layouts by address: one for proper-fraction windows and
  // one for mixed-number windows.
  const auto* proper = &layouts::PrintFractionColumnThreeBarsAt43Gap12;
  const auto* mixed = &layouts::PrintFractionColumnThreeBarsAt44Gap16;
  std::vector<checks::ExpectedPrint> expected;
  // bun321 and bun332, the two mixed-number windows, take the mixed layout; the other six take the
  // proper one.
  for (const auto& [window, layout] : {std::pair{"bun30", proper}, {"bun31", proper}, {"bun311", proper},
                                       {"bun321", mixed}, {"bun331", proper}, {"bun332", mixed},
                                       {"bun333", proper}, {"bun334", proper}}) {
    // answerTextSizePt stays unset, so the answers use the footer's 12 pt. printSettings sets
    // neither the header box nor the 255 mm footer itself, so these come from
    // fractionSheetPrintSettings.
    expected.push_back({.window = window,
                        .answerCount = 8,
                        .title = &titles::PrintTitleThreeFractions,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = layout,
                        .answersPerRow = 2,
                        .answerTextSizePt = std::nullopt,
                        .footerYMm = 255,
                        .guard = Guard::Off,
                        .answerSheetNote = kNote,
                        .counterOffset = 40});
  }
  // Compares the settings of every listed window with its entry.
  checks::expectPrintSettings(program(), expected);
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command4", .window = "bun30", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperSum), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command46", .window = "bun31", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperSumTwoDigitDenominators), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command47", .window = "bun311", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperSumAboveOne), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command48", .window = "bun321", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(MixedSumWithCarry), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command49", .window = "bun331", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperDifference), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command50", .window = "bun332", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(MixedDifference), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command51", .window = "bun333", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperSumThenDifference), .answersPerRow = 2, .answerSizePt = 12},
    {.button = "Command52", .window = "bun334", .guard = Guard::Off, .problems = 8,
     .lines = checks::threeFractionLines(ProperDifferenceThenSum), .answersPerRow = 2, .answerSizePt = 12},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // The numbers of every window's sheets are expected to stand
                                  // over the fraction bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Generates the run tests for each kRuns entry with these page checks; every run expects 8
// problems, guard Off, and two answers to a row at 12 pt.
DRILL_WINDOW_RUN_TESTS(Frac3, kRuns, kPages);

}  // namespace
}  // namespace drill
