#include "platform/ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <sys/stat.h>

#include <cerrno>
#include <map>

#include "drills/framework/core/generator.h"
#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/problem_file/problem_file.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/text/text_file.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

using checks::DrillProgramTest;
using checks::visitWindow;
using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
namespace controls = worksheet_controls;
using Names = std::vector<std::string>;

// A small program of three windows: one guarded, one not, and one whose rules admit nothing.
const DrillProgram& sampleProgram() {
  static const DrillProgram program = [] {
    DrillProgram p;
    p.name = "sample";
    const auto window = [](std::string name, std::string caption, Guard guard,
                           std::function<bool(const Binary&)> rules) {
      return WorksheetWindow{.name = std::move(name),
                             .caption = std::move(caption),
                             .sheet = binarySheet({.count = 4,
                                                   .result = [](Num a, Num b) { return a + b; },
                                                   .rules = std::move(rules),
                                                   .numbering = Numbering::Round,
                                                   .answerOperator = "＋"}),
                             .print = sheetPrintSettings({.answerCount = 4,
                                                          .title = titles::PrintTitleAddition,
                                                          .header = boxes::PrintNameScoreBoxLarge,
                                                          .layout = layouts::PrintColumns2x10Large,
                                                          .answersPerRow = 2,
                                                          .guard = guard})};
    };
    p.windows = {window("guarded", "たし算　ガード付き", Guard::On, {}), window("open", "たし算", Guard::Off, {}),
                 window("impossible", "たし算　和が１９", Guard::Off, [](const Binary& x) { return x.result == 19; })};
    p.menu.formName = "mainpc1";
    p.menu.caption = "たし算";
    p.menu.buttons = {{.name = "Command1",
                       .xTwips = 360,
                       .yTwips = 360,
                       .window = 0,
                       .tag = tags::LightRed,
                       .caption = "(1)　ガード付き"},
                      {.name = "Command8",
                       .xTwips = 360,
                       .yTwips = 840,
                       .window = 1,
                       .tag = tags::LightRed,
                       .caption = "(2)　ガードなし"},
                      {.name = "Command9",
                       .xTwips = 360,
                       .yTwips = 1320,
                       .window = 2,
                       .tag = tags::LightRed,
                       .caption = "(3)　和が19"}};
    p.menu.labels = {advancedProblemsLabel(360, 120)};
    return p;
  }();
  return program;
}

class Windows : public DrillProgramTest {};

// The controls keep the object names and captions of the system.
TEST_F(Windows, WorksheetOpensWithOnlyMakeAndCloseUsable) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[0]);
  EXPECT_EQ(form.windowTitle(), "たし算　ガード付き");
  // The outer size 7335 × 5835 less the frame leaves the close button touching the bottom
  // edge: the window grows by the control margin.
  EXPECT_EQ(plat::ui::outerSizeTwips(&form), QSize(7335, 5835 + plat::ui::kControlMarginTwips));
  const struct {
    const char* name;
    const char* caption;
    bool enabled;
    bool picture;  // a picture above the caption; else a plain button
  } buttons[] = {
      {.name = "command1", .caption = "問題作成(&M)", .enabled = true, .picture = true},
      {.name = "Command6", .caption = "印刷(P)", .enabled = false, .picture = true},
      {.name = "Command7", .caption = "下端に解答(&K)", .enabled = false, .picture = true},
      {.name = "Command5", .caption = "別紙に解答(&B)", .enabled = false, .picture = true},
      {.name = "Command2", .caption = "ｺﾋﾟｰ(&C)", .enabled = false, .picture = false},
      {.name = "command3", .caption = "保存(&S)", .enabled = false, .picture = false},
      {.name = "command4", .caption = "戻る(&X)", .enabled = true, .picture = false},
  };
  for (const auto& b : buttons) {
    QAbstractButton* button = form.button(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption) << b.name;
    EXPECT_EQ(button->isEnabled(), b.enabled) << b.name;
    const auto* graphical = qobject_cast<QToolButton*>(button);
    EXPECT_EQ(graphical && graphical->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !graphical->icon().isNull(),
              b.picture)
        << b.name;
    if (const auto* plain = qobject_cast<QPushButton*>(button)) {
      EXPECT_FALSE(plain->autoDefault() || plain->isDefault()) << b.name << " is no default button";
    }
  }
  EXPECT_EQ(form.findChild<QLabel*>("Label6"), form.fileNameLabel());
  EXPECT_EQ(form.findChild<QLineEdit*>("Text2"), form.fileNameBox());
  EXPECT_EQ(form.findChild<QPlainTextEdit*>("Text1"), form.problemText());
  EXPECT_FALSE(form.fileNameLabel()->isEnabled());
  EXPECT_FALSE(form.fileNameBox()->isEnabled());
  EXPECT_TRUE(form.problemText()->isEnabled());
  EXPECT_EQ(form.button(controls::kPrintSheet)->geometry(), plat::ui::rectFromTwips(240, 1200, 1815, 855));
  EXPECT_EQ(form.problemText()->geometry(), plat::ui::rectFromTwips(2280, 240, 4815, 5292));
}

