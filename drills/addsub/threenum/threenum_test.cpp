#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "drills/addsub/threenum/threenum_slots.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;  // the drawn numbers a, b and c, in their slots
using threenum::kA;
using threenum::kB;
using threenum::kC;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Threenum, WindowsKeepTheirRulesOverManySheets) {
  checks::expectConsistentWindows(program(), 60);
  checks::expectMenuCoversWindows(program());
}

bool noZero(const Operands& o) { return o[kA] >= 1 && o[kB] >= 1 && o[kC] >= 1; }

// Each window's problems as the sheet describes them, by a, b and c.
TEST(Threenum, RulesAdmitTheCountedProblems) {
  checks::expectAdmissible(
      program(),
      {
          // The first two make ten, then one digit more.
          {.window = "mtashi1",
           .problems = 81,
           .each = [](const Operands& o) { return noZero(o) && o[kA] + o[kB] == 10 && o[kC] <= 9; }},
          {.window = "mtashi2",
           .problems = 120,
           .each = [](const Operands& o) { return noZero(o) && o[kA] + o[kB] + o[kC] <= 10; }},
          {.window = "mhiki",
           .problems = 84,
           .each = [](const Operands& o) { return noZero(o) && o[kA] <= 9 && o[kA] - o[kB] - o[kC] >= 1; }},
          // 10 − b + c with c below b: answers 2 to 9.
          {.window = "mtahi",
           .problems = 36,
           .each = [](const Operands& o) { return o[kA] == 10 && 1 <= o[kC] && o[kC] < o[kB] && o[kB] <= 9; }},
      });
}

TEST(Threenum, MenuListsItsFourAdvancedSheets) {
  checks::expectMenuWindow(program(), "mainpc1", "３つの数", QSize(5550, 2670));
  checks::expectMenuButtons(program(), tags::White, checks::placesInTable(program(), 4695), "　");
  GradeMenuForm menu(program());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
  EXPECT_EQ(advanced->pos(), QPoint(plat::ui::pixelsFromTwips(360), plat::ui::pixelsFromTwips(120)));
  EXPECT_EQ(advanced->frameShape(), QFrame::Box);
}

// Both lines of a window carry the same full-width operators.
checks::LineOracle threeNumbers(const char* first, const char* second, const std::string& firstBytes,
                                const std::string& secondBytes, long long (*result)(long long, long long, long long)) {
  const std::string problem = std::string(R"( (\d+) )") + first + R"( (\d+) )" + second + R"( (\d+) )";
  return checks::patternLines({.answer = problem + R"(= (\d+) )",
                               .problem = problem,
                               .operandAt = {0, 1, 2},
                               .written =
                                   [result](const Operands& o) {
                                     return Operands{o[kA], o[kB], o[kC], result(o[kA], o[kB], o[kC])};
                                   },
                               .answerBytes = {firstBytes, secondBytes, " = "},
                               .problemBytes = {firstBytes, secondBytes}},
                              Numbering::None);
}

// CP932 bytes of the signs between the numbers.
const std::string kFullPlus = " \x81\x7B ", kFullMinus = " \x81\x7C ";
const checks::LineOracle kPlusPlus =
    threeNumbers("＋", "＋", kFullPlus, kFullPlus, [](long long a, long long b, long long c) { return a + b + c; });
const checks::LineOracle kMinusMinus =
    threeNumbers("－", "－", kFullMinus, kFullMinus, [](long long a, long long b, long long c) { return a - b - c; });
const checks::LineOracle kMinusPlus =
    threeNumbers("－", "＋", kFullMinus, kFullPlus, [](long long a, long long b, long long c) { return a - b + c; });
const TitleBlock* const kTitle = &titles::PrintTitleThreeNumbers;

// The footer sets no answer size of its own: the answers print at the rule's 12 pt.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command5", .window = "mtashi1", .guard = Guard::Off, .problems = 20, .lines = kPlusPlus,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command30", .window = "mtashi2", .guard = Guard::On, .problems = 20, .lines = kPlusPlus,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command31", .window = "mhiki", .guard = Guard::On, .problems = 20, .lines = kMinusMinus,
     .answersPerRow = 5, .title = kTitle},
    {.button = "Command32", .window = "mtahi", .guard = Guard::On, .problems = 20, .lines = kMinusPlus,
     .answersPerRow = 5, .title = kTitle},
};
// clang-format on
// The file-name box holds the problem file's full path.
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}, .fullPathInFileBox = true};

DRILL_WINDOW_RUN_TESTS(Threenum, kRuns, kPages);

class ThreenumRun : public checks::DrillProgramTest {};

// The file-name box holds the problem file's full path, so saving the edited text writes there.
TEST_F(ThreenumRun, SaveWritesToTheFullPathInTheFileBox) {
  GradeMenuForm menu(program());
  checks::visitWindow(menu, "Command32", [&](WorksheetForm& form) {
    form.button(worksheet_controls::kMakeProblems)->click();
    ASSERT_TRUE(form.fileNameBox()->text().toStdString().starts_with(folder().string() + "/"));
    form.problemText()->setPlainText(" 10 － 7 ＋ 2 = 5 ");
    form.button(worksheet_controls::kSave)->click();
  });
  EXPECT_EQ(plat::testkit::fileBytes(problemFile()), " 10 \x81\x7C 7 \x81\x7B 2 = 5 \r\n");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace drill
