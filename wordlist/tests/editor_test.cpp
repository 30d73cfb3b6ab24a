// The word-list editor through its real controls: open, save, delete, shuffle and the two
// ways out, with the message boxes answered. The editor here writes a working copy of its
// own, as the English-word printer's does, so that its files are the settings' and not the
// main window's.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <functional>

#include "platform/files/fault_injection.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "wordlist/core/word_list.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/editor.h"
#include "wordlist/windows/messages.h"

namespace wordlist {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using checks::copyFixture;
using checks::cp932;
using checks::crlfLines;
using checks::fixtureLines;
namespace fs = std::filesystem;

class Editor : public checks::WordListTest {
 protected:
  // Each test builds its editor from these settings. The three tooltips checked in HasItsControls
  // come from here; the return button's tooltip does not, so the editor supplies it.
  const EditorSettings settings{.caption = "データの編集",
                                .outerWidthTwips = 9030,
                                .outerHeightTwips = 6135,
                                .layout = checks::kTestEditorLayout,
                                .files = {.workingCopy = "own.da1", .shuffleTemp = "own.da0"},
                                .shuffleToolTip = "データをランダムに並べ替えます。",
                                .saveToolTip = "データを上のファイル名で保存します。",
                                .deleteToolTip = "上のファイル名のデータを削除します。"};
};

// findChild returns null when no child has that object name. Only HasItsControls asserts against
// that before using the result.
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(name); }
QLineEdit* nameBox(QWidget& w) { return w.findChild<QLineEdit*>("Text1"); }
QPlainTextEdit* textBox(QWidget& w) { return w.findChild<QPlainTextEdit*>("Text2"); }

// A file is opened the way a user opens it: one click on its entry in the editor's own browser
// list.
void clickFile(WordListEditor& editor, const QString& name) { checks::clickListedFile(editor.browser()->fileList(), name); }

TEST_F(Editor, HasItsControls) {
  WordListEditor editor(settings);
  // The object name stays the same whatever caption the settings give.
  EXPECT_EQ(editor.objectName(), "hensyuu");
  EXPECT_EQ(editor.windowTitle(), "データの編集");
  const struct {
    const char* name;
    const char* caption;
    const char* toolTip;
  } buttons[] = {{"Command1", "並べ替え(&K)", "データをランダムに並べ替えます。"},
                 {"Command3", "保存(&S)", "データを上のファイル名で保存します。"},
                 {"sakujyo", "削除(&D)", "上のファイル名のデータを削除します。"},
                 {"Command2", "戻る(&X)", "メイン画面に戻ります。"}};
  // ASSERT_NE stops the test at the first missing button, before its text is read.
  for (const auto& b : buttons) {
    ASSERT_NE(button(editor, b.name), nullptr) << b.name;
    EXPECT_EQ(button(editor, b.name)->text(), b.caption);
    EXPECT_EQ(button(editor, b.name)->toolTip(), b.toolTip);
  }
  EXPECT_TRUE(nameBox(editor)->text().isEmpty());
  EXPECT_TRUE(textBox(editor)->toPlainText().isEmpty());
  EXPECT_FALSE(textBox(editor)->isReadOnly());
  EXPECT_EQ(textBox(editor)->toolTip(), "この画面で編集できます。");
  EXPECT_EQ(editor.browser()->folder(), fs::current_path());
}

