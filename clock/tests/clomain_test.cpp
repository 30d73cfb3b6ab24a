// The clock window through its real controls: its frames and options, making times, the
// previews and their answer boxes, printing, and starting once.
#include "clock/windows/clomain.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QThread>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clock/tests/support/face_checks.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/runtime_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/time/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace clocks {
namespace {

namespace fs = std::filesystem;
using plat::RecordedOp;
using plat::ui::rectFromTwips;

// Each test gets a fresh window built only after the hooks below are in place, so the window's
// first make already reads the fixed time, and its dialogs and messages reach these fields. The
// hook lambdas capture this and read the fields on every call, so a test changes later behaviour
// just by assigning now or choice before it clicks.
class ClockWindowTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override {
    // Assigning now later in a test changes what the next make reads; the make test expects only
    // the seconds to matter.
    plat::setTimeOfDaySource([this] { return now; });
    // Every message is recorded and answered with Ok, so no box waits for a user; tests read
    // messages to see whether anything was said.
    plat::ui::setMessageHook([this](const plat::ui::MessageRequest& r) {
      messages.push_back(r.text);
      return plat::ui::MessageAnswer::Ok;
    });
    // Counts each dialog shown and answers with choice; the cancel test empties choice and then
    // expects no job to begin.
    plat::ui::setPrinterDialogHook([this]() -> std::optional<plat::ui::PrinterChoice> {
      ++dialogs;
      return choice;
    });
    // Print jobs go into the shared recording, which the print tests read back page by page.
    plat::setBackendOverride(plat::recorderFactory(recording));
    window_ = std::make_unique<ClockMain>();  // its load step makes the first times by the clock above
  }
  ClockMain& window() { return *window_; }

