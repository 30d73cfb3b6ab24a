// The kanji printer's main window through its real controls: its initial state, opening and
// shuffling word lists, the font button, the editor's return and the single copy.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <unistd.h>

#include "platform/files/fault_injection.h"
#include "platform/files/temporary_files.h"
#include "platform/print/printer.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/runtime_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"
#include "wordlist/kanji/windows/kanji_main.h"
#include "wordlist/tests/support/main_window_test.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/messages.h"

namespace kanji {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using wordlist::checks::copyFixture;
using wordlist::checks::cp932;
using wordlist::checks::crlfLines;
using wordlist::checks::fixtureLines;
namespace fs = std::filesystem;

class KanjiMainWindow : public wordlist::checks::MainWindowTest<KanjiMain, makeKanjiMainWindow> {
 protected:
  // Text2 is the read-only preview box; the tests compare its whole plain text with the opened
  // list, one LF-ended line for each line of the file.
  QString previewText() const { return control<QPlainTextEdit>("Text2")->toPlainText(); }
  // Text1 holds the name of the opened list, and "*.DAT" whenever nothing is open or a working
  // copy could not be written.
  QString fileNameText() const { return control<QLineEdit>("Text1")->text(); }
  // The preview's lines of the text box (LF ends) as a list.
  static std::string shown(const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets its LF, the last one too, so {"a", "b"} gives "a\nb\n". That trailing LF is
    // why splitting the preview of a 23-line list gives 24 pieces.
    for (const auto& l : lines) text += l + "\n";
    return text;
  }
};

// The widgets are looked up by object name, so renaming a control in the window breaks these
// checks and every test below.
TEST_F(KanjiMainWindow, StartsInItsInitialState) {
  EXPECT_EQ(window->objectName(), "kkwomain");
  EXPECT_EQ(window->windowTitle(), "漢字プリント自動作成　Glyphet");
  // The outer size is checked in twips (1440 to the inch), so 11220 × 8250 is about 7.8 × 5.7
  // inches.
  EXPECT_EQ(plat::ui::outerSizeTwips(window.get()), QSize(11220, 8250));
  EXPECT_EQ(fileNameText(), "*.DAT");
  EXPECT_TRUE(control<QLineEdit>("Text1")->isReadOnly());
  EXPECT_TRUE(previewText().isEmpty());
  EXPECT_TRUE(control<QPlainTextEdit>("Text2")->isReadOnly());

  QComboBox* sheets = control<QComboBox>("youshi");
  QStringList captions;
  for (int i = 0; i < sheets->count(); ++i) captions << sheets->itemText(i);
  // The captions are compared in combo order, because the sheet chosen is the item's index and
  // index 0 is the default.
  EXPECT_EQ(captions, (QStringList{"一般用紙１（別紙に解答）", "一般用紙２（用紙左端に解答）", "低学年用紙１", "低学年用紙２",
                                   "中学年用紙１", "中学年用紙２", "高学年用紙１", "高学年用紙２",
                                   "高学年用紙３（１枚で２回テスト）"}));
  EXPECT_EQ(sheets->currentIndex(), 0);

  // Option5–8 make one frame (paper) and Option1–4 another (answer mode); in each frame exactly
  // one option starts checked.
  const struct {
    const char* name;
    const char* caption;
    bool checked;
  } options[] = {{"Option5", "A4(&4)", true},
                 {"Option6", "A5(&5)", false},
                 {"Option7", "B5(&6)", false},
                 {"Option8", "B6(&7)", false},
                 {"Option1", "印刷しない(&N)", true},
                 {"Option2", "印刷する(&Y)", false},
                 {"Option3", "「漢字の読みテスト」として印刷(&R)", false},
                 {"Option4", "「読み書き練習用紙」として印刷(&W)", false}};
  for (const auto& o : options) {
    auto* option = control<QRadioButton>(o.name);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), o.caption);
    // The option's name goes into the failure message so a failing row can be told apart in the
    // loop.
    EXPECT_EQ(option->isChecked(), o.checked) << o.name;
  }
  EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(control<QCheckBox>("Check1")->text(), "練習マスも印刷する(&M)");

  const struct {
    const char* name;
    const char* caption;
    const char* toolTip;
  } buttons[] = {{"Command2", "並べ替え(&K)", "漢字データをランダムに並べ替えます。"},
                 {"Command4", "ﾌｫﾝﾄ(&F)", "フォントを変更します。＠のついたフォント（縦書き用）を選択して下さい。"},
                 {"insatsu1", "印刷(&P)", "用紙に印刷します。"},
                 {"Command3", "ﾃﾞｰﾀ編集(&E)", "漢字データを編集します。"}};
  for (const auto& b : buttons) {
    auto* button = control<QPushButton>(b.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->toolTip(), b.toolTip);
    // Each button has to fit inside the window's own rect, so a layout change that pushes a button
    // past the edge fails here.
    EXPECT_TRUE(window->rect().contains(button->geometry())) << b.name;
  }
  // The checked options must also show through controls() as the model values A4 and None, not
  // just as checked widgets.
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::A4);
  EXPECT_EQ(controls().answerMode(), KanjiAnswerMode::None);
}