TEST_F(Editor, OpeningAFileShowsItAndWritesTheWorkingCopy) {
  copyFixture("kanji23.dat", folder());
  // A leftover shuffle temp file is planted; opening a list must delete it (see the check further
  // down).
  writeBytes(folder() / "own.da0", "left over");
  WordListEditor editor(settings);
  editor.show();
  clickFile(editor, "kanji23.dat");
  EXPECT_EQ(nameBox(editor)->text(), "kanji23.dat");
  // The box shows every line followed by a line end.
  std::string shown;
  // The box holds each fixture line followed by "\n", so its text ends with a line end.
  for (const std::string& line : fixtureLines("kanji23.dat")) shown += line + "\n";
  EXPECT_EQ(textBox(editor)->toPlainText().toStdString(), shown);
  // The working copy is the fixture's bytes with one more CRLF after them.
  EXPECT_EQ(fileBytes(folder() / "own.da1"), fileBytes(checks::fixture("kanji23.dat")) + "\r\n");
  EXPECT_FALSE(fs::exists(folder() / "own.da0"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Editor, SavingAfterYesWritesTheTextWithOneMoreLineEndAndShowsTheEditorAgain) {
  copyFixture("kanji23.dat", folder());
  WordListEditor editor(settings);
  editor.show();
  clickFile(editor, "kanji23.dat");
  textBox(editor)->appendPlainText("追加");
  nameBox(editor)->setText("new.dat");
  // The save question is answered by the fixture's answer, left at its default here.
  button(editor, "Command3")->click();
  EXPECT_EQ(messages, QStringList{kSaveQuestion});
  // After a save the editor hides and reports ShowAgain, and runEditor then shows it once more
  // (see the last test).
  EXPECT_EQ(editor.exitKind(), EditorExit::ShowAgain);
  EXPECT_FALSE(editor.isVisible());
  // The opened text ends with a line end already, so the saved file ends with an empty line.
  EXPECT_EQ(fileBytes(folder() / "new.dat"),
            cp932(crlfLines(fixtureLines("kanji23.dat")) + "\r\n追加\r\n"));
}

TEST_F(Editor, AnsweringNoLeavesEverythingAlone) {
  writeBytes(folder() / "a.dat", "a\r\n");
  // This one answer serves both questions, so neither the save nor the delete goes ahead.
  answer = plat::ui::MessageAnswer::No;
  WordListEditor editor(settings);
  editor.show();
  nameBox(editor)->setText("a.dat");
  textBox(editor)->setPlainText("changed");
  button(editor, "Command3")->click();
  button(editor, "sakujyo")->click();
  EXPECT_EQ(messages, (QStringList{kSaveQuestion, kDeleteQuestion}));
  EXPECT_EQ(fileBytes(folder() / "a.dat"), "a\r\n");
  EXPECT_TRUE(editor.isVisible());
  // While the editor is still open, exitKind reads Closed.
  EXPECT_EQ(editor.exitKind(), EditorExit::Closed);
}

TEST_F(Editor, AFailedSaveOrDeleteSaysSoAndKeepsTheText) {
  WordListEditor editor(settings);
  editor.show();
  textBox(editor)->setPlainText("大事な文");
  const struct {
    const char* name;
    const char* button;
    const char* message;
  } cases[] = {{"", "Command3", kSaveFailedMessage},
               {"no/such/folder.dat", "Command3", kSaveFailedMessage},
               {".hidden.dat", "Command3", kSaveFailedMessage},  // the file list would never show it
               {"notes.doc", "Command3", kSaveFailedMessage},
               {"", "sakujyo", kDeleteFailedMessage},
               {"missing.dat", "sakujyo", kDeleteFailedMessage}};
  for (const auto& c : cases) {
    // Cleared for each case, so each case expects exactly two messages: its question, then its
    // failure.
    messages.clear();
    nameBox(editor)->setText(c.name);
    button(editor, c.button)->click();
    // The expected question depends on the button: the save question for Command3, the delete
    // question otherwise.
    EXPECT_EQ(messages, (QStringList{c.button == std::string("Command3") ? kSaveQuestion : kDeleteQuestion, c.message}))
        << c.name;
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(textBox(editor)->toPlainText(), "大事な文");
  }
}

// A save or a delete that fails for another cause than the name or the folder says that cause;
// one whose name is too long for the file system says so after the editor's own message. The
// list stays as it was.
TEST_F(Editor, ASaveOrDeleteThatFailsSaysItsCause) {
  // No fault is injected for this name; the file system rejects it by itself.
  const std::string tooLong = std::string(260, 'a') + ".dat";  // 264 bytes; a name takes 255
  const struct {
    const char* fault;
    std::string name;
    const char* button;
    std::function<void()> inject;
    QString message;
  } cases[] = {
      {.fault = "full disk", .name = "list.dat", .button = "Command3",
       .inject = [] { plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC); },
       .message = "「list.dat」に保存できませんでした（ディスクがいっぱいです）。"},
      {.fault = "read-only folder", .name = "list.dat", .button = "Command3",
       .inject = [] { plat::testkit::makeFoldersReadOnly(); },
       .message = "「list.dat」に保存できませんでした（読み取り専用です）。"},
      {.fault = "read-only folder", .name = "list.dat", .button = "sakujyo",
       .inject = [] { plat::testkit::makeFoldersReadOnly(); },
       .message = "「list.dat」を削除できませんでした（読み取り専用です）。"},
      {.fault = "name too long", .name = tooLong, .button = "Command3", .inject = [] {},
       .message = QString(kSaveFailedMessage) + "（ファイル名が長すぎます）"},
      {.fault = "name too long", .name = tooLong, .button = "sakujyo", .inject = [] {},
       .message = QString(kDeleteFailedMessage) + "（ファイル名が長すぎます）"},
  };
  for (const auto& c : cases) {
    // Labels each failure with its fault and button, because the cases share one loop.
    SCOPED_TRACE(std::string(c.fault) + ", " + c.button);
    // Each case starts again from a fresh list.dat and a fresh editor, so nothing carries over
    // from the case before.
    writeBytes(folder() / "list.dat", "old\r\n");
    WordListEditor editor(settings);
    editor.show();
    nameBox(editor)->setText(QString::fromStdString(c.name));
    textBox(editor)->setPlainText("新しい文");
    messages.clear();
    // The fault is set only after the editor is shown and filled, so it hits the save or delete
    // alone.
    c.inject();
    button(editor, c.button)->click();
    // The fault hook is cleared before the checks below read the folder.
    plat::setFileFaultHook({});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].toStdString(), c.message.toStdString());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(textBox(editor)->toPlainText(), "新しい文");
    // Only list.dat remains, with its old bytes: a failed step leaves no temporary or partial file
    // and does not change the list.
    EXPECT_EQ(plat::testkit::namesIn(folder()), std::vector<std::string>{"list.dat"});
    EXPECT_EQ(fileBytes(folder() / "list.dat"), "old\r\n");
  }
}

