// The easy-print printer's main window through its real controls: its initial state, the red
// box that follows the answers box, the loaded path in the caption, the editor's return, and
// the program started from its folder and from the launcher's button, one copy at a time.
#include <signal.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "launcher/windows/schoolmain.h"
#include "platform/files/file_system.h"
#include "platform/testing/runtime_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "wordlist/easyprint/tests/support/easy_window_test.h"
#include "wordlist/windows/browser.h"

namespace easyprint {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using wordlist::checks::fixtureLines;
namespace fs = std::filesystem;

class EasyMainWindow : public checks::EasyWindowTest {
 protected:
  QString listText() const { return control<QPlainTextEdit>("Text2")->toPlainText(); }
  QString nameText() const { return control<QLineEdit>("Text1")->text(); }
  void clickFile(const QString& name) { wordlist::checks::clickListedFile(control<QListWidget>("File1"), name); }
};

TEST_F(EasyMainWindow, StartsInItsInitialState) {
  EXPECT_EQ(window->objectName(), "kkwomain");
  EXPECT_EQ(window->windowTitle(), "Easivel");
  EXPECT_EQ(plat::ui::outerSizeTwips(window.get()), QSize(11175, 8190));
  EXPECT_TRUE(window->rect().contains(window->content()->childrenRect()));  // no control cut off
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(nameText(), "*.DAT");
  EXPECT_TRUE(control<QLineEdit>("Text1")->isReadOnly());
  EXPECT_TRUE(listText().isEmpty());
  EXPECT_TRUE(control<QPlainTextEdit>("Text2")->isReadOnly());

  QComboBox* sheets = control<QComboBox>("youshi");
  ASSERT_EQ(sheets->count(), 2);
  EXPECT_EQ(sheets->itemText(0), "用紙１　（別紙に解答を印刷）");
  EXPECT_EQ(sheets->itemText(1), "用紙２　（用紙左端に解答を印刷）");
  EXPECT_EQ(sheets->currentIndex(), 0);
  EXPECT_FALSE(sheets->isEditable());

  EXPECT_EQ(control<QCheckBox>("Check1")->text(), "解答も印刷する(&A)");
  EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(control<QCheckBox>("Check2")->text(), "その解答を赤印字する(&R)");
  EXPECT_FALSE(control<QCheckBox>("Check2")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("Check2")->isEnabled());

  const struct {
    const char* name;
    const char* caption;
  } papers[] = {{"Option5", "A4(&4)"}, {"Option6", "A5(&5)"}, {"Option7", "B5(&6)"}, {"Option8", "B6(&7)"}};
  for (const auto& p : papers) EXPECT_EQ(control<QRadioButton>(p.name)->text(), p.caption);
  EXPECT_TRUE(control<QRadioButton>("Option5")->isChecked());

  const struct {
    const char* name;
    const char* caption;
    const char* toolTip;
  } buttons[] = {{"Command2", "並べ替え(&K)", "漢字データをランダムに並べ替えます。"},
                 {"Command4", "ﾌｫﾝﾄ(&F)", "＠のついたフォント（縦書き用）を選択して下さい。サイズの変更はできません。"},
                 {"Command3", "ﾃﾞｰﾀ編集(&E)", "漢字データを編集します。"},
                 {"insatsu1", "印刷(&P)", "用紙に問題を印刷します。プリンタにＢ５用紙をセットしておいて下さい。"}};
  for (const auto& b : buttons) {
    auto* button = control<QToolButton>(b.name);  // picture buttons
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->toolTip(), b.toolTip);
    EXPECT_FALSE(button->icon().isNull()) << b.name;
  }
  EXPECT_EQ(controls().sheet(), EasySheet::AnswersOnSecondSheet);
  EXPECT_EQ(controls().answers(), EasyAnswers::Black);
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::A4);
}

// The editor of this printer is smaller than its controls laid out for the kanji printer's
// push buttons: its own layout keeps it at its size with its picture buttons inside.
TEST_F(EasyMainWindow, TheEditorHasItsOwnSizeWithEveryControlInside) {
  wordlist::checks::expectEditorOpensAtSize(control<QToolButton>("Command3"), QSize(10395, 6330));
}

