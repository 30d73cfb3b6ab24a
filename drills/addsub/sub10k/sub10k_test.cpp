#include <QLabel>
#include <QPushButton>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/framework/windows/drill_program.h"
#include "platform/time/clock.h"

namespace drill {
namespace {

using namespace testing;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Sub10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Sub10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

TEST(Sub10k, RulesAdmitTheCountedPairsAndDifferences) {
  expectAdmissible(program(), {{"manhi1", 91125, {{kResult, 100, 988}}},
                               {"manhi2", 58320, {{kResult, 1, 999, false}}},
                               {"manhi3", 87480, {{kResult, 1, 999, false}}},
                               {"manhi4", 19440, {{kResult, 1, 999, false}}},
                               {"manhi5", 729, {{kResult, 1, 889}}},
                               {"manhi6", 36, {{kResult, 1000, 8000}}},
                               {"manhi7", 9, {{kResult, 1000, 9000}}}});
}

TEST(Sub10k, RulesAcceptAndRefuseTheExamples) {
  expectCandidates(program(), {{"manhi1", {1248, 523}, true},
                               {"manhi1", {2248, 523}, false},  // the minuend passes 1999
                               {"manhi1", {1648, 523}, false},  // difference 1125
                               {"manhi1", {1248, 503}, false},  // tens digit 0
                               {"manhi1", {1248, 529}, false},  // a borrow at the ones
                               {"manhi2", {1267, 548}, true},
                               {"manhi2", {1267, 578}, false},  // a borrow at the tens too
                               {"manhi3", {1436, 569}, true},
                               {"manhi3", {1011, 999}, true},  // a two-digit difference
                               {"manhi4", {1043, 571}, false},  // the caption's example: both tens digits nonzero
                               {"manhi4", {1204, 357}, true},
                               {"manhi4", {1105, 207}, true},
                               {"manhi5", {1000, 895}, true},
                               {"manhi5", {1000, 805}, false},
                               {"manhi5", {1000, 890}, false},
                               {"manhi5", {1000, 99}, false},
                               {"manhi6", {4000, 2000}, true},
                               {"manhi6", {2000, 4000}, false},
                               {"manhi6", {3000, 3000}, false},
                               {"manhi7", {10000, 7000}, true}});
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
  std::vector<ExpectedPrint> cases;
  for (const char* w : {"manhi1", "manhi2", "manhi3", "manhi4", "manhi5"}) {
    cases.push_back({w, 15, &titles::PrintTitleTo10000Written, &boxes::PrintNameScoreBoxKana,
                     &layouts::PrintGrid3x5BoxesLarge, 3, std::nullopt});
  }
  for (const char* w : {"manhi6", "manhi7"}) {
    cases.push_back({w, 20, &titles::PrintTitleTo10000, &boxes::PrintNameScoreBoxKana, &layouts::PrintColumns2x10Large,
                     4, std::nullopt});
  }
  expectPrintSettings(program(), cases);
}

TEST(Sub10k, MenuShowsItsTopicAndExplainsTheMark) {
  expectMenuWindow(program(), "menu2nen", "１００００までの数のひき算");
  GradeMenuForm menu(program());
  auto* label = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "△　計算式の重複あり");
  EXPECT_TRUE(menu.menuButton("Command64")->text().contains("△"));
}

const LineReader kColumns = operationLines("－", std::minus<long long>(), true);
const LineReader kThousands = operationLines("－", std::minus<long long>(), false);

// Button, window, guard, N, lines, answers per footer row (five rows of three or of four), and
// the footer's own 12 pt for the answers. manhi7 has 9 possible problems for 20 places.
const std::vector<WindowRun> kRuns = {
    {"Command7", "manhi1", false, 15, kColumns, 3},
    {"Command9", "manhi2", true, 15, kColumns, 3},
    {"Command60", "manhi3", true, 15, kColumns, 3},
    {"Command61", "manhi4", true, 15, kColumns, 3},
    {"Command62", "manhi5", true, 15, kColumns, 3},
    {"Command63", "manhi6", true, 20, kThousands, 4},
    {"Command64", "manhi7", true, 20, kThousands, 4, 12, 255, nullptr, true},
};
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Sub10k, kRuns, kPages);

class Sub10kRun : public WindowRunTest {};

TEST_F(Sub10kRun, ColumnSheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command7"), kPages,
                        {.texts = {"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GT(v[kA], 1000);
    EXPECT_LT(v[kA], 2000);
  }
}

TEST_F(Sub10kRun, TenThousandSheetPrintsInTheThreeModes) {
  const SheetFile sheet = expectPrintedPage(program(), runOf(kRuns, "Command64"), kPages,
                                            {.texts = {"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 20u);
  for (const Values& v : sheet.values) EXPECT_EQ(v[kA], Num(10000));
}

}  // namespace
}  // namespace drill
