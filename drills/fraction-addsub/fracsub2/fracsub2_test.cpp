/*
 * Checks fracsub2's program against fixed values. It covers the menu form, its size and three
 * light-blue buttons, the captions and their trailing blanks, the problems each window admits,
 * worked example lines, and the print settings, and it runs each window from its button. The
 * expected values copy those in makeDrillProgram and the UnlikeDenominatorSheet kinds it names, so
 * the two change together. Unlike fracsub1, the answers use full-width minus and equals signs, and
 * every footer sits at 255 mm.
 */
#include "drills/framework/core/unlike_denominator_sheets.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum UnlikeDenominatorSheet;

// Each test reaches the program through this one helper.
const DrillProgram& program() { return thisDrillProgram(); }

TEST(Fracsub2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracsub2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracsub2, MenuHasItsThreeButtonsInLightBlue) {
  // 6390 × 2070 is the menu's outer width and height in twips, as makeDrillProgram sets them.
  checks::expectMenuWindow(program(), "menu5nen", "分数のひき算２", QSize(6390, 2070));
  checks::expectMenuButtons(program(), tags::LightBlue,
                            {{.button = "Command44", .xTwips = 360, .yTwips = 360, .widthTwips = 5535},
                             {.button = "Command3", .xTwips = 360, .yTwips = 840, .widthTwips = 5535},
                             {.button = "Command45", .xTwips = 360, .yTwips = 1320, .widthTwips = 5535}},
                            "　");
  checks::expectMenuShowsItsTable(program());
}

// Button and window captions as they stand: the first button ends in 22 blanks, the second in
// 3; the first and third show 6/7 − 3/4 and 6 1/2 − 4 4/7, problems of their own sheets.
TEST(Fracsub2, CaptionsOfTheButtonsAndTheirWindows) {
  // Button captions keep their number and padding; each window caption is the same text without
  // either.
  checks::expectCaptions(program(), {{"(1)　ひき算　異分母の真分数　6/7 - 3/4 = 3/28                      ",
                                      "ひき算　異分母の真分数　6/7 - 3/4 = 3/28"},
                                     {"(2)　ひき算　異分母の帯分数　繰下なし　2 1/2 - 1 1/6 = 1 1/3   ",
                                      "ひき算　異分母の帯分数　繰下なし　2 1/2 - 1 1/6 = 1 1/3"},
                                     {"(3)　ひき算　異分母の帯分数　繰下あり　6 1/2 - 4 4/7 = 1 13/14",
                                      "ひき算　異分母の帯分数　繰下あり　6 1/2 - 4 4/7 = 1 13/14"}});
  // Counts the trailing ASCII blanks per button, 22, 3 and none, which match the captions above.
  checks::expectCaptionEndings(program(), " ", {{"Command44", 22}, {"Command3", 3}, {"Command45", 0}},
                               tags::LightBlue);
}

// Each window admits exactly the problems of the frame's kind of sheet it is meant to draw.
TEST(Fracsub2, RulesAdmitTheProblemsOfTheirKindsOfSheet) {
  // Each window's set must equal problemsOfKind of the same kind that makeDrillProgram passes to
  // unlikeDenominatorSheet.
  checks::expectAdmissible(program(),
                           {
                               {.window = "bunhi1", .exactly = checks::problemsOfKind(ProperDifference)},
                               {.window = "bunhi2", .exactly = checks::problemsOfKind(MixedDifference)},
                               {.window = "bunhi21", .exactly = checks::problemsOfKind(MixedDifferenceWithBorrow)},
                           });
}

// The lines of the examples (draws b, a, d, c, then u, w).
TEST(Fracsub2, WindowsWriteTheLinesOfTheExamples) {
  // Traced: {7, 6, 4, 3} is 6/7 − 3/4 = 24/28 − 21/28 = 3/28. {4, 3, 3, 1, 3, 1} is 3 3/4 − 1 1/3
  // = 2 5/12. {2, 1, 7, 4, 6, 4} is 6 1/2 − 4 4/7, where 7/14 < 8/14 forces a borrow: 5 21/14 − 4
  // 8/14 = 1 13/14. At i = 12, 3 1/2 − 1 6/9 borrows the same way, 2 27/18 − 1 12/18 = 1 15/18.
  // The label "( 12 )" drops the leading blank, so it stays six characters long like " ( 1 )".
  checks::expectExampleLines(
      program(),
      {{.window = "bunhi1",
        .operands = {7, 6, 4, 3},
        .i = 1,
        .answer = " ( 1 ) 6 / 7 － 3 / 4 ＝ 3 / 28 ",
        .problem = " ( 1 )\n       6      3 \n          －\n       7      4 \n"},
       // 6/9 is not on the list: the answers 3/18 and 15/18 are written unreduced.
       {.window = "bunhi1",
        .operands = {9, 6, 2, 1},
        .i = 1,
        .answer = " ( 1 ) 6 / 9 － 1 / 2 ＝ 3 / 18 ",
        .problem = " ( 1 )\n       6      1 \n          －\n       9      2 \n"},
       {.window = "bunhi2",
        .operands = {4, 3, 3, 1, 3, 1},
        .i = 1,
        .answer = " ( 1 ) 3  3 / 4 － 1  1 / 3 ＝ 2  5 / 12 ",
        .problem = " ( 1 )\n       3         1 \n    3     － 1 \n       4         3 \n"},
       {.window = "bunhi21",
        .operands = {2, 1, 7, 4, 6, 4},
        .i = 1,
        .answer = " ( 1 ) 6  1 / 2 － 4  4 / 7 ＝ 1  13 / 14 ",
        .problem = " ( 1 )\n       1         4 \n    6     － 4 \n       2         7 \n"},
       {.window = "bunhi21",
        .operands = {2, 1, 9, 6, 3, 1},
        .i = 12,
        .answer = "( 12 ) 3  1 / 2 － 1  6 / 9 ＝ 1  15 / 18 ",
        .problem = "( 12 )\n       1         6 \n    3     － 1 \n       2         9 \n"}});
}

// All three windows expect the guard off and the footer at 255 mm. The two mixed windows share one
// layout, with two answers per row at 9 pt.
TEST(Fracsub2, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  // All three windows expect this one subtraction title.
  const auto* title = &titles::PrintTitleFractionSubtraction;
  // clang-format off
  checks::expectPrintSettings(program(), {
      sixteenFractionsPrint({.window = "bunhi1", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt43Gap12,
                             .answersPerRow = 4, .answerTextSizePt = 10, .footerYMm = 255, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bunhi2", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt44Gap16,
                             .answersPerRow = 2, .answerTextSizePt = 9, .footerYMm = 255, .guard = Guard::Off}),
      sixteenFractionsPrint({.window = "bunhi21", .title = title, .layout = &layouts::PrintFractionRowsTwoBarsAt44Gap16,
                             .answersPerRow = 2, .answerTextSizePt = 9, .footerYMm = 255, .guard = Guard::Off}),
  });
  // clang-format on
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command44", .window = "bunhi1", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(ProperDifference), .answersPerRow = 4, .answerSizePt = 10},
    {.button = "Command3", .window = "bunhi2", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(MixedDifference), .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command45", .window = "bunhi21", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(MixedDifferenceWithBorrow), .answersPerRow = 2, .answerSizePt = 9},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // The lambda ignores its window, so every window's pages are
                                  // checked with numbers over the bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// The run tests read the button, window, guard, problem count and answer layout from each kRuns
// entry. No footer is given there, whereas fracsub1's runs give one.
DRILL_WINDOW_RUN_TESTS(Fracsub2, kRuns, kPages);

}  // namespace
}  // namespace drill
