#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Numbonds, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

// Two parts from 1 to 9 whose whole is at most 10.
bool partsOfTen(const Operands& o) { return o[0] >= 1 && o[1] >= 1 && o[0] + o[1] <= 10; }

TEST(Numbonds, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(program(), {{"gousei", 45, {}, partsOfTen}, {"bunkai", 45, {}, partsOfTen}});
}

TEST(Numbonds, MenuListsItsTwoSheets) {
  testing::expectMenuWindow(program(), "mainpc1", "いくつといくつ", QSize(5430, 1605));
  testing::expectMenuButtons(program(), tags::LightRed, testing::placesInTable(program(), 4575), "　");
}

// CP932 bytes of the particles, each between a number's blanks.
const std::string kTo = " \x82\xC6 ", kDe = " \x82\xC5", kWa = " \x82\xCD ";

// a と b で s; the problem line ends with "で", without a blank.
const testing::LineReader kComposition = testing::patternLines({R"( (\d+) と (\d+) で (\d+) )",
                                                                R"( (\d+) と (\d+) で)",
                                                                {0, 1},
                                                                [](const Operands& o) {
                                                                  return Operands{o[0], o[1], o[0] + o[1]};
                                                                },
                                                                {kTo, kDe + " "},
                                                                {kTo, kDe}},
                                                               false);
// s は a と b; the problem line ends with "と", without a blank.
const testing::LineReader kDecomposition = testing::patternLines({R"( (\d+) は (\d+) と (\d+) )",
                                                                  R"( (\d+) は (\d+) と)",
                                                                  {1, 2},
                                                                  [](const Operands& o) {
                                                                    return Operands{o[0] + o[1], o[0], o[1]};
                                                                  },
                                                                  {kWa, kTo},
                                                                  {kWa}},
                                                                 false);
const TitleBlock* const kTitle = &titles::PrintTitleNumberBonds;

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title.
const std::vector<testing::WindowRun> kRuns = {
    {"Command6", "gousei", false, 20, kComposition, 5, 12, 255, kTitle},
    {"Command7", "bunkai", true, 20, kDecomposition, 5, 12, 255, kTitle},
};
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}};

DRILL_WINDOW_RUN_TESTS(Numbonds, kRuns, kPages);

}  // namespace
}  // namespace drill
