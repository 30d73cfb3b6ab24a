// The launcher's window: its buttons, its place, starting the generators, help and version.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest/qtestspontaneevent.h>

#include "launcher/core/window_position.h"
#include "launcher/tests/support/launcher_test.h"
#include "launcher/windows/schoolmain.h"
#include "platform/files/file_system.h"
#include "platform/text/text_file.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace launcher {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using plat::ui::pixelsFromTwips;
using checks::LauncherTest;

// Through LauncherTest, each test gets its own empty program folder, and message-box texts are
// collected in `messages` instead of being shown.
class SchoolMainTest : public LauncherTest {};

// Sends a close as the window system sends it for the close box.
void closeByUser(QWidget& window) {
  QCloseEvent event;
  // The spontaneous mark is what lets the window tell a close from the close box apart from
  // window.close(); only the former saves the position.
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(&window, &event);  // sendEvent would clear the mark
  // Accepted means the launcher lets the user's close go ahead.
  EXPECT_TRUE(event.isAccepted());
}

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

TEST_F(SchoolMainTest, HasItsEightButtonsAndHelpMenu) {
  SchoolMain window;
  EXPECT_EQ(window.windowTitle(), "Plovana");
  EXPECT_EQ(window.objectName(), "schoolmain");
  int n = 1;
  for (const LauncherProgram& p : launcherProgramTable()) {
    // Each table entry's control name is the object name of one tool button.
    auto* button = window.findChild<QToolButton*>(p.control);
    ASSERT_NE(button, nullptr) << p.control;
    EXPECT_EQ(button->text(), QString::fromUtf8(p.caption));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(p.toolTip));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << "the picture above the caption";
    // n counts from 1, and the buttons share a top of 120 twips and a size of 1455 by 975 twips.
    EXPECT_EQ(button->geometry(), plat::ui::rectFromTwips(launchButtonLeft(n), 120, 1455, 975));
    // Wholly inside the window, below the menu bar.
    EXPECT_TRUE(window.rect().contains(button->mapTo(&window, button->rect().bottomRight())));
    ++n;
  }
  auto* menu = window.findChild<QMenu*>("helpdaime");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "ヘルプ");
  QStringList items;
  // A separator is listed as "-" plus its object name, so the expected list also checks that the
  // separator is named "sen2".
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" + a->objectName() : a->objectName() + ":" + a->text());
  EXPECT_EQ(items, (QStringList{"helpme:ヘルプ", "-sen2", "verme:バージョン情報"}));
}

TEST_F(SchoolMainTest, OpensWhereThePositionFilesSayOrCentred) {
  const QSize screen = plat::ui::screenSizeTwips();
  {
    SchoolMain window;  // no files
    // Centring uses the outer size, frame included, so the whole window rather than its client
    // area is centred.
    const QSize outer = plat::ui::outerSizeTwips(&window);
    const QPoint centred = plat::ui::centredTopLeftTwips(screen, outer);
    EXPECT_EQ(window.pos(), QPoint(pixelsFromTwips(centred.x()), pixelsFromTwips(centred.y())));
  }
  // Top gives y = 150 and left gives x = 30, both in twips and converted to pixels for the
  // comparison.
  writeBytes(folder() / "maintop.set", " 150 \r\n");
  writeBytes(folder() / "mainleft.set", " 30 \r\n");
  {
    SchoolMain window;
    EXPECT_EQ(window.pos(), QPoint(pixelsFromTwips(30), pixelsFromTwips(150)));
  }
  // The top file still holds 150, but without a left value the saved position is absent as a
  // whole, so the window is centred.
  writeBytes(folder() / "mainleft.set", "\r\n");  // no number: centred
  {
    SchoolMain window;
    const QPoint centred = plat::ui::centredTopLeftTwips(screen, plat::ui::outerSizeTwips(&window));
    EXPECT_EQ(window.pos(), QPoint(pixelsFromTwips(centred.x()), pixelsFromTwips(centred.y())));
  }
  // Off the screen (a screen no longer there): brought back wholly onto it.
  writeBytes(folder() / "maintop.set", " 99000 \r\n");
  // x = -5000 lies left of the screen and y = 99000 far below it, so the window moves to the left
  // edge and to the bottom edge minus its outer height.
  writeBytes(folder() / "mainleft.set", "-5000 \r\n");
  {
    SchoolMain window;
    const QSize outer = plat::ui::sizeFromTwips(plat::ui::outerSizeTwips(&window).width(),
                                                plat::ui::outerSizeTwips(&window).height());
    ASSERT_LE(outer.width(), screenRect().width());
    EXPECT_EQ(window.pos(), QPoint(screenRect().x(), screenRect().y() + screenRect().height() - outer.height()));
  }
}

