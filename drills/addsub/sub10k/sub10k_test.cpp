/*
 * Checks sub10k from several sides: enumerated problem counts with the range of their differences,
 * single accepted and refused examples, the menu and its label, print settings, and real window
 * runs. The table kRuns drives both the macro-generated tests and the fixture tests, which find
 * their run by button name. manhi7 allows repeats because its nine possible problems cannot fill
 * twenty places.
 */
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "drills/addsub/to10000_print/tests/support/to10000_print_checks.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/draw_again_only.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/framework/windows/drill_program.h"
#include "platform/time/clock.h"

namespace drill {
namespace {

using enum checks::Verdict;

using namespace checks;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Sub10k, WindowsKeepTheirRulesOverManySheets) { expectConsistentWindows(program(), 40); }

TEST(Sub10k, MenuOpensEveryWindowOnce) { expectMenuCoversWindows(program()); }

// manhi5 admits 9·9·9 = 729 subtrahends, since hundreds, tens and ones must all be nonzero, giving
// differences from 1000-999 = 1 to 1000-111 = 889. manhi6's 36 is the pairs of distinct thousands
// from 1000 to 9000 with the larger first, 9·8/2. manhi7 admits 10000 minus each of 1000 … 9000.
TEST(Sub10k, RulesAdmitTheCountedPairsAndDifferences) {
  expectAdmissible(
      program(),
      {
          {.window = "manhi1", .problems = 91125, .spans = {{.slot = kResult, .least = 100, .greatest = 988}}},
          {.window = "manhi2",
           .problems = 58320,
           .spans = {{.slot = kResult, .least = 1, .greatest = 999, .exact = false}}},
          {.window = "manhi3",
           .problems = 87480,
           .spans = {{.slot = kResult, .least = 1, .greatest = 999, .exact = false}}},
          {.window = "manhi4",
           .problems = 19440,
           .spans = {{.slot = kResult, .least = 1, .greatest = 999, .exact = false}}},
          {.window = "manhi5", .problems = 729, .spans = {{.slot = kResult, .least = 1, .greatest = 889}}},
          {.window = "manhi6", .problems = 36, .spans = {{.slot = kResult, .least = 1000, .greatest = 8000}}},
          {.window = "manhi7", .problems = 9, .spans = {{.slot = kResult, .least = 1000, .greatest = 9000}}},
      });
}

// The examples pin the rules' edges. 1248-529 is refused because 8 < 9 borrows at the ones. manhi4
// refuses its own caption example 1043-571 because its rule needs a zero tens digit in at least
// one operand.
TEST(Sub10k, RulesAcceptAndRefuseTheExamples) {
  expectCandidates(
      program(),
      {{"manhi1", {1248, 523}, Admitted},  {"manhi1", {2248, 523}, Refused},   // the minuend passes 1999
       {"manhi1", {1648, 523}, Refused},                                       // difference 1125
       {"manhi1", {1248, 503}, Refused},                                       // tens digit 0
       {"manhi1", {1248, 529}, Refused},                                       // a borrow at the ones
       {"manhi2", {1267, 548}, Admitted},  {"manhi2", {1267, 578}, Refused},   // a borrow at the tens too
       {"manhi3", {1436, 569}, Admitted},  {"manhi3", {1011, 999}, Admitted},  // a two-digit difference
       {"manhi4", {1043, 571}, Refused},  // the caption's example: both tens digits nonzero
       {"manhi4", {1204, 357}, Admitted},  {"manhi4", {1105, 207}, Admitted}, {"manhi5", {1000, 895}, Admitted},
       {"manhi5", {1000, 805}, Refused},   {"manhi5", {1000, 890}, Refused},  {"manhi5", {1000, 99}, Refused},
       {"manhi6", {4000, 2000}, Admitted}, {"manhi6", {2000, 4000}, Refused}, {"manhi6", {3000, 3000}, Refused},
       {"manhi7", {10000, 7000}, Admitted}});
}

// The tens column can only borrow when the minuend's tens digit is 0.
TEST(Sub10k, EmptyTensColumnSheetHasMinuendsWithTensDigitZero) {
  // floor()/10%10 takes the tens digit, e.g. 1204 → 120 → 0. Every minuend must have it zero, and
  // at least one subtrahend must too, so the rule reaches both operands.
  bool subtrahendWithZeroTens = false;
  for (const auto& pair : admissibleProblems(windowNamed(program(), "manhi4").sheet)) {
    EXPECT_EQ(pair[0].floor() / 10 % 10, 0) << pair[0].floor();
    subtrahendWithZeroTens |= pair[1].floor() / 10 % 10 == 0;
  }
  EXPECT_TRUE(subtrahendWithZeroTens);
}

// Without a repeat test each problem is the first draw that meets the rule, repeated or not.
// Drawn again problem by problem, the sheet takes the non-zero draws in turn, repeats and all.
TEST(Sub10k, TenThousandSheetTakesEveryDrawThatMeetsItsRule) {
  const DrawAgainOnly drawAgain;
  const SheetSpec& sheetSpec = windowNamed(program(), "manhi7").sheet;
  // A second generator with the same seed replays the sheet's draws. Skipping zero draws mirrors
  // the rule b > 0, so each problem must equal the next non-zero draw.
  for (uint32_t seed : {1u, 507u, 5959u}) {
    plat::Random sheetRandom(seed), draws(seed);
    const GeneratedSheet sheet = generateSheet(sheetSpec, sheetRandom);
    std::set<long long> subtrahends;
    for (const Values& v : sheet.problems) {
      Num b;
      do b = drawOperand(draws, 10, 1000);
      while (b == 0);
      EXPECT_EQ(binaryOf(v).a, Num(10000));
      EXPECT_EQ(binaryOf(v).b, b);
      subtrahends.insert(b.floor());
    }
    // Twenty problems drawn from nine subtrahends must repeat at least one, so the set comes out
    // smaller.
    EXPECT_LT(subtrahends.size(), sheet.problems.size()) << "20 problems from 9 possible ones";
  }
}

// The five borrowing windows print as written column sheets and the two thousands windows as
// mental ones.
TEST(Sub10k, PrintSettingsOfTheColumnAndTheMentalSheets) {
  using to10000::SheetKind;
  std::vector<ExpectedPrint> cases;
  for (const char* w : {"manhi1", "manhi2", "manhi3", "manhi4", "manhi5"}) {
    cases.push_back(to10000::expectedPrint(w, SheetKind::Written));
  }
  for (const char* w : {"manhi6", "manhi7"}) cases.push_back(to10000::expectedPrint(w, SheetKind::Mental));
  expectPrintSettings(program(), cases);
}

TEST(Sub10k, MenuShowsItsTopicAndExplainsTheMark) {
  expectMenuWindow(program(), "menu2nen", "１００００までの数のひき算");
  GradeMenuForm menu(program());
  auto* label = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "△　計算式の重複あり");
  // Command64 opens manhi7, the window with repeated problems, and its △ is the mark Label2
  // explains.
  EXPECT_TRUE(menu.menuButton("Command64")->text().contains("△"));
}