TEST_F(Windows, MakingASheetShowsTheFileAndEnablesEverything) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[0]);
  form.button(controls::kMakeProblems)->click();
  for (const char* name : controls::kNeedingASheet) EXPECT_TRUE(form.button(name)->isEnabled()) << name;
  EXPECT_TRUE(form.fileNameLabel()->isEnabled());
  EXPECT_EQ(form.fileNameBox()->text(), "kwo.dat");
  const std::string bytes = fileBytes(problemFile());
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 8);
  QString shown = QString::fromStdString(*plat::readCp932Text(problemFile()));
  shown.replace("\r\n", "\n");
  EXPECT_EQ(form.problemText()->toPlainText(), shown);
  EXPECT_TRUE(messages.empty());
}

// A sheet whose rules admit no problem is a fault of its table: the window says that no
// problem could be made (not that the folder cannot be written), and the problem file of
// the sheet before stays as it was, with no scratch file left.
TEST_F(Windows, RulesThatAdmitNoProblemAreReportedAndKeepTheProblemFile) {
  writeBytes(problemFile(), "the sheet before\r\n");
  WorksheetForm form(sampleProgram(), sampleProgram().windows[2]);
  form.button(controls::kMakeProblems)->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(), kNoAdmissibleProblemMessage);
  EXPECT_NE(messages[0].toStdString(), kWriteFailedMessage);
  EXPECT_EQ(fileBytes(problemFile()), "the sheet before\r\n");
  for (const auto& e : std::filesystem::directory_iterator(folder())) {
    EXPECT_FALSE(e.path().filename().string().starts_with("ppp")) << e.path();
  }
  EXPECT_EQ(form.problemText()->toPlainText(), "the sheet before\n");
}

TEST_F(Windows, SaveAddsOneLineEndAndOtherNamesLeaveTheProblemFile) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  const std::string made = fileBytes(problemFile());
  form.button(controls::kSave)->click();
  EXPECT_EQ(fileBytes(problemFile()), made + "\r\n");

  form.problemText()->setPlainText("編集した\n問題");
  form.fileNameBox()->setText("mine.txt");
  form.button(controls::kSave)->click();
  EXPECT_EQ(fileBytes(folder() / "mine.txt"), "\x95\xD2\x8F\x57\x82\xB5\x82\xBD\r\n\x96\xE2\x91\xE8\r\n");
  EXPECT_EQ(fileBytes(problemFile()), made + "\r\n");

  form.fileNameBox()->setText("");
  form.button(controls::kSave)->click();
  form.fileNameBox()->setText("no-such-folder/x.dat");
  form.button(controls::kSave)->click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ファイル名を入力してください。");
  EXPECT_TRUE(messages[1].contains("保存できませんでした"));
}