// A click unchecks only the other options of its own frame; the paper frame's B5 choice survives
// the click in the answer frame.
TEST_F(KanjiMainWindow, OptionsOfOneFrameExcludeEachOther) {
  control<QRadioButton>("Option7")->click();
  EXPECT_FALSE(control<QRadioButton>("Option5")->isChecked());
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::B5);
  control<QRadioButton>("Option3")->click();
  EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
  EXPECT_TRUE(control<QRadioButton>("Option7")->isChecked());
  EXPECT_EQ(controls().answerMode(), KanjiAnswerMode::ReadingTest);
}

TEST_F(KanjiMainWindow, ClickingAFileShowsItAndWritesTheWorkingCopy) {
  copyFixture("kanji30.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji30.dat");
  EXPECT_EQ(fileNameText(), "kanji30.dat");
  EXPECT_EQ(previewText().toStdString(), shown(fixtureLines("kanji30.dat")));  // all 30 lines
  // The working copy kkwo.da1 is the file's bytes unchanged plus one more CRLF at the end.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), fileBytes(wordlist::checks::fixture("kanji30.dat")) + "\r\n");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KanjiMainWindow, AFileThatCannotBeOpenedLeavesTheWindowAsItWas) {
  copyFixture("kanji23.dat", folder());
  copyFixture("kanji20.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji23.dat");
  const QString before = previewText();
  // The list was refreshed before the removal, so the name is still listed and the click reaches a
  // file that no longer opens.
  fs::remove(folder() / "kanji20.dat");  // gone since the list was made
  clickFile("kanji20.dat");
  EXPECT_EQ(messages, QStringList{wordlist::kOpenUnreadableMessage});
  // After the failed open, the preview, the name box, the browser's selection and kkwo.da1 all
  // still belong to kanji23.dat.
  EXPECT_EQ(previewText(), before);
  EXPECT_EQ(fileNameText(), "kanji23.dat");
  EXPECT_EQ(controls().panel().browser()->selectedFile(), "kanji23.dat");
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), fileBytes(wordlist::checks::fixture("kanji23.dat")) + "\r\n");
}