  // Looks a widget up by object name; a missing one is reported with its name and null is
  // returned.
  template <class Control>
  Control* control(const char* name) {
    auto* found = window().findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { control<QAbstractButton>(name)->click(); }
  // Hour boxes are Text1 to Text6 and minute boxes Text7 to Text12, so clock 3's minute box is
  // Text9.
  QString hourBox(int n) { return control<QLineEdit>(("Text" + std::to_string(n)).c_str())->text(); }
  QString minuteBox(int n) { return control<QLineEdit>(("Text" + std::to_string(n + 6)).c_str())->text(); }
  // Ordered hour then minute for each clock, so index 2*(n-1) is clock n's hour box and index 6 is
  // clock 4's hour.
  std::vector<QString> allBoxes() {
    std::vector<QString> boxes;
    for (int n = 1; n <= kClockCount; ++n) boxes.insert(boxes.end(), {hourBox(n), minuteBox(n)});
    return boxes;
  }
  // Returned by reference to the preview's own image, so a later make can replace what it refers
  // to.
  const QImage& picture(int n) {
    return control<plat::ui::PagePreview>(("Picture" + std::to_string(n)).c_str())->picture();
  }

  // Seconds 42 fix the first sheet; the make test changes hour and minute but keeps 42 to get the
  // same sheet back.
  std::string now = "10:07:42";
  std::vector<QString> messages;
  int dialogs = 0;
  // A default choice accepts the dialog with default settings.
  std::optional<plat::ui::PrinterChoice> choice = plat::ui::PrinterChoice{};
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();

 private:
  std::unique_ptr<ClockMain> window_;
};

// One expected option frame, with its options in the layout table's order.
struct ExpectedFrame {
  const char* name;
  const char* caption;
  std::vector<std::pair<const char*, const char*>> options;  // name, caption; the first set at start
};

// Every frame is checked against a table: caption, placed inside the window, its options parented
// to it with whole captions, and only the first option checked at start.
TEST_F(ClockWindowTest, ShowsItsFramesOptionsButtonsAndPictures) {
  EXPECT_EQ(window().objectName(), "clomain");
  EXPECT_EQ(window().windowTitle(), "時計プリント自動作成  Horavel");
  EXPECT_EQ(window().size(), plat::ui::sizeFromTwips(10800, 7305));
  const std::vector<ExpectedFrame> frames{
      {.name = "Frame4",
       .caption = "長針が指す時刻",
       .options = {{"Option15", "制限なし(&A)"},
                   {"Option10", "０分(&B)"},
                   {"Option11", "０，３０分(&C)"},
                   {"Option12", "０，１５，３０，４５分(&D)"},
                   {"Option13", "０，１０，２０，３０，４０，５０分(&E)"},
                   {"Option14", "０，５，１０，１５，２０， ・・・ ，５５分(&G)"},
                   {"Option17", "針無し(&Z)"}}},
      {.name = "Frame2",
       .caption = "長針が指す時刻の範囲",
       .options = {{"Option6", "制限なし(&I)"},
                   {"Option4", "長針　０～３０分(&J)"},
                   {"Option5", "長針３０～５９分(&K)"}}},
      {.name = "Frame5",
       .caption = "時間（短針）の固定",
       .options = {{"Option16", "制限なし(&L)"}, {"Option2", "短針を同じにする(&M)"}}},
      {.name = "Frame1",
       .caption = "分（長針）の固定",
       .options = {{"Option3", "制限なし(&N)"}, {"Option1", "長針を同じにする(&Q)"}}},
      {.name = "Frame3",
       .caption = "タイトルへの印字",
       .options = {{"Option9", "学年を印字しない(&V)"},
                   {"Option7", "「１ねん」を印字(&W)"},
                   {"Option8", "「２年」を印字(&X)"},
                   {"Option18", "「３年」を印字(&Y)"}}},
      {.name = "Frame7",
       .caption = "用紙のサイズ",
       .options = {{"Option19", "A4(&4)"}, {"Option20", "A5(5)"}, {"Option21", "B5(&6)"}, {"Option22", "B6(&7)"}}},
  };
  for (const ExpectedFrame& f : frames) {
    auto* frame = control<QGroupBox>(f.name);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QString::fromUtf8(f.caption));
    EXPECT_TRUE(window().rect().contains(frame->geometry())) << f.name;
    for (size_t i = 0; i < f.options.size(); ++i) {
      auto* option = control<QRadioButton>(f.options[i].first);
      ASSERT_NE(option, nullptr);
      EXPECT_EQ(option->parentWidget(), frame) << f.options[i].first;
      EXPECT_EQ(option->text(), QString::fromUtf8(f.options[i].second));
      // Index 0 is the only option checked, the start-up choice of each frame.
      EXPECT_EQ(option->isChecked(), i == 0) << f.options[i].first;
      // A width below the size hint would clip the caption.
      EXPECT_GE(option->width(), option->sizeHint().width()) << f.options[i].first << " shows its whole caption";
      EXPECT_TRUE(frame->rect().contains(option->geometry())) << f.options[i].first;
    }
  }
  EXPECT_EQ(control<QGroupBox>("Frame4")->geometry(), rectFromTwips(240, 120, 6375, 1815));
  EXPECT_EQ(control<QGroupBox>("Frame7")->geometry(), rectFromTwips(240, 6120, 2535, 975));
  EXPECT_EQ(control<QCheckBox>("Check1")->text(), "解答用紙も印刷する(&R)");
  EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(control<QLabel>("Label1")->text(), "※ ２枚目に解答が印刷されます。");
  EXPECT_EQ(control<QGroupBox>("Frame6")->title(), "解答用紙の印刷");
  auto* make = control<QToolButton>("Command8");
  EXPECT_EQ(make->text(), "問題作成(&S)");
  EXPECT_EQ(make->toolTip(), "問題を作成します。押す毎に問題を作り直します。");
  EXPECT_EQ(make->geometry(), rectFromTwips(3120, 6000, 1575, 1095));
  EXPECT_FALSE(make->icon().isNull());
  auto* print = control<QToolButton>("Command1");
  EXPECT_EQ(print->text(), "印刷(&P)");
  EXPECT_EQ(print->toolTip(), "用紙に印刷をします。");
  EXPECT_EQ(print->geometry(), rectFromTwips(4920, 6000, 1575, 1095));

