// The word-list panel as the two other word-list printers set it up: the English-word printer
// (a working copy of the main window's own and one of the editor's, no name box, picture
// buttons, a failure message without "。") and the easy-print printer (the loaded path in the
// caption, a short wait notice). The kanji printer's panel is tested through its window.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <cerrno>

#include "platform/files/fault_injection.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "wordlist/core/word_list.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/main_window_host.h"
#include "wordlist/windows/messages.h"
#include "wordlist/windows/word_list_panel.h"

namespace wordlist {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using checks::copyFixture;
namespace fs = std::filesystem;
using plat::ui::PlaceTwips;

// Placements in twips that both printers share, because easyPrintPanel starts from a copy of
// englishPanel and never changes browser or listText.
constexpr PlaceTwips kBrowserPlace{.xTwips = 120, .yTwips = 360, .widthTwips = 2900, .heightTwips = 6000};
constexpr PlaceTwips kTextPlace{.xTwips = 3180, .yTwips = 780, .widthTwips = 3500, .heightTwips = 5400};
// All three main-window buttons sit on row y 6300 at 1100 × 700 twips and differ only in x. The
// calls below use 3180, 4380 and 5580, which are 1200 apart and so leave a 100-twip gap after each
// button.
constexpr PlaceTwips buttonAt(int xTwips) {
  return {.xTwips = xTwips, .yTwips = 6300, .widthTwips = 1100, .heightTwips = 700};
}

// Built once as a function-local static, so the reference that open captures in its lambda
// outlives every window. The main window's working copy (ekwo.da1) differs from the editor's
// (vocarel.da1), while the two share the shuffle temp vocarel.da0.
const WordListPanelSettings& englishPanel() {
  static const WordListPanelSettings settings{
      .files = {.workingCopy = "ekwo.da1", .shuffleTemp = "vocarel.da0"},
      .editor = {.caption = "データの編集",
                 .outerWidthTwips = 9030,
                 .outerHeightTwips = 6135,
                 .layout = checks::kTestEditorLayout,
                 .files = {.workingCopy = "vocarel.da1", .shuffleTemp = "vocarel.da0"},
                 .shuffleToolTip = "データをランダムに並べ替えます。",
                 .saveToolTip = "データを上のファイル名で保存します。",
                 .deleteToolTip = "上のファイル名のデータを削除します。"},
      .shuffleFailedMessage = "並べ替えるデータが読み込まれていません",
      .noticeMilliseconds = 700,
      .browser = kBrowserPlace,
      .listText = {.place = kTextPlace, .toolTip = "印刷されるデータです。", .face = "ＭＳ Ｐゴシック", .sizePt = 9.75,
                   .bandLabels = BandLabels::None},
      .buttonLook = ButtonLook::Picture,
      .shuffleButton = {.name = "Command2", .caption = "並べ替え(&K)", .toolTip = "データをランダムに並べ替えます。",
                        .place = buttonAt(3180)},
      .fontButton = {.name = "Command4", .caption = "ﾌｫﾝﾄ(&A)", .toolTip = "印刷フォントを選択できます。",
                     .place = buttonAt(4380)},
      .editorButton = {.name = "Command3", .caption = "ﾃﾞｰﾀ編集(&D)", .toolTip = "データを編集します。",
                       .place = buttonAt(5580)},
  };
  return settings;
}

const WordListPanelSettings& easyPrintPanel() {
  // Starts from a full copy of the English settings, so picture buttons, placements and tool tips
  // carry over. Only the file names, editor caption, failure message, name box, caption behaviour
  // and notice time change.
  static const WordListPanelSettings settings = [] {
    WordListPanelSettings s = englishPanel();
    s.files = {.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};
    s.editor.caption = "漢字データの編集";
    // The editor reads and writes the same kkwo.da1 and kkwo.da0 as the main window, unlike the
    // English pair.
    s.editor.files = s.files;
    s.shuffleFailedMessage = "並べ替えるデータが読み込まれていません。";
    // Setting nameBox is what puts a Text1 line edit on the window; with the English settings
    // findChild("Text1") returns null.
    s.nameBox = NameBoxRow{.place = {.xTwips = 3180, .yTwips = 360, .widthTwips = 3500, .heightTwips = 330},
                           .toolTip = "印刷される漢字データファイル名です。",
                           .alignment = Qt::AlignCenter,
                           .colours = {.field = QColor(192, 192, 192)}};
    s.captionShowsPath = true;
    s.noticeMilliseconds = 300;
    return s;
  }();
  return settings;
}

// The host's title before the panel is built. The English panel leaves it unchanged, and the
// easy-print panel's start state shows it again after the editor returns.
constexpr const char* kStartCaption = "Easivel";

// A main window whose controls are the panel alone.
class Panel : public checks::WordListTest {
 protected:
  // Each call builds a fresh host and replaces the previous window, so one test can open both
  // printers in turn. The browser is refreshed after show so it lists the current folder, which
  // WordListTest::SetUp made the test's temp folder.
  void open(const WordListPanelSettings& settings) {
    window = std::make_unique<MainWindowHost>(
        MainWindowSpec{.objectName = "mainWindow", .outerWidthTwips = 7000, .outerHeightTwips = 7515},
        [&settings](MainWindowHost& host) -> QWidget* {
          // The panel is parented to this widget, and the widget becomes the host's content, so
          // panel() finds the panel by searching under content().
          auto* controls = new QWidget;
          // The title is set before the panel is constructed, so anything the panel does to the
          // caption comes after it.
          host.setWindowTitle(kStartCaption);
          new WordListPanel(settings, host, controls);
          return controls;
        });
    window->show();
    panel().browser()->refreshFiles();
  }
  // The window is destroyed while the temp folder is still the current folder; the base TearDown
  // then moves back to the saved folder.
  void TearDown() override {
    window.reset();
    WordListTest::TearDown();
  }
  // Dereferences without a check, so it is only valid after open.
  WordListPanel& panel() const { return *window->content()->findChild<WordListPanel*>(); }
  void clickFile(const QString& name) { checks::clickListedFile(window->findChild<QListWidget*>("File1"), name); }
  // A name that matches no button dereferences null; callers pass only names the settings define.
  void press(const char* button) { window->findChild<QAbstractButton*>(button)->click(); }
  QString listText() const { return window->findChild<QPlainTextEdit*>("Text2")->toPlainText(); }
  QString nameBoxText() const { return window->findChild<QLineEdit*>("Text1")->text(); }