// Making a sheet removes only the scratch files of its own steps, by their exact names: a
// file saved under a name like theirs stays byte for byte, what an interrupted run left goes.
TEST_F(Windows, MakingASheetKeepsFilesNamedLikeItsScratchFiles) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  // No sheet has more than 40 problems: a name past its side files is the user's to save.
  const Names savedFiles{"ppp_mine.dat", "pppテスト.dat", "ppp02.dat",  "ppp0.dat",
                         "ppp3.dat.txt", "ppp41.dat",     "ppp2024.dat"};
  for (const std::string& name : savedFiles) {
    form.problemText()->setPlainText(QString::fromStdString("保存した問題 " + name));
    form.fileNameBox()->setText(QString::fromStdString(name));
    form.button(controls::kSave)->click();
  }
  ASSERT_TRUE(messages.empty()) << messages[0].toStdString();
  // 保存 refuses this name; a file of it copied into a folder that tells case apart stays too.
  writeBytes(folder() / "PPP2.DAT", plat::encodeCp932("保存した問題 PPP2.DAT"));
  Names usersFiles = savedFiles;
  usersFiles.push_back("PPP2.DAT");
  std::map<std::string, std::string> saved;
  for (const std::string& name : usersFiles) saved[name] = fileBytes(folder() / name);
  for (const char* left : {"ppp1.dat", "ppp3.dat", "ppp7.dat", "ppp40.dat"}) writeBytes(folder() / left, "");

  form.button(controls::kMakeProblems)->click();
  EXPECT_TRUE(messages.empty());
  for (const std::string& name : usersFiles) {
    EXPECT_EQ(fileBytes(folder() / name), saved[name]) << name;
    EXPECT_NE(saved[name].find(plat::encodeCp932(name)), std::string::npos) << name;
  }
  Names expected = usersFiles;
  expected.push_back("kwo.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(plat::testkit::namesIn(folder()), expected);
}

// Saving under a name of those scratch files, however it is written, is refused with a message
// and writes nothing (the next sheet would remove the file or take it for its own).
TEST_F(Windows, SavingUnderAScratchFileNameIsRefused) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  const std::string made = fileBytes(problemFile());
  form.problemText()->setPlainText("編集した");
  // Every case too: in a folder that ignores case they are the same files.
  for (const std::string& name : {std::string("ppp2.dat"), std::string("./ppp2.dat"), (folder() / "ppp1.dat").string(),
                                  std::string("ppp40.dat"), std::string("PPP2.DAT"), std::string("PPP5.dat"),
                                  std::string("Ppp7.dat"), (folder() / "pPp1.DaT").string()}) {
    messages.clear();
    form.fileNameBox()->setText(QString::fromStdString(name));
    form.button(controls::kSave)->click();
    ASSERT_EQ(messages.size(), 1u) << name;
    EXPECT_EQ(messages[0].toStdString(),
              "「" + name + "」は問題作成が使うファイル名のため、保存できません。別のファイル名を入力してください。");
    EXPECT_EQ(plat::testkit::namesIn(folder()), Names{"kwo.dat"}) << name;
    EXPECT_EQ(fileBytes(problemFile()), made) << name;
  }
}

// A save of characters that code page 932 lacks names them first: No writes nothing, Yes
// writes them as "?".
TEST_F(Windows, ASaveThatWouldLoseCharactersAsksFirst) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  form.problemText()->setPlainText("森鷗外😀");
  form.fileNameBox()->setText("mine.txt");
  form.button(controls::kSave)->click();  // not answered with Yes
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains("「鷗」「😀」")) << messages[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists(folder() / "mine.txt"));

  plat::ui::setMessageHook([](const plat::ui::MessageRequest&) { return plat::ui::MessageAnswer::Yes; });
  form.button(controls::kSave)->click();
  EXPECT_EQ(fileBytes(folder() / "mine.txt"), "\x90\x58?\x8a\x4f?\r\n");
}

