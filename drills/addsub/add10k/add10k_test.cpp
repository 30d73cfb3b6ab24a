#include "column_sheet_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

const SheetShape kColumns{15, true, "＋"};
const SheetShape kThousands{20, false, "＋"};

TEST(Add10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Add10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Add10k, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(program(), {{"manta1", 89100, {{1002, 1899}}, {}},
                               {"manta2", 91125, {{1010, 1898}}, {}},
                               {"manta3", 130455, {{1001, 1998}}, {}},
                               {"manta4", 19080, {{1001, 1098}}, {}},
                               {"manta5", 45, {{2000, 10000}}, {}}});
}

TEST(Add10k, RulesAcceptAndRefuseTheExamples) {
  expectExamples(program(), {{"manta1", 623, 612, true},
                             {"manta1", 620, 612, false},  // a multiple of ten
                             {"manta1", 623, 312, false},  // sum 935
                             {"manta1", 628, 612, false},  // a carry at the ones
                             {"manta2", 836, 429, true},
                             {"manta2", 503, 618, true},  // tens digit 0 is allowed
                             {"manta2", 836, 479, false},  // a carry at the tens too
                             {"manta3", 548, 785, true},
                             {"manta4", 383, 619, true},
                             {"manta4", 548, 785, false},  // sum 1333
                             {"manta5", 4000, 2000, true},
                             {"manta5", 2000, 4000, true},
                             {"manta5", 4000, 6000, true},
                             {"manta5", 5000, 6000, false}});
}

// add10k prints with the settings of sub10k's windows: manta1 with manhi1's, manta2 to
// manta4 with manhi2's (the guard on), manta5 with manhi7's.
TEST(Add10k, PrintsWithTheSettingsOfTheSubtractionWindows) {
  std::vector<PrintCase> cases;
  for (const char* w : {"manta1", "manta2", "manta3", "manta4"}) {
    cases.push_back({w, &titles::PrintTitleTo10000Written, &layouts::PrintGrid3x5BoxesLarge, 15, 3, std::nullopt});
  }
  cases.push_back({"manta5", &titles::PrintTitleTo10000, &layouts::PrintColumns2x10Large, 20, 4, std::nullopt});
  expectPrintSettings(program(), cases);
}

class Add10kRun : public DrillProgramTest {};

TEST_F(Add10kRun, MenuShowsItsTopic) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "１００００までの数のたし算");
  EXPECT_EQ(menu.objectName(), "menu2nen");
}

TEST_F(Add10kRun, EveryWindowMakesItsSheetAndGuardsAsItsTableSays) {
  expectWindowsMakeSheetsAndGuardPrints(program(), problemFile(),
                                        {{"Command55", "manta1", false, kColumns},
                                         {"Command56", "manta2", true, kColumns},
                                         {"Command57", "manta3", true, kColumns},
                                         {"Command58", "manta4", true, kColumns},
                                         {"Command59", "manta5", true, kThousands}},
                                        messages);
}

TEST_F(Add10kRun, ColumnSheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(
      program(), folder(), "Command58", kColumns,
      {{"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  ASSERT_EQ(problems.size(), 15u);
  for (const Problem& p : problems) {
    EXPECT_GT(p.result, 1000);
    EXPECT_LT(p.result, 1100);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Add10kRun, ThousandsSheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(program(), folder(), "Command59", kThousands,
                                                 {{"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  EXPECT_EQ(problems.size(), 20u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Add10kRun, ThousandsAnswersAtTheBottomStandInFiveRowsOfFour) {
  expectAnswerFooter(program(), problemFile(), "Command59", 20, 4, 12);
}

}  // namespace
}  // namespace drill
