#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Threenum, WindowsKeepTheirRulesOverManySheets) {
  testing::expectConsistentWindows(program(), 60);
  testing::expectMenuCoversWindows(program());
}

bool noZero(const Operands& o) { return o[0] >= 1 && o[1] >= 1 && o[2] >= 1; }

// Each window's problems as the sheet describes them, by a, b and c.
TEST(Threenum, RulesAdmitTheCountedProblems) {
  testing::expectAdmissible(
      program(),
      {
          // The first two make ten, then one digit more.
          {"mtashi1", 81, {}, [](const Operands& o) { return noZero(o) && o[0] + o[1] == 10 && o[2] <= 9; }},
          {"mtashi2", 120, {}, [](const Operands& o) { return noZero(o) && o[0] + o[1] + o[2] <= 10; }},
          {"mhiki", 84, {}, [](const Operands& o) { return noZero(o) && o[0] <= 9 && o[0] - o[1] - o[2] >= 1; }},
          // 10 − b + c with c below b: answers 2 to 9.
          {"mtahi", 36, {}, [](const Operands& o) { return o[0] == 10 && 1 <= o[2] && o[2] < o[1] && o[1] <= 9; }},
      });
}

TEST(Threenum, MenuListsItsFourAdvancedSheets) {
  testing::expectMenuWindow(program(), "mainpc1", "３つの数", QSize(5550, 2670));
  testing::expectMenuButtons(program(), tags::White, testing::placesInTable(program(), 4695), "　");
  GradeMenuForm menu(program());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
  EXPECT_EQ(advanced->pos(), QPoint(plat::ui::pixelsFromTwips(360), plat::ui::pixelsFromTwips(120)));
  EXPECT_TRUE(advanced->styleSheet().contains("border"));
}

// Both lines of a window carry the same full-width operators.
testing::LineReader threeNumbers(const char* first, const char* second, const std::string& firstBytes,
                                 const std::string& secondBytes, long long (*result)(long long, long long, long long)) {
  const std::string problem = std::string(R"( (\d+) )") + first + R"( (\d+) )" + second + R"( (\d+) )";
  return testing::patternLines({problem + R"(= (\d+) )",
                                problem,
                                {0, 1, 2},
                                [result](const Operands& o) {
                                  return Operands{o[0], o[1], o[2], result(o[0], o[1], o[2])};
                                },
                                {firstBytes, secondBytes, " = "},
                                {firstBytes, secondBytes}},
                               false);
}

// CP932 bytes of the signs between the numbers.
const std::string kFullPlus = " \x81\x7B ", kFullMinus = " \x81\x7C ";
const testing::LineReader kPlusPlus =
    threeNumbers("＋", "＋", kFullPlus, kFullPlus, [](long long a, long long b, long long c) { return a + b + c; });
const testing::LineReader kMinusMinus =
    threeNumbers("－", "－", kFullMinus, kFullMinus, [](long long a, long long b, long long c) { return a - b - c; });
const testing::LineReader kMinusPlus =
    threeNumbers("－", "＋", kFullMinus, kFullPlus, [](long long a, long long b, long long c) { return a - b + c; });
const TitleBlock* const kTitle = &titles::PrintTitleThreeNumbers;

// Button, window, guard, N, lines, answers per footer row, answer size, footer y, title. The
// footer sets no answer size of its own: the answers print at the rule's 12 pt.
const std::vector<testing::WindowRun> kRuns = {
    {"Command5", "mtashi1", false, 20, kPlusPlus, 5, 12, 255, kTitle},
    {"Command30", "mtashi2", true, 20, kPlusPlus, 5, 12, 255, kTitle},
    {"Command31", "mhiki", true, 20, kMinusMinus, 5, 12, 255, kTitle},
    {"Command32", "mtahi", true, 20, kMinusPlus, 5, 12, 255, kTitle},
};
// The file-name box holds the problem file's full path.
const testing::SheetPages kPages{.footerRule = kGrade1FooterRule, .texts = {"なまえ"}, .fullPathInFileBox = true};

DRILL_WINDOW_RUN_TESTS(Threenum, kRuns, kPages);

class ThreenumRun : public testing::DrillProgramTest {};

// The file-name box holds the problem file's full path, so saving the edited text writes there.
TEST_F(ThreenumRun, SaveWritesToTheFullPathInTheFileBox) {
  GradeMenuForm menu(program());
  testing::visitWindow(menu, "Command32", [&](WorksheetForm& form) {
    form.button("command1")->click();
    ASSERT_TRUE(form.fileNameBox()->text().toStdString().starts_with(folder().string() + "/"));
    form.problemText()->setPlainText(" 10 － 7 ＋ 2 = 5 ");
    form.button("command3")->click();
  });
  EXPECT_EQ(plat::testing::fileBytes(problemFile()), " 10 \x81\x7C 7 \x81\x7B 2 = 5 \r\n");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace drill
