/*
 * Checks the letterexpr drill program against its expected menu, the draws each of the seven
 * sheets admits, the lines the sheets write and their print settings. Each test fetches the
 * program through program() and passes it, with the expected values, to helpers from the support
 * headers, which do the comparing. The later part builds one WindowRun per menu button: the
 * button, its window and a line oracle describing the equation pattern and the numbers it must
 * hold. DRILL_WINDOW_RUN_TESTS then turns those runs and the page texts into further tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::windowNamed;
using Operands = std::vector<long long>;

// Every test reads the one program returned by thisDrillProgram(), through a const reference.
const DrillProgram& program() { return thisDrillProgram(); }

TEST(Letterexpr, MenuOfSevenAdvancedSheets) {
  // Name, caption and outer size 5430 × 4110 must match what makeDrillProgram sets on the menu.
  checks::expectMenuWindow(program(), "menu5nen", "文字と式", QSize(5430, 4110));
  checks::expectMenuShowsItsTable(program());
  std::vector<checks::ButtonPlace> places;
  // Seven buttons, one per sheet in window order, step down 480 twips from y 480 to 3360.
  for (const auto& [button, y] : std::vector<std::pair<std::string, int>>{{"Command5", 480},
                                                                          {"Command53", 960},
                                                                          {"Command54", 1440},
                                                                          {"Command55", 1920},
                                                                          {"Command56", 2400},
                                                                          {"Command57", 2880},
                                                                          {"Command58", 3360}}) {
    // Every button shares x 360 and the width 4575 set on the menu.
    places.push_back({.button = button, .xTwips = 360, .yTwips = y, .widthTwips = 4575});
  }
  // "(n)", the wide blank and one ASCII blank.
  checks::expectMenuButtons(program(), tags::White, places, "　 ");
  checks::expectCaptionEndings(program(), " ",
                               {{"Command5", 5},
                                {"Command53", 3},
                                {"Command54", 3},
                                {"Command55", 5},
                                {"Command56", 0},
                                {"Command57", 0},
                                {"Command58", 7}},
                               tags::White);
  // The label sits at x 360, y 120, above the first button at y 480.
  checks::expectAdvancedProblemsLabel(program(), 360, 120);
}

TEST(Letterexpr, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

TEST(Letterexpr, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

// The distinct pairs each sheet's rules admit, counted by enumerating the rules apart from
// this program (shiki7: the 81 pairs of divisor and quotient from 2 to 10), and what holds for
// every one.
TEST(Letterexpr, RulesAdmitTheCountedProblems) {
  // The trailing {0, 1} names the operands that make a problem distinct, the same as each sheet's
  // repeatKeys. For shiki1, a runs 3 to 98 and s from a + 1 to 99, giving 96 + 95 + … + 1 = 4656.
  // For shiki4, x < 200 ÷ a gives 99 + 66 + 49 + 39 + 33 + 28 + 24 + 22 = 360 pairs for a from 2
  // to 9.
  checks::expectAdmissible(
      program(),
      {
          {.window = "shiki1", .problems = 4656, .each = [](const Operands& o) { return o[0] >= 3 && o[1] > o[0]; }},
          {.window = "shiki2", .problems = 4656, .each = [](const Operands& o) { return o[0] >= 3 && o[1] > o[0]; }},
          {.window = "shiki3",
           .problems = 4656,
           .each = [](const Operands& o) { return o[0] >= 3 && o[0] + o[1] < 100; }},
          {.window = "shiki4",
           .problems = 360,
           .each = [](const Operands& o) { return 2 <= o[0] && o[0] <= 9 && o[0] * o[1] < 200; }},
          {.window = "shiki5",
           .problems = 174,
           .each =
               [](const Operands& o) {
                 // A pair (a, x) counts when at least one c from 3 to 9 fits, so a × x ≤ 97 with c
                 // = 3: 48 + 32 + 24 + 19 + 16 + 13 + 12 + 10 = 174.
                 return 2 <= o[0] && o[0] <= 9 && 3 <= o[2] && o[2] <= 9 && o[0] * o[1] + o[2] <= 100;
               }},
          // Without the refusal of a negative right side it would be 196: (2, 1) and (3, 1).
          {.window = "shiki6",
           .problems = 194,
           .each =
               [](const Operands& o) {
                 // Some c from 3 to 9 must fit, so a × x runs from 4 to 109: a = 2 takes x from 2
                 // to 54, and so on, giving 53 + 35 + 27 + 21 + 18 + 15 + 13 + 12 = 194.
                 const long long s = o[0] * o[1] - o[2];
                 return 2 <= o[0] && o[0] <= 9 && 3 <= o[2] && o[2] <= 9 && 0 < s && s <= 100;
               }},
          {.window = "shiki7",
           .problems = 81,
           .each = [](const Operands& o) { return 2 <= o[0] && o[0] <= 10 && 2 <= o[1] && o[1] <= 10; }},
      },
      {0, 1});
}

// Each case sits on one side of a bound. shiki3 {23, 77} makes x = 100, caught by x >= 100. shiki4
// {9, 23} makes p = 207, past 200. shiki7 {11, 2} has a divisor above 10.
TEST(Letterexpr, RulesAtTheirEdges) {
  // clang-format off
  // Operands in draw order: shiki4 to shiki6 draw the multiplier a, then the value x of χ.
  checks::expectCandidates(program(),
                           {
                               {"shiki1", {5, 30}, Admitted},    {"shiki1", {3, 4}, Admitted},
                               {"shiki1", {2, 30}, Refused},     {"shiki1", {1, 30}, Refused},
                               {"shiki1", {30, 30}, Refused},    {"shiki2", {76, 91}, Admitted},
                               {"shiki2", {98, 99}, Admitted},   {"shiki2", {2, 91}, Refused},
                               {"shiki3", {23, 36}, Admitted},   {"shiki3", {23, 76}, Admitted},  // 99, 100
                               {"shiki3", {23, 77}, Refused},    {"shiki3", {23, 0}, Refused},
                               {"shiki4", {5, 6}, Admitted},     {"shiki4", {9, 22}, Admitted},  // 198
                               {"shiki4", {9, 23}, Refused},     {"shiki4", {10, 5}, Refused},
                               {"shiki4", {1, 5}, Refused},      {"shiki4", {5, 0}, Refused},
                               {"shiki5", {3, 12, 4}, Admitted}, {"shiki5", {9, 10, 9}, Admitted},  // 99
                               {"shiki5", {9, 10, 10}, Refused}, {"shiki5", {3, 12, 2}, Refused},
                               {"shiki5", {2, 48, 4}, Admitted}, {"shiki5", {2, 48, 5}, Refused},  // 100, 101
                               {"shiki6", {4, 20, 8}, Admitted},
                               {"shiki6", {2, 1, 9}, Refused},   {"shiki6", {3, 1, 3}, Refused},  // −7, 0
                               {"shiki6", {4, 1, 3}, Admitted},  {"shiki6", {9, 12, 8}, Admitted},  // 1, 100
                               {"shiki6", {9, 12, 7}, Refused},  {"shiki6", {4, 20, 10}, Refused},
                               {"shiki7", {4, 6}, Admitted},     {"shiki7", {10, 10}, Admitted},
                               {"shiki7", {11, 2}, Refused},     {"shiki7", {1, 6}, Refused},
                               {"shiki7", {4, 1}, Refused},      {"shiki7", {2, 11}, Refused},
                           });
  // clang-format on
}

// chi is what kChiLine prints: 16 blanks, the mark and "=".
TEST(Letterexpr, LinesAsTheSheetsWriteThem) {
  // clang-format off
  const std::string chi = std::string(16, ' ') + "χ=";
  // Only the answer part carries the value of χ after "χ=". shiki3 {23, 36} gives x = 23 + 36 =
  // 59. At i = 12 the leading blank of "[ 12 ]" is dropped, so it stays as wide as " [ 7 ]".
  checks::expectExampleLines(
      program(),
      {
          {.window = "shiki1", .operands = {5, 30}, .i = 1, .answer = " [ 1 ]χ＋ 5 = 30 \n" + chi + " 25 ",
           .problem = " [ 1 ]χ＋ 5 = 30 \n" + chi},
          {.window = "shiki2", .operands = {76, 91}, .i = 2, .answer = " [ 2 ] 76 ＋χ= 91 \n" + chi + " 15 ",
           .problem = " [ 2 ] 76 ＋χ= 91 \n" + chi},
          {.window = "shiki3", .operands = {23, 36}, .i = 3, .answer = " [ 3 ]χ－ 23 = 36 \n" + chi + " 59 ",
           .problem = " [ 3 ]χ－ 23 = 36 \n" + chi},
          {.window = "shiki4", .operands = {5, 6}, .i = 4, .answer = " [ 4 ]χ× 5 = 30 \n" + chi + " 6 ",
           .problem = " [ 4 ]χ× 5 = 30 \n" + chi},
          {.window = "shiki5", .operands = {3, 12, 4}, .i = 5, .answer = " [ 5 ]χ× 3 ＋ 4 = 40 \n" + chi + " 12 ",
           .problem = " [ 5 ]χ× 3 ＋ 4 = 40 \n" + chi},
          {.window = "shiki6", .operands = {4, 20, 8}, .i = 6, .answer = " [ 6 ]χ× 4 － 8 = 72 \n" + chi + " 20 ",
           .problem = " [ 6 ]χ× 4 － 8 = 72 \n" + chi},
          {.window = "shiki7", .operands = {4, 6}, .i = 7, .answer = " [ 7 ]χ÷ 4 = 6 \n" + chi + " 24 ",
           .problem = " [ 7 ]χ÷ 4 = 6 \n" + chi},
          {.window = "shiki7", .operands = {4, 6}, .i = 12, .answer = "[ 12 ]χ÷ 4 = 6 \n" + chi + " 24 ",
           .problem = "[ 12 ]χ÷ 4 = 6 \n" + chi},
      });
  // clang-format on
}

// On shiki4 to shiki6 no sheet holds the same multiplier and the same value of χ twice, though
// the right side may differ (shiki5 and shiki6 draw the added number after them).
TEST(Letterexpr, NoSheetRepeatsAMultiplierWithItsValue) {
  // Only these three sheets draw a and x, so the χ value itself is one of the repeat keys.
  for (const char* name : {"shiki4", "shiki5", "shiki6"}) {
    const WorksheetWindow& w = windowNamed(program(), name);
    // 100 sampled sheets, each checked on its own.
    for (const auto& sheet : checks::sampleSheets(w.sheet, 100)) {
      std::set<std::pair<Num, Num>> pairs;
      // v[0] and v[1] are the first two draws, a and x, the pair the repeat keys cover.
      for (const Values& v : sheet.problems) pairs.insert({v[0], v[1]});
      // 20 problems on a sheet give 20 distinct pairs only when none repeats.
      EXPECT_EQ(pairs.size(), 20u) << name;
    }
  }
}

// answerCount 40 is the 20 problems at two lines each. The 20-blank gap and 9 pt match what
// letterEquationPrint passes for every window.
TEST(Letterexpr, PrintSettingsOfEveryWindow) {
  std::vector<checks::ExpectedPrint> expected;
  for (const WorksheetWindow& w : program().windows) {
    expected.push_back({.window = w.name,
                        .answerCount = 40,
                        .title = &titles::PrintTitleLetterExpression,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintColumns2x20,
                        .answersPerRow = 4,
                        .answerTextSizePt = 9,
                        .footerYMm = 245,
                        .answerGap = std::string(20, ' '),
                        .guard = Guard::Off});
  }
  // Confirms all seven windows were listed before comparing, so a window added to or dropped from
  // the program shows up here.
  ASSERT_EQ(expected.size(), 7u);
  checks::expectPrintSettings(program(), expected);
}

// Lines read back from kwo.dat: the equation (the same in both parts) with its numbers, then
// 16 blanks, "χ" and "=", with the value of χ in the answer part.
using Written = std::function<Operands(const Operands&)>;
// N is spliced into the equation patterns wherever a number stands.
const std::string N = checks::kPositiveNumber;

// The same equation pattern and the same bytes are used for both parts; written turns the drawn
// operands into the numbers the line shows. For shiki5, draws (3, 12, 4) become {3, 4, 40, 12},
// the values in "χ× 3 ＋ 4 = 40" followed by χ's 12.
checks::LineOracle letterLines(const std::string& equation, std::vector<size_t> operandAt, Written written,
                               const std::string& bytes) {
  return checks::patternLines({.answer = equation,
                               .problem = equation,
                               .operandAt = std::move(operandAt),
                               .written = std::move(written),
                               .answerBytes = {bytes},
                               .problemBytes = {bytes},
                               .unknownBlanks = 16,
                               .unknownMark = "χ"},
                              Numbering::Square);
}

// CP932 of the glyphs: "χ" 83 D4, "＋" 81 7B, "－" 81 7C, "×" 81 7E, "÷" 81 80.
const std::string kChi = "\x83\xD4", kPlus = "\x81\x7B", kMinus = "\x81\x7C", kTimes = "\x81\x7E", kDivide = "\x81\x80";

// Fields shared by all seven runs: no guard, 20 problems, 4 answers a row at 9 pt and the footer
// at 245 mm, as in the print-settings test.
checks::WindowRun run(const char* button, const char* window, checks::LineOracle lines) {
  return {.button = button,
          .window = window,
          .guard = Guard::Off,
          .problems = 20,
          .lines = std::move(lines),
          .answersPerRow = 4,
          .answerSizePt = 9,
          .footerYMm = 245};
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    run("Command5", "shiki1", letterLines("χ＋ " + N + " = " + N + " ", {0, 1},
        [](const Operands& o) { return Operands{o[0], o[1], o[1] - o[0]}; }, "]" + kChi + kPlus + " ")),
    run("Command53", "shiki2", letterLines(" " + N + " ＋χ= " + N + " ", {0, 1},
        [](const Operands& o) { return Operands{o[0], o[1], o[1] - o[0]}; }, " " + kPlus + kChi + "= ")),
    run("Command54", "shiki3", letterLines("χ－ " + N + " = " + N + " ", {0, 1},
        [](const Operands& o) { return Operands{o[0], o[1], o[0] + o[1]}; }, "]" + kChi + kMinus + " ")),
    run("Command55", "shiki4", letterLines("χ× " + N + " = " + N + " ", {0, 2},
        [](const Operands& o) { return Operands{o[0], o[0] * o[1], o[1]}; }, "]" + kChi + kTimes + " ")),
    run("Command56", "shiki5", letterLines("χ× " + N + " ＋ " + N + " = " + N + " ", {0, 3, 1},
        [](const Operands& o) { return Operands{o[0], o[2], o[0] * o[1] + o[2], o[1]}; }, " " + kPlus + " ")),
    run("Command57", "shiki6", letterLines("χ× " + N + " － " + N + " = " + N + " ", {0, 3, 1},
        [](const Operands& o) { return Operands{o[0], o[2], o[0] * o[1] - o[2], o[1]}; }, " " + kMinus + " ")),
    run("Command58", "shiki7", letterLines("χ÷ " + N + " = " + N + " ", {0, 1},
        [](const Operands& o) { return Operands{o[0], o[1], o[0] * o[1]}; }, "]" + kChi + kDivide + " ")),
};
// clang-format on

checks::PageDetails pageOf(const WorksheetWindow&) { return {.problemSizePt = 14, .instructionYMm = 34}; }
// pageOf ignores its window, so every page expects 14 pt problems and the instruction at 34 mm,
// with the name and score texts.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = pageOf};

// Runs every entry of kRuns, checked against kPages, in tests under the suite name Letterexpr.
DRILL_WINDOW_RUN_TESTS(Letterexpr, kRuns, kPages);

}  // namespace
}  // namespace drill
