#include <QLabel>

#include "../coladd/sheet_run_check.h"

namespace drill {
namespace {

using testing::Span;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Bignum2, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 40);
  testing::expectMenuCoversWindows(program());
}

// The four-digit sheets admit tens of millions of pairs, too many to enumerate in a test;
// their rules are checked at their edges below.
TEST(Bignum2, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(), {
                                           {"ooki4", 71964, Span{1001, 9009}, Span{101, 999}, {}},
                                           {"ooki5", 7128, Span{10000, 10000}, Span{1011, 8999}, Span{1001, 8989}},
                                           {"ooki6", 6561, Span{11, 99}, Span{11, 99}, Span{22, 198}},
                                           {"ooki7", 2556, Span{22, 99}, Span{11, 88}, Span{11, 88}},
                                       });
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Bignum2, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"ooki1", 3816, 3564, 3, " ( 3 ) 3816 + 3564 = 7380 ", " ( 3 ) 3816 + 3564 "},
      {"ooki2", 6083, 8126, 10, "( 10 ) 6083 + 8126 = 14209 ", "( 10 ) 6083 + 8126 "},
      {"ooki3", 3816, 3564, 9, " ( 9 ) 3816 - 3564 = 252 ", " ( 9 ) 3816 - 3564 "},
      {"ooki5", 10000, 6711, 15, "( 15 ) 10000 - 6711 = 3289 ", "( 15 ) 10000 - 6711 "},
      {"ooki6", 57, 26, 1, " 57 ＋ 26 = 83 ", " 57 ＋ 26 "},
      {"ooki7", 64, 49, 20, " 64 － 49 = 15 ", " 64 － 49 "},
  });
}

TEST(Bignum2, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"ooki1", 3816, 3564, true},   {"ooki1", 1001, 8998, true},
                                           {"ooki1", 1000, 5000, false},  {"ooki1", 1001, 8999, false},
                                           {"ooki1", 5000, 5000, false},  {"ooki2", 6083, 8126, true},
                                           {"ooki2", 5000, 5001, true},   {"ooki2", 9999, 9999, true},
                                           {"ooki2", 5000, 5000, false},  {"ooki2", 1000, 9999, false},
                                           {"ooki3", 3816, 3564, true},   {"ooki3", 3105, 1500, true},
                                           {"ooki3", 2501, 2400, true},   {"ooki3", 2501, 2401, false},
                                           {"ooki3", 3000, 1500, false},  {"ooki3", 3005, 1500, false},
                                           {"ooki3", 2501, 1000, false},  {"ooki4", 3002, 467, true},
                                           {"ooki4", 1009, 101, true},    {"ooki4", 1001, 900, true},
                                           {"ooki4", 1001, 901, false},   {"ooki4", 1010, 101, false},
                                           {"ooki4", 1102, 101, false},   {"ooki4", 3002, 100, false},
                                           {"ooki4", 3002, 1467, false},  {"ooki5", 10000, 6711, true},
                                           {"ooki5", 10000, 1011, true},  {"ooki5", 10000, 8999, true},
                                           {"ooki5", 10000, 6710, false}, {"ooki5", 10000, 1001, false},
                                           {"ooki5", 10000, 9001, false}, {"ooki5", 9999, 6711, false},
                                           {"ooki6", 57, 26, true},       {"ooki6", 99, 99, true},
                                           {"ooki6", 11, 11, true},       {"ooki6", 10, 26, false},
                                           {"ooki6", 50, 26, false},      {"ooki7", 64, 49, true},
                                           {"ooki7", 22, 11, true},       {"ooki7", 21, 11, false},
                                           {"ooki7", 64, 50, false},
                                       });
}

class Bignum2Run : public testing::SheetRunTest {};

TEST_F(Bignum2Run, EveryWindowWritesItsSheetAndGuardsAsItsTableSays) {
  const testing::SheetFormat mental{20, false};
  expectMenuRuns(program(), tags::White, {15, true},
                 {
                     {"Command4", 360, 480, 4575, "ooki1", "+", false},
                     {"Command31", 360, 960, 4575, "ooki2", "+", true},
                     {"Command32", 360, 1680, 4575, "ooki3", "-", true},
                     {"Command33", 360, 2160, 4575, "ooki4", "-", true},
                     {"Command34", 360, 2640, 4575, "ooki5", "-", true},
                     {"Command35", 360, 3360, 4575, "ooki6", "＋", false, mental},
                     {"Command36", 360, 3840, 4575, "ooki7", "－", true, mental},
                 });
  GradeMenuForm menu(program());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
}

// A written sheet on the grid with work boxes, and a mental sheet in two columns.
TEST_F(Bignum2Run, SheetsPrintInTheThreeModes) {
  expectPrints(program(), {"Command4", {"大きな数", "◇大きな数の計算をしましょう。", "名　前", "点"}, 160, 15, 15, 3});
  expectPrints(program(), {"Command36", {"大きな数", "◇あん算でしましょう。", "名　前", "点"}, 160, 0, 18, 5});
}

}  // namespace
}  // namespace drill