  // Two columns and three rows, clock n at index n − 1, the same coordinates as the layout table.
  const int pictureX[] = {6840, 8760, 6840, 8760, 6840, 8760};
  const int pictureY[] = {240, 240, 2520, 2520, 4800, 4800};
  const char* numbers[] = {"(１)", "(２)", "(３)", "(４)", "(５)", "(６)"};
  const char* tips[] = {"第１問", "第２問", "第３問", "第４問", "第５問", "第６問"};
  for (int n = 1; n <= kClockCount; ++n) {
    auto* preview = control<plat::ui::PagePreview>(("Picture" + std::to_string(n)).c_str());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->geometry(), rectFromTwips(pictureX[n - 1], pictureY[n - 1], 1815, 1935));
    EXPECT_EQ(preview->toolTip(), tips[n - 1]);
    EXPECT_TRUE(window().rect().contains(preview->geometry()));
    // The strip: number, hour box, 時, minute box, 分.
    const QString texts[] = {numbers[n - 1], hourBox(n), "時", minuteBox(n), "分"};
    // Each slot is found by geometry rather than by name: slot s sits at x = 360·s twips, so the
    // minute box, slot 3, sits at 1080.
    for (int slot = 0; slot < 5; ++slot) {
      QLineEdit* box = nullptr;
      for (auto* candidate : preview->findChildren<QLineEdit*>())
        if (candidate->geometry() == rectFromTwips(360 * slot, 1680, 375, 270)) box = candidate;
      ASSERT_NE(box, nullptr) << n << " slot " << slot;
      EXPECT_EQ(box->text(), texts[slot]);
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_FALSE(box->hasFrame());
      EXPECT_EQ(box->alignment(), Qt::AlignCenter);
    }
  }
}

// Right after construction each clock must have an hour 1 to 12 and a minute up to 59 as text, and
// a drawn preview.
TEST_F(ClockWindowTest, OpensWithSixClocksMadeAndDrawn) {
  for (int n = 1; n <= kClockCount; ++n) {
    SCOPED_TRACE(n);
    // The ok flag tells a number apart from text that does not parse, such as the single space
    // shown when hands are off.
    bool ok = false;
    EXPECT_GE(hourBox(n).toInt(&ok), 1);
    EXPECT_LE(hourBox(n).toInt(), 12);
    EXPECT_TRUE(ok);
    EXPECT_LE(minuteBox(n).toInt(&ok), 59);
    EXPECT_TRUE(ok);
    const QImage& image = picture(n);
    EXPECT_EQ(image.size(), plat::ui::sizeFromTwips(1815, 1935));
    // Counts pixels darker than grey 100; more than 200 of them is taken as a drawn face rather
    // than an empty picture.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200) << "a face is drawn";
  }
  // A failed preview drawing would have shown a message, so an empty list also means every preview
  // drew.
  EXPECT_TRUE(messages.empty());
}

// For each minute-hand choice, which of the three other frames stay open and which close.
TEST_F(ClockWindowTest, TheMinuteHandChoiceOpensAndClosesTheOtherFrames) {
  const struct {
    const char* option;
    bool range, sameHour, sameMinute;
  } cases[] = {
      {.option = "Option10", .range = false, .sameHour = false, .sameMinute = false},
      {.option = "Option15", .range = true, .sameHour = true, .sameMinute = true},
      {.option = "Option11", .range = false, .sameHour = true, .sameMinute = true},
      {.option = "Option12", .range = true, .sameHour = true, .sameMinute = true},
      {.option = "Option17", .range = false, .sameHour = false, .sameMinute = false},
      {.option = "Option13", .range = true, .sameHour = true, .sameMinute = true},
      {.option = "Option14", .range = true, .sameHour = true, .sameMinute = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    // A non-free choice is set in every frame first, so that a frame that closes can be seen
    // falling back to its free option.
    click("Option5");
    click("Option2");
    click("Option1");
    click(c.option);
    const struct {
      const char *frame, *free, *other;
      bool open;
    } frames[] = {{.frame = "Frame2", .free = "Option6", .other = "Option5", .open = c.range},
                  {.frame = "Frame5", .free = "Option16", .other = "Option2", .open = c.sameHour},
                  {.frame = "Frame1", .free = "Option3", .other = "Option1", .open = c.sameMinute}};
    for (const auto& f : frames) {
      EXPECT_EQ(control<QGroupBox>(f.frame)->isEnabled(), f.open) << f.frame;
      EXPECT_EQ(control<QRadioButton>(f.free)->isEnabled(), f.open) << f.free;
      // A closed frame is set back to "free"; an open one keeps the choice.
      EXPECT_EQ(control<QRadioButton>(f.other)->isChecked(), f.open) << f.other;
      EXPECT_EQ(control<QRadioButton>(f.free)->isChecked(), !f.open) << f.free;
    }
    // Back to the free choice, which opens all three frames; otherwise the next round's clicks
    // could land on disabled buttons, and click() does nothing on a disabled button.
    click("Option15");
  }
}

TEST_F(ClockWindowTest, MakingObeysTheMinuteChoiceAndTheSameTimeChoices) {
  // With the on-the-hour choice every minute box must read 0.
  click("Option10");
  click("Command8");
  for (int n = 1; n <= kClockCount; ++n) EXPECT_EQ(minuteBox(n), "0") << n;

  // Quarter hours keep both same-time frames open, so the same-hour and same-minute choices apply:
  // clocks 2 to 6 must equal clock 1, whose minute is one of the four quarters.
  click("Option12");
  click("Option2");
  click("Option1");
  click("Command8");
  for (int n = 2; n <= kClockCount; ++n) {
    EXPECT_EQ(hourBox(n), hourBox(1)) << n;
    EXPECT_EQ(minuteBox(n), minuteBox(1)) << n;
  }
  EXPECT_TRUE(QStringList({"0", "15", "30", "45"}).contains(minuteBox(1)));

  // The seed is the seconds: the same second gives the same sheet, another one another sheet.
  click("Option16");
  click("Option3");
  click("Command8");
  const auto first = allBoxes();
  // Hour and minute change but the second stays 42, so the boxes must come out as before.
  now = "11:59:42";
  click("Command8");
  EXPECT_EQ(allBoxes(), first);
  // One second later must give a different sheet.
  now = "11:59:43";
  click("Command8");
  EXPECT_NE(allBoxes(), first);
}

TEST_F(ClockWindowTest, WithoutHandsTheBoxesAreBlankAndThePicturesShowBareFaces) {
  const QImage withHands = picture(1);
  const ClockProblems before = window().problems();
  click("Option17");
  // Choosing the option alone redraws nothing; the previews change only when the make button makes
  // again.
  EXPECT_EQ(picture(1), withHands) << "nothing changes before the make button";
  click("Command8");
  // Each box holds a single space, not an empty string.
  for (const QString& box : allBoxes()) EXPECT_EQ(box, " ");
  // The same times (same second) now without their hands: fewer dark dots.
  const auto darkDots = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  };
  // The hands must account for more than 20 dark pixels; the times are unchanged because the
  // second is the same.
  EXPECT_LT(darkDots(picture(1)) + 20, darkDots(withHands));
  EXPECT_EQ(window().problems().times, before.times) << "the times are still made";
}