  std::unique_ptr<MainWindowHost> window;
};

TEST_F(Panel, TheEnglishPrintersMainWindowOpensAndShufflesIntoItsOwnWorkingCopy) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  writeBytes(folder() / "vocarel.da0", "left over");
  open(englishPanel());
  clickFile("words.dat");
  // The working copy is the list's bytes with one CRLF appended.
  EXPECT_EQ(fileBytes(folder() / "ekwo.da1"), fileBytes(checks::fixture("kanji23.dat")) + "\r\n");
  EXPECT_FALSE(fs::exists(folder() / "vocarel.da0"));
  // kkwo.da1 belongs to the easy-print settings, so the English panel must not create it.
  EXPECT_FALSE(fs::exists(folder() / "kkwo.da1"));
  EXPECT_EQ(panel().workingCopy(), folder() / "ekwo.da1");
  // The loaded name is shown nowhere.
  EXPECT_EQ(window->findChild<QLineEdit*>("Text1"), nullptr);
  EXPECT_EQ(window->windowTitle(), kStartCaption);

  const std::string opened = fileBytes(folder() / "ekwo.da1");
  // ButtonLook::Picture yields QToolButton instances; the cast fails on any other kind of button.
  ASSERT_NE(qobject_cast<QToolButton*>(window->findChild<QAbstractButton*>("Command2")), nullptr);  // a picture button
  press("Command2");
  EXPECT_TRUE(messages.isEmpty());
  const std::string shuffled = fileBytes(folder() / "ekwo.da1");
  EXPECT_NE(shuffled, opened);  // 10! orders: the file's own order comes back once in 3.6 million
  EXPECT_EQ(std::count(shuffled.begin(), shuffled.end(), '\n'), 24);  // 23 lines and the extra line end
  EXPECT_FALSE(fs::exists(folder() / "vocarel.da0"));
  EXPECT_EQ(listText().count('\n'), 23);
}

