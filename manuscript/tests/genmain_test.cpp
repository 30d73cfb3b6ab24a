// The main window: its start state, the state of each paper choice, the capacity label, the
// rule-style and marks switches, the page buttons, the end button, the second copy and the
// start of the built program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "manuscript/tests/support/window_test.h"
#include "platform/files/temporary_files.h"
#include "platform/testing/runtime_folder.h"
#include "platform/ui/process.h"

namespace manuscript {
namespace {

using plat::ui::MessageAnswer;
using plat::ui::MessageButtons;

// Each test works on the main window of the shared window fixture, finding controls by object
// name. The message boxes it raises are read back from messages, and their replies are queued in
// answers.
class GenmainTest : public checks::WindowTest {
 protected:
  QScrollBar* bar(const char* name) { return control<QScrollBar>(name); }
  // Thirteen blanks: what Text4 holds while the fixed sheets leave no capacity to show, so a
  // comparison catches a wrong length as well as stray text.
  const QString blankCapacity = QString(13, ' ');
};

// The state right after the window is made: fixed B4 sheets with 400 characters, binding and cell
// size locked, dotted rules one dot wide, no fine shift, marks off, and the centre editors closed.
TEST_F(GenmainTest, StartsOnTheFixedSheetsWithEverythingElseLocked) {
  Genmain& w = window();
  EXPECT_EQ(w.windowTitle(), "原稿用紙自動作成  Quadrel");
  auto* pages = control<QTabWidget>("SSTab1");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(pages->tabText(0), "基本設定 （定型 , B5縦 , A4縦 , B4/A4横）");
  EXPECT_EQ(pages->tabText(1), "中央部分の設定 （定型 , B4/A4横）");
  EXPECT_EQ(pages->tabText(2), "マークの設定 （定型 , B4/A4横）");

  // Option6 is the fixed-sheet paper and Option4 its 400-character count, as the paper cases below
  // tie each option to a PaperChoice.
  EXPECT_TRUE(checked("Option6"));
  EXPECT_TRUE(checked("Option4"));
  EXPECT_TRUE(enabled("FramePreset"));
  // The three binding options start unchecked as well as locked; with none chosen the settings
  // count the standard place.
  for (const char* option : {"Option13", "Option14", "Option15"}) {
    EXPECT_FALSE(checked(option)) << option;
    EXPECT_FALSE(enabled(option)) << option;
  }
  EXPECT_EQ(textOf("Text1"), " ");
  EXPECT_EQ(textOf("Text4"), blankCapacity);
  // The bar holds its 10 mm start while Text1 shows only a blank, so the first portrait or
  // landscape choice starts from 10.
  EXPECT_EQ(bar("HScroll1")->value(), 10);
  for (const char* c : {"FrameCellSize", "HScroll1", "Text1", "Text4", "LabelCellSide", "LabelCellMm", "LabelCapacity"})
    EXPECT_FALSE(enabled(c)) << c;
  // Dotted rules, one dot wide, width locked.
  EXPECT_TRUE(checked("Option9"));
  // Dotted rules keep the width at one dot and lock its bar, its text and its labels.
  EXPECT_EQ(bar("HScroll2")->value(), 1);
  EXPECT_EQ(textOf("Text2"), "1");
  for (const char* c : {"HScroll2", "Text2", "LabelWidth", "LabelThin", "LabelThick"}) EXPECT_FALSE(enabled(c)) << c;
  EXPECT_TRUE(enabled("FrameFineShift"));
  EXPECT_EQ(textOf("Text3"), "0");
  EXPECT_TRUE(checked("Option16"));
  // Marks off; both marks ticked but locked.
  EXPECT_TRUE(checked("Option11"));
  // Option12 turns marks on; it stays usable while its place boxes are locked.
  EXPECT_TRUE(enabled("Option12"));
  EXPECT_TRUE(checked("Check1"));
  EXPECT_TRUE(checked("Check2"));
  for (const char* c : {"FrameMarkPlaces", "Check1", "Check2", "Label21", "Label22"}) EXPECT_FALSE(enabled(c)) << c;
  // Centre editors: cells blank and locked, only open and close usable.
  for (const char* cell : {"Text1moji", "Text8moji", "Text11moji", "Text20moji"}) {
    // Each centre cell starts with one full-width blank rather than an empty text.
    EXPECT_EQ(textOf(cell), "　") << cell;
    EXPECT_FALSE(enabled(cell)) << cell;
  }
  // Both editors' browsing buttons and record counters start locked, and both counters read 0/100.
  for (const char* c : {"Command3", "rew", "ff", "lblrec", "Command12", "rew1", "ff1", "Lblrec1"})
    EXPECT_FALSE(enabled(c)) << c;
  // Only the buttons that open and close the two editors are usable at the start.
  for (const char* c : {"Command5", "Command6", "Command11", "Command13"}) EXPECT_TRUE(enabled(c)) << c;
  EXPECT_EQ(textOf("lblrec"), "0/100");
  EXPECT_EQ(textOf("Lblrec1"), "0/100");
}

// Every paper option sets which groups are usable and resets cell side, fine shift, binding and
// preset. The order revisits papers, including landscape to fixed and back, so state left by the
// paper before shows up in the checks.
TEST_F(GenmainTest, EachPaperChoiceSetsItsGroupsAndResetsCellSizeAndShift) {
  const struct Case {
    const char* option;
    PaperChoice paper;
    bool binding;  // enabled, with 標準 chosen; else disabled with none chosen
    const char* cellSideText;
    QString capacity;
    bool cellSize;
    bool preset;   // enabled, with 400 chosen; else disabled with none chosen
    bool fineShift;
    bool editorButtons;
    bool marksSwitch;
  } cases[] = {
      {.option = "Option1", .paper = PaperChoice::PortraitB5, .binding = true, .cellSideText = "10", .capacity = "200字(20×10)", .cellSize = true,
       .preset = false, .fineShift = false, .editorButtons = false, .marksSwitch = false},
      {.option = "Option3", .paper = PaperChoice::LandscapeB4, .binding = false, .cellSideText = "10", .capacity = "400字(20×20)", .cellSize = true,
       .preset = false, .fineShift = true, .editorButtons = true, .marksSwitch = true},
      {.option = "Option2", .paper = PaperChoice::PortraitA4, .binding = true, .cellSideText = "10", .capacity = "288字(24×12)", .cellSize = true,
       .preset = false, .fineShift = false, .editorButtons = false, .marksSwitch = false},
      {.option = "Option6", .paper = PaperChoice::FixedB4, .binding = false, .cellSideText = " ", .capacity = QString(13, ' '), .cellSize = false,
       .preset = true, .fineShift = true, .editorButtons = true, .marksSwitch = true},
      {.option = "Option3", .paper = PaperChoice::LandscapeB4, .binding = false, .cellSideText = "10", .capacity = "400字(20×20)", .cellSize = true,
       .preset = false, .fineShift = true, .editorButtons = true, .marksSwitch = true},
      {.option = "Option1", .paper = PaperChoice::PortraitB5, .binding = true, .cellSideText = "10", .capacity = "200字(20×10)", .cellSize = true,
       .preset = false, .fineShift = false, .editorButtons = false, .marksSwitch = false},
  };
  window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Moved away from their start before every change of paper.
    if (bar("HScroll1")->isEnabled()) bar("HScroll1")->setValue(23);
    if (bar("HScroll3")->isEnabled()) bar("HScroll3")->setValue(-7);
    // Option14 is a non-default binding option and Option5 a non-default preset. They are clicked
    // only where the paper just left keeps them usable.
    if (enabled("Option14")) click("Option14");
    if (enabled("Option5")) click("Option5");
    click(c.option);

    EXPECT_TRUE(checked(c.option));
    EXPECT_EQ(enabled("FrameBinding"), c.binding);
    EXPECT_EQ(checked("Option13"), c.binding);
    EXPECT_FALSE(checked("Option14"));
    EXPECT_FALSE(checked("Option15"));
    // The bar returns to 10 on every paper, even the fixed one, where it is locked and Text1 shows
    // a blank.
    EXPECT_EQ(bar("HScroll1")->value(), 10);
    EXPECT_EQ(textOf("Text1"), c.cellSideText);
    EXPECT_EQ(textOf("Text4"), c.capacity);
    EXPECT_EQ(enabled("HScroll1"), c.cellSize);
    EXPECT_EQ(enabled("Text4"), c.cellSize);
    // The preset group is usable only on the fixed sheets, and there 400 is chosen again.
    EXPECT_EQ(enabled("FramePreset"), c.preset);
    EXPECT_EQ(enabled("Option8"), c.preset);
    EXPECT_EQ(checked("Option4"), c.preset);
    EXPECT_FALSE(checked("Option5"));
    EXPECT_EQ(enabled("FrameFineShift"), c.fineShift);
    EXPECT_EQ(enabled("HScroll3"), c.fineShift);
    EXPECT_EQ(bar("HScroll3")->value(), 0);
    EXPECT_EQ(textOf("Text3"), "0");
    // The editor buttons follow the centre column: usable on the fixed and landscape sheets,
    // locked on the portrait ones.
    for (const char* b : {"Command5", "Command6", "Command11", "Command13"}) EXPECT_EQ(enabled(b), c.editorButtons) << b;
    // The cell editors and Command12 stay locked whatever the paper.
    EXPECT_FALSE(enabled("Text1moji"));
    EXPECT_FALSE(enabled("Command12"));
    EXPECT_EQ(enabled("FrameMarksOnOff"), c.marksSwitch);
    EXPECT_EQ(enabled("Option11"), c.marksSwitch);
    // The rule settings stay usable in every state.
    EXPECT_TRUE(enabled("FrameRule"));
    EXPECT_TRUE(enabled("Option10"));
    EXPECT_TRUE(enabled("Option23"));
    // The settings snapshot follows the checked option, tying each option name to its PaperChoice.
    EXPECT_EQ(window().settings().paper, c.paper);
  }
}

// Each case sets the cell side after its paper click, because the click resets the bar to 10.
// Text1 echoes the side, Text4 shows that paper's capacity, and pitchMm takes the side. For
// example, A4 at 25 mm gives 9 columns of 5 cells, 45 in all.
TEST_F(GenmainTest, TheCapacityLabelFollowsTheCellSideOnEachPaper) {
  const struct {
    const char* paper;
    int cellMm;
    const char* label;
  } cases[] = {
      {.paper = "Option2", .cellMm = 25, .label = "45字(9×5)"},
      {.paper = "Option2", .cellMm = 5, .label = "1200字(48×25)"},
      {.paper = "Option1", .cellMm = 40, .label = "10字(5×2)"},
      {.paper = "Option3", .cellMm = 13, .label = "240字(15×16)"},
      {.paper = "Option3", .cellMm = 15, .label = "182字(13×14)"},
  };
  window();
  for (const auto& c : cases) {
    click(c.paper);
    bar("HScroll1")->setValue(c.cellMm);
    EXPECT_EQ(textOf("Text1"), QString::number(c.cellMm));
    EXPECT_EQ(textOf("Text4"), c.label);
    EXPECT_EQ(window().settings().pitchMm, c.cellMm);
  }
  // The bar's large step is 5.
  bar("HScroll1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // 15 from the last case plus the large step of 5.
  EXPECT_EQ(textOf("Text1"), "20");
}

// Solid rules unlock the width; dotted forces it back to 1 and locks it. Going back to solid
// unlocks it again but keeps 1 rather than the 6 set before.
TEST_F(GenmainTest, DottedRulesHoldTheWidthAtOneAndSolidRulesKeepIt) {
  window();
  click("Option10");
  for (const char* c : {"HScroll2", "Text2", "LabelWidth", "LabelThin", "LabelThick"}) EXPECT_TRUE(enabled(c)) << c;
  bar("HScroll2")->setValue(6);
  EXPECT_EQ(textOf("Text2"), "6");
  // The snapshot carries both the width and the solid style.
  EXPECT_EQ(window().settings().ruleWidthDots, 6);
  EXPECT_EQ(window().settings().ruleStyle, plat::LineStyle::Solid);
  click("Option9");
  EXPECT_EQ(bar("HScroll2")->value(), 1);
  EXPECT_EQ(textOf("Text2"), "1");
  EXPECT_FALSE(enabled("HScroll2"));
  EXPECT_EQ(window().settings().ruleStyle, plat::LineStyle::Dotted);
  click("Option10");
  EXPECT_EQ(bar("HScroll2")->value(), 1);
  EXPECT_TRUE(enabled("HScroll2"));
}

// The fine-shift text carries a minus sign for negative values. Option21 sets colour choice 5 and
// unchecks Option16, which shares its group.
TEST_F(GenmainTest, TheFineShiftShowsItsSignAndColoursAreOneOfEight) {
  window();
  bar("HScroll3")->setValue(-7);
  EXPECT_EQ(textOf("Text3"), "-7");
  bar("HScroll3")->setValue(20);
  EXPECT_EQ(textOf("Text3"), "20");
  EXPECT_EQ(window().settings().fineShiftMm, 20);
  click("Option21");
  EXPECT_EQ(window().settings().colourChoice, 5);
  EXPECT_FALSE(checked("Option16"));
  // Option21's label is drawn in the colour it stands for, here pure red.
  EXPECT_EQ(control<QWidget>("Option21")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Marks settings survive a paper that locks them. Option12 and the unticked Check2 keep their
// values while B5 portrait is chosen and are usable again on B4 landscape.
TEST_F(GenmainTest, MarksKeepTheirValuesWhenThePaperChanges) {
  window();
  click("Option12");
  for (const char* c : {"FrameMarkPlaces", "Check1", "Check2", "Label21", "Label22"}) EXPECT_TRUE(enabled(c)) << c;
  click("Check2");
  click("Option1");
  EXPECT_FALSE(enabled("FrameMarksOnOff"));
  EXPECT_TRUE(checked("Option12"));
  EXPECT_TRUE(checked("Check1"));
  EXPECT_FALSE(checked("Check2"));
  click("Option3");
  EXPECT_TRUE(enabled("Option12"));
  EXPECT_TRUE(checked("Option12"));
  EXPECT_TRUE(enabled("Check1"));
  // Check1 and Check2 land in the snapshot as the title and body marks.
  const StartMarks marks = window().settings().marks;
  EXPECT_TRUE(marks.on);
  EXPECT_TRUE(marks.titleMark);
  EXPECT_FALSE(marks.bodyMark);
  // Turning marks off locks the place boxes and clears marks.on.
  click("Option11");
  EXPECT_FALSE(enabled("Check1"));
  EXPECT_FALSE(window().settings().marks.on);
}

// Command8, Command9 and Command7 switch SSTab1 to pages 1, 2 and 0. The preview and print
// captions carry their &V and &P shortcut keys.
TEST_F(GenmainTest, ThePageButtonsShowTheirPages) {
  auto* pages = control<QTabWidget>("SSTab1");
  const struct {
    const char* button;
    int page;
  } cases[] = {{.button = "Command8", .page = 1}, {.button = "Command9", .page = 2}, {.button = "Command7", .page = 0}};
  for (const auto& c : cases) {
    click(c.button);
    EXPECT_EQ(pages->currentIndex(), c.page) << c.button;
  }
  EXPECT_EQ(textOf("Command2"), "ﾌﾟﾚﾋﾞｭｰ(&V)");
  EXPECT_EQ(textOf("insatsu"), "印刷(&P)");
}

// The window is shown and made active so the Esc key press reaches it. With no answer queued the
// question is answered No and the window stays; a queued Yes lets Esc close it.
TEST_F(GenmainTest, TheEndButtonAndEscAskBeforeTheWindowCloses) {
  Genmain& w = window();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  click("Command4");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "終了しますか？\n");
  EXPECT_EQ(messages[0].title, "終了");
  EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages[0].icon, plat::ui::MessageIcon::Question);
  EXPECT_TRUE(w.isVisible()) << "No keeps the program running";
  // The question carries its own title, yet the title other messages use stays Quadrel.
  EXPECT_EQ(plat::ui::programTitle(), "Quadrel") << "other messages keep the program's title";

  // Queued before the key press so the second question gets Yes.
  answers.push_back(MessageAnswer::Yes);
  QTest::keyClick(&w, Qt::Key_Escape);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "終了しますか？\n");
  EXPECT_FALSE(w.isVisible());
}

// The process id in the lock name keeps parallel runs apart from each other and from a running
// program, which locks the plain name quadrel.
TEST_F(GenmainTest, ASecondCopyIsRefusedBeforeItsWindowIsMade) {
  const std::string name = "quadrel-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  plat::ui::SingleInstanceLock second(name);
  // With a lock that was not acquired, startQuadrel shows one Ok message and returns null, with no
  // window made.
  EXPECT_EQ(startQuadrel(second), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "すでに実行されています");
  EXPECT_EQ(messages[0].title, "Quadrel");
  EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
  // With the held lock it makes the genmain window and raises no further message.
  const auto running = startQuadrel(first);
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->objectName(), "genmain");
  EXPECT_EQ(messages.size(), 1u);
}