// Characters that code page 932 lacks are named before anything is written; No writes nothing.
TEST_F(Editor, ASaveThatWouldLoseCharactersAsksFirst) {
  writeBytes(folder() / "list.dat", "old\r\n");
  WordListEditor editor(settings);
  editor.show();
  nameBox(editor)->setText("list.dat");
  textBox(editor)->setPlainText("森鷗外😀髙");
  // Yes to the save question, then No to the warning about lost characters.
  answers = {plat::ui::MessageAnswer::Yes, plat::ui::MessageAnswer::No};
  button(editor, "Command3")->click();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], kSaveQuestion);
  // Only the characters that cannot be written are named; 髙 is written as it is.
  EXPECT_TRUE(messages[1].contains("「鷗」「😀」")) << messages[1].toStdString();
  EXPECT_FALSE(messages[1].contains("髙"));
  EXPECT_EQ(fileBytes(folder() / "list.dat"), "old\r\n");
  EXPECT_TRUE(editor.isVisible());

  messages.clear();
  button(editor, "Command3")->click();  // Yes to both
  EXPECT_EQ(messages.size(), 2);
  // Each lost character becomes one "?", including the emoji, which is two UTF-16 units: "森鷗外😀髙"
  // becomes "森?外?髙".
  EXPECT_EQ(fileBytes(folder() / "list.dat"), cp932("森?外?髙\r\n"));
}

// A list named in code page 932 opens by its bytes, and a save keeps that one file.
TEST_F(Editor, AListNamedInCodePage932OpensAndSavesUnderItsOwnName) {
  // cp932() gives the name's bytes on disk; the list is clicked by its readable name.
  const std::string onDisk = cp932("漢字テスト.dat");
  copyFixture("kanji23.dat", folder(), onDisk);
  WordListEditor editor(settings);
  editor.show();
  clickFile(editor, "漢字テスト.dat");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(nameBox(editor)->text(), "漢字テスト.dat");
  EXPECT_EQ(fileBytes(folder() / "own.da1"), fileBytes(checks::fixture("kanji23.dat")) + "\r\n");
  textBox(editor)->setPlainText("一行");
  button(editor, "Command3")->click();
  // Only the working copy and the one list remain: no second file appears under a UTF-8 spelling
  // of the name.
  EXPECT_EQ(plat::testkit::namesIn(folder()), (std::vector<std::string>{"own.da1", onDisk}));
  EXPECT_EQ(fileBytes(folder() / onDisk), cp932("一行\r\n"));
}

