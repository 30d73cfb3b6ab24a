/*
 * Tests the Qt window helpers that measure and place windows in twips, the program-titled message
 * boxes and the CP932 save question, the clipboard, the single-instance lock and the program
 * starter. Window sizes go in as outer twips, are turned into pixels by the 15-twips-per-pixel
 * rule, and are read back with outerSizeTwips, so each size and position check is an exact round
 * trip. Message tests swap in a hook that records each request and returns a chosen answer. The
 * lock tests point the lock at a temporary folder through environment variables, which the
 * LockFolders fixture saves and puts back.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"

namespace plat::ui {
namespace {

using Windows = testkit::PlatformTest;

TEST(Twips, FifteenTwipsAreOnePixelAt96Dpi) {
  // 1500 / 15 = 100; in the rectangle below, 1815 / 15 = 121 and 855 / 15 = 57.
  EXPECT_EQ(pixelsFromTwips(1500), 100);
  EXPECT_EQ(rectFromTwips(240, 240, 1815, 855), QRect(16, 16, 121, 57));
}

TEST_F(Windows, CentredPositionIsHalfTheDifferenceInWholeTwips) {
  // (15360 - 7335) / 2 = 4012.5 and (11520 - 5835) / 2 = 2842.5: the half twip is dropped, not
  // rounded up.
  EXPECT_EQ(centredTopLeftTwips(QSize(15360, 11520), QSize(7335, 5835)), QPoint(4012, 2842));
  QDialog dialog;
  makeFixedWindow(&dialog, 7335, 5835);
  // The window is given its outer size, and outerSizeTwips reads back exactly that size.
  EXPECT_EQ(outerSizeTwips(&dialog), QSize(7335, 5835));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  centreOnScreen(&dialog);
  // The expected place is worked out in twips and only then turned into pixels, as centreOnScreen
  // is expected to do.
  const QPoint expected = centredTopLeftTwips(screenSizeTwips(), QSize(7335, 5835));
  EXPECT_EQ(dialog.pos(), QPoint(pixelsFromTwips(expected.x()), pixelsFromTwips(expected.y())));
}

// A window grows only where a control would reach its right or bottom edge, and then just
// enough to leave the margin; it is centred at the size it has.
TEST_F(Windows, AWindowGrowsToHoldItsControlsWithAMargin) {
  // The control rectangles are in twips; the expected heights of "touching" and "cut" differ by
  // exactly the 75 twips that the second control reaches further down.
  const struct {
    const char* name;
    QRect controlTwips;
    QSize outerTwips;  // after growing
  } cases[] = {
      {.name = "inside with room", .controlTwips = QRect(240, 240, 1815, 375), .outerTwips = QSize(7335, 5835)},
      {.name = "touching the bottom",
       .controlTwips = QRect(240, 5160, 1815, 375),
       .outerTwips = QSize(7335, 5835 + kControlMarginTwips)},
      {.name = "cut at the bottom",
       .controlTwips = QRect(360, 5235, 4575, 375),
       .outerTwips = QSize(7335, 5835 + 75 + kControlMarginTwips)},
      {.name = "past the right edge",
       .controlTwips = QRect(6000, 240, 1500, 375),
       .outerTwips = QSize(7500 + 90 + kControlMarginTwips, 5835)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog dialog;
    makeFixedWindow(&dialog, 7335, 5835);
    // The dialog owns the control, so each pass of the loop deletes it along with its dialog.
    auto* control = new QWidget(&dialog);
    const QRect& t = c.controlTwips;
    control->setGeometry(rectFromTwips(t.x(), t.y(), t.width(), t.height()));
    growToHoldControls(&dialog);
    EXPECT_EQ(outerSizeTwips(&dialog), c.outerTwips);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "still fixed";
    // The client size is the outer size minus the frame, so growing must keep both in step.
    EXPECT_EQ(dialog.size(), sizeFromTwips(c.outerTwips.width() - kFrameWidthTwips,
                                           c.outerTwips.height() - kFrameHeightTwips));
    centreOnScreen(&dialog);
    const QPoint expected = centredTopLeftTwips(screenSizeTwips(), c.outerTwips);
    EXPECT_EQ(dialog.pos(), QPoint(pixelsFromTwips(expected.x()), pixelsFromTwips(expected.y())));
  }
}

TEST_F(Windows, MessagesCarryTheProgramTitle) {
  std::vector<MessageRequest> seen;
  setMessageHook([&](const MessageRequest& r) {
    seen.push_back(r);
    // Whatever the hook returns is what showMessage returns to its caller.
    return MessageAnswer::Yes;
  });
  setProgramTitle("たし算");
  EXPECT_EQ(showMessage("データを削除していいですか？", MessageButtons::YesNo), MessageAnswer::Yes);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "たし算");
  EXPECT_EQ(seen[0].buttons, MessageButtons::YesNo);
}

// Before a text goes into a CP932 file the user is asked about the characters it would lose,
// by name; a text that CP932 holds whole is written without a question.
TEST_F(Windows, AWriterAsksAboutTheCharactersTheFileCannotHold) {
  std::vector<MessageRequest> asked;
  MessageAnswer answer = MessageAnswer::No;
  // The hook captures answer by reference, so setting answer later changes what the following
  // questions get back.
  setMessageHook([&](const MessageRequest& r) {
    asked.push_back(r);
    return answer;
  });
  // A text that CP932 holds whole returns true before any hook is called.
  EXPECT_TRUE(mayWriteAsCp932("森外髙①", nullptr));
  EXPECT_TRUE(asked.empty());

  // Answering No means the writer must not write. The question lists each lost character once, in
  // the order the text has them.
  EXPECT_FALSE(mayWriteAsCp932("森鷗外😀髙", nullptr));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(asked[0].icon, MessageIcon::Question);
  EXPECT_EQ(asked[0].text,
            "次の文字は、ファイルの文字コード（シフトJIS）にないため、そのままでは保存できません：「鷗」「😀」\n"
            "保存すると、これらの文字は「?」になります。保存しますか？");
  answer = MessageAnswer::Yes;
  // With Yes the same kind of text may be written, and its characters will be saved as "?".
  EXPECT_TRUE(mayWriteAsCp932("森鷗外", nullptr));

  // A long paste names twenty of them and counts the rest.
  std::vector<std::string> many;
  // Builds 25 one-character strings from 25 consecutive code points: twenty are named (many[19] is
  // the last one), and the remaining five are only counted.
  for (char32_t c = U'가'; c < U'가' + 25; ++c) many.push_back(QString::fromUcs4(&c, 1).toStdString());
  const std::string question = unencodableQuestion(many);
  EXPECT_NE(question.find("「" + many[19] + "」ほか5文字"), std::string::npos) << question;
  EXPECT_EQ(question.find(many[20]), std::string::npos);
}

TEST_F(Windows, ClipboardHoldsThePlainText) {
  // Leading spaces, full-width signs and the closing newline must all survive the round trip
  // unchanged.
  setClipboardText(" 3 ＋ 4\n 5 ＋ 1\n");
  EXPECT_EQ(clipboardText(), " 3 ＋ 4\n 5 ＋ 1\n");
}

// The lock's folder is chosen by the environment: each test sets its own and gets the old
// one back.
class LockFolders : public ::testing::Test {
 protected:
  // saved_ and folder are built before this body runs, so the old values are read before anything
  // is changed.
  LockFolders() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // With XDG_CACHE_HOME unset, the fallback test below has to find the cache folder under HOME.
    unsetenv("XDG_CACHE_HOME");
    std::filesystem::create_directory(folder / "run");
    // The runtime folder is made owner-only, as a real runtime folder is, so that the lock accepts
    // it.
    std::filesystem::permissions(folder / "run", std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
  }
  // Restores each variable, or removes it if it had none, so later tests see the environment as it
  // was.
  ~LockFolders() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }
  static mode_t modeOf(const std::filesystem::path& path) {
    struct stat st {};
    // lstat describes a link itself, not the file it points to. A missing path gives 0, so S_ISDIR
    // is false for it.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
  }
  testkit::TempFolder folder;
  // The process id keeps the lock names of test runs running side by side apart.
  const std::string name = "plovana-test-" + std::to_string(::getpid());

 private:
  static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "HOME", "XDG_CACHE_HOME"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LockFolders, SecondCopyIsRefusedUntilTheFirstEnds) {
  {
    // Both locks live in this block, so first is released at its closing brace before again is
    // made.
    SingleInstanceLock first(name);
    ASSERT_EQ(first.state(), SingleInstanceLock::State::Held);
    SingleInstanceLock second(name);
    EXPECT_EQ(second.state(), SingleInstanceLock::State::HeldByAnotherCopy);
    EXPECT_FALSE(second.acquired());
    // Another process is refused too.
    const auto lockPath = SingleInstanceLock::lockFolder() / ("plovana-" + name + ".lock");
    // flock -n fails at once instead of waiting; an exit code of 1 means that another process
    // holds the lock.
    const int rc = QProcess::execute("flock", {"-n", QString::fromStdString(lockPath.string()), "true"});
    EXPECT_EQ(rc, 1);
  }
  SingleInstanceLock again(name);
  EXPECT_EQ(again.state(), SingleInstanceLock::State::Held);
}

// Without a runtime folder the lock lives in the user's cache folder, in a folder of the
// user's alone, never at a shared path that another user could create first.
TEST_F(LockFolders, WithoutARuntimeFolderTheLockIsInThePrivateFolderOfTheHome) {
  // Takes away the runtime folder that the fixture set, which forces the fallback to HOME.
  unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::create_directory(folder / "home");
  setenv("HOME", (folder / "home").c_str(), 1);
  SingleInstanceLock first(name);
  EXPECT_EQ(first.state(), SingleInstanceLock::State::Held);
  EXPECT_EQ(SingleInstanceLock(name).state(), SingleInstanceLock::State::HeldByAnotherCopy);
  const auto private_ = folder / "home" / ".cache" / "plovana";
  EXPECT_EQ(SingleInstanceLock::lockFolder(), private_);
  EXPECT_TRUE(S_ISDIR(modeOf(private_)));
  // Only the permission bits are compared: the folder must be owner-only.
  EXPECT_EQ(modeOf(private_) & 0777, 0700u);
  EXPECT_TRUE(std::filesystem::exists(private_ / ("plovana-" + name + ".lock")));
}

// A lock that cannot be made safely keeps no copy from running, and whatever stood in the
// way is left as it was.
TEST_F(LockFolders, ALockThatCannotBeMadeLetsTheProgramRun) {
  namespace fs = std::filesystem;
  // Every link points into elsewhere; as long as it stays empty, nothing was written through a
  // link.
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {.what = "runtime folder is a file",
       .arrange =
           [&] {
             testkit::writeBytes(folder / "file", "");
             setenv("XDG_RUNTIME_DIR", (folder / "file").c_str(), 1);
           }},
      {.what = "runtime folder is missing", .arrange = [&] { setenv("XDG_RUNTIME_DIR", (folder / "gone").c_str(), 1); }},
      {.what = "lock folder is a link", .arrange = [&] { fs::create_directory_symlink(elsewhere, folder / "run" / "plovana"); }},
      {.what = "lock folder is a file", .arrange = [&] { testkit::writeBytes(folder / "run" / "plovana", ""); }},
      {.what = "lock file is a link",
       .arrange =
           [&] {
             fs::create_directory(folder / "run" / "plovana");
             fs::permissions(folder / "run" / "plovana", fs::perms::owner_all);
             fs::create_symlink(elsewhere / "x", folder / "run" / "plovana" / ("plovana-" + name + ".lock"));
           }},
  };
  for (const auto& c : cases) {
    // Each case starts from a clean lock folder and a valid runtime folder, and then arrange
    // breaks exactly one thing.
    fs::remove_all(folder / "run" / "plovana");
    setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
    c.arrange();
    SingleInstanceLock lock(name);
    EXPECT_EQ(lock.state(), SingleInstanceLock::State::CannotBeMade) << c.what;
    // The program still counts as acquired, so it starts without a lock instead of refusing to
    // run.
    EXPECT_TRUE(lock.acquired()) << c.what;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
  }
}

TEST_F(LockFolders, ALockFolderOpenedUpByTheUserIsClosedAgain) {
  const auto lockFolder = folder / "run" / "plovana";
  std::filesystem::create_directory(lockFolder);
  // Widens the folder to 0777 beforehand; the lock must bring it back to 0700 and still be held.
  std::filesystem::permissions(lockFolder, std::filesystem::perms::all);
  SingleInstanceLock lock(name);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::Held);
  EXPECT_EQ(modeOf(lockFolder) & 0777, 0700u);
}

// Only root can give a folder to another user, so the check runs as root (as in CI).
TEST_F(LockFolders, AFolderOfAnotherUserIsNeverUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
  const auto lockFolder = folder / "run" / "plovana";
  std::filesystem::create_directory(lockFolder);
  std::filesystem::permissions(lockFolder, std::filesystem::perms::all);
  // Hands the folder to another user, which only root can do.
  ASSERT_EQ(::chown(lockFolder.c_str(), 65534, 65534), 0);
  SingleInstanceLock lock(name);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::CannotBeMade);
  // The other user's folder keeps its mode, and no lock file is made inside it.
  EXPECT_EQ(modeOf(lockFolder) & 0777, 0777u);
  EXPECT_TRUE(std::filesystem::is_empty(lockFolder));
}

TEST(StartProgram, RunsInItsWorkingFolderAndRefusesAMissingFile) {
  testkit::TempFolder folder;
  const auto script = folder / "prog";
  // The script writes its working folder into where.txt, which shows where it was started.
  testkit::writeBytes(script, "#!/bin/sh\npwd > where.txt\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  std::filesystem::create_directory(folder / "work");
  ASSERT_TRUE(startProgram(script, folder / "work"));
  // startProgram does not wait for the program, so the test polls for up to two seconds (100 × 20
  // ms).
  for (int i = 0; i < 100 && !std::filesystem::exists(folder / "work" / "where.txt"); ++i) QThread::msleep(20);
  // The file appears before pwd has written to it, so the test waits a little longer before
  // reading it.
  QThread::msleep(50);
  EXPECT_EQ(testkit::fileBytes(folder / "work" / "where.txt"), (folder / "work").string() + "\n");
  // A program file that does not exist gives false instead of a started process.
  EXPECT_FALSE(startProgram(folder / "missing", folder.path()));
}

}  // namespace
}  // namespace plat::ui
