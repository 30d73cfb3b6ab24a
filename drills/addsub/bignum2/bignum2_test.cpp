#include <QLabel>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bignum2, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 40);
  testing::expectMenuCoversWindows(program());
}

// The four-digit sheets admit tens of millions of pairs, too many to enumerate in a test;
// their rules are checked at their edges below.
TEST(Bignum2, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(),
                            {
                                {"ooki4", 71964, {{kA, 1001, 9009}, {kB, 101, 999}}},
                                {"ooki5", 7128, {{kA, 10000, 10000}, {kB, 1011, 8999}, {kResult, 1001, 8989}}},
                                {"ooki6", 6561, {{kA, 11, 99}, {kB, 11, 99}, {kResult, 22, 198}}},
                                {"ooki7", 2556, {{kA, 22, 99}, {kB, 11, 88}, {kResult, 11, 88}}},
                            },
                            {kA, kB});
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Bignum2, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"ooki1", {3816, 3564}, 3, " ( 3 ) 3816 + 3564 = 7380 ", " ( 3 ) 3816 + 3564 "},
      {"ooki2", {6083, 8126}, 10, "( 10 ) 6083 + 8126 = 14209 ", "( 10 ) 6083 + 8126 "},
      {"ooki3", {3816, 3564}, 9, " ( 9 ) 3816 - 3564 = 252 ", " ( 9 ) 3816 - 3564 "},
      {"ooki5", {10000, 6711}, 15, "( 15 ) 10000 - 6711 = 3289 ", "( 15 ) 10000 - 6711 "},
      {"ooki6", {57, 26}, 1, " 57 ＋ 26 = 83 ", " 57 ＋ 26 "},
      {"ooki7", {64, 49}, 20, " 64 － 49 = 15 ", " 64 － 49 "},
  });
}

TEST(Bignum2, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"ooki1", {3816, 3564}, true},   {"ooki1", {1001, 8998}, true},
                                           {"ooki1", {1000, 5000}, false},  {"ooki1", {1001, 8999}, false},
                                           {"ooki1", {5000, 5000}, false},  {"ooki2", {6083, 8126}, true},
                                           {"ooki2", {5000, 5001}, true},   {"ooki2", {9999, 9999}, true},
                                           {"ooki2", {5000, 5000}, false},  {"ooki2", {1000, 9999}, false},
                                           {"ooki3", {3816, 3564}, true},   {"ooki3", {3105, 1500}, true},
                                           {"ooki3", {2501, 2400}, true},   {"ooki3", {2501, 2401}, false},
                                           {"ooki3", {3000, 1500}, false},  {"ooki3", {3005, 1500}, false},
                                           {"ooki3", {2501, 1000}, false},  {"ooki4", {3002, 467}, true},
                                           {"ooki4", {1009, 101}, true},    {"ooki4", {1001, 900}, true},
                                           {"ooki4", {1001, 901}, false},   {"ooki4", {1010, 101}, false},
                                           {"ooki4", {1102, 101}, false},   {"ooki4", {3002, 100}, false},
                                           {"ooki4", {3002, 1467}, false},  {"ooki5", {10000, 6711}, true},
                                           {"ooki5", {10000, 1011}, true},  {"ooki5", {10000, 8999}, true},
                                           {"ooki5", {10000, 6710}, false}, {"ooki5", {10000, 1001}, false},
                                           {"ooki5", {10000, 9001}, false}, {"ooki5", {9999, 6711}, false},
                                           {"ooki6", {57, 26}, true},       {"ooki6", {99, 99}, true},
                                           {"ooki6", {11, 11}, true},       {"ooki6", {10, 26}, false},
                                           {"ooki6", {50, 26}, false},      {"ooki7", {64, 49}, true},
                                           {"ooki7", {22, 11}, true},       {"ooki7", {21, 11}, false},
                                           {"ooki7", {64, 50}, false},
                                       });
}

// The written sheets: 15 numbered problems with the ASCII signs; the mental sheets: 20
// unnumbered ones with the full-width signs.
const testing::LineReader kWrittenSum = testing::operationLines("+", std::plus<long long>(), true);
const testing::LineReader kWrittenDifference = testing::operationLines("-", std::minus<long long>(), true);
const testing::LineReader kMentalSum = testing::operationLines("＋", std::plus<long long>(), false);
const testing::LineReader kMentalDifference = testing::operationLines("－", std::minus<long long>(), false);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command4", "ooki1", false, 15, kWrittenSum, 3},        {"Command31", "ooki2", true, 15, kWrittenSum, 3},
    {"Command32", "ooki3", true, 15, kWrittenDifference, 3}, {"Command33", "ooki4", true, 15, kWrittenDifference, 3},
    {"Command34", "ooki5", true, 15, kWrittenDifference, 3}, {"Command35", "ooki6", false, 20, kMentalSum, 5},
    {"Command36", "ooki7", true, 20, kMentalDifference, 5},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Bignum2, kRuns, kPages);

TEST(Bignum2, MenuButtonsStandInOneColumnUnderTheAdvancedHeading) {
  testing::expectMenuButtons(program(), tags::White,
                             {{"Command4", 360, 480, 4575},
                              {"Command31", 360, 960, 4575},
                              {"Command32", 360, 1680, 4575},
                              {"Command33", 360, 2160, 4575},
                              {"Command34", 360, 2640, 4575},
                              {"Command35", 360, 3360, 4575},
                              {"Command36", 360, 3840, 4575}});
  GradeMenuForm menu(program());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
}

class Bignum2Run : public testing::WindowRunTest {};

// A written sheet on the grid with work boxes, and a mental sheet in two columns.
TEST_F(Bignum2Run, SheetsPrintInTheThreeModes) {
  expectPrintedPage(program(), testing::runOf(kRuns, "Command4"), kPages,
                    {.texts = {"大きな数", "◇大きな数の計算をしましょう。", "名　前", "点"},
                     .scoreLineX = 160,
                     .workBoxes = 15,
                     .problemSize = 15});
  expectPrintedPage(program(), testing::runOf(kRuns, "Command36"), kPages,
                    {.texts = {"大きな数", "◇あん算でしましょう。", "名　前", "点"},
                     .scoreLineX = 160,
                     .workBoxes = 0,
                     .problemSize = 18});
}

}  // namespace
}  // namespace drill
