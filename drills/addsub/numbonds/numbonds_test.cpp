/*
 * Tests the numbonds program, whose two windows write the same pairs of parts in opposite orders.
 * They check the rules over many sheets, the count of admitted pairs, and the menu window and its
 * buttons. Each window is run from its button, and its lines are read back through a pattern
 * oracle for composition or decomposition. Both runs share one title and one set of page texts.
 */
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Numbonds, WindowsKeepTheirRulesOverManySheets) {
  // Makes 60 sheets per window and checks that every problem keeps the window's rules.
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

// Two parts from 1 to 9 whose whole is at most 10.
bool partsOfTen(const Operands& o) { return o[kA] >= 1 && o[kB] >= 1 && o[kA] + o[kB] <= 10; }

// Both windows admit the same 45 pairs. With a from 1 to 9 and b at least 1, a = 1 allows 9 values
// of b, a = 2 allows 8, down to a = 9 with 1, so 9+8+…+1 = 45.
TEST(Numbonds, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(program(), {
                                          {.window = "gousei", .problems = 45, .each = partsOfTen},
                                          {.window = "bunkai", .problems = 45, .each = partsOfTen},
                                      });
}

TEST(Numbonds, MenuListsItsTwoSheets) {
  // The size 5430 × 1605 twips must equal the menu's outer width and height in the program.
  checks::expectMenuWindow(program(), "mainpc1", "いくつといくつ", QSize(5430, 1605));
  // Buttons of width 4575 are expected at the places placesInTable derives from the program's own
  // menu.
  checks::expectMenuButtons(program(), tags::LightRed, checks::placesInTable(program(), 4575), "　");
}

// CP932 bytes of the particles, each between a number's blanks.
const std::string kTo = " \x82\xC6 ", kDe = " \x82\xC5", kWa = " \x82\xCD ";

// a と b で s; the problem line ends with "で", without a blank.
const checks::LineOracle kComposition = checks::patternLines({.answer = R"( (\d+) と (\d+) で (\d+) )",
                                                              .problem = R"( (\d+) と (\d+) で)",
                                                              .operandAt = {0, 1},
                                                              .written =
                                                                  [](const Operands& o) {
                                                                    // Rebuilds the numbers in the order the answer line
                                                                    // writes them: a, b, then the whole. operandAt {0,
                                                                    // 1} takes the first two captures as a and b.
                                                                    return Operands{o[kA], o[kB], o[kA] + o[kB]};
                                                                  },
                                                              .answerBytes = {kTo, kDe + " "},
                                                              .problemBytes = {kTo, kDe}},
                                                             Numbering::None);
// s は a と b; the problem line ends with "と", without a blank.
const checks::LineOracle kDecomposition = checks::patternLines({.answer = R"( (\d+) は (\d+) と (\d+) )",
                                                                .problem = R"( (\d+) は (\d+) と)",
                                                                .operandAt = {1, 2},
                                                                .written =
                                                                    [](const Operands& o) {
                                                                      // Here the whole is written first. For a line "7 は 3
                                                                      // と 4" the written values are {7, 3, 4}, and
                                                                      // operandAt {1, 2} reads a = 3 and b = 4 from the
                                                                      // second and third captures.
                                                                      return Operands{o[kA] + o[kB], o[kA], o[kB]};
                                                                    },
                                                                .answerBytes = {kWa, kTo},
                                                                .problemBytes = {kWa}},
                                                               Numbering::None);
// Both runs expect this one title block, the one the program's print settings use for both
// windows.
const TitleBlock* const kTitle = &titles::PrintTitleNumberBonds;

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "gousei", .guard = Guard::Off, .problems = 20, .lines = kComposition,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command7", .window = "bunkai", .guard = Guard::On, .problems = 20, .lines = kDecomposition,
     .answersPerRow = 5, .title = kTitle},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

// Expands into the run tests of both entries of kRuns, checked against kPages with the grade 1
// footer rule.
DRILL_WINDOW_RUN_TESTS(Numbonds, kRuns, kPages);

}  // namespace
}  // namespace drill