// A working copy that cannot be written: the message blames the folder only where the folder
// refused it, and says the cause otherwise.
TEST_F(KanjiMainWindow, AWorkingCopyThatCannotBeWrittenSaysWhy) {
  // Each case prepares one cause of failure before the click and names the message it expects for
  // that cause.
  const struct {
    const char* name;
    std::function<void()> makeFail;
    QString message;
  } cases[] = {
      {.name = "a read-only folder",
       .makeFail = [] { plat::testkit::makeFoldersReadOnly(); },
       .message = wordlist::kWorkingCopyNotWrittenMessage},
      {.name = "a full disk",
       .makeFail = [] { plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC); },
       .message = "印刷用のファイル（kkwo.da1）を書き込めなかったため、データを読み込めませんでした（ディスクがいっぱいです）。"},
      {.name = "a folder of its name",
       .makeFail = [this] { fs::create_directory(folder() / "kkwo.da1"); },
       .message = "印刷用のファイル（kkwo.da1）を書き込めなかったため、データを読み込めませんでした（ファイルではありません）。"},
  };
  copyFixture("kanji23.dat", folder());
  controls().panel().browser()->refreshFiles();
  // The cases run one after another on the same folder and the same listed file, with the messages
  // cleared before each.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.makeFail();
    clickFile("kanji23.dat");
    EXPECT_EQ(messages, QStringList{c.message});
    // Unlike a source file that cannot be read, a working copy that cannot be written empties the
    // preview and sets the name back to the wildcard.
    EXPECT_EQ(fileNameText(), "*.DAT");
    EXPECT_TRUE(previewText().isEmpty());
    // Clearing the hook removes the injected write fault so it does not carry into the next case.
    plat::setFileFaultHook({});
  }
}

TEST_F(KanjiMainWindow, ShuffleShowsQuestionsInANewOrderWithTheirAnswers) {
  copyFixture("kanji23.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji23.dat");
  control<QPushButton>("Command2")->click();
  EXPECT_TRUE(messages.isEmpty());
  // 23 lines plus the trailing LF split into 24 pieces, the last one empty.
  const QStringList lines = previewText().split('\n');
  ASSERT_EQ(lines.size(), 24);
  const auto source = fixtureLines("kanji23.dat");
  for (int place = 0; place < 10; ++place) {
    const auto at = std::find(source.begin(), source.end(), lines[3 + place].toStdString()) - source.begin();
    ASSERT_TRUE(at >= 3 && at < 13);
    EXPECT_EQ(lines[13 + place].toStdString(), source[at + 10]);
  }
  EXPECT_EQ(fileNameText(), "kanji23.dat");
  // The working copy is rewritten in the new order: the first 23 preview lines in CP932, run
  // through crlfLines, with one more CRLF after them.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), cp932(crlfLines(std::vector<std::string>(
                                                    [&] {
                                                      std::vector<std::string> v;
                                                      for (int i = 0; i < 23; ++i) v.push_back(lines[i].toStdString());
                                                      return v;
                                                    }()))) +
                                                    "\r\n");
}

TEST_F(KanjiMainWindow, AFailedShuffleSaysSoAndTheFileNameBecomesTheWildcard) {
  copyFixture("kanji20.dat", folder());
  controls().panel().browser()->refreshFiles();
  // Nothing has been opened yet, so the shuffle has no data and says so.
  control<QPushButton>("Command2")->click();  // nothing opened in this folder
  EXPECT_EQ(messages, QStringList{"並べ替えるデータが読み込まれていません。"});
  clickFile("kanji20.dat");
  messages.clear();
  const std::string workingCopy = fileBytes(folder() / "kkwo.da1");
  // kanji20.dat opens, but the shuffle still refuses it with the same message as when no data is
  // loaded.
  control<QPushButton>("Command2")->click();  // too short to shuffle
  EXPECT_EQ(messages, QStringList{"並べ替えるデータが読み込まれていません。"});
  EXPECT_EQ(fileNameText(), "*.DAT");
  // The name falls back to the wildcard, yet kkwo.da1 keeps the bytes the open wrote, so the list
  // can still be printed.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), workingCopy);  // still printable
}

