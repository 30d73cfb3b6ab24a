// The browser through its real controls: drive list, folder list (double click) and file
// list (single click).
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "platform/testing/temp_folder.h"
#include "wordlist/core/word_list.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"

namespace wordlist {
namespace {

using plat::testkit::writeBytes;
namespace fs = std::filesystem;

class Browser : public checks::WordListTest {};

// Collects the item texts in display order, so the comparisons below check the sorting as well as
// which files are listed.
QStringList listed(const QListWidget* files) {
  QStringList names;
  for (int i = 0; i < files->count(); ++i) names << files->item(i)->text();
  return names;
}

// Looks through every level of the tree for an entry whose text equals the name exactly, and
// returns the first one it finds. It returns null when there is none, which the callers assert
// against.
QTreeWidgetItem* folderItem(QTreeWidget* tree, const QString& name) {
  const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// A failed ASSERT_NE ends only this helper, not the test that called it. Scrolling first keeps the
// item's rectangle inside the viewport, so the clicks land on the item.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
  ASSERT_NE(item, nullptr);
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  // A double click is a press and release followed by a second press that the window system
  // marks as double.
  QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(Browser, StartsAtTheCurrentFolderWithItsMatchingFiles) {
  // Only a.txt and B.DAT fit the word-list pattern: c.csv has the wrong extension and kkwo.da1 is
  // not matched. The expected order, a.txt before B.DAT, shows that the sort ignores case.
  for (const char* name : {"B.DAT", "a.txt", "c.csv", "kkwo.da1"}) writeBytes(folder() / name, "x");
  WordListBrowser browser;
  // The fixture's folder() is the current directory here, so the browser opens on it.
  EXPECT_EQ(browser.folder(), fs::current_path());
  EXPECT_EQ(listed(browser.fileList()), (QStringList{"a.txt", "B.DAT"}));
  // In the folder tree the current entry is the open folder, shown by its last name only.
  EXPECT_EQ(browser.folderList()->currentItem()->text(0), QString::fromStdString(folder().filename().string()));
  // The drive list always starts with the root.
  EXPECT_EQ(browser.driveList()->itemText(0), "/");
  EXPECT_FALSE(browser.driveList()->currentText().isEmpty());
  EXPECT_TRUE(browser.selectedFile().isEmpty());
}

TEST_F(Browser, ADoubleClickEntersAFolderAndASingleClickChoosesAFile) {
  fs::create_directory(folder() / "words");
  writeBytes(folder() / "words" / "list.dat", "x");
  WordListBrowser browser;
  // The window is shown and exposed because simulated mouse clicks need real item geometry on
  // screen.
  browser.resize(300, 500);
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  // The spies are made after the browser is built, so the first listing at start-up is not
  // counted.
  QSignalSpy folderChanges(&browser, &WordListBrowser::folderChanged);
  QSignalSpy chosen(&browser, &WordListBrowser::fileChosen);

  QTreeWidgetItem* words = folderItem(browser.folderList(), "words");
  ASSERT_NE(words, nullptr);
  QTest::mouseClick(browser.folderList()->viewport(), Qt::LeftButton, {},
                    browser.folderList()->visualItemRect(words).center());
  EXPECT_EQ(browser.folder(), folder());  // one click only selects
  doubleClick(browser.folderList(), words);
  EXPECT_EQ(browser.folder(), folder() / "words");
  // Exactly one change: the press and release before the double click do not open the folder.
  EXPECT_EQ(folderChanges.count(), 1);
  ASSERT_EQ(listed(browser.fileList()), QStringList{"list.dat"});

  // A single click on a file is enough to choose it; fileChosen carries the shown name as its
  // first argument.
  QListWidgetItem* item = browser.fileList()->item(0);
  QTest::mouseClick(browser.fileList()->viewport(), Qt::LeftButton, {},
                    browser.fileList()->visualItemRect(item).center());
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.front().front().toString(), "list.dat");
  EXPECT_EQ(browser.selectedFile(), "list.dat");

  // Back up to the parent: its entry stands above.
  doubleClick(browser.folderList(), folderItem(browser.folderList(), QString::fromStdString(folder().filename().string())));
  // Going back to the parent also clears the chosen file.
  EXPECT_EQ(browser.folder(), folder());
  EXPECT_TRUE(browser.selectedFile().isEmpty());
}

// A folder named in code page 932 (unpacked from a Windows archive) is listed readably and
// opens by its bytes; inside it, its entry in the way from the root reads the same.
TEST_F(Browser, AFolderNamedInCodePage932IsListedReadablyAndOpensByItsBytes) {
  // The name on disk is raw code page 932 bytes and is not converted, so folder() / onDisk has
  // those bytes as the folder's name. The tree is searched by its readable text below.
  const std::string onDisk = "\x83\x65\x83\x58\x83\x67";  // テスト
  fs::create_directory(folder() / onDisk);
  writeBytes(folder() / onDisk / "list.dat", "x");
  WordListBrowser browser;
  browser.resize(300, 500);
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  doubleClick(browser.folderList(), folderItem(browser.folderList(), "テスト"));
  // Opening the folder must raise no message box; the joined texts are printed if one appears.
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
  EXPECT_EQ(browser.folder(), folder() / onDisk);
  EXPECT_EQ(listed(browser.fileList()), QStringList{"list.dat"});
  // The open folder's entry shows the readable name, not the raw bytes.
  EXPECT_EQ(browser.folderList()->currentItem()->text(0), "テスト");
}

TEST_F(Browser, AFolderThatCannotBeOpenedGivesAMessageAndTheBrowserStays) {
  fs::create_directory(folder() / "gone");
  writeBytes(folder() / "a.dat", "x");
  WordListBrowser browser;
  browser.resize(300, 500);
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  // The folder is removed after the browser has listed it, so its entry is still there but can no
  // longer be opened.
  fs::remove(folder() / "gone");
  doubleClick(browser.folderList(), folderItem(browser.folderList(), "gone"));
  EXPECT_EQ(messages, QStringList{kFolderUnreadableMessage});
  // After the failure, the open folder and its file list are exactly as they were before the
  // double click.
  EXPECT_EQ(browser.folder(), folder());
  EXPECT_EQ(listed(browser.fileList()), QStringList{"a.dat"});
}

TEST_F(Browser, ChoosingADriveShowsItsRoot) {
  WordListBrowser browser;
  QSignalSpy folderChanges(&browser, &WordListBrowser::folderChanged);
  ASSERT_GE(browser.driveList()->count(), 1);
  browser.driveList()->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, because Qt sends that signal only for a user's
  // choice, so the signal is emitted by hand.
  emit browser.driveList()->activated(0);
  EXPECT_EQ(browser.folder(), fs::path("/"));
  // Choosing the root counts as one folder change.
  EXPECT_EQ(folderChanges.count(), 1);
  EXPECT_EQ(browser.driveList()->currentText(), "/");
}

}  // namespace
}  // namespace wordlist
