/*
 * Tests that fix fracadd2's program as it stands: its menu and buttons, captions, the problems
 * each window admits, sample answer and problem lines, print settings, and runs of each window
 * opened from its button. Every test reads the program through program(). Unlike fracadd1, all
 * four windows here share one print setup, with the guard off, 9 pt and 2 answers to a row, and
 * differ only in layout. The answer lines use full-width ＋ and ＝.
 */
#include "drills/framework/core/unlike_denominator_sheets.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum UnlikeDenominatorSheet;

// The single access point for every test below.
const DrillProgram& program() { return thisDrillProgram(); }

// Same count, 40, as in the fracadd1 tests.
TEST(Fracadd2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Fracadd2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Fracadd2, MenuHasItsFourButtonsInLightBlue) {
  // Outer size in twips, 6270 by 2550, from the menu fields of fracadd2.cpp.
  checks::expectMenuWindow(program(), "menu5nen", "分数のたし算２", QSize(6270, 2550));
  // Width 5415 leaves 6270 - 5415 = 855 twips, the same margin as fracadd1's 5790 - 4935. The
  // buttons again step by 480 from y 360.
  checks::expectMenuButtons(program(), tags::LightBlue,
                            {{.button = "Command9", .xTwips = 360, .yTwips = 360, .widthTwips = 5415},
                             {.button = "Command41", .xTwips = 360, .yTwips = 840, .widthTwips = 5415},
                             {.button = "Command42", .xTwips = 360, .yTwips = 1320, .widthTwips = 5415},
                             {.button = "Command43", .xTwips = 360, .yTwips = 1800, .widthTwips = 5415}},
                            "　");
  // Checked after the form, size and buttons.
  checks::expectMenuShowsItsTable(program());
}

// Button and window captions as they stand: the first two buttons end in one blank; the
// fourth shows a sum with a carry, 1 2/3 + 2 3/4, like the examples of the others.
TEST(Fracadd2, CaptionsOfTheButtonsAndTheirWindows) {
  checks::expectCaptions(program(),
                         {{"(1)　たし算　異分母の真分数　和が真分数　2/3 + 1/4 = 11/12 ",
                           "たし算　異分母の真分数　和が真分数　2/3 + 1/4 = 11/12"},
                          {"(2)　たし算　異分母の真分数　和が帯分数　2/3 + 3/4 = 1 5/12 ",
                           "たし算　異分母の真分数　和が帯分数　2/3 + 3/4 = 1 5/12"},
                          {"(3)　たし算　異分母の帯分数　繰上なし　1 1/2 + 1 2/5 = 2 9/10",
                           "たし算　異分母の帯分数　繰上なし　1 1/2 + 1 2/5 = 2 9/10"},
                          {"(4)　たし算　異分母の帯分数　繰上あり　1 2/3 + 2 3/4 = 4 5/12",
                           "たし算　異分母の帯分数　繰上あり　1 2/3 + 2 3/4 = 4 5/12"}});
}

// Each window admits exactly the problems of the frame's kind of sheet it is meant to draw.
TEST(Fracadd2, RulesAdmitTheProblemsOfTheirKindsOfSheet) {
  // Each window must admit exactly the problems of its UnlikeDenominatorSheet kind.
  checks::expectAdmissible(program(), {
                                          {.window = "bunta1", .exactly = checks::problemsOfKind(ProperSum)},
                                          {.window = "bunta11", .exactly = checks::problemsOfKind(ProperSumAboveOne)},
                                          {.window = "bunta2", .exactly = checks::problemsOfKind(MixedSum)},
                                          {.window = "bunta21", .exactly = checks::problemsOfKind(MixedSumWithCarry)},
                                      });
}