TEST_F(KanjiMainWindow, TheFontButtonSetsThePrintersTextSettings) {
  plat::FontSpec offered;
  // The hook takes the font dialog's place: it records the font it was offered and answers with a
  // fixed choice.
  plat::ui::setFontDialogHook([&](const plat::FontSpec& initial) {
    offered = initial;
    plat::ChosenFont choice;
    choice.font = {.name = "IPAMincho", .size = 20, .bold = true, .underline = true};
    choice.colour = {0, 0, 128};
    return std::optional<plat::ChosenFont>(choice);
  });
  control<QPushButton>("Command4")->click();
  // The dialog is first offered the printer's default face.
  EXPECT_EQ(offered.name, plat::kDefaultPrinterFace);
  EXPECT_EQ(plat::printer().fontName(), "IPAMincho");
  EXPECT_EQ(plat::printer().fontSize(), 20);
  EXPECT_TRUE(plat::printer().font().bold);
  EXPECT_TRUE(plat::printer().font().underline);
  EXPECT_EQ(plat::printer().foreColour(), (plat::Rgb{0, 0, 128}));
  // Besides the printer's settings, the panel keeps the chosen font.
  ASSERT_TRUE(controls().panel().chosenFont().has_value());
  EXPECT_EQ(controls().panel().chosenFont()->font.name, "IPAMincho");

  // Cancelled: nothing changes.
  plat::ui::setFontDialogHook([](const plat::FontSpec&) { return std::optional<plat::ChosenFont>(); });
  control<QPushButton>("Command4")->click();
  EXPECT_EQ(plat::printer().fontName(), "IPAMincho");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KanjiMainWindow, TheEditorsReturnBringsTheWindowBackInItsInitialStateAfterTheNotice) {
  copyFixture("kanji23.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji23.dat");
  // The paper and sheet are moved off their defaults so that the reset after the editor can be
  // seen.
  control<QRadioButton>("Option8")->click();
  control<QComboBox>("youshi")->setCurrentIndex(4);
  // QPointer turns null once the widget it tracks is deleted, which is how the test later proves
  // the content was rebuilt.
  QPointer<QWidget> before = window->content();
  // The lambda acts on the editor once it shows modally, and presses the editor's own Command2 to
  // return.
  wordlist::checks::whenModalShows([](QWidget* editor) {
    EXPECT_EQ(editor->objectName(), "hensyuu");
    editor->findChild<QPushButton*>("Command2")->click();
  });
  control<QPushButton>("Command3")->click();
  // On return the window hides behind a notice with a 700 ms timer.
  ASSERT_NE(window->notice(), nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->notice()->isVisible());
  EXPECT_EQ(window->notice()->findChild<QLabel*>()->text(), "しばらくお待ち下さい...");
  EXPECT_EQ(window->notice()->timer()->interval(), 700);
  // At 400 ms, before the 700 ms timer has fired, the window must still be hidden.
  QTest::qWait(400);
  EXPECT_FALSE(window->isVisible());  // still waiting
  // Waits up to 3000 ms for the window to come back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 3000));
  EXPECT_EQ(window->notice(), nullptr);
  EXPECT_TRUE(before.isNull());  // the controls were made anew
  EXPECT_NE(window->content(), nullptr);
  // The rebuilt controls show the initial state: wildcard name, empty preview, sheet index 0 and
  // A4.
  EXPECT_EQ(fileNameText(), "*.DAT");
  EXPECT_TRUE(previewText().isEmpty());
  EXPECT_EQ(control<QComboBox>("youshi")->currentIndex(), 0);
  EXPECT_EQ(controls().paper(), plat::ScaledPaper::A4);
  // The working copy stays on disk.
  EXPECT_TRUE(fs::exists(folder() / "kkwo.da1"));
}

// The kanji editor writes the main window's working copy: what it opens is what prints.
TEST_F(KanjiMainWindow, TheEditorOpensFilesIntoTheWorkingCopyThatPrints) {
  copyFixture("kanji23.dat", folder());
  copyFixture("kanji30.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji23.dat");
  // A stray kkwo.da0 is planted to check that the editor round removes it.
  writeBytes(folder() / "kkwo.da0", "left over");
  wordlist::checks::whenModalShows([](QWidget* editor) {
    EXPECT_EQ(editor->windowTitle(), "漢字データの編集");
    EXPECT_EQ(editor->findChild<QPushButton*>("Command1")->toolTip(), "漢字データをランダムに並べ替えます。");
    EXPECT_EQ(editor->findChild<QPushButton*>("Command3")->toolTip(), "漢字データを上のファイル名で保存します。");
    EXPECT_EQ(editor->findChild<QPushButton*>("sakujyo")->toolTip(), "上のファイル名の漢字データを削除します。");
    // Picking kanji30.dat in the editor's list writes it into the main window's working copy, even
    // though kanji23.dat was open there.
    wordlist::checks::clickListedFile(editor->findChild<QListWidget*>("File1"), "kanji30.dat");
    editor->close();
  });
  control<QPushButton>("Command3")->click();
  // kkwo.da1 now holds kanji30.dat plus a CRLF, which is what a print would read.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), fileBytes(wordlist::checks::fixture("kanji30.dat")) + "\r\n");
  EXPECT_FALSE(fs::exists(folder() / "kkwo.da0"));
  EXPECT_EQ(controls().panel().workingCopy(), folder() / "kkwo.da1");
}