// A screen reader reads each frame of the editor before what it holds, as the layout shows them.
TEST_F(EasyMainWindow, TheEditorReadsInTheOrderOfItsLayout) {
  wordlist::checks::expectEditorReadsInLayoutOrder(control<QToolButton>("Command3"));
}

TEST_F(EasyMainWindow, TheRedBoxCountsExactlyWhileTheAnswersPrintAndKeepsItsTick) {
  auto* answers = control<QCheckBox>("Check1");
  auto* red = control<QCheckBox>("Check2");
  red->click();
  EXPECT_EQ(controls().answers(), EasyAnswers::Red);
  answers->click();
  EXPECT_FALSE(red->isEnabled());
  EXPECT_TRUE(red->isChecked());
  EXPECT_EQ(controls().answers(), EasyAnswers::None);
  answers->click();
  EXPECT_TRUE(red->isEnabled());
  EXPECT_TRUE(red->isChecked());
  EXPECT_EQ(controls().answers(), EasyAnswers::Red);
}

TEST_F(EasyMainWindow, OpeningShowsThePathInTheCaptionUntilAShuffleFails) {
  writeBytes(folder() / "kkwo.da0", "left over");
  controls().panel().browser()->refreshFiles();
  clickFile("words.dat");
  const QString path = QString::fromStdString((folder() / "words.dat").string());
  EXPECT_EQ(window->windowTitle(), path);
  EXPECT_EQ(nameText(), "words.dat");
  EXPECT_EQ(listText().split('\n').size(), 24);
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), fileBytes(wordlist::checks::fixture("kanji23.dat")) + "\r\n");
  EXPECT_FALSE(fs::exists(folder() / "kkwo.da0"));

  control<QToolButton>("Command2")->click();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(window->windowTitle(), path);

  fs::remove(folder() / "kkwo.da1");  // nothing opened in this folder any more
  control<QToolButton>("Command2")->click();
  EXPECT_EQ(messages, QStringList{"並べ替えるデータが読み込まれていません。"});
  EXPECT_EQ(window->windowTitle(), "*.DAT");
  EXPECT_EQ(nameText(), "*.DAT");
}

// The editor writes the main window's working copy: a list shuffled there prints in that order
// after the return, although the window comes back empty.
TEST_F(EasyMainWindow, AListShuffledInTheEditorPrintsAfterTheReturnInItsNewOrder) {
  controls().panel().browser()->refreshFiles();
  clickFile("words.dat");
  control<QCheckBox>("Check2")->click();
  control<QComboBox>("youshi")->setCurrentIndex(1);
  QStringList shuffled;
  QPointer<QWidget> before = window->content();
  wordlist::checks::whenModalShows([&](QWidget* editor) {
    EXPECT_EQ(editor->windowTitle(), "漢字データの編集");
    wordlist::checks::clickListedFile(editor->findChild<QListWidget*>("File1"), "words.dat");
    editor->findChild<QAbstractButton*>("Command1")->click();
    shuffled = editor->findChild<QPlainTextEdit*>("Text2")->toPlainText().split('\n');
    editor->findChild<QAbstractButton*>("Command2")->click();
  });
  control<QToolButton>("Command3")->click();
  ASSERT_NE(window->notice(), nullptr);
  EXPECT_EQ(window->notice()->timer()->interval(), 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 3000));
  EXPECT_TRUE(before.isNull());
  EXPECT_EQ(window->windowTitle(), "Easivel");
  EXPECT_EQ(nameText(), "*.DAT");
  EXPECT_TRUE(listText().isEmpty());
  EXPECT_EQ(control<QComboBox>("youshi")->currentIndex(), 0);
  EXPECT_FALSE(control<QCheckBox>("Check2")->isChecked());
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_EQ(shuffled.size(), 24);  // 23 lines and the last line end
  QStringList fileLines;
  for (const auto& line : fixtureLines("kanji23.dat")) fileLines << QString::fromStdString(line);
  EXPECT_NE(shuffled.mid(0, 23), fileLines);  // the file's own order comes back once in 3.6 million

  const auto recording = recordPrints(plat::ui::PrinterChoice{});
  control<QToolButton>("insatsu1")->click();
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_EQ(recording->jobsEnded(), 2);
  const auto texts = recording->texts(1);
  ASSERT_GE(texts.size(), 13u);
  for (int line = 0; line < 13; ++line) EXPECT_EQ(QString::fromStdString(texts[line].text), shuffled[line]) << line;
  const auto answers = recording->texts(2);
  ASSERT_EQ(answers.size(), 13u + 23u + 10u);
  for (int n = 0; n < 10; ++n) EXPECT_EQ(QString::fromStdString(answers[36 + n].text), shuffled[13 + n]) << n;
}