// The lines of the examples (draws b, a, d, c, then u, w).
TEST(Fracadd2, WindowsWriteTheLinesOfTheExamples) {
  // The sums follow through the common denominator. 2/3 + 1/4 = 8/12 + 3/12 = 11/12, and 2/3 + 3/4
  // = 17/12 = 1 5/12. For the mixed sheets, 1 1/2 + 1 2/5 = 2 + 9/10, and 1 2/3 + 2 3/4 = 3 +
  // 17/12 = 4 5/12. The spacing after ＝ is pinned as it stands: the bunta11 lines run on with
  // "＝1", while the mixed sheets write "＝ 2".
  checks::expectExampleLines(
      program(),
      {{.window = "bunta1",
        .operands = {3, 2, 4, 1},
        .i = 1,
        .answer = " ( 1 ) 2 / 3 ＋ 1 / 4 ＝ 11 / 12 ",
        .problem = " ( 1 )\n       2      1 \n          ＋\n       3      4 \n"},
       {.window = "bunta11",
        .operands = {3, 2, 4, 3},
        .i = 1,
        .answer = " ( 1 ) 2 / 3 ＋ 3 / 4 ＝1  5 / 12 ",
        .problem = " ( 1 )\n       2      3 \n          ＋\n       3      4 \n"},
       // 6/9 is not on the list: the answer 3/18 is written unreduced.
       {.window = "bunta11",
        .operands = {9, 6, 2, 1},
        .i = 16,
        .answer = "( 16 ) 6 / 9 ＋ 1 / 2 ＝1  3 / 18 ",
        .problem = "( 16 )\n       6      1 \n          ＋\n       9      2 \n"},
       {.window = "bunta2",
        .operands = {2, 1, 5, 2, 1, 1},
        .i = 1,
        .answer = " ( 1 ) 1  1 / 2 ＋ 1  2 / 5 ＝ 2  9 / 10 ",
        .problem = " ( 1 )\n       1         2 \n    1     ＋ 1 \n       2         5 \n"},
       {.window = "bunta21",
        .operands = {3, 2, 4, 3, 1, 2},
        .i = 1,
        .answer = " ( 1 ) 1  2 / 3 ＋ 2  3 / 4 ＝ 4  5 / 12 ",
        .problem = " ( 1 )\n       2         3 \n    1     ＋ 2 \n       3         4 \n"}});
}

// The four windows differ only in layout: proper pairs take the Gap12 layout and mixed pairs the
// Gap16. All expect 2 to a row at 9 pt, the footer at 255 and the guard off.
TEST(Fracadd2, PrintSettingsOfEveryWindow) {
  using checks::sixteenFractionsPrint;
  const auto* title = &titles::PrintTitleFractionAddition;
  const auto* twoBars12 = &layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const auto* twoBars16 = &layouts::PrintFractionRowsTwoBarsAt44Gap16;
  std::vector<checks::ExpectedPrint> expected;
  // Pairs each window name with its layout pointer; the rest of each expectation is shared.
  for (const auto& [window, layout] :
       {std::pair{"bunta1", twoBars12}, {"bunta11", twoBars12}, {"bunta2", twoBars16}, {"bunta21", twoBars16}}) {
    expected.push_back(sixteenFractionsPrint({.window = window,
                                              .title = title,
                                              .layout = layout,
                                              .answersPerRow = 2,
                                              .answerTextSizePt = 9,
                                              .footerYMm = 255,
                                              .guard = Guard::Off}));
  }
  // Compares all four expectations against the program's windows.
  checks::expectPrintSettings(program(), expected);
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command9", .window = "bunta1", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(ProperSum), .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command41", .window = "bunta11", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(ProperSumAboveOne), .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command42", .window = "bunta2", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(MixedSum), .answersPerRow = 2, .answerSizePt = 9},
    {.button = "Command43", .window = "bunta21", .guard = Guard::Off, .problems = 16,
     .lines = checks::unlikeDenominatorLines(MixedSumWithCarry), .answersPerRow = 2, .answerSizePt = 9},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow&) {
                                  // As in fracadd1, every window's pages are expected to carry the
                                  // numbers over the bars.
                                  return checks::PageDetails{.numbersOverBars = true};
                                }};

// Runs each window from its button. All four runs expect 16 problems, the guard off, and 2 answers
// to a row at 9 pt.
DRILL_WINDOW_RUN_TESTS(Fracadd2, kRuns, kPages);

}  // namespace
}  // namespace drill