TEST_F(KanjiMainWindow, ClosingTheEditorWithItsCloseBoxReturnsToTheWindowAsItWas) {
  copyFixture("kanji23.dat", folder());
  controls().panel().browser()->refreshFiles();
  clickFile("kanji23.dat");
  // A plain pointer is enough here: it is only compared, never dereferenced.
  QWidget* before = window->content();
  // The editor at its size, every control inside it, closed with its close box.
  wordlist::checks::expectEditorOpensAtSize(control<QPushButton>("Command3"), QSize(10395, 6330));
  // Closed by its close box, the editor brings no notice and the content is not rebuilt, so
  // kanji23.dat stays open.
  EXPECT_EQ(window->notice(), nullptr);
  EXPECT_EQ(window->content(), before);
  EXPECT_EQ(fileNameText(), "kanji23.dat");
}

// A screen reader reads the editor's captions with their parts, as the layout shows them.
TEST_F(KanjiMainWindow, TheEditorReadsInTheOrderOfItsLayout) {
  wordlist::checks::expectEditorReadsInLayoutOrder(control<QPushButton>("Command3"));
}

TEST_F(KanjiMainWindow, TheProgramStartsFromItsSuiteFolderAndASecondCopyIsRefused) {
  plat::testkit::RuntimeFolder runtime(folder() / "runtime");
  // The program must sit in a folder named glyphetkit.
  const fs::path program = GLYPHET_PROGRAM;
  ASSERT_EQ(program.parent_path().filename(), "glyphetkit");
  wordlist::checks::StartedProgram first(program);
  // The running program holds the lock: a second start in this process is refused.
  const auto lock = first.lockOnceHeld("glyphet");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(first.running());
  // Given a lock that is already held, startKanjiPrinter returns null and shows the "already
  // running" message.
  EXPECT_EQ(startKanjiPrinter(lock.get()), nullptr);
  EXPECT_EQ(messages, QStringList{"すでに実行されています。"});
  first.stop();
  // Once it has ended the lock is free again.
  plat::ui::SingleInstanceLock after("glyphet");
  EXPECT_TRUE(after.acquired());
}

// What a stopped write left of the working copy in the start folder goes when the program
// starts; a hidden file of another name stays.
TEST_F(KanjiMainWindow, TheStartRemovesWhatAStoppedWriteLeftOfTheWorkingCopy) {
  const plat::testkit::RuntimeFolder runtime(folder() / "runtime");
  // temporaryNameFor gives the temporary name that a write of kkwo.da1 goes through; only that
  // name is cleaned up at start.
  const std::string stale = plat::temporaryNameFor("kkwo.da1");
  const std::string other = plat::temporaryNameFor("list.dat");
  writeBytes(folder() / stale, "half a copy");
  writeBytes(folder() / other, "half a list");
  // The lock name carries the process id, so it cannot collide with the real "glyphet" lock or
  // with another run.
  plat::ui::SingleInstanceLock lock("glyphet-test-" + std::to_string(::getpid()));
  ASSERT_TRUE(lock.acquired());
  ASSERT_NE(startKanjiPrinter(&lock), nullptr);
  EXPECT_FALSE(fs::exists(folder() / stale));
  // The temporary of list.dat survives, so the start removes only what a write of the working copy
  // left.
  EXPECT_TRUE(fs::exists(folder() / other));
}

}  // namespace
}  // namespace kanji