TEST_F(ClockWindowTest, PrintsTheSheetAndOnRequestTheAnswerPageInOneJob) {
  // The copies and orientation chosen in the dialog must reach the printer.
  choice = plat::ui::PrinterChoice{.copies = 3, .orientation = plat::Orientation::Landscape};
  click("Command1");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(1), 1);
  EXPECT_EQ(plat::printer().copies(), 3);
  EXPECT_EQ(plat::printer().orientation(), plat::Orientation::Landscape);
  // A4 is chosen at start: the B5 layout enlarged by 1.17.
  const RecordedOp* title = recording->findText("とけいの がくしゅう");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->font.size, 19 * 1.17, 1e-9);
  EXPECT_NEAR(title->x1, 18 * 1.17, 0.05);

  // clear() also resets the job counts, since the next print is then expected to be the only job
  // ended.
  recording->clear();
  click("Option8");   // 「２年」
  click("Option21");  // B5
  click("Check1");
  click("Command1");
  ASSERT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(recording->lastJob()), 2);
  EXPECT_NE(recording->findText("２年　時計"), nullptr);
  // Page 2 begins with the answers as hour and minute text pairs in clock order, 12 texts for six
  // clocks.
  const auto answers = recording->texts(recording->lastJob(), 2);
  ASSERT_GE(answers.size(), 12u);
  for (int n = 1; n <= kClockCount; ++n) {
    EXPECT_EQ(QString::fromStdString(answers[2 * (n - 1)].text), hourBox(n)) << n;
    EXPECT_EQ(QString::fromStdString(answers[2 * (n - 1) + 1].text), minuteBox(n)) << n;
  }
  EXPECT_TRUE(messages.empty());
}

