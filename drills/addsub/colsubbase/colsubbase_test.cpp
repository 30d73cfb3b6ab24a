#include "../coladd/sheet_run_check.h"

namespace drill {
namespace {

using testing::Span;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Colsubbase, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

TEST(Colsubbase, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(), {
                                           {"qa1", 36, Span{11, 18}, Span{2, 9}, Span{2, 9}},
                                           {"qa2", 36, Span{21, 28}, Span{2, 9}, Span{12, 19}},
                                           {"qa3", 36, Span{31, 38}, Span{2, 9}, Span{22, 29}},
                                           {"qa4", 396, Span{11, 98}, Span{1, 9}, {}},
                                           {"qa5", 126, Span{11, 19}, {}, {}},
                                           {"qa6", 361, Span{11, 29}, {}, {}},
                                           {"qa7", 1131, Span{11, 49}, {}, {}},
                                           {"qa8", 4806, Span{11, 99}, Span{1, 98}, {}},
                                           {"qa9", 19, Span{20, 20}, Span{1, 19}, {}},
                                           {"qa10", 19, Span{30, 30}, Span{11, 29}, Span{1, 19}},
                                           {"qa11", 29, Span{40, 40}, Span{11, 39}, Span{1, 29}},
                                           {"qa12", 72, Span{20, 90}, Span{1, 9}, Span{11, 89}},
                                           {"qa13", 273, Span{30, 90}, Span{11, 79}, Span{11, 79}},
                                           {"qa14", 432, Span{20, 90}, Span{1, 89}, {}},
                                       });
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Colsubbase, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"qa1", 16, 8, 1, " ( 1 ) 16 － 8 = 8 ", " ( 1 ) 16 － 8 "},
      {"qa10", 30, 18, 12, "( 12 ) 30 － 18 = 12 ", "( 12 ) 30 － 18 "},
  });
}

TEST(Colsubbase, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"qa1", 16, 8, true},    {"qa1", 11, 2, true},    {"qa1", 19, 9, false},
                                           {"qa1", 15, 5, false},   {"qa1", 12, 1, false},   {"qa2", 26, 8, true},
                                           {"qa2", 21, 2, true},    {"qa2", 29, 9, false},   {"qa2", 25, 3, false},
                                           {"qa3", 36, 8, true},    {"qa3", 39, 9, false},   {"qa4", 96, 8, true},
                                           {"qa4", 20, 1, true},    {"qa4", 96, 5, false},   {"qa4", 96, 10, false},
                                           {"qa4", 10, 1, false},   {"qa5", 16, 12, true},   {"qa5", 19, 18, true},
                                           {"qa5", 11, 11, false},  {"qa5", 20, 1, false},   {"qa6", 26, 18, true},
                                           {"qa6", 29, 1, true},    {"qa6", 30, 1, false},   {"qa7", 46, 18, true},
                                           {"qa7", 49, 48, true},   {"qa7", 50, 1, false},   {"qa8", 96, 18, true},
                                           {"qa8", 11, 10, true},   {"qa8", 10, 5, false},   {"qa9", 20, 18, true},
                                           {"qa9", 20, 10, true},   {"qa9", 20, 1, true},    {"qa9", 20, 20, false},
                                           {"qa9", 30, 5, false},   {"qa10", 30, 18, true},  {"qa10", 30, 20, true},
                                           {"qa10", 30, 10, false}, {"qa10", 30, 9, false},  {"qa11", 40, 30, true},
                                           {"qa11", 40, 39, true},  {"qa11", 40, 10, false}, {"qa12", 90, 8, true},
                                           {"qa12", 20, 9, true},   {"qa12", 10, 1, false},  {"qa12", 20, 10, false},
                                           {"qa13", 90, 18, true},  {"qa13", 30, 19, true},  {"qa13", 30, 20, false},
                                           {"qa13", 20, 9, false},  {"qa14", 90, 89, true},  {"qa14", 20, 1, true},
                                           {"qa14", 10, 5, false},  {"qa14", 95, 5, false},
                                       });
}

class ColsubbaseRun : public testing::SheetRunTest {};

// Two columns of buttons, the right one narrower; the guard only on windows (2) to (8).
TEST_F(ColsubbaseRun, EveryWindowWritesItsSheetAndGuardsAsItsTableSays) {
  expectMenuRuns(program(), tags::LightYellow, {15, true},
                 {
                     {"Command1", 360, 360, 4815, "qa1", "－", false},
                     {"Command16", 360, 840, 4815, "qa2", "－", true},
                     {"Command17", 360, 1320, 4815, "qa3", "－", true},
                     {"Command6", 360, 1800, 4815, "qa4", "－", true},
                     {"Command18", 360, 2400, 4815, "qa5", "－", true},
                     {"Command19", 360, 2880, 4815, "qa6", "－", true},
                     {"Command20", 360, 3360, 4815, "qa7", "－", true},
                     {"Command9", 360, 3840, 4815, "qa8", "－", true},
                     {"Command21", 5640, 360, 4215, "qa9", "－", false},
                     {"Command22", 5640, 840, 4215, "qa10", "－", false},
                     {"Command2", 5640, 1320, 4215, "qa11", "－", false},
                     {"Command5", 5640, 1920, 4215, "qa12", "－", false},
                     {"Command7", 5640, 2400, 4215, "qa13", "－", false},
                     {"Command8", 5640, 2880, 4215, "qa14", "－", false},
                 });
}

TEST_F(ColsubbaseRun, SheetPrintsInTheThreeModes) {
  expectPrints(program(), {"Command21",
                           {"ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"},
                           155, 15, 16, 3});
}

}  // namespace
}  // namespace drill