TEST_F(Editor, DeletingAfterYesRemovesTheNamedFile) {
  writeBytes(folder() / "old.dat", "x");
  WordListEditor editor(settings);
  editor.show();
  nameBox(editor)->setText("old.dat");
  button(editor, "sakujyo")->click();
  EXPECT_FALSE(fs::exists(folder() / "old.dat"));
  // A delete, like a save, ends with ShowAgain.
  EXPECT_EQ(editor.exitKind(), EditorExit::ShowAgain);
}

TEST_F(Editor, ShuffleWithoutAWorkingCopyShowsTheEditorsMessage) {
  copyFixture("kanji23.dat", folder());
  WordListEditor editor(settings);
  editor.show();
  button(editor, "Command1")->click();
  // Without an opened list there is no working copy, so shuffling only gives this message and
  // leaves the name box empty.
  EXPECT_EQ(messages, QStringList{"並べ替えるデータが読み込まれていません"});
  EXPECT_TRUE(nameBox(editor)->text().isEmpty());
}

TEST_F(Editor, ShuffleShowsTheQuestionsWithTheirAnswers) {
  copyFixture("kanji23.dat", folder());
  WordListEditor editor(settings);
  editor.show();
  clickFile(editor, "kanji23.dat");
  button(editor, "Command1")->click();
  EXPECT_TRUE(messages.isEmpty());
  // Splitting on '\n' gives 24 pieces, because the text ends with a line end.
  const QStringList lines = textBox(editor)->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 24);  // 23 lines and the end of the last
  const auto source = fixtureLines("kanji23.dat");
  for (int place = 0; place < 10; ++place) {
    const std::string question = lines[3 + place].toStdString();
    const auto at = std::find(source.begin(), source.end(), question) - source.begin();
    ASSERT_TRUE(at >= 3 && at < 13) << question;
    EXPECT_EQ(lines[13 + place].toStdString(), source[at + 10]);
  }
  // The working copy is rewritten from the first 23 shown lines, joined with CRLF, with one more
  // CRLF at the end.
  EXPECT_EQ(fileBytes(folder() / "own.da1"), cp932(checks::crlfLines([&] {
              std::vector<std::string> v;
              for (int i = 0; i < 23; ++i) v.push_back(lines[i].toStdString());
              return v;
            }())) + "\r\n");
}

TEST_F(Editor, TheReturnButtonAndEscapeGoBackToTheMainWindowTheCloseBoxDoesNot) {
  {
    WordListEditor editor(settings);
    editor.show();
    button(editor, "Command2")->click();
    EXPECT_EQ(editor.exitKind(), EditorExit::ReturnToMain);
  }
  {
    WordListEditor editor(settings);
    editor.show();
    // The editor is made the active window so the Escape key event reaches it.
    editor.activateWindow();  // as it is while the user types
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.exitKind(), EditorExit::ReturnToMain);
  }
  {
    WordListEditor editor(settings);
    editor.show();
    // Closing by the close box reports Closed, not ReturnToMain.
    editor.close();
    EXPECT_EQ(editor.exitKind(), EditorExit::Closed);
  }
}

TEST_F(Editor, AfterASaveTheEditorComesBackEmptyWithTheNewFileListed) {
  int shown = 0;
  // act refers to itself so it can register again for the second showing of the editor, which
  // follows the save.
  std::function<void(QWidget*)> act = [&](QWidget* dialog) {
    ++shown;
    auto& editor = *qobject_cast<WordListEditor*>(dialog);
    if (shown == 1) {
      textBox(editor)->setPlainText("一行");
      nameBox(editor)->setText("saved.dat");
      button(editor, "Command3")->click();
      checks::whenModalShows(act);
    } else {
      EXPECT_TRUE(nameBox(editor)->text().isEmpty());
      EXPECT_TRUE(textBox(editor)->toPlainText().isEmpty());
      EXPECT_FALSE(editor.browser()->fileList()->findItems("saved.dat", Qt::MatchExactly).isEmpty());
      button(editor, "Command2")->click();
    }
  };
  // Registered before runEditor, because runEditor blocks in the modal loop until the editor
  // exits.
  checks::whenModalShows(act);
  EXPECT_EQ(runEditor(settings, nullptr), EditorExit::ReturnToMain);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(fileBytes(folder() / "saved.dat"), cp932("一行\r\n"));
}

}  // namespace
}  // namespace wordlist