// A failed shuffle: the printer's message, and what shows the loaded name goes back to "*.DAT".
TEST_F(Panel, AFailedShuffleSaysThePrintersMessageAndResetsWhatShowsTheName) {
  // One row per printer. The English caption stays at kStartCaption because it never shows a path;
  // the easy-print caption goes to kNoFileName.
  const struct {
    const char* printer;
    const WordListPanelSettings& settings;
    const char* message;
    QString captionAfter;
  } cases[] = {
      {"English", englishPanel(), "並べ替えるデータが読み込まれていません", kStartCaption},
      {"easy print", easyPrintPanel(), "並べ替えるデータが読み込まれていません。", kNoFileName},
  };
  copyFixture("kanji20.dat", folder(), "short.dat");  // too short to shuffle
  for (const auto& c : cases) {
    open(c.settings);
    clickFile("short.dat");
    const QString loaded = listText();
    press("Command2");
    EXPECT_EQ(messages, QStringList{c.message}) << c.printer;
    EXPECT_EQ(window->windowTitle(), c.captionAfter) << c.printer;
    // Only the easy-print settings have a name box to check.
    if (c.settings.nameBox) {
      EXPECT_EQ(nameBoxText(), kNoFileName) << c.printer;
    }
    // The shuffle fails, yet the text that was loaded stays on screen.
    EXPECT_EQ(listText(), loaded) << c.printer;
    // Cleared so that the next case's message list holds only its own message.
    messages.clear();
  }
}

TEST_F(Panel, TheEasyPrintersCaptionShowsThePathOfTheLoadedFile) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  open(easyPrintPanel());
  EXPECT_EQ(nameBoxText(), kNoFileName);
  clickFile("words.dat");
  // The caption is the full path, while the name box shows only the file name.
  EXPECT_EQ(window->windowTitle().toStdString(), (folder() / "words.dat").string());
  EXPECT_EQ(nameBoxText(), "words.dat");
  press("Command2");  // a shuffle keeps both
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(window->windowTitle().toStdString(), (folder() / "words.dat").string());
  EXPECT_EQ(nameBoxText(), "words.dat");
}

// A list named in code page 932 is listed readably, opens by its bytes and shows its name.
TEST_F(Panel, AListNamedInCodePage932OpensByItsBytes) {
  // The file's name is written as CP932 bytes, while the browser lists it under its UTF-8 form,
  // which clickFile matches exactly.
  copyFixture("kanji23.dat", folder(), checks::cp932("漢字テスト.dat"));
  open(easyPrintPanel());
  clickFile("漢字テスト.dat");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(nameBoxText(), "漢字テスト.dat");
  // The caption joins folder and name with "/", so the expected value is built the same way.
  EXPECT_EQ(window->windowTitle().toStdString(), folder().string() + "/漢字テスト.dat");
  // The working copy exists with the fixture's content, which proves the file was opened by its
  // raw name.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), fileBytes(checks::fixture("kanji23.dat")) + "\r\n");
  press("Command2");
  EXPECT_TRUE(messages.isEmpty()) << "the shuffle reads it by its bytes as well";
}

// In a folder named in code page 932 the caption shows the path readably.
TEST_F(Panel, TheCaptionShowsAFolderNamedInCodePage932Readably) {
  const fs::path named = folder() / checks::cp932("テスト");
  fs::create_directory(named);
  copyFixture("kanji23.dat", named, "words.dat");
  // WordListTest::TearDown returns to the folder saved in SetUp, so this change ends with the
  // test.
  fs::current_path(named);  // the browser starts in it
  open(easyPrintPanel());
  clickFile("words.dat");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(window->windowTitle().toStdString(), folder().string() + "/テスト/words.dat");
}