// The processes running `program`, found by their program file.
std::vector<pid_t> processesRunning(const fs::path& program) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pid = it->path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code linkError;
    if (fs::read_symlink(it->path() / "exe", linkError) == program) found.push_back(std::stoi(pid));
  }
  return found;
}

// True once process `pid` holds a file of the lock folder open: it runs past its single-copy
// test. (Taking the lock to see whether it is free could make the starting program a second copy.)
bool holdsItsLock(pid_t pid) {
  const fs::path locks = plat::ui::SingleInstanceLock::lockFolder();
  return QTest::qWaitFor(
      [&] {
        std::error_code ec;
        for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && it != end;
             it.increment(ec)) {
          std::error_code linkError;
          if (fs::read_symlink(it->path(), linkError).parent_path() == locks) return true;
        }
        return false;
      },
      10000);
}

TEST_F(EasyMainWindow, TheProgramStartsFromItsSuiteFolderAndASecondCopyIsRefused) {
  window.reset();
  plat::testkit::RuntimeFolder runtime(folder() / "runtime");
  const fs::path program = EASIVEL_PROGRAM;
  ASSERT_EQ(program.parent_path().filename(), "easivel");
  QProcess first;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  first.setProcessEnvironment(env);
  first.setWorkingDirectory(QString::fromStdString(program.parent_path().string()));
  first.start(QString::fromStdString(program.string()), {});
  ASSERT_TRUE(first.waitForStarted(10000));
  ASSERT_TRUE(holdsItsLock(static_cast<pid_t>(first.processId())));
  EXPECT_EQ(first.state(), QProcess::Running);
  plat::ui::SingleInstanceLock lock(kEasyLockName);
  EXPECT_EQ(lock.state(), plat::ui::SingleInstanceLock::State::HeldByAnotherCopy);
  EXPECT_EQ(startEasyPrinter(&lock), nullptr);
  EXPECT_EQ(messages, QStringList{"すでに実行されています"});
  EXPECT_EQ(plat::ui::programTitle(), "Easivel");
  first.kill();
  first.waitForFinished(5000);
  plat::ui::SingleInstanceLock after(kEasyLockName);
  EXPECT_TRUE(after.acquired());
}

TEST_F(EasyMainWindow, TheLaunchersButtonStartsTheBuiltProgramInItsFolder) {
  window.reset();
  plat::testkit::RuntimeFolder runtime(folder() / "runtime");
  // A suite folder of the test's own, holding a copy of the built program.
  const fs::path suite = folder() / "suite";
  const fs::path copy = suite / "easivel" / "easivel";
  fs::create_directories(copy.parent_path());
  fs::copy_file(EASIVEL_PROGRAM, copy);
  plat::setProgramFolder(suite);
  launcher::SchoolMain launcherWindow;
  launcherWindow.findChild<QToolButton*>("raku")->click();
  EXPECT_TRUE(messages.isEmpty());
  std::vector<pid_t> running;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(running = processesRunning(copy)).empty(); }, 10000));
  const bool started = running.size() == 1 && holdsItsLock(running.front());
  std::error_code ec;
  const fs::path workingFolder = started ? fs::read_symlink("/proc/" + std::to_string(running.front()) + "/cwd", ec) : "";
  for (pid_t pid : running) ::kill(pid, SIGKILL);  // the copies this test started
  EXPECT_TRUE(QTest::qWaitFor([&] { return processesRunning(copy).empty(); }, 5000));
  EXPECT_EQ(running.size(), 1u);
  EXPECT_TRUE(started);
  EXPECT_EQ(workingFolder, copy.parent_path());
}

}  // namespace
}  // namespace easyprint
