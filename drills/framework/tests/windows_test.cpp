#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "drills/framework/tests/support/drill_test_support.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/text/text_file.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace drill {
namespace {

using plat::testing::fileBytes;
using plat::testing::writeBytes;
using testing::DrillProgramTest;
using testing::visitWindow;

enum { A, B, S };

// A small program of two windows, one guarded and one not.
const DrillProgram& sampleProgram() {
  static const DrillProgram program = [] {
    DrillProgram p;
    p.name = "sample";
    for (bool guard : {true, false}) {
      WorksheetWindow w;
      w.name = guard ? "guarded" : "open";
      w.caption = guard ? "たし算　ガード付き" : "たし算";
      w.sheet.count = 4;
      w.sheet.operands = {drawn(10), drawn(10)};
      w.sheet.derive = [](Values& v) { v[S] = v[A] + v[B]; };
      w.sheet.repeatKeys = {A, B};
      w.sheet.answer = [](const Values& v, int i) { return Lines{line(ProblemNumber{i}, v[A], "＋", v[B], "=", v[S])}; };
      w.sheet.problem = [](const Values& v, int i) { return Lines{line(ProblemNumber{i}, v[A], "＋", v[B])}; };
      w.print.answerCount = 4;
      w.print.guard = guard;
      w.print.title = &titles::PrintTitleAddition;
      w.print.header = &boxes::PrintNameScoreBoxLarge;
      w.print.layout = &layouts::PrintColumns2x10Large;
      w.print.answersPerRow = 2;
      p.windows.push_back(w);
    }
    p.menu.formName = "mainpc1";
    p.menu.caption = "たし算";
    p.menu.buttons = {{"Command1", 360, 360, "(1)　ガード付き", 0, tags::LightRed},
                      {"Command8", 360, 840, "(2)　ガードなし", 1, tags::LightRed}};
    p.menu.labels = {{"Label2", 360, 120, "　発展問題　", true, true}};
    return p;
  }();
  return program;
}

class Windows : public DrillProgramTest {};

TEST_F(Windows, WorksheetOpensWithOnlyMakeAndCloseUsable) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[0]);
  EXPECT_EQ(form.windowTitle(), "たし算　ガード付き");
  EXPECT_EQ(plat::ui::outerSizeTwips(&form), QSize(7335, 5835));
  for (const char* name : {"command1", "command4"}) EXPECT_TRUE(form.button(name)->isEnabled()) << name;
  for (const char* name : {"Command2", "command3", "Command5", "Command6", "Command7"}) {
    EXPECT_FALSE(form.button(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(form.findChild<QLabel*>("Label6")->isEnabled());
  EXPECT_FALSE(form.fileNameBox()->isEnabled());
  EXPECT_TRUE(form.problemText()->isEnabled());
  EXPECT_EQ(form.button("command1")->text(), "問題作成(&M)");
  EXPECT_EQ(form.button("Command6")->text(), "印刷(P)");
  EXPECT_EQ(form.button("Command7")->text(), "下端に解答(&K)");
  EXPECT_EQ(form.button("Command5")->text(), "別紙に解答(&B)");
  EXPECT_EQ(form.button("Command2")->text(), "ｺﾋﾟｰ(&C)");
  EXPECT_EQ(form.button("command3")->text(), "保存(&S)");
  EXPECT_EQ(form.button("command4")->text(), "戻る(&X)");
  EXPECT_EQ(form.button("Command6")->geometry(), plat::ui::rectFromTwips(240, 1200, 1815, 855));
  EXPECT_EQ(form.problemText()->geometry(), plat::ui::rectFromTwips(2280, 240, 4815, 5292));
}

TEST_F(Windows, MakingASheetShowsTheFileAndEnablesEverything) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[0]);
  form.button("command1")->click();
  for (const char* name : {"Command2", "command3", "Command5", "Command6", "Command7"}) {
    EXPECT_TRUE(form.button(name)->isEnabled()) << name;
  }
  EXPECT_EQ(form.fileNameBox()->text(), "kwo.dat");
  const std::string bytes = fileBytes(problemFile());
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 8);
  QString shown = QString::fromStdString(*plat::readCp932Text(problemFile()));
  shown.replace("\r\n", "\n");
  EXPECT_EQ(form.problemText()->toPlainText(), shown);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Windows, SaveAddsOneLineEndAndOtherNamesLeaveTheProblemFile) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button("command1")->click();
  const std::string made = fileBytes(problemFile());
  form.button("command3")->click();
  EXPECT_EQ(fileBytes(problemFile()), made + "\r\n");

  form.problemText()->setPlainText("編集した\n問題");
  form.fileNameBox()->setText("mine.txt");
  form.button("command3")->click();
  EXPECT_EQ(fileBytes(folder() / "mine.txt"), "\x95\xD2\x8F\x57\x82\xB5\x82\xBD\r\n\x96\xE2\x91\xE8\r\n");
  EXPECT_EQ(fileBytes(problemFile()), made + "\r\n");

  form.fileNameBox()->setText("");
  form.button("command3")->click();
  form.fileNameBox()->setText("no-such-folder/x.dat");
  form.button("command3")->click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ファイル名を入力してください。");
  EXPECT_TRUE(messages[1].contains("保存できませんでした"));
}

