#include "column_sheet_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

const SheetShape kShape{15, true, "＋"};

TEST(Bigadd, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigadd, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Bigadd, RulesAdmitTheCountedPairsAndSums) {
  expectAdmissible(program(), {{"oota1", 71280, {}, {}},
                               {"oota2", 72900, {}, {}},
                               {"oota3", 45360, {}, {}},
                               {"oota4", 69300, {}, {{300, 999}}},
                               {"oota5", 3933, {{101, 198}}, {}},
                               {"oota6", 318801, {}, {{202, 999}}}});
}

TEST(Bigadd, RulesAcceptAndRefuseTheExamples) {
  expectExamples(program(), {{"oota1", 215, 143, true},
                             {"oota1", 215, 145, false},  // carry from the ones
                             {"oota1", 260, 131, false},  // a multiple of ten
                             {"oota1", 100, 234, false},
                             {"oota1", 615, 423, false},  // sum 1038
                             {"oota2", 238, 546, true},
                             {"oota2", 238, 576, false},  // the tens carry as well
                             {"oota3", 563, 271, true},
                             {"oota3", 563, 278, false},  // the ones carry too
                             {"oota4", 248, 186, true},
                             {"oota4", 248, 136, false},  // 4 + 3 + 1: no tens carry
                             {"oota5", 29, 87, true},
                             {"oota5", 37, 63, false},  // sum 100
                             {"oota5", 40, 75, false},
                             {"oota6", 200, 350, true},
                             {"oota6", 100, 350, false},
                             {"oota6", 500, 500, false}});
}

TEST(Bigadd, TensCarryWithoutOnesCarryNeedsAddendsOf111OrMore) {
  long long leastA = 1000, leastB = 1000;
  for (const auto& pair : admissibleProblems(windowNamed(program(), "oota3").sheet)) {
    leastA = std::min(leastA, pair[0].floor());
    leastB = std::min(leastB, pair[1].floor());
  }
  EXPECT_EQ(leastA, 111);
  EXPECT_EQ(leastB, 111);
}

TEST(Bigadd, EveryWindowPrintsTheLargeAdditionGrid) {
  std::vector<PrintCase> cases;
  for (const auto& w : program().windows) {
    cases.push_back({w.name, &titles::PrintTitleLargeAddition, &layouts::PrintGrid3x5BoxesLarge, 15, 3, 12});
  }
  ASSERT_EQ(cases.size(), 6u);
  expectPrintSettings(program(), cases);
}

class BigaddRun : public DrillProgramTest {};

TEST_F(BigaddRun, MenuShowsItsTopic) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "大きな数のたし算");
  EXPECT_EQ(menu.objectName(), "menu2nen");
}

TEST_F(BigaddRun, EveryWindowMakesItsSheetAndGuardsAsItsTableSays) {
  expectWindowsMakeSheetsAndGuardPrints(program(), problemFile(),
                                        {{"Command4", "oota1", false, kShape},
                                         {"Command25", "oota2", true, kShape},
                                         {"Command26", "oota3", true, kShape},
                                         {"Command27", "oota4", true, kShape},
                                         {"Command28", "oota5", true, kShape},
                                         {"Command29", "oota6", true, kShape}},
                                        messages);
}

TEST_F(BigaddRun, SheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(
      program(), folder(), "Command28", kShape,
      {{"大きな数のたし算", "◇ひっ算になおしてたし算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  ASSERT_EQ(problems.size(), 15u);
  for (const Problem& p : problems) {
    EXPECT_GE(p.result, 101);
    EXPECT_LE(p.result, 198);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(BigaddRun, AnswersAtTheBottomStandInFiveRowsOfThree) {
  expectAnswerFooter(program(), problemFile(), "Command4", 15, 3, 12);
}

}  // namespace
}  // namespace drill
