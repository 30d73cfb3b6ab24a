#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <QThread>
#include <unistd.h>

#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace plat::ui {
namespace {

using Windows = testkit::PlatformTest;

TEST(Twips, FifteenTwipsAreOnePixelAt96Dpi) {
  EXPECT_EQ(pixelsFromTwips(1500), 100);
  EXPECT_EQ(rectFromTwips(240, 240, 1815, 855), QRect(16, 16, 121, 57));
}

TEST_F(Windows, CentredPositionIsHalfTheDifferenceInWholeTwips) {
  EXPECT_EQ(centredTopLeftTwips(QSize(15360, 11520), QSize(7335, 5835)), QPoint(4012, 2842));
  QDialog dialog;
  makeFixedWindow(&dialog, 7335, 5835);
  EXPECT_EQ(outerSizeTwips(&dialog), QSize(7335, 5835));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  centreOnScreen(&dialog);
  const QPoint expected = centredTopLeftTwips(screenSizeTwips(), QSize(7335, 5835));
  EXPECT_EQ(dialog.pos(), QPoint(pixelsFromTwips(expected.x()), pixelsFromTwips(expected.y())));
}

// A window grows only where a control would reach its right or bottom edge, and then just
// enough to leave the margin; it is centred at the size it has.
TEST_F(Windows, AWindowGrowsToHoldItsControlsWithAMargin) {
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
    auto* control = new QWidget(&dialog);
    const QRect& t = c.controlTwips;
    control->setGeometry(rectFromTwips(t.x(), t.y(), t.width(), t.height()));
    growToHoldControls(&dialog);
    EXPECT_EQ(outerSizeTwips(&dialog), c.outerTwips);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "still fixed";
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
    return MessageAnswer::Yes;
  });
  setProgramTitle("たし算");
  EXPECT_EQ(showMessage("データを削除していいですか？", MessageButtons::YesNo), MessageAnswer::Yes);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "たし算");
  EXPECT_EQ(seen[0].buttons, MessageButtons::YesNo);
}

TEST_F(Windows, ClipboardHoldsThePlainText) {
  setClipboardText(" 3 ＋ 4\n 5 ＋ 1\n");
  EXPECT_EQ(clipboardText(), " 3 ＋ 4\n 5 ＋ 1\n");
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
  const std::string name = "plovana-test-" + std::to_string(::getpid());
  {
    SingleInstanceLock first(name);
    ASSERT_TRUE(first.acquired());
    SingleInstanceLock second(name);
    EXPECT_FALSE(second.acquired());
    // Another process is refused too.
    const auto lockPath = SingleInstanceLock::lockFolder() / ("plovana-" + name + ".lock");
    const int rc = QProcess::execute("flock", {"-n", QString::fromStdString(lockPath.string()), "true"});
    EXPECT_EQ(rc, 1);
  }
  SingleInstanceLock again(name);
  EXPECT_TRUE(again.acquired());
}

TEST(StartProgram, RunsInItsWorkingFolderAndRefusesAMissingFile) {
  testkit::TempFolder folder;
  const auto script = folder / "prog";
  testkit::writeBytes(script, "#!/bin/sh\npwd > where.txt\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  std::filesystem::create_directory(folder / "work");
  ASSERT_TRUE(startProgram(script, folder / "work"));
  for (int i = 0; i < 100 && !std::filesystem::exists(folder / "work" / "where.txt"); ++i) QThread::msleep(20);
  QThread::msleep(50);
  EXPECT_EQ(testkit::fileBytes(folder / "work" / "where.txt"), (folder / "work").string() + "\n");
  EXPECT_FALSE(startProgram(folder / "missing", folder.path()));
}

}  // namespace
}  // namespace plat::ui
