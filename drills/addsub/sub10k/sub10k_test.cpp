#include <QLabel>
#include <QPushButton>

#include "column_sheet_checks.h"
#include "core/sheet_shapes.h"
#include "time/clock.h"
#include "windows/drill_program.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

const SheetShape kColumns{15, true, "－"};
const SheetShape kThousands{20, false, "－"};

TEST(Sub10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Sub10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Sub10k, RulesAdmitTheCountedPairsAndDifferences) {
  expectAdmissible(program(), {{"manhi1", 91125, {{100, 988}}, {}},
                               {"manhi2", 58320, {}, {{1, 999}}},
                               {"manhi3", 87480, {}, {{1, 999}}},
                               {"manhi4", 19440, {}, {{1, 999}}},
                               {"manhi5", 729, {{1, 889}}, {}},
                               {"manhi6", 36, {{1000, 8000}}, {}},
                               {"manhi7", 9, {{1000, 9000}}, {}}});
}

TEST(Sub10k, RulesAcceptAndRefuseTheExamples) {
  expectExamples(program(), {{"manhi1", 1248, 523, true},
                             {"manhi1", 2248, 523, false},  // the minuend passes 1999
                             {"manhi1", 1648, 523, false},  // difference 1125
                             {"manhi1", 1248, 503, false},  // tens digit 0
                             {"manhi1", 1248, 529, false},  // a borrow at the ones
                             {"manhi2", 1267, 548, true},
                             {"manhi2", 1267, 578, false},  // a borrow at the tens too
                             {"manhi3", 1436, 569, true},
                             {"manhi3", 1011, 999, true},  // a two-digit difference
                             {"manhi4", 1043, 571, false},  // the caption's example: both tens digits nonzero
                             {"manhi4", 1204, 357, true},
                             {"manhi4", 1105, 207, true},
                             {"manhi5", 1000, 895, true},
                             {"manhi5", 1000, 805, false},
                             {"manhi5", 1000, 890, false},
                             {"manhi5", 1000, 99, false},
                             {"manhi6", 4000, 2000, true},
                             {"manhi6", 2000, 4000, false},
                             {"manhi6", 3000, 3000, false},
                             {"manhi7", 10000, 7000, true}});
}

// The tens column can only borrow when the minuend's tens digit is 0.
TEST(Sub10k, EmptyTensColumnSheetHasMinuendsWithTensDigitZero) {
  bool subtrahendWithZeroTens = false;
  for (const auto& pair : admissibleProblems(windowNamed(program(), "manhi4").sheet)) {
    EXPECT_EQ(pair[0].floor() / 10 % 10, 0) << pair[0].floor();
    subtrahendWithZeroTens |= pair[1].floor() / 10 % 10 == 0;
  }
  EXPECT_TRUE(subtrahendWithZeroTens);
}

// Without a repeat test each problem is the first draw that meets the rule, repeated or not.
TEST(Sub10k, TenThousandSheetTakesEveryDrawThatMeetsItsRule) {
  const SheetSpec& sheetSpec = windowNamed(program(), "manhi7").sheet;
  for (uint32_t seed : {1u, 507u, 5959u}) {
    plat::Random sheetRandom(seed), draws(seed);
    const GeneratedSheet sheet = generateSheet(sheetSpec, sheetRandom);
    std::set<long long> subtrahends;
    for (const Values& v : sheet.problems) {
      Num b;
      do b = drawOperand(draws, 10, 1000);
      while (b == 0);
      EXPECT_EQ(v[kA], Num(10000));
      EXPECT_EQ(v[kB], b);
      subtrahends.insert(b.floor());
    }
    EXPECT_LT(subtrahends.size(), sheet.problems.size()) << "20 problems from 9 possible ones";
  }
}

TEST(Sub10k, PrintSettingsOfTheColumnAndTheMentalSheets) {
  std::vector<PrintCase> cases;
  for (const char* w : {"manhi1", "manhi2", "manhi3", "manhi4", "manhi5"}) {
    cases.push_back({w, &titles::PrintTitleTo10000Written, &layouts::PrintGrid3x5BoxesLarge, 15, 3, std::nullopt});
  }
  for (const char* w : {"manhi6", "manhi7"}) {
    cases.push_back({w, &titles::PrintTitleTo10000, &layouts::PrintColumns2x10Large, 20, 4, std::nullopt});
  }
  expectPrintSettings(program(), cases);
}

class Sub10kRun : public DrillProgramTest {};

TEST_F(Sub10kRun, MenuShowsItsTopicAndExplainsTheMark) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "１００００までの数のひき算");
  EXPECT_EQ(menu.objectName(), "menu2nen");
  auto* label = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "△　計算式の重複あり");
  EXPECT_TRUE(menu.menuButton("Command64")->text().contains("△"));
}

TEST_F(Sub10kRun, EveryWindowMakesItsSheetAndGuardsAsItsTableSays) {
  expectWindowsMakeSheetsAndGuardPrints(program(), problemFile(),
                                        {{"Command7", "manhi1", false, kColumns},
                                         {"Command9", "manhi2", true, kColumns},
                                         {"Command60", "manhi3", true, kColumns},
                                         {"Command61", "manhi4", true, kColumns},
                                         {"Command62", "manhi5", true, kColumns},
                                         {"Command63", "manhi6", true, kThousands},
                                         {"Command64", "manhi7", true, kThousands}},
                                        messages);
}

TEST_F(Sub10kRun, ColumnSheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(
      program(), folder(), "Command7", kColumns,
      {{"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  ASSERT_EQ(problems.size(), 15u);
  for (const Problem& p : problems) {
    EXPECT_GT(p.a, 1000);
    EXPECT_LT(p.a, 2000);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Sub10kRun, TenThousandSheetPrintsInTheThreeModes) {
  const auto problems = expectPrintsInThreeModes(
      program(), folder(), "Command64", kThousands,
      {{"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}, kStandardFooterRule});
  ASSERT_EQ(problems.size(), 20u);
  for (const Problem& p : problems) EXPECT_EQ(p.a, 10000);
  EXPECT_TRUE(messages.empty());
}

// No answer size of their own: the answers print at the rule's 12 pt.
TEST_F(Sub10kRun, AnswersAtTheBottomKeepTheFooterSize) {
  expectAnswerFooter(program(), problemFile(), "Command7", 15, 3, 12);
  expectAnswerFooter(program(), problemFile(), "Command64", 20, 4, 12);
}

}  // namespace
}  // namespace drill
