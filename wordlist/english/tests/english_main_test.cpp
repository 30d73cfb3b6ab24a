// The English-word printer's main window through its real controls: its initial state, the
// answers that follow the sheet, opening and shuffling lists, the editor and its return, and
// the single copy.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/runtime_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "wordlist/english/windows/english_main.h"
#include "wordlist/tests/support/main_window_test.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"

namespace english {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using wordlist::checks::clickListedFile;
using wordlist::checks::copyFixture;
using wordlist::checks::fixtureLines;
namespace fs = std::filesystem;

constexpr const char* kShuffleFailed = "並べ替えるデータが読み込まれていません";

class EnglishMainWindow : public wordlist::checks::MainWindowTest<EnglishMain, makeEnglishMainWindow> {
 protected:
  QString listText() const { return control<QPlainTextEdit>("Text2")->toPlainText(); }
  void refresh() { controls().panel().browser()->refreshFiles(); }
  QRadioButton* option(const char* name) const { return control<QRadioButton>(name); }
  // The text box's text of `lines` (LF ends).
  static QString shown(const std::vector<std::string>& lines) {
    QString text;
    for (const auto& l : lines) text += QString::fromStdString(l) + "\n";
    return text;
  }
};

TEST_F(EnglishMainWindow, StartsInItsInitialState) {
  EXPECT_EQ(window->objectName(), "eimain");
  EXPECT_EQ(window->windowTitle(), "英単語プリント自動作成　Vocarel");
  EXPECT_EQ(plat::ui::outerSizeTwips(window.get()), QSize(11175, 7515));
  EXPECT_TRUE(listText().isEmpty());
  EXPECT_TRUE(control<QPlainTextEdit>("Text2")->isReadOnly());
  EXPECT_EQ(control<QPlainTextEdit>("Text2")->toolTip(), "印刷されるデータです。");

  const struct {
    const char* name;
    const char* caption;
    bool checked;
    bool enabled;
    const char* toolTip;
  } options[] = {
      {"Option5", "用紙１/実線・点線(&1)", true, true, "用紙１（実線と点線の４本線）を選択します。"},
      {"Option6", "用紙２/実線(&2)", false, true, "用紙２（実線１本線）を選択します。"},
      {"Option1", "印刷しない(&N)", true, true, "解答は印刷しません。"},
      {"Option4", "下部に印刷する(&S)", false, true, "用紙下部に解答を印刷します。"},
      {"Option7", "右側に印刷する(&M)", false, false, "用紙右部に解答を印刷します。"},
      {"Option2", "印刷する(&Y)", false, true, "別紙に解答を印刷します。"},
      {"Option3", "練習ﾌﾟﾘﾝﾄとして(&B)", false, true, "別紙に「練習プリント」として解答を印刷します。"},
      {"Option8", "Name/英単語用(&E)", true, true, ""},
      {"Option9", "Namae/ﾛｰﾏ字用(&R)", false, true, ""},
      {"Option10", "A4(&4)", true, true, ""},
      {"Option11", "A5(&5)", false, true, ""},
      {"Option12", "B5(&6)", false, true, ""},
      {"Option13", "B6(&7)", false, true, ""},
  };
  for (const auto& o : options) {
    QRadioButton* button = option(o.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), o.caption);
    EXPECT_EQ(button->isChecked(), o.checked) << o.name;
    EXPECT_EQ(button->isEnabled(), o.enabled) << o.name;
    EXPECT_EQ(button->toolTip(), o.toolTip) << o.name;
  }
  auto* practice = control<QCheckBox>("Check1");
  EXPECT_EQ(practice->text(), "練習用紙も印刷(&L)");
  EXPECT_FALSE(practice->isChecked());
  EXPECT_EQ(practice->toolTip(), "「練習用紙」も印刷します。");

  const struct {
    const char* name;
    const char* caption;
    const char* toolTip;
  } buttons[] = {{"Command2", "並べ替え(&K)", "データをランダムに並べ替えます。"},
                 {"insatsu1", "印刷(&P)", "用紙に印刷します。"},
                 {"Command4", "ﾌｫﾝﾄ(&A)", "印刷フォントを選択できます。"},
                 {"Command3", "ﾃﾞｰﾀ編集(&D)", "データを編集します。"}};
  for (const auto& b : buttons) {
    auto* button = control<QToolButton>(b.name);  // a button with a picture
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->toolTip(), b.toolTip);
    EXPECT_FALSE(button->icon().isNull()) << b.name;
  }
  wordlist::WordListBrowser* browser = controls().panel().browser();
  EXPECT_EQ(browser->folder(), folder());
  EXPECT_EQ(browser->driveList()->toolTip(), "データのあるドライブを選択して下さい。");
  EXPECT_EQ(browser->folderList()->toolTip(), "データのあるフォルダを選択して下さい。");
  EXPECT_EQ(browser->fileList()->toolTip(), "データを選択して下さい。");

  QStringList labels;
  for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
  for (const char* text : {"【 ﾃﾞｰﾀの読み込み 】", "【 用紙への印刷 】", "同じ用紙に印刷", "別紙に印刷"}) {
    EXPECT_TRUE(labels.contains(text)) << text;
  }
  // Every control stands wholly inside the window.
  for (const QWidget* child : window->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(window->content()->rect().contains(child->geometry())) << child->objectName().toStdString();
  }
  EXPECT_EQ(controls().sheetType(), EnglishSheetType::Sheet1);
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::None);
  EXPECT_EQ(controls().nameLabel(), EnglishNameLabel::Name);
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::A4);
}

