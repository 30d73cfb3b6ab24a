// The calculation menu's window: its buttons and marks, its start-up and starting the drills.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "drills/problem_file/problem_file.h"
#include "launcher/tests/support/launcher_test.h"
#include "launcher/windows/kwoclipmain.h"
#include "platform/files/file_system.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/file_faults.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using plat::ui::rectFromTwips;
using checks::LauncherTest;

// LauncherTest provides folder() and the recorded messages that every test below uses.
class CalcMenuTest : public LauncherTest {};

TEST_F(CalcMenuTest, ShowsEveryButtonInItsFrameAsTheTableLaysThemOut) {
  CalcMenuWindow window;
  EXPECT_EQ(window.objectName(), "kwoclipmain");
  EXPECT_EQ(window.windowTitle(), "計算プリント自動作成　Numbrel");
  EXPECT_EQ(window.size(), plat::ui::sizeFromTwips(12735, 9435));
  // Counts the column-arithmetic drills of all frames, to compare with the markers found later.
  int markers = 0;
  for (const CalcMenuFrame& f : calcMenuTable()) {
    auto* frame = window.findChild<QGroupBox*>(f.name);
    ASSERT_NE(frame, nullptr) << f.name;
    EXPECT_EQ(frame->title(), QString::fromUtf8(f.caption));
    EXPECT_EQ(frame->geometry(), rectFromTwips(f.x, f.y, f.width, f.height));
    EXPECT_TRUE(window.rect().contains(frame->geometry())) << f.name;
    for (const CalcMenuButton& b : f.buttons) {
      QPushButton* button = window.menuButton(b.control);
      ASSERT_NE(button, nullptr) << b.control;
      EXPECT_EQ(button->parentWidget(), frame) << b.control;
      EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
      // Each button has its column's left and its row's top, 2295 × 375 twips, inside its own
      // frame.
      EXPECT_EQ(button->geometry(), rectFromTwips(columnLeft(b.column), rowTop(b.row), 2295, 375)) << b.control;
      markers += b.columnArithmetic;
    }
    // Each strip group gets one strip and one grade label, so both counts match gradeStrips.
    EXPECT_EQ(frame->findChildren<QLabel*>("GradeStrip").size(), gradeStrips(f).size());
    EXPECT_EQ(frame->findChildren<QLabel*>("GradeLabel").size(), gradeStrips(f).size());
  }
  // 15 + 5 + 4 + 8 + 15 + 6 = 53 table buttons, and the window holds no other push button.
  EXPECT_EQ(window.findChildren<QPushButton*>().size(), 53);
  // One marker per column-arithmetic drill, and the legend's own.
  EXPECT_EQ(window.findChildren<QFrame*>("ColumnArithmeticMarker").size(), markers + 1);
  // Flagged rows: 8 in Frame1, 3 in Frame2, 2 in Frame3 and 7 in Frame4; Frame5 and Frame6 have
  // none.
  EXPECT_EQ(markers, 20);
  auto* legend = window.findChild<QFrame*>("Frame7");
  ASSERT_NE(legend, nullptr);
  QStringList captions;
  for (QLabel* l : legend->findChildren<QLabel*>("LegendCaption")) captions << l->text();
  EXPECT_EQ(captions, (QStringList{"筆算", "1年", "2年", "3年", "4年", "5年", "6年", "発展"}));
  EXPECT_EQ(legend->findChildren<QLabel*>("LegendSwatch").size(), 7);
  // Two changes of label within one grade: Frame2's " 3年" to " 3,4年" and Frame5's " 5年" to "
  // 5,6年".
  EXPECT_EQ(window.findChildren<QFrame*>("StripBoundary").size(), 2);
}