// Both oracles expect the full-width minus and a difference. They differ only in numbering: Round
// for the 15-problem sheets and None for the 20-problem ones.
const LineOracle kColumns = operationLines("－", std::minus<long long>(), Numbering::Round);
const LineOracle kThousands = operationLines("－", std::minus<long long>(), Numbering::None);

// The footer holds five rows of three or of four answers. manhi7 has 9 possible problems for
// 20 places.
// clang-format off
const std::vector<WindowRun> kRuns = {
    {.button = "Command7", .window = "manhi1", .guard = Guard::Off, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command9", .window = "manhi2", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command60", .window = "manhi3", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command61", .window = "manhi4", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command62", .window = "manhi5", .guard = Guard::On, .problems = 15, .lines = kColumns, .answersPerRow = 3},
    {.button = "Command63", .window = "manhi6", .guard = Guard::On, .problems = 20, .lines = kThousands,
     .answersPerRow = 4},
    {.button = "Command64", .window = "manhi7", .guard = Guard::On, .problems = 20, .lines = kThousands,
     .answersPerRow = 4, .repeatsAllowed = true},
};
// clang-format on
const SheetPages kPages{.texts = {"名まえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Sub10k, kRuns, kPages);

class Sub10kRun : public WindowRunTest {};

// Command7 opens manhi1, so each printed minuend must lie strictly between 1000 and 2000, as
// fourMinusThree requires.
TEST_F(Sub10kRun, ColumnSheetPrintsInTheThreeModes) {
  const SheetFile sheet =
      expectPrintedPage(program(), runOf(kRuns, "Command7"), kPages,
                        {.texts = {"10000までの数", "◇ひっ算になおして計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 15u);
  for (const Values& v : sheet.values) {
    EXPECT_GT(binaryOf(v).a, 1000);
    EXPECT_LT(binaryOf(v).a, 2000);
  }
}

// Command64 opens manhi7, whose minuend is fixed, so all 20 printed problems start from 10000.
TEST_F(Sub10kRun, TenThousandSheetPrintsInTheThreeModes) {
  const SheetFile sheet = expectPrintedPage(program(), runOf(kRuns, "Command64"), kPages,
                                            {.texts = {"10000までの数", "◇計算をしましょう。", "名まえ", "てん"}});
  ASSERT_EQ(sheet.values.size(), 20u);
  for (const Values& v : sheet.values) EXPECT_EQ(binaryOf(v).a, Num(10000));
}

}  // namespace
}  // namespace drill