// The editor of this printer is narrower and lower than the kanji printer's: its own layout
// keeps it at its size with every control inside.
TEST_F(EnglishMainWindow, TheEditorHasItsOwnSizeWithEveryControlInside) {
  wordlist::checks::expectEditorOpensAtSize(control<QAbstractButton>("Command3"), QSize(9030, 6135));
}

// A screen reader reads the editor's captions with their parts, as the layout shows them.
TEST_F(EnglishMainWindow, TheEditorReadsInTheOrderOfItsLayout) {
  wordlist::checks::expectEditorReadsInLayoutOrder(control<QAbstractButton>("Command3"));
}

TEST_F(EnglishMainWindow, EveryChangeOfSheetLeavesNoAnswersAndOnlyThatSheetsOwnPlacementOpen) {
  option("Option4")->click();
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::Bottom);
  option("Option6")->click();  // sheet 2
  EXPECT_EQ(controls().sheetType(), EnglishSheetType::Sheet2);
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::None);
  EXPECT_FALSE(option("Option4")->isEnabled());
  EXPECT_TRUE(option("Option7")->isEnabled());
  option("Option7")->click();
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::Right);
  option("Option5")->click();  // sheet 1 again
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::None);
  EXPECT_TRUE(option("Option4")->isEnabled());
  EXPECT_FALSE(option("Option7")->isEnabled());
  // The separate pages stay open throughout; a change of sheet resets them too.
  option("Option3")->click();
  option("Option6")->click();
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::None);
  EXPECT_TRUE(option("Option2")->isEnabled());
  EXPECT_TRUE(option("Option3")->isEnabled());
  // The other frames' choices are their own.
  option("Option9")->click();
  option("Option13")->click();
  option("Option5")->click();
  EXPECT_EQ(controls().nameLabel(), EnglishNameLabel::Namae);
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::B6);
}

TEST_F(EnglishMainWindow, AShuffleKeepsTwentyThreeLinesOfTheChosenFileAndOpeningAgainShowsItWhole) {
  copyFixture("kanji30.dat", folder(), "long.dat");
  writeBytes(folder() / "vocarel.da0", "left over");
  refresh();
  clickFile("long.dat");
  const auto source = fixtureLines("kanji30.dat");
  EXPECT_EQ(listText(), shown(source));
  EXPECT_EQ(fileBytes(folder() / "ekwo.da1"), fileBytes(wordlist::checks::fixture("kanji30.dat")) + "\r\n");
  EXPECT_FALSE(fs::exists(folder() / "vocarel.da0"));

  QStringList orders;
  for (int shuffle = 0; shuffle < 2; ++shuffle) {
    control<QAbstractButton>("Command2")->click();
    ASSERT_TRUE(messages.isEmpty());
    const QStringList lines = listText().split('\n');
    ASSERT_EQ(lines.size(), 24);  // 23 lines and the end of the last
    for (int place = 0; place < 10; ++place) {
      // Every question of the file once, its answer at the same place among the answers.
      const auto at = std::find(source.begin(), source.end(), lines[3 + place].toStdString()) - source.begin();
      ASSERT_TRUE(at >= 3 && at < 13) << lines[3 + place].toStdString();
      EXPECT_EQ(lines[13 + place].toStdString(), source[at + 10]);
    }
    const std::string copy = fileBytes(folder() / "ekwo.da1");
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 24);
    orders << listText();
  }
  EXPECT_NE(orders[0], orders[1]);  // the same order twice comes once in 3.6 million
  clickFile("long.dat");
  EXPECT_EQ(listText(), shown(source));
}

