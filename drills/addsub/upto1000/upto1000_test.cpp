#include "../coladd/sheet_run_check.h"

namespace drill {
namespace {

using testing::Span;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Upto1000, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

// 36 pairs for 20 problems on every sheet.
TEST(Upto1000, RulesAdmitTheCountedPairs) {
  testing::expectAdmissible(program(), {
                                           {"sen1", 36, Span{20, 90}, Span{20, 90}, Span{110, 180}},
                                           {"sen2", 36, Span{100, 800}, Span{100, 800}, Span{200, 900}},
                                           {"sen3", 36, Span{110, 180}, Span{20, 90}, Span{20, 90}},
                                           {"sen4", 36, Span{200, 900}, Span{100, 800}, Span{100, 800}},
                                       });
}

// The lines of the sheets, byte for byte: signs, blanks and the aligned numbering.
TEST(Upto1000, ProblemsAreWrittenAsTheirLines) {
  testing::expectExampleLines(program(), {
      {"sen1", 50, 80, 1, " 50 ＋ 80 = 130 ", " 50 ＋ 80 "},
      {"sen3", 130, 40, 20, " 130 － 40 = 90 ", " 130 － 40 "},
  });
}

TEST(Upto1000, CandidatesAtTheEdgesOfEachSheet) {
  testing::expectCandidates(program(), {
                                           {"sen1", 50, 60, true},    {"sen1", 30, 90, true},
                                           {"sen1", 90, 30, true},    {"sen1", 50, 50, false},
                                           {"sen1", 10, 90, false},   {"sen2", 400, 500, true},
                                           {"sen2", 100, 800, true},  {"sen2", 900, 100, false},
                                           {"sen2", 450, 100, false}, {"sen3", 130, 40, true},
                                           {"sen3", 110, 90, true},   {"sen3", 180, 90, true},
                                           {"sen3", 100, 10, false},  {"sen3", 190, 90, false},
                                           {"sen3", 200, 120, false}, {"sen4", 800, 500, true},
                                           {"sen4", 900, 100, true},  {"sen4", 500, 500, false},
                                       });
}

class Upto1000Run : public testing::SheetRunTest {};

TEST_F(Upto1000Run, EveryWindowWritesItsSheetAndGuardsAsItsTableSays) {
  expectMenuRuns(program(), tags::LightYellow, {20, false},
                 {
                     {"Command23", 360, 360, 4575, "sen1", "＋", false},
                     {"Command2", 360, 840, 4575, "sen2", "＋", true},
                     {"Command3", 360, 1560, 4575, "sen3", "－", false},
                     {"Command24", 360, 2040, 4575, "sen4", "－", true},
                 });
}

// The footer sets no answer size of its own: the answers print at the rule's 12 pt.
TEST_F(Upto1000Run, SheetPrintsInTheThreeModes) {
  expectPrints(program(), {"Command3", {"1000までの数", "◇けいさんをしましょう。", "名まえ", "てん"}, 155, 0, 18, 5});
}

}  // namespace
}  // namespace drill