TEST_F(CalcMenuTest, EveryButtonStartsItsDrillInTheMenusFolder) {
  std::set<std::string> expected;
  for (const CalcMenuFrame& f : calcMenuTable())
    for (const CalcMenuButton& b : f.buttons) {
      // Writes a recording program under each drill's platform file name. Each expected run is the
      // folder and the program name, joined by a space.
      checks::writeRecordingProgram(folder() / plat::programFileName(b.program));
      expected.insert(folder().string() + " " + plat::programFileName(b.program));
    }
  CalcMenuWindow window;
  const auto before = fs::current_path();
  for (const CalcMenuFrame& f : calcMenuTable())
    for (const CalcMenuButton& b : f.buttons) window.menuButton(b.control)->click();
  window.menuButton("bunkake01")->click();  // a second press starts a second copy
  EXPECT_TRUE(messages.empty());
  // Starting drills in the menu's folder leaves the test process's own working directory
  // unchanged.
  EXPECT_EQ(fs::current_path(), before);
  // 53 buttons plus the second press of bunkake01 make 54 runs.
  const std::vector<std::string> runs = checks::waitForRuns(folder(), 54);
  EXPECT_EQ(std::set<std::string>(runs.begin(), runs.end()), expected);
  EXPECT_EQ(runs.size(), 54u);
  // bunkake01 maps to fracmul1.exe, so fracmul1 runs once for each of its two presses.
  EXPECT_EQ(std::count(runs.begin(), runs.end(), folder().string() + " fracmul1"), 1 + 1);
}

TEST_F(CalcMenuTest, AMissingDrillShowsTheMessageWithoutAPeriod) {
  CalcMenuWindow window;
  checks::writeRecordingProgram(folder() / "timtab");
  fs::permissions(folder() / "timtab", fs::perms::owner_read | fs::perms::owner_write);  // cannot be started
  window.menuButton("tashi01")->click();
  window.menuButton("timtab")->click();
  // Both presses show the same message: no addbasic is written in this test, and timtab lacks
  // execute permission.
  EXPECT_EQ(messages, (std::vector<QString>(2, "指定したファイルが見つかりません")));
  // A failed start leaves the button usable.
  EXPECT_TRUE(window.menuButton("tashi01")->isEnabled());
}

TEST_F(CalcMenuTest, StartUpPutsBackAnInterruptedProblemFileOnce) {
  struct Case {
    const char* name;
    bool scratch, problem;
    std::string kwo;  // kwo.dat afterwards
    size_t messages;
  };
  // A scratch file replaces a missing kwo.dat but not an existing one. It is removed either way
  // and reported with one message; with no scratch file there is no message.
  const std::vector<Case> cases{
      {"scratch only", true, false, "new\r\n", 1},
      {"both", true, true, "old\r\n", 1},
      {"problem file only", false, true, "old\r\n", 0},
      {"neither", false, false, "", 0},
  };
  // The process id keeps the lock name apart from any other test process.
  const std::string lockName = "numbrel-test-" + std::to_string(::getpid());
  for (const Case& c : cases) {
    fs::remove(folder() / "kwo.dat");
    fs::remove(folder() / "ppp1.dat");
    if (c.scratch) writeBytes(folder() / "ppp1.dat", "new\r\n");
    if (c.problem) writeBytes(folder() / "kwo.dat", "old\r\n");
    messages.clear();
    plat::ui::SingleInstanceLock lock(lockName);
    auto window = startCalcMenu(lock);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(fileBytes(folder() / "kwo.dat"), c.kwo) << c.name;
    EXPECT_FALSE(fs::exists(folder() / "ppp1.dat")) << c.name;
    EXPECT_EQ(messages, std::vector<QString>(c.messages, "エラーを解決しました。正常に動作します。")) << c.name;
    if (c.scratch) {  // the next start finds nothing to repair
      messages.clear();
      // The first window is destroyed before the second start, which reuses the same lock.
      window.reset();
      auto again = startCalcMenu(lock);
      EXPECT_TRUE(messages.empty()) << c.name;
    }
  }
}

