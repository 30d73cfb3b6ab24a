#include "../subbasic/grade1_sheet_tests.h"

namespace drill::grade1 {
namespace {

// Both lines of a window carry the same full-width operators.
LineShape threeNumbers(const char* first, const char* second, const std::string& firstBytes,
                       const std::string& secondBytes, long long (*result)(long long, long long, long long)) {
  const std::string problem = std::string(R"( (\d+) )") + first + R"( (\d+) )" + second + R"( (\d+) )";
  return LineShape{problem + R"(= (\d+) )",
                   problem,
                   {0, 1, 2},
                   [result](const Numbers& o) {
                     return Numbers{o[0], o[1], o[2], result(o[0], o[1], o[2])};
                   },
                   {firstBytes, secondBytes, kEquals},
                   {firstBytes, secondBytes}};
}

const LineShape kPlusPlus =
    threeNumbers("＋", "＋", kFullPlus, kFullPlus, [](long long a, long long b, long long c) { return a + b + c; });
const LineShape kMinusMinus =
    threeNumbers("－", "－", kFullMinus, kFullMinus, [](long long a, long long b, long long c) { return a - b - c; });
const LineShape kMinusPlus =
    threeNumbers("－", "＋", kFullMinus, kFullPlus, [](long long a, long long b, long long c) { return a - b + c; });

bool noZero(const Numbers& o) { return o[0] >= 1 && o[1] >= 1 && o[2] >= 1; }

// Each window's problems as the sheet describes them, by a, b and c.
const std::vector<WindowCase> kWindows = {
    // The first two make ten, then one digit more.
    {"Command5", "mtashi1", &kPlusPlus, 81,
     [](const Numbers& o) { return noZero(o) && o[0] + o[1] == 10 && o[2] <= 9; }, false,
     &titles::PrintTitleThreeNumbers, true},
    {"Command30", "mtashi2", &kPlusPlus, 120, [](const Numbers& o) { return noZero(o) && o[0] + o[1] + o[2] <= 10; },
     true, &titles::PrintTitleThreeNumbers, true},
    {"Command31", "mhiki", &kMinusMinus, 84,
     [](const Numbers& o) { return noZero(o) && o[0] <= 9 && o[0] - o[1] - o[2] >= 1; }, true,
     &titles::PrintTitleThreeNumbers, true},
    // 10 − b + c with c below b: answers 2 to 9.
    {"Command32", "mtahi", &kMinusPlus, 36,
     [](const Numbers& o) { return o[0] == 10 && 1 <= o[2] && o[2] < o[1] && o[1] <= 9; }, true,
     &titles::PrintTitleThreeNumbers, true},
};

GRADE1_PROGRAM_TESTS(Threenum, kWindows)

TEST(Threenum, MenuListsItsFourAdvancedSheets) {
  expectGrade1Menu("３つの数", QSize(5550, 2670), 4695, tags::White);
  GradeMenuForm menu(thisDrillProgram());
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
  EXPECT_EQ(advanced->pos(), QPoint(plat::ui::pixelsFromTwips(360), plat::ui::pixelsFromTwips(120)));
  EXPECT_TRUE(advanced->styleSheet().contains("border"));
}

class ThreenumRun : public testing::DrillProgramTest {};

// The file-name box holds the problem file's full path, so saving the edited text writes there.
TEST_F(ThreenumRun, SaveWritesToTheFullPathInTheFileBox) {
  GradeMenuForm menu(thisDrillProgram());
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
}  // namespace drill::grade1
