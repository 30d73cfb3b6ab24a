#include "../coladd/sheet_run_check.h"

namespace drill {
namespace {

using testing::Span;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsub, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

TEST(Colsub, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(), {
                                           {"qa1", 1548, {}, {}, Span{11, 88}},
                                           {"qa2", 252, Span{31, 99}, Span{20, 80}, {}},
                                           {"qa3", 324, {}, Span{2, 9}, Span{10, 97}},
                                           {"qa4", 1008, {}, {}, Span{12, 79}},
                                           {"qa5", 252, Span{30, 90}, Span{11, 79}, {}},
                                           {"qa6", 288, {}, {}, Span{2, 9}},
                                           {"qa7", 288, Span{21, 98}, Span{2, 9}, {}},
                                           {"qa8", 3916, Span{12, 99}, Span{1, 88}, Span{11, 98}},
                                       });
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsub, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"qa4", 45, 27, 1, " ( 1 ) 45 － 27 = 18 ", " ( 1 ) 45 － 27 "},
      {"qa4", 45, 27, 10, "( 10 ) 45 － 27 = 18 ", "( 10 ) 45 － 27 "},
  });
}

TEST(Colsub, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"qa1", 38, 12, true},  {"qa1", 38, 27, true},  {"qa1", 45, 27, false},
                                           {"qa1", 30, 12, false}, {"qa1", 38, 30, false}, {"qa1", 22, 12, false},
                                           {"qa2", 56, 40, true},  {"qa2", 99, 80, true},  {"qa2", 56, 10, false},
                                           {"qa2", 90, 20, false}, {"qa2", 56, 45, false}, {"qa3", 74, 3, true},
                                           {"qa3", 12, 2, true},   {"qa3", 35, 5, true},   {"qa3", 74, 1, false},
                                           {"qa3", 73, 4, false},  {"qa3", 70, 3, false},  {"qa4", 45, 27, true},
                                           {"qa4", 31, 19, true},  {"qa4", 45, 23, false}, {"qa4", 50, 27, false},
                                           {"qa4", 31, 20, false}, {"qa5", 70, 23, true},  {"qa5", 30, 19, true},
                                           {"qa5", 20, 9, false},  {"qa5", 70, 20, false}, {"qa5", 75, 23, false},
                                           {"qa6", 73, 67, true},  {"qa6", 38, 32, false}, {"qa6", 70, 63, false},
                                           {"qa7", 35, 8, true},   {"qa7", 21, 9, true},   {"qa7", 35, 1, false},
                                           {"qa7", 20, 9, false},  {"qa7", 15, 8, false},  {"qa8", 60, 20, true},
                                           {"qa8", 45, 1, true},   {"qa8", 52, 37, true},  {"qa8", 52, 42, false},
                                       });
}

class ColsubRun : public testing::SheetRunTest {};

TEST_F(ColsubRun, EveryWindowWritesItsSheetAndGuardsAsItsTableSays) {
  expectMenuRuns(program(), tags::LightYellow, {12, true},
                 {
                     {"Command1", 360, 360, 4575, "qa1", "－", false},
                     {"Command16", 360, 840, 4575, "qa2", "－", true},
                     {"Command17", 360, 1320, 4575, "qa3", "－", true},
                     {"Command18", 360, 2040, 4575, "qa4", "－", true},
                     {"Command19", 360, 2520, 4575, "qa5", "－", true},
                     {"Command20", 360, 3240, 4575, "qa6", "－", true},
                     {"Command21", 360, 3720, 4575, "qa7", "－", true},
                     {"Command22", 360, 4200, 4575, "qa8", "－", true},
                 });
}

// The one sheet with the short score line, from x 160.
TEST_F(ColsubRun, SheetPrintsInTheThreeModes) {
  expectPrints(program(), {"Command18",
                           {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                           160, 12, 16, 3});
}

}  // namespace
}  // namespace drill
