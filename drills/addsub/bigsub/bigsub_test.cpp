#include "column_sheet_checks.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

const SheetShape kShape{15, true, "－"};

TEST(Bigsub, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Bigsub, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Bigsub, RulesAdmitTheCountedPairsAndDifferences) {
  const ResultRange threeDigits{101, 999};
  expectAdmissible(program(), {{"oohi1", 72252, {{101, 888}}, {}},
                               {"oohi2", 18144, {{101, 988}}, {}},
                               {"oohi3", 46656, {}, threeDigits},
                               {"oohi4", 45360, {}, threeDigits},
                               {"oohi5", 45360, {}, threeDigits},
                               {"oohi6", 12960, {}, threeDigits},
                               {"oohi7", 1620, {{12, 99}}, {}},
                               {"oohi8", 9072, {}, threeDigits},
                               {"oohi9", 3168, {}, threeDigits},
                               {"oohi10", 684, {{11, 98}}, {}}});
}

TEST(Bigsub, RulesAcceptAndRefuseTheExamples) {
  expectExamples(program(), {{"oohi1", 649, 533, true},
                             {"oohi1", 643, 539, false},  // a borrow at the ones
                             {"oohi1", 650, 533, false},  // a multiple of ten
                             {"oohi1", 604, 503, false},  // tens digit 0
                             {"oohi2", 496, 42, true},
                             {"oohi2", 496, 47, false},  // a borrow at the ones
                             {"oohi3", 692, 458, true},
                             {"oohi4", 329, 173, true},
                             {"oohi4", 323, 178, false},  // a borrow at the ones too
                             {"oohi5", 425, 286, true},
                             {"oohi6", 242, 64, true},
                             {"oohi7", 132, 47, true},
                             {"oohi7", 232, 47, false},  // the minuend is below 200
                             {"oohi8", 305, 178, true},
                             {"oohi8", 315, 178, false},  // the minuend's tens digit is not 0
                             {"oohi8", 305, 108, false},  // the subtrahend's is
                             {"oohi9", 500, 63, true},
                             {"oohi9", 800, 297, true},
                             {"oohi9", 500, 60, false},
                             {"oohi9", 100, 63, false},
                             {"oohi10", 106, 59, true},
                             {"oohi10", 110, 59, false},
                             {"oohi10", 106, 96, false}});  // difference 10
}

TEST(Bigsub, EveryWindowPrintsTheLargeSubtractionGrid) {
  std::vector<PrintCase> cases;
  for (const auto& w : program().windows) {
    cases.push_back({w.name, &titles::PrintTitleLargeSubtraction, &layouts::PrintGrid3x5BoxesLarge, 15, 3, 12});
  }
  ASSERT_EQ(cases.size(), 10u);
  expectPrintSettings(program(), cases);
}

class BigsubRun : public DrillProgramTest {};

TEST_F(BigsubRun, MenuShowsItsTopic) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "大きな数のひき算");
  EXPECT_EQ(menu.objectName(), "menu2nen");
}

TEST_F(BigsubRun, EveryWindowMakesItsSheetAndGuardsAsItsTableSays) {
  expectWindowsMakeSheetsAndGuardPrints(program(), problemFile(),
                                        {{"Command5", "oohi1", false, kShape},
                                         {"Command30", "oohi2", true, kShape},
                                         {"Command31", "oohi3", true, kShape},
                                         {"Command32", "oohi4", true, kShape},
                                         {"Command33", "oohi5", true, kShape},
                                         {"Command34", "oohi6", true, kShape},
                                         {"Command35", "oohi7", true, kShape},
                                         {"Command36", "oohi8", true, kShape},
                                         {"Command37", "oohi9", true, kShape},
                                         {"Command38", "oohi10", true, kShape}},
                                        messages);
}

TEST_F(BigsubRun, SheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(
      program(), folder(), "Command35", kShape,
      {{"大きな数のひき算", "◇ひっ算になおしてひき算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  ASSERT_EQ(problems.size(), 15u);
  for (const Problem& p : problems) {
    EXPECT_GT(p.a, 100);
    EXPECT_LT(p.a, 200);
    EXPECT_LT(p.result, 100) << "a two-digit difference";
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(BigsubRun, AnswersAtTheBottomStandInFiveRowsOfThree) {
  expectAnswerFooter(program(), problemFile(), "Command5", 15, 3, 12);
}

}  // namespace
}  // namespace drill