// A save that fails (here on a full disk) leaves the problem file as it was and says why; the
// print buttons then print that sheet, not an empty one.
TEST_F(Windows, AFailedSaveKeepsTheProblemFileAndSaysWhy) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  const std::string made = fileBytes(problemFile());
  form.problemText()->setPlainText("編集した");
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
  form.button(controls::kSave)->click();
  plat::setFileFaultHook({});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "「kwo.dat」に保存できませんでした（ディスクがいっぱいです）。ファイル名と保存先を確かめてください。");
  EXPECT_EQ(fileBytes(problemFile()), made);

  form.button(controls::kPrintSheet)->click();
  const std::string firstProblem = plat::splitLines(plat::decodeCp932(made)).at(4);  // after 4 answer lines
  const auto texts = recording->texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == firstProblem; }))
      << "prints the sheet that stayed";
}

// A pipe named "kwo.dat" would freeze a writer or a reader that opened it: making a sheet
// names it and leaves it, and the window shows no text.
TEST_F(Windows, APipeNamedLikeTheProblemFileIsNamedAndLeftAlone) {
  ASSERT_EQ(::mkfifo(problemFile().c_str(), 0600), 0);
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(), notAFileMessage("kwo.dat"));
  EXPECT_TRUE(std::filesystem::is_fifo(problemFile()));
  EXPECT_EQ(plat::testkit::namesIn(folder()), std::vector<std::string>{"kwo.dat"});
  EXPECT_TRUE(form.problemText()->toPlainText().isEmpty());
}

// The text box reads no further than the lines a problem file can hold and the bytes those
// take. After a make that cannot write (a full disk) it shows the old sheet again: the biggest
// sheet (16 answers and 16 fraction blocks) whole, a huge file without line ends only as far
// as that, at no more cost.
TEST_F(Windows, TheTextBoxReadsNoMoreThanAProblemFileHolds) {
  plat::Random random(7);
  const GeneratedSheet biggest = generateSheet(sameDenominatorSheet(SameDenominatorSheet::MixedSumWithCarry), random);
  ASSERT_EQ(biggest.answerPart.size() + biggest.problemPart.size(), 96u);
  ASSERT_TRUE(writeProblemFile(folder(), biggest.answerPart, biggest.problemPart));
  const std::size_t bound = plat::firstLinesOf(kShownProblemFileLines).bytes;
  const struct {
    const char* what;
    std::string bytes;
    QString shown;
  } cases[] = {
      {.what = "the biggest sheet",
       .bytes = fileBytes(problemFile()),
       .shown = QString::fromStdString(*plat::readCp932Text(problemFile())).replace("\r\n", "\n")},
      {.what = "4 MB without line ends", .bytes = std::string(4 << 20, 'x'), .shown = QString(qsizetype(bound), 'x')},
  };
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(problemFile(), c.bytes);
    messages.clear();
    plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
    const long long before = plat::testkit::bytesReadByThisProcess();
    form.button(controls::kMakeProblems)->click();
    const long long read = plat::testkit::bytesReadByThisProcess() - before;
    plat::setFileFaultHook({});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(fileBytes(problemFile()), c.bytes) << "the old sheet stays";
    EXPECT_EQ(form.problemText()->toPlainText(), c.shown);
    if (before >= 0) {
      EXPECT_LE(read, static_cast<long long>(std::min(c.bytes.size(), bound + 1)) + 4096) << "bytes read";
    }
  }
}

TEST_F(Windows, CopyTakesTheEditedText) {
  WorksheetForm form(sampleProgram(), sampleProgram().windows[1]);
  form.button(controls::kMakeProblems)->click();
  const std::string made = fileBytes(problemFile());
  form.problemText()->setPlainText(" 1 ＋ 1 \n");
  form.button(controls::kCopy)->click();
  EXPECT_EQ(plat::ui::clipboardText(), " 1 ＋ 1 \n");
  EXPECT_EQ(fileBytes(problemFile()), made);
}