// A save stopped half way left its hidden copy beside a record file: the program's start
// removes it, and nothing else.
TEST_F(GenmainTest, TheStartRemovesWhatAStoppedSaveLeftBesideTheRecordFiles) {
  // temporaryNameFor gives the hidden name a save writes first. koumei.csv is a record file and
  // notes.csv is not, so only the first copy must go.
  const std::string stale = plat::temporaryNameFor("koumei.csv");
  const std::string notOurs = plat::temporaryNameFor("notes.csv");
  plat::testkit::writeBytes(folder / stale, "half");
  plat::testkit::writeBytes(folder / notOurs, "half");
  const std::string name = "quadrel-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock lock(name);
  ASSERT_TRUE(lock.acquired());
  // Start-up needs the acquired lock; the cleanup runs as part of it.
  ASSERT_NE(startQuadrel(lock), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder / stale));
  EXPECT_TRUE(std::filesystem::exists(folder / notOurs));
}

// The program file the build lays into its suite folder, copied into a folder of its own and
// started there as the launcher starts it: it comes up, holds its lock, clears what a stopped
// save left beside its record files in its own folder, and keeps its window open.
TEST_F(GenmainTest, TheBuiltProgramStartsFromItsOwnFolderAndKeepsRunning) {
  namespace fs = std::filesystem;
  // QUADREL_PROGRAM is the build's path to the program, passed in as a macro.
  const fs::path built(QUADREL_PROGRAM);
  EXPECT_EQ(built.parent_path().filename(), "quadrelkit") << "its sub-folder of the suite";
  const fs::path own = folder / "quadrelkit";
  fs::create_directories(own);
  // The copy runs from a fresh folder holding only its stale file, so its removal shows the
  // program cleans its own folder and not the test's.
  fs::copy_file(built, own / "quadrel");
  const fs::path stale = own / plat::temporaryNameFor("koumei.csv");
  plat::testkit::writeBytes(stale, "half");
  plat::testkit::RuntimeFolder runtime(folder / "run");

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program make its window without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(own.string()));
  program.start(QString::fromStdString((own / "quadrel").string()), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  // Waits up to 10 s for the stale file to vanish, the sign that start-up ran in the program's own
  // folder.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(stale); }, 10000)) << "its start ran in its own folder";
  // The fixed lock name cannot be taken while the started program holds it.
  EXPECT_FALSE(plat::ui::SingleInstanceLock("quadrel").acquired()) << "it holds its lock";
  // The program must still be running after 1.5 s; if it exited, its error output is printed to
  // show why.
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
  // Killed because it would otherwise wait for its end question.
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace manuscript