// Hands are switched off after making but before printing: the print reads the hand choice at
// print time, yet the times and answers from the last make.
TEST_F(ClockWindowTest, HandsChosenAwayAfterMakingArePrintedAwayWhileTheAnswersStay) {
  click("Check1");
  click("Option21");
  const auto answers = allBoxes();
  click("Option17");
  click("Command1");
  const int job = recording->lastJob();
  ASSERT_EQ(recording->pageCount(job), 2);
  // The name box and answer boxes (30 lines) and 60 ticks a face: no hands.
  EXPECT_EQ(recording->lines(job, 1).size(), 30u + 6 * 60u);
  const auto page2 = recording->texts(job, 2);
  for (int n = 1; n <= kClockCount; ++n)
    EXPECT_EQ(QString::fromStdString(page2[2 * (n - 1)].text), answers[2 * (n - 1)]);
  // The faces on the sheet are those of the times made.
  const ClockTime t = window().problems().time(4);
  const double r = plat::mmFromTwips(1400);
  const auto face = checks::drawnFace(recording->ops, plat::mmFromTwips(4100 * 1.4) + r,
                                      plat::mmFromTwips((1650 + 2700) * 1.4) + r, r);
  EXPECT_EQ(face.circles.size(), 6u) << "one face a page";
  EXPECT_TRUE(face.hands.empty());
  // answers[6] is clock 4's hour box; an hour of 0 is shown as 12.
  EXPECT_EQ(answers[6], QString::number(t.hour == 0 ? 12 : t.hour));
}

TEST_F(ClockWindowTest, ACancelledDialogPrintsNothingSilentlyAndAFailedJobSaysSo) {
  // An empty choice is a cancelled dialog: no job may begin and nothing may be said.
  choice.reset();
  click("Command1");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(recording->jobsBegun(), 0);
  EXPECT_TRUE(messages.empty());

  choice = plat::ui::PrinterChoice{};
  // A factory that gives no backend makes the job fail; from here on the recording sees no jobs.
  plat::setBackendOverride([](const plat::JobInfo&) { return std::unique_ptr<plat::PageBackend>(); });
  click("Command1");
  // The failure's opening words once, then the printer's reason.
  EXPECT_EQ(messages, (std::vector<QString>{"印刷できませんでした。プリンターが見つかりません。プリンターの設定を確かめてください。"}));
  // After the failure no job is left open on the printer.
  EXPECT_FALSE(plat::printer().jobOpen());
}

// Runs without the fixture, so it sets up its own clean slate and message hook.
TEST(ClockStart, ASecondCopyIsRefusedWithTheMessageWithoutAPeriod) {
  plat::testkit::CleanSlate slate;
  std::vector<QString> messages;
  plat::ui::setMessageHook([&](const plat::ui::MessageRequest& r) {
    messages.push_back(r.text);
    // The refusal message carries the window caption as its title.
    EXPECT_EQ(r.title, "時計プリント自動作成  Horavel");
    return plat::ui::MessageAnswer::Ok;
  });
  // The process id keeps this lock name apart from other runs of the test.
  const std::string name = "horavel-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  {
    // While first lives, a second lock of the same name is not acquired, and startClockProgram
    // must return null after exactly one message.
    plat::ui::SingleInstanceLock second(name);
    EXPECT_EQ(startClockProgram(second), nullptr);
    EXPECT_EQ(messages, (std::vector<QString>{"すでに実行されています"}));
  }
  messages.clear();
  // A lock under another name is free, so the window is made and nothing is said.
  plat::ui::SingleInstanceLock other(name + "-other");
  EXPECT_NE(startClockProgram(other), nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST(ClockStart, TheBuiltProgramRunsFromItsSuiteFolderAndHoldsItsLock) {
  plat::testkit::CleanSlate slate;
  const fs::path program(HORAVEL_PROGRAM);
  // The built program must be the one in the suite folder's program subfolder.
  EXPECT_EQ(fs::canonical(program), fs::canonical(fs::path(SUITE_FOLDER) / "horavel" / "horavel"));
  plat::testkit::TempFolder temp;
  plat::testkit::RuntimeFolder runtime(temp / "run");
  QProcess process;
  // Started from its own folder, with a temporary runtime folder.
  process.setWorkingDirectory(QString::fromStdString(program.parent_path().string()));
  process.start(QString::fromStdString(program.string()), {});
  ASSERT_TRUE(process.waitForStarted(10000));
  bool locked = false;
  // Polls every 50 ms for up to 20 s: the probe lock failing to acquire means the program holds
  // it. The probe is a temporary, so when it does acquire it is released at the end of the
  // expression and cannot keep the program from taking the lock.
  for (int waited = 0; waited < 20000 && !locked; waited += 50) {
    locked = !plat::ui::SingleInstanceLock("horavel").acquired();
    if (!locked) QThread::msleep(50);
  }
  EXPECT_TRUE(locked) << "the program took its lock";
  EXPECT_EQ(process.state(), QProcess::Running) << "and keeps its window open";
  // The program keeps running on its own, so it is killed and waited for.
  process.kill();
  process.waitForFinished(10000);
}

}  // namespace
}  // namespace clocks