// A failed shuffle says the printer's message (no "。") and leaves the text box and the
// working copy as they were, so that the list loaded before still prints.
TEST_F(EnglishMainWindow, AFailedShuffleSaysSoAndChangesNothing) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  copyFixture("kanji20.dat", folder(), "short.dat");
  refresh();
  clickFile("words.dat");
  clickFile("short.dat");
  const QString loaded = listText();
  const std::string workingCopy = fileBytes(folder() / "ekwo.da1");
  writeBytes(folder() / "vocarel.da0", "left over");
  control<QAbstractButton>("Command2")->click();  // too short to shuffle
  EXPECT_EQ(messages, QStringList{kShuffleFailed});
  EXPECT_EQ(listText(), loaded);
  EXPECT_EQ(fileBytes(folder() / "ekwo.da1"), workingCopy);
  EXPECT_FALSE(fs::exists(folder() / "vocarel.da0"));

  messages.clear();
  fs::remove(folder() / "ekwo.da1");  // as in a folder where nothing was opened
  clickFile("words.dat");
  fs::remove(folder() / "ekwo.da1");
  control<QAbstractButton>("Command2")->click();
  EXPECT_EQ(messages, QStringList{kShuffleFailed});
  EXPECT_EQ(listText(), shown(fixtureLines("kanji23.dat")));
  EXPECT_FALSE(fs::exists(folder() / "ekwo.da1"));
}

// The editor keeps a working copy of its own: what it opens and shuffles never prints. Its
// return brings the window back in its start values after the notice; the main window's
// working copy stays.
TEST_F(EnglishMainWindow, TheEditorsListsNeverPrintAndItsReturnBringsBackTheStartValues) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  copyFixture("kanji30.dat", folder(), "other.dat");
  refresh();
  clickFile("words.dat");
  const std::string printed = fileBytes(folder() / "ekwo.da1");
  option("Option6")->click();
  option("Option7")->click();
  option("Option9")->click();
  option("Option12")->click();
  control<QCheckBox>("Check1")->setChecked(true);
  QPointer<QWidget> before = window->content();
  wordlist::checks::whenModalShows([](QWidget* editor) {
    EXPECT_EQ(editor->objectName(), "hensyuu");
    EXPECT_EQ(editor->windowTitle(), "データの編集");
    for (const char* name : {"Command1", "Command3", "sakujyo"}) {
      EXPECT_NE(editor->findChild<QToolButton*>(name), nullptr) << name;  // buttons with pictures
    }
    clickListedFile(editor->findChild<QListWidget*>("File1"), "other.dat");
    editor->findChild<QAbstractButton*>("Command1")->click();  // the editor's shuffle
    editor->findChild<QAbstractButton*>("Command2")->click();  // back to the main window
  });
  control<QAbstractButton>("Command3")->click();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(fileBytes(folder() / "ekwo.da1"), printed);
  const std::string editorCopy = fileBytes(folder() / "vocarel.da1");
  EXPECT_EQ(std::count(editorCopy.begin(), editorCopy.end(), '\n'), 24);  // shuffled: 23 lines

  ASSERT_NE(window->notice(), nullptr);
  EXPECT_EQ(window->notice()->timer()->interval(), 700);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 3000));
  EXPECT_TRUE(before.isNull());
  EXPECT_EQ(window->windowTitle(), "英単語プリント自動作成　Vocarel");
  EXPECT_TRUE(listText().isEmpty());
  EXPECT_EQ(controls().sheetType(), EnglishSheetType::Sheet1);
  EXPECT_EQ(controls().answerMode(), EnglishAnswerMode::None);
  EXPECT_FALSE(option("Option7")->isEnabled());
  EXPECT_EQ(controls().nameLabel(), EnglishNameLabel::Name);
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::A4);
  EXPECT_FALSE(controls().practicePage());
  // The list opened before the editor still prints.
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::ui::setPrinterDialogHook([] { return std::optional<plat::ui::PrinterChoice>(plat::ui::PrinterChoice{}); });
  control<QAbstractButton>("insatsu1")->click();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_NE(recording->findText(fixtureLines("kanji23.dat")[3]), nullptr);
}

TEST_F(EnglishMainWindow, TheProgramStartsFromItsSuiteFolderAndASecondCopyIsRefused) {
  plat::testkit::RuntimeFolder runtime(folder() / "runtime");
  const fs::path program = VOCAREL_PROGRAM;
  ASSERT_EQ(program.parent_path().filename(), "vocarel");
  wordlist::checks::StartedProgram first(program);
  auto lock = first.lockOnceHeld("vocarel");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(first.running());
  EXPECT_EQ(startEnglishPrinter(lock.get()), nullptr);
  EXPECT_EQ(messages, QStringList{"すでに実行されています"});
  first.stop();
  lock.reset();
  // Once it has ended the lock is free, and this process starts the window.
  plat::ui::SingleInstanceLock after("vocarel");
  EXPECT_TRUE(after.acquired());
  const auto started = startEnglishPrinter(&after);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->objectName(), "eimain");
}

}  // namespace
}  // namespace english