TEST_F(SchoolMainTest, ClosingByTheUserSavesThePlaceForTheNextStart) {
  {
    SchoolMain window;
    window.move(pixelsFromTwips(75), pixelsFromTwips(450));  // the window is nearly as wide as the test screen
    // A close made by the program is not spontaneous, so neither file is created.
    window.close();  // closed by the program: nothing written
    EXPECT_FALSE(std::filesystem::exists(folder() / "maintop.set"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "mainleft.set"));
    // The user's close writes the window's place back in twips: 450 for top and 75 for left.
    closeByUser(window);
  }
  EXPECT_EQ(fileBytes(folder() / "maintop.set"), " 450 \r\n");
  EXPECT_EQ(fileBytes(folder() / "mainleft.set"), " 75 \r\n");
  // A new window reads the files just written and opens at the same place.
  SchoolMain next;
  EXPECT_EQ(next.pos(), QPoint(pixelsFromTwips(75), pixelsFromTwips(450)));
}

TEST_F(SchoolMainTest, AMissingProgramShowsTheMessageWithAPeriod) {
  SchoolMain window;
  const auto before = std::filesystem::current_path();
  // A subfolder without its program file still counts as missing.
  std::filesystem::create_directory(folder() / "horavel");  // the folder alone is not enough
  for (const char* control : {"keisan", "clock", "genkou"}) {
    window.findChild<QToolButton*>(control)->click();
  }
  // Each of the three clicks shows one message, and the text ends with "。".
  EXPECT_EQ(messages, (std::vector<QString>(3, "指定したファイルが見つかりません。")));
  // A failed start leaves the test's working folder unchanged.
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(SchoolMainTest, StartsEachProgramInItsSubFolderAndStaysInItsOwn) {
  const auto before = std::filesystem::current_path();
  for (const LauncherProgram& p : launcherProgramTable()) {
    std::filesystem::create_directories(folder() / p.subFolder);
    // Each program file is a recording script that writes its working folder and name into ran.txt
    // in its own subfolder.
    checks::writeRecordingProgram(folder() / p.subFolder / plat::programFileName(p.programFile));
  }
  SchoolMain window;
  for (const LauncherProgram& p : launcherProgramTable()) window.findChild<QToolButton*>(p.control)->click();
  // Nothing stops repeated starts, so a second click on clock starts a second run.
  window.findChild<QToolButton*>("clock")->click();  // a second press starts it again
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(std::filesystem::current_path(), before);
  for (const LauncherProgram& p : launcherProgramTable()) {
    const auto sub = folder() / p.subFolder;
    // Each line reads as the subfolder path, a space and the program name, so every program must
    // run with its own subfolder as its working folder.
    const std::string run = sub.string() + " " + plat::programFileName(p.programFile);
    const size_t times = std::string(p.control) == "clock" ? 2 : 1;
    EXPECT_EQ(checks::waitForRuns(sub, times), std::vector<std::string>(times, run)) << p.control;
  }
}

// NUMBREL_PROGRAM is a path supplied by the build; copying it into numbrelkit makes that folder
// the menu's program folder.
TEST_F(SchoolMainTest, StartsTheBuiltCalculationMenuWhichRepairsItsFolder) {
  const auto menuFolder = folder() / "numbrelkit";
  // The started menu's single-instance lock goes in this private runtime folder instead of the
  // user's.
  checks::PrivateRuntimeFolder runtime(folder() / "run");
  checks::ProgramCopy numbrel(NUMBREL_PROGRAM, menuFolder / "numbrel");
  writeBytes(menuFolder / "ppp1.dat", " ( 1 ) 3 ＋ 4 = 7 \r\n");
  SchoolMain window;
  window.findChild<QToolButton*>("keisan")->click();
  EXPECT_TRUE(messages.empty());
  // The menu's start-up puts the interrupted problem file back in its own folder.
  ASSERT_TRUE(checks::waitUntil([&] { return std::filesystem::exists(menuFolder / "kwo.dat"); }));
  EXPECT_FALSE(std::filesystem::exists(menuFolder / "ppp1.dat"));
  EXPECT_EQ(fileBytes(menuFolder / "kwo.dat"), " ( 1 ) 3 ＋ 4 = 7 \r\n");
  // Exactly one process runs the copy; ProgramCopy's destructor kills it when the test ends.
  EXPECT_EQ(numbrel.running().size(), 1u);
}

// Collects the URLs that QDesktopServices hands it, in place of opening them.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

TEST_F(SchoolMainTest, HelpOpensThePageInTheSuiteFolderWithTheDesktopHandler) {
  UrlCatcher catcher;
  // File URLs go to catcher's "open" slot instead of the desktop.
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  SchoolMain window;
  window.findChild<QAction*>("helpme")->trigger();
  // The handler is removed before the assertions, because a failing ASSERT returns early and would
  // otherwise leave it registered.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(catcher.urls.size(), 1);
  // The page is help/index.html inside the program folder that the fixture set.
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(QString::fromStdString((folder() / "help/index.html").string())));
  EXPECT_TRUE(messages.empty());
  // The build stages the page into the suite folder.
  EXPECT_TRUE(plat::fileExists(std::filesystem::path(SUITE_FOLDER) / "help" / "index.html"));
}