TEST_F(Windows, GuardClosesTheWindowUnguardedPrintSaysWhy) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  GradeMenuForm menu(sampleProgram());
  visitWindow(menu, "Command1", [&](WorksheetForm& form) {
    form.button(controls::kMakeProblems)->click();
    std::filesystem::remove(problemFile());
    form.button(controls::kPrintSheet)->click();
    EXPECT_FALSE(form.isVisible()) << "the guard closes the window";
  });
  visitWindow(menu, "Command8", [&](WorksheetForm& form) {
    EXPECT_FALSE(form.button(controls::kPrintSheet)->isEnabled()) << "a fresh window";
    form.button(controls::kMakeProblems)->click();
    std::filesystem::remove(problemFile());
    form.button(controls::kPrintSheet)->click();
    EXPECT_TRUE(form.isVisible());
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(), kNoProblemFileMessage);
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// A printer that fails is said once, as the print job words it, in each mode; the window
// stays open with its sheet, and no job is left open.
TEST_F(Windows, APrinterFailureIsSaidAndTheWindowStaysOpen) {
  GradeMenuForm menu(sampleProgram());
  visitWindow(menu, "Command1", [&](WorksheetForm& form) {
    form.button(controls::kMakeProblems)->click();
    plat::setBackendOverride([](const plat::JobInfo&) -> std::unique_ptr<plat::PageBackend> {
      throw plat::PrintError("プリンターが見つかりません。");
    });
    for (const PrintMode mode :
         {PrintMode::ProblemSheet, PrintMode::AnswersOnSeparateSheet, PrintMode::AnswersAtBottom}) {
      form.button(controls::printButton(mode))->click();
      EXPECT_TRUE(form.isVisible()) << controls::printButton(mode);
    }
    EXPECT_FALSE(plat::printer().jobOpen());
  });
  EXPECT_EQ(messages, std::vector<QString>(3, "印刷できませんでした。プリンターが見つかりません。"));
}

// A worksheet-opened hook that a test left behind goes with the clean slate: the next window
// runs no visit of it (it is closed from outside instead, later than a visit would run).
TEST_F(Windows, AWorksheetOpenedHookLeftBehindGoesWithTheCleanSlate) {
  bool visited = false;
  GradeMenuForm::setWorksheetOpenedHook([&](WorksheetForm&) { visited = true; });
  plat::testkit::CleanSlate::reset();  // as between two tests
  GradeMenuForm menu(sampleProgram());
  QTimer::singleShot(200, &menu, [] {
    if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
  });
  menu.menuButton("Command8")->click();
  EXPECT_FALSE(visited);
}

// Esc presses the cancel button "戻る(&X)", wherever the focus is.
TEST_F(Windows, EscapeClosesTheWorksheet) {
  GradeMenuForm menu(sampleProgram());
  visitWindow(menu, "Command8", [](WorksheetForm& form) {
    QSignalSpy pressed(form.button(controls::kClose), &QAbstractButton::clicked);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.problemText()->setFocus();
    QTest::keyClick(form.problemText(), Qt::Key_Escape);
    EXPECT_EQ(pressed.count(), 1);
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

// In a read-only folder the interrupted sheet cannot be put back: the menu says so instead of
// claiming that the error was solved, at every start until it can.
TEST_F(Windows, MenuSaysWhenItCannotPutTheFolderRight) {
  writeBytes(folder() / "ppp1.dat", "half\r\n");
  plat::testkit::makeFoldersReadOnly();
  for (int start = 1; start <= 2; ++start) {
    GradeMenuForm menu(sampleProgram());
    ASSERT_EQ(messages.size(), static_cast<size_t>(start));
    EXPECT_EQ(messages.back(), "エラーを解決できませんでした。「ppp1.dat」を「kwo.dat」に戻せません（読み取り専用です）。");
  }
  EXPECT_EQ(fileBytes(folder() / "ppp1.dat"), "half\r\n");
  EXPECT_FALSE(std::filesystem::exists(problemFile()));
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
  ASSERT_EQ(tags.size(), 3);
  EXPECT_EQ(tags[0]->geometry(), plat::ui::rectFromTwips(360 + 4695 - 15, 360, 135, 375));
  EXPECT_EQ(tags[0]->palette().color(QPalette::Window), QColor(255, 192, 192));
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
}

}  // namespace
}  // namespace drill