TEST_F(Windows, CopyTakesTheEditedText) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button("command1")->click();
  const std::string made = fileBytes(problemFile());
  form.problemText()->setPlainText(" 1 ＋ 1 \n");
  form.button("Command2")->click();
  EXPECT_EQ(plat::ui::clipboardText(), " 1 ＋ 1 \n");
  EXPECT_EQ(fileBytes(problemFile()), made);
}

TEST_F(Windows, GuardClosesTheWindowUnguardedPrintSaysWhy) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  GradeMenuForm menu(sampleProgram());
  visitWindow(menu, "Command1", [&](WorksheetForm& form) {
    form.button("command1")->click();
    std::filesystem::remove(problemFile());
    form.button("Command6")->click();
    EXPECT_FALSE(form.isVisible()) << "the guard closes the window";
  });
  visitWindow(menu, "Command8", [&](WorksheetForm& form) {
    EXPECT_FALSE(form.button("Command6")->isEnabled()) << "a fresh window";
    form.button("command1")->click();
    std::filesystem::remove(problemFile());
    form.button("Command6")->click();
    EXPECT_TRUE(form.isVisible());
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(), kNoProblemFileMessage);
  EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(Windows, EscapeClosesTheWorksheet) {
  GradeMenuForm menu(sampleProgram());
  visitWindow(menu, "Command8", [](WorksheetForm& form) {
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
  });
}

TEST_F(Windows, MenuRecoversAnInterruptedSheetBeforeItShows) {
  writeBytes(folder() / "ppp1.dat", "half\r\n");
  GradeMenuForm menu(sampleProgram());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "エラーを解決しました。正常に動作します。");
  EXPECT_EQ(fileBytes(problemFile()), "half\r\n");
  EXPECT_EQ(plat::ui::programTitle(), "たし算");
  GradeMenuForm again(sampleProgram());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Windows, MenuButtonsCarryTagsAndLabels) {
  GradeMenuForm menu(sampleProgram());
  EXPECT_EQ(menu.objectName(), "mainpc1");
  EXPECT_EQ(menu.windowTitle(), "たし算");
  QPushButton* first = menu.menuButton("Command1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), "(1)　ガード付き");
  EXPECT_EQ(first->geometry(), plat::ui::rectFromTwips(360, 360, 4695, 375));
  const auto tags = menu.findChildren<QLabel*>("Label1");
  ASSERT_EQ(tags.size(), 2);
  EXPECT_EQ(tags[0]->geometry(), plat::ui::rectFromTwips(360 + 4695 - 15, 360, 135, 375));
  EXPECT_TRUE(tags[0]->styleSheet().contains("rgb(255,192,192)"));
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
}

}  // namespace
}  // namespace drill
