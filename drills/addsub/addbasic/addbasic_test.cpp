#include <QPlainTextEdit>
#include <QPushButton>
#include <regex>

#include "core/problem_file.h"
#include "tests/support/drill_test_support.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace drill {
namespace {

using testing::DrillProgramTest;
using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Addbasic, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Addbasic, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Addbasic, RulesAdmitTheCountedPairs) {
  const std::pair<const char*, size_t> counts[] = {{"takunai5", 21}, {"takunai1", 36}, {"takunai2", 45},
                                                   {"takunai0", 64}, {"takuari1", 36}, {"tashizen", 81},
                                                   {"tashize0", 90}};
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(testing::admissibleProblems(windowNamed(program(), name).sheet).size(), count) << name;
  }
}

TEST(Addbasic, ZeroAddendsOnlyWhereTheSheetAllowsThem) {
  bool zeroPlusZero = false, sevenPlusZero = false;
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "takunai0").sheet, 200)) {
    for (const auto& v : sheet.problems) zeroPlusZero |= v[0] == 0 && v[1] == 0;
  }
  for (const auto& sheet : testing::sampleSheets(windowNamed(program(), "tashize0").sheet, 200)) {
    for (const auto& v : sheet.problems) {
      EXPECT_NE(v[0], Num(0));
      sevenPlusZero |= v[0] == 7 && v[1] == 0;
    }
  }
  EXPECT_TRUE(zeroPlusZero);
  EXPECT_TRUE(sevenPlusZero);
}

class AddbasicRun : public DrillProgramTest {};

TEST_F(AddbasicRun, MenuLaysOutItsSevenButtons) {
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.windowTitle(), "たし算");
  EXPECT_EQ(menu.objectName(), "mainpc1");
  const std::pair<const char*, const char*> buttons[] = {
      {"Command1", "takunai5"}, {"Command8", "takunai1"},  {"Command9", "takunai2"}, {"Command11", "takunai0"},
      {"Command12", "takuari1"}, {"Command13", "tashizen"}, {"Command14", "tashize0"}};
  for (const auto& [button, window] : buttons) {
    testing::visitWindow(menu, button, [&](WorksheetForm& form) {
      EXPECT_EQ(form.objectName(), window);
      EXPECT_EQ(form.windowTitle().toStdString(), windowNamed(program(), window).caption);
    });
  }
  EXPECT_EQ(menu.menuButton("Command14")->text(), "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）");
}

TEST_F(AddbasicRun, SheetIsWrittenShownAndPrintedInTheThreeModes) {
  GradeMenuForm menu(program());
  testing::visitWindow(menu, "Command1", [&](WorksheetForm& form) {
    form.button("command1")->click();
    // kwo.dat: 20 answer lines and 20 problem lines, CP932, CR LF, no scratch files left.
    const std::string bytes = plat::testing::fileBytes(problemFile());
    const auto lines = plat::splitLines(plat::decodeCp932(bytes));
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::regex answer(R"( ([1-6]) ＋ ([1-6]) = ([2-7]) )"), problem(R"( ([1-6]) ＋ ([1-6]) )");
    for (int i = 0; i < 20; ++i) {
      std::smatch a, p;
      ASSERT_TRUE(std::regex_match(lines[i], a, answer)) << lines[i];
      ASSERT_TRUE(std::regex_match(lines[20 + i], p, problem)) << lines[20 + i];
      EXPECT_EQ(std::stoi(a[1]) + std::stoi(a[2]), std::stoi(a[3]));
      EXPECT_EQ(lines[20 + i], lines[i].substr(0, lines[20 + i].size()));
    }
    EXPECT_NE(bytes.find(" \x81\x7B "), std::string::npos) << "full-width plus in CP932";
    for (const auto& e : std::filesystem::directory_iterator(folder())) {
      EXPECT_NE(e.path().filename().string().substr(0, 3), "ppp");
    }

    const auto pdfs = folder() / "pdf";
    const auto sheet = testing::printToPdf(form, PrintMode::ProblemSheet, pdfs);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(sheet[0]), 1);
    const std::string sheetText = testing::pdfText(sheet[0]);
    EXPECT_NE(sheetText.find("たしざん"), std::string::npos);
    EXPECT_NE(sheetText.find("◇たしざんをしましょう。"), std::string::npos);
    EXPECT_NE(sheetText.find("なまえ"), std::string::npos);
    EXPECT_NE(sheetText.find("てん"), std::string::npos);
    EXPECT_EQ(sheetText.find("="), std::string::npos) << "no answers on the worksheet";

    const auto separate = testing::printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
    ASSERT_EQ(separate.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(separate[0]), 2);
    const std::string separateText = testing::withoutBlanks(testing::pdfText(separate[0]));
    for (int i = 0; i < 20; ++i) {
      EXPECT_NE(separateText.find(testing::withoutBlanks(lines[i])), std::string::npos) << lines[i];
    }

    const auto bottom = testing::printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(testing::pdfPageCount(bottom[0]), 1);
    const std::string bottomText = testing::pdfText(bottom[0]);
    EXPECT_NE(bottomText.find("こたえあわせをしましょう"), std::string::npos);
    EXPECT_EQ(std::count(bottomText.begin(), bottomText.end(), '='), 20);
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(AddbasicRun, GuardIsOnOnlyFromTheThirdWindow) {
  for (const char* name : {"takunai5", "takunai1"}) EXPECT_FALSE(windowNamed(program(), name).print.guard) << name;
  for (const char* name : {"takunai2", "takunai0", "takuari1", "tashizen", "tashize0"}) {
    EXPECT_TRUE(windowNamed(program(), name).print.guard) << name;
  }
}

}  // namespace
}  // namespace drill