// Started from a memory stick, whose folder ignores case: a user's "PPP1.DAT" is no interrupted
// sheet (it stays, no message claims a repair); its own "ppp1.dat" is put back as anywhere.
TEST_F(CalcMenuTest, OnAMemoryStickTheStartPutsBackOnlyItsOwnScratchFile) {
  plat::testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  // Points the program folder at the case-blind stick, so startCalcMenu works there.
  plat::setProgramFolder(stick.path());
  plat::ui::SingleInstanceLock lock("numbrel-stick-test-" + std::to_string(::getpid()));
  writeBytes(stick / "PPP1.DAT", "mine");
  for (const bool sheetBefore : {false, true}) {
    SCOPED_TRACE(sheetBefore ? "beside a sheet" : "without a sheet");
    if (sheetBefore) writeBytes(stick / "kwo.dat", "old\r\n");
    EXPECT_NE(startCalcMenu(lock), nullptr);
    // messages.front() is only evaluated when the expectation fails, that is when messages is not
    // empty.
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(fileBytes(stick / "PPP1.DAT"), "mine");
    // Only the user's PPP1.DAT and, when written, kwo.dat remain: the start neither removes nor
    // creates a file here.
    EXPECT_EQ(plat::testkit::namesIn(stick.path()),
              sheetBefore ? (std::vector<std::string>{"PPP1.DAT", "kwo.dat"}) : std::vector<std::string>{"PPP1.DAT"});
  }

  // Now the menu's own lowercase scratch file, beside the kwo.dat that the loop's second pass
  // left.
  fs::remove(stick / "PPP1.DAT");
  writeBytes(stick / "ppp1.dat", "new\r\n");
  EXPECT_NE(startCalcMenu(lock), nullptr);
  EXPECT_EQ(messages, std::vector<QString>{"エラーを解決しました。正常に動作します。"});
  EXPECT_EQ(plat::testkit::namesIn(stick.path()), std::vector<std::string>{"kwo.dat"});
  EXPECT_EQ(fileBytes(stick / "kwo.dat"), "old\r\n") << "the whole sheet beside it is kept";
}

TEST_F(CalcMenuTest, ASecondCopyIsRefusedBeforeItTouchesTheFolder) {
  const std::string name = "numbrel-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  writeBytes(folder() / "ppp1.dat", "new\r\n");
  plat::ui::SingleInstanceLock second(name);
  // The refusal returns no window and shows the already-running message.
  EXPECT_EQ(startCalcMenu(second), nullptr);
  EXPECT_EQ(messages, (std::vector<QString>{"すでに実行されています"}));
  EXPECT_TRUE(fs::exists(folder() / "ppp1.dat"));  // left for the running copy
  EXPECT_FALSE(fs::exists(folder() / "kwo.dat"));
}

// In a read-only folder the menu says that it could not put the folder right, not that it did.
TEST_F(CalcMenuTest, SaysWhenItCannotPutTheFolderRight) {
  writeBytes(folder() / "ppp1.dat", "new\r\n");
  // Makes the folders read-only, so putting ppp1.dat back as kwo.dat cannot succeed.
  plat::testkit::makeFoldersReadOnly();
  plat::ui::SingleInstanceLock lock("numbrel-test-" + std::to_string(::getpid()));
  EXPECT_NE(startCalcMenu(lock), nullptr);
  EXPECT_EQ(messages, (std::vector<QString>{
                          "エラーを解決できませんでした。「ppp1.dat」を「kwo.dat」に戻せません（読み取り専用です）。"}));
  EXPECT_EQ(fileBytes(folder() / "ppp1.dat"), "new\r\n");
}