TEST_F(SchoolMainTest, VersionBoxShowsTheProductAndClosesWithOkOrEscape) {
  SchoolMain window;
  // The first round closes the box with OK, the second with Escape.
  for (const bool escape : {false, true}) {
    bool seen = false;
    // trigger() runs the box modally, so a zero-delay timer set beforehand fires while the box is
    // open.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<VersionBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->objectName(), "copy");
      EXPECT_EQ(box->windowTitle(), "バージョン情報");
      EXPECT_EQ(box->findChild<QLabel*>("Label2")->text(), "Plovana");
      EXPECT_EQ(box->findChild<QLabel*>("Label5")->text(), "Ver.6.02");
      auto* ok = box->findChild<QPushButton*>("Command1");
      EXPECT_EQ(ok->geometry(), plat::ui::rectFromTwips(1440, 1440, 1095, 372));
      if (escape) QTest::keyClick(box, Qt::Key_Escape);
      else ok->click();
      if (box->isVisible()) {  // not closed: end the modal loop so the test fails, not hangs
        ADD_FAILURE() << "version box still open";
        box->reject();
      }
    });
    window.findChild<QAction*>("verme")->trigger();
    // seen shows that the timer callback found the box while it was modal.
    EXPECT_TRUE(seen);
  }
}

// A second copy is refused with the message with "。", and only after it has read both
// position files: its window stands at the saved place when the message is shown.
TEST_F(SchoolMainTest, ASecondCopyIsRefusedWithThePeriodMessageAfterReadingItsPlace) {
  writeBytes(folder() / "maintop.set", " 150 \r\n");
  writeBytes(folder() / "mainleft.set", " 30 \r\n");
  std::vector<QPoint> placesWhenSaid;
  // This hook replaces the fixture's. Besides recording the text, it notes where each launcher
  // window stands when the message is shown.
  plat::ui::setMessageHook([&](const plat::ui::MessageRequest& r) {
    messages.push_back(r.text);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<const SchoolMain*>(w)) placesWhenSaid.push_back(w->pos());
    }
    return plat::ui::MessageAnswer::Ok;
  });
  // The process id keeps the lock name from clashing with other test processes.
  const std::string name = "plovana-test-" + std::to_string(::getpid());
  // first holds the lock, so second, with the same name, cannot take it.
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  {
    plat::ui::SingleInstanceLock second(name);
    // startLauncher returns null when the lock is held elsewhere, after showing the message.
    EXPECT_EQ(startLauncher(second), nullptr);
    EXPECT_EQ(messages, (std::vector<QString>{"すでに実行されています。"}));
    // The window was already at (30, 150) twips when the message appeared, so the position files
    // are read before the refusal.
    EXPECT_EQ(placesWhenSaid, std::vector<QPoint>{QPoint(pixelsFromTwips(30), pixelsFromTwips(150))});
  }
  messages.clear();
  // A different name has no holder, so the launcher starts without a message.
  plat::ui::SingleInstanceLock other(name + "-other");
  EXPECT_NE(startLauncher(other), nullptr);
  EXPECT_TRUE(messages.empty());
}

// A lock that cannot be made is no other copy: the launcher starts without a word.
TEST_F(SchoolMainTest, StartsWhenItsLockCannotBeMade) {
  const checks::LockThatCannotBeMade unmade(folder() / "run", "plovana-test");
  // A lock in the CannotBeMade state still lets startLauncher return a window, and no message is
  // shown.
  EXPECT_NE(startLauncher(unmade.lock()), nullptr);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace launcher

#include "schoolmain_test.moc"