// A file far beyond any word list is refused with its own message; the window and the folder
// stay as they were.
TEST_F(Panel, AFileFarBeyondAnyWordListIsRefusedAndNothingChanges) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  // One byte past kMaxWordListBytes, the smallest size that is refused.
  writeBytes(folder() / "big.dat", std::string(kMaxWordListBytes + 1, 'a'));
  open(easyPrintPanel());
  clickFile("words.dat");
  const QString loaded = listText();
  // A snapshot that shows the refused open left the earlier working copy untouched.
  const std::string copy = fileBytes(folder() / "kkwo.da1");
  clickFile("big.dat");
  EXPECT_EQ(messages, QStringList{kOpenTooLargeMessage});
  EXPECT_EQ(listText(), loaded);
  EXPECT_EQ(nameBoxText(), "words.dat");
  // The browser's selection returns to the list still loaded.
  EXPECT_EQ(panel().browser()->selectedFile(), "words.dat");
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), copy);
}

// A shuffle that cannot write says why; the list is still loaded, and the window keeps its name.
TEST_F(Panel, AShuffleOnAFullDiskSaysSoAndKeepsTheLoadedList) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  open(easyPrintPanel());
  clickFile("words.dat");
  const std::string copy = fileBytes(folder() / "kkwo.da1");
  // Injects ENOSPC into the next write step, so the shuffle's write fails.
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
  press("Command2");
  EXPECT_EQ(messages, QStringList{"並べ替えたデータを書き込めませんでした（ディスクがいっぱいです）。"});
  EXPECT_EQ(nameBoxText(), "words.dat");
  EXPECT_EQ(window->windowTitle().toStdString(), (folder() / "words.dat").string());
  // The working copy still holds the loaded order, not a partial shuffle.
  EXPECT_EQ(fileBytes(folder() / "kkwo.da1"), copy);
}

TEST_F(Panel, TheEnglishEditorWritesItsOwnWorkingCopyNotTheMainWindows) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  copyFixture("kanji30.dat", folder(), "other.dat");
  open(englishPanel());
  clickFile("words.dat");
  const std::string printed = fileBytes(folder() / "ekwo.da1");
  // Registered before the press, because the click does not return while the editor is modal; the
  // polling timer fires inside the editor's event loop.
  checks::whenModalShows([](QWidget* editor) {
    EXPECT_EQ(editor->windowTitle(), "データの編集");
    checks::clickListedFile(editor->findChild<QListWidget*>("File1"), "other.dat");
    editor->close();
  });
  press("Command3");
  // The file chosen in the editor lands in the editor's own working copy.
  EXPECT_EQ(fileBytes(folder() / "vocarel.da1"), fileBytes(checks::fixture("kanji30.dat")) + "\r\n");
  EXPECT_EQ(fileBytes(folder() / "ekwo.da1"), printed);
}

TEST_F(Panel, TheEditorsReturnBringsTheWindowBackAfterThePrintersNotice) {
  copyFixture("kanji23.dat", folder(), "words.dat");
  open(easyPrintPanel());
  clickFile("words.dat");
  QPointer<QWidget> before = window->content();
  checks::whenModalShows([](QWidget* editor) { editor->findChild<QAbstractButton*>("Command2")->click(); });
  press("Command3");
  ASSERT_NE(window->notice(), nullptr);
  // 300 is the easy-print settings' noticeMilliseconds; the English settings would give 700.
  EXPECT_EQ(window->notice()->timer()->interval(), 300);
  // Waits up to 3 s for the host to show again once the notice ends.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 3000));
  EXPECT_TRUE(before.isNull());
  // The rebuilt controls are in their start state: start caption, no file name and an empty list.
  EXPECT_EQ(window->windowTitle(), kStartCaption);
  EXPECT_EQ(nameBoxText(), kNoFileName);
  EXPECT_TRUE(listText().isEmpty());
}

}  // namespace
}  // namespace wordlist