// A lock that cannot be made is no other copy: the menu starts without a word.
TEST_F(CalcMenuTest, StartsWhenItsLockCannotBeMade) {
  const checks::LockThatCannotBeMade unmade(folder() / "run", "numbrel-test");
  EXPECT_NE(startCalcMenu(unmade.lock()), nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST_F(CalcMenuTest, StartsTheBuiltDrillProgramWhichRunsInTheMenusFolder) {
  checks::PrivateRuntimeFolder runtime(folder() / "run");
  checks::ProgramCopy addbasic(ADDBASIC_PROGRAM, folder() / "addbasic");
  CalcMenuWindow window;
  // A one-line problem sheet in the scratch file, which the real addbasic's grade menu moves into
  // kwo.dat unchanged.
  writeBytes(folder() / "ppp1.dat", " ( 1 ) 2 ＋ 5 = 7 \r\n");
  window.menuButton("tashi01")->click();
  EXPECT_TRUE(messages.empty());
  // The drill's grade menu puts the interrupted problem file back in the shared folder.
  ASSERT_TRUE(checks::waitUntil([&] { return fs::exists(folder() / "kwo.dat"); }));
  EXPECT_FALSE(fs::exists(folder() / "ppp1.dat"));
  EXPECT_EQ(fileBytes(folder() / "kwo.dat"), " ( 1 ) 2 ＋ 5 = 7 \r\n");
  // The click started exactly one addbasic process.
  EXPECT_EQ(addbasic.running().size(), 1u);
}

// The drill programs this build makes, by name.
std::set<std::string> builtDrillPrograms() {
  std::set<std::string> names;
  std::string list = BUILT_DRILL_PROGRAMS;
  // Splits the comma-separated list: an empty list gives no names and a trailing comma adds none.
  for (size_t from = 0, at; from < list.size(); from = at + 1) {
    at = list.find(',', from);
    if (at == std::string::npos) at = list.size();
    names.insert(list.substr(from, at - from));
  }
  return names;
}

// Each button starts its real drill program in the menu's folder: the drill's grade menu
// comes up and puts back the problem file of an interrupted sheet there. One drill at a time.
TEST_F(CalcMenuTest, EveryButtonStartsItsBuiltDrillWhoseGradeMenuComesUp) {
  checks::PrivateRuntimeFolder runtime(folder() / "run");
  const std::set<std::string> built = builtDrillPrograms();
  CalcMenuWindow window;
  std::vector<std::string> notBuilt;
  size_t started = 0;
  for (const CalcMenuFrame& f : calcMenuTable()) {
    for (const CalcMenuButton& b : f.buttons) {
      const std::string name = plat::programFileName(b.program);
      // Drills missing from this build are collected and reported by a skip at the end rather than
      // failing the test.
      if (!built.count(name)) {
        notBuilt.push_back(name);
        continue;
      }
      SCOPED_TRACE(name);
      checks::ProgramCopy drill(fs::path(DRILL_FOLDER) / name, folder() / name);
      // The sheet holds the drill's name, so each drill's kwo.dat can be told apart from the last
      // one's.
      const std::string sheet = " ( 1 ) " + name + " \r\n";
      writeBytes(folder() / "ppp1.dat", sheet);
      window.menuButton(b.control)->click();
      EXPECT_TRUE(checks::waitUntil([&] { return fs::exists(folder() / "kwo.dat") && !fs::exists(folder() / "ppp1.dat"); }))
          << "the grade menu puts the problem file back";
      EXPECT_EQ(drill.running().size(), 1u);
      // The content check runs only after the wait succeeded, so a timeout is reported once.
      if (fs::exists(folder() / "kwo.dat")) {
        EXPECT_EQ(fileBytes(folder() / "kwo.dat"), sheet);
      }
      // Cleared so that the next drill's wait sees only its own result.
      fs::remove(folder() / "kwo.dat");
      ++started;
    }
  }
  EXPECT_TRUE(messages.empty());
  // Each of the 53 buttons is either started or listed as not built.
  EXPECT_EQ(started + notBuilt.size(), 53u);
  if (!notBuilt.empty()) {
    std::string names;
    for (const auto& n : notBuilt) names += " " + n;
    GTEST_SKIP() << started << " drills started; not built in this tree:" << names;
  }
}

}  // namespace
}  // namespace launcher
