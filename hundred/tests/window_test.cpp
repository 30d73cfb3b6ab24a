// The hundred-problem window driven offscreen through its real controls: its layout, making
// sheets into kwo.txt, the kind markers, printing in both modes (to PDF and to the recorder),
// copying, the start-up, and the built program started from a copy of its suite folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <unistd.h>
#include <map>
#include <regex>
#include <set>

#include "hundred/core/hundred_file.h"
#include "hundred/tests/support/hundred_test.h"
#include "hundred/windows/copy_notice.h"
#include "hundred/windows/hyakukwomain.h"
#include "hundred/windows/kind_button.h"
#include "platform/app/run_program.h"
#include "platform/files/fault_injection.h"
#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/print/fonts.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/time/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace hundred {
namespace {

namespace fs = std::filesystem;
using plat::RecordedOp;
using plat::testkit::fileBytes;
using plat::testkit::runCommand;
using plat::ui::rectFromTwips;

// Adds a printer-dialog hook that counts calls in `dialogs` and answers `dialogAnswer`. The
// default empty PrinterChoice is taken as accepted, while nullopt, as a cancel, prints nothing.
class CentrelWindow : public checks::HundredTest {
 protected:
  void SetUp() override {
    HundredTest::SetUp();
    plat::ui::setPrinterDialogHook([this] {
      ++dialogs;
      return dialogAnswer;
    });
  }
  // Looks a child up by object name and type; a missing one is reported by its name.
  template <class T = QAbstractButton>
  static T* control(const QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Asserts the button is enabled first, because QAbstractButton::click does nothing on a disabled
  // button and the test would go on as if it had clicked. The ASSERT returns from this helper
  // only.
  static void click(const QWidget& w, const char* name) {
    QAbstractButton* b = control(w, name);
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }
  // Returns the markers as a set, so comparisons ignore their order.
  static std::set<std::string> setMarkers(const HyakuKwoMain& w) {
    const auto set = w.setMarkers();
    return {set.begin(), set.end()};
  }
  // The new PDF files of one click with PLOVANA_PDF_DIR set.
  std::vector<fs::path> printToPdf(const QWidget& w, const char* button) {
    // Lists the folder before the click so that only files this click made are returned. The empty
    // dialog hook stays in place for the rest of the test.
    const fs::path pdfFolder = folder() / "pdf";
    fs::create_directories(pdfFolder);
    std::set<fs::path> before;
    for (const auto& e : fs::directory_iterator(pdfFolder)) before.insert(e.path());
    setenv("PLOVANA_PDF_DIR", pdfFolder.c_str(), 1);
    plat::ui::setPrinterDialogHook({});  // passed over as accepted, as the environment says
    click(w, button);
    unsetenv("PLOVANA_PDF_DIR");
    std::vector<fs::path> created;
    for (const auto& e : fs::directory_iterator(pdfFolder))
      if (!before.count(e.path())) created.push_back(e.path());
    return created;
  }
  int dialogs = 0;
  std::optional<plat::ui::PrinterChoice> dialogAnswer = plat::ui::PrinterChoice{};
};

// Removes U+3000 (three bytes in UTF-8, hence the erase of 3), ASCII blanks, CR and LF. What is
// left is compared the same way however pdftotext spaced the layout.
std::string withoutBlanks(std::string text) {
  for (std::string::size_type at; (at = text.find("\u3000")) != std::string::npos;) text.erase(at, 3);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
  return text;
}

// pdftotext ends each page with a form feed, so only text before a form feed counts as a page, and
// a trailing remainder is dropped.
std::vector<std::string> pdfPages(const fs::path& pdf) {
  const std::string text = runCommand("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -");
  std::vector<std::string> pages;
  size_t from = 0;
  for (size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1) pages.push_back(text.substr(from, at - from));
  return pages;
}

TEST_F(CentrelWindow, HasItsControlsWhereTheyBelong) {
  HyakuKwoMain w;
  EXPECT_EQ(w.objectName(), "hyakukwomain");
  EXPECT_EQ(w.windowTitle(), "100問計算プリント自動作成　Centrel");
  // 11655 × 8880 twips as designed, grown at the bottom so that the text box and the print and
  // copy buttons stand wholly inside the window with a margin.
  EXPECT_EQ(plat::ui::outerSizeTwips(&w), QSize(11655, 9015));
  // The children's bounds grow by 60 twips, the margin asked of the window's bottom edge.
  const QRect inside = w.childrenRect().adjusted(0, 0, plat::ui::pixelsFromTwips(60), plat::ui::pixelsFromTwips(60));
  EXPECT_LE(inside.bottom(), w.height());

  auto* text1 = control<QPlainTextEdit>(w, "Text1");
  EXPECT_TRUE(text1->isReadOnly());
  EXPECT_TRUE(text1->toPlainText().isEmpty());
  EXPECT_EQ(text1->font().family(), plat::systemFamilyFor("ＭＳ ゴシック"));
  EXPECT_EQ(text1->font().pointSize(), 12);
  EXPECT_EQ(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(text1->geometry(), rectFromTwips(120, 120, 2775, 8535));
  auto* text2 = control<QLineEdit>(w, "Text2");
  EXPECT_TRUE(text2->isReadOnly());
  EXPECT_TRUE(text2->text().isEmpty());
  auto* check1 = control<QCheckBox>(w, "Check1");
  EXPECT_EQ(check1->text(), "計算式に ＝ をつける　（ボタンを押す前にチェックして下さい。）");
  EXPECT_FALSE(check1->isChecked());
  EXPECT_EQ(check1->pos(), rectFromTwips(3240, 120, 0, 0).topLeft());
  EXPECT_EQ(control<QLabel>(w, "Label2")->text(), "△印　計算式に重複があります。");

  struct Frame {
    const char* name;
    const char* caption;
    QRect place;
  };
  const Frame frames[] = {{"Frame4", "たし算", rectFromTwips(3120, 480, 4095, 4575)},
                          {"Frame5", "ひき算", rectFromTwips(7320, 480, 4095, 3975)},
                          {"Frame6", "かけ算", rectFromTwips(3120, 5160, 4095, 2175)},
                          {"Frame8", "わり算", rectFromTwips(7320, 5160, 4095, 1575)}};
  std::map<std::string, int> rows;
  for (const HundredKind& kind : hundredKinds()) {
    SCOPED_TRACE(kind.button);
    // The group's value indexes `frames`, so group 0 to 3 must match Frame4, Frame5, Frame6 and
    // Frame8 in that order.
    const Frame& frame = frames[static_cast<int>(kind.group)];
    auto* box = control<QGroupBox>(w, frame.name);
    EXPECT_EQ(box->title(), frame.caption);
    EXPECT_EQ(box->geometry(), frame.place);
    auto* b = control(w, kind.button);
    EXPECT_EQ(b->parentWidget(), box);
    EXPECT_EQ(b->text(), kind.caption);
    // Buttons stack 600 twips apart in each frame: the third one, at row 2, sits at 240 + 1200 =
    // 1440 twips.
    const int row = rows[frame.name]++;
    EXPECT_EQ(b->geometry(), rectFromTwips(120, 240 + 600 * row, 3735, 495));
    EXPECT_TRUE(box->rect().contains(b->geometry())) << "inside its frame";
    auto* marker = control<QRadioButton>(w, kind.marker);
    EXPECT_EQ(marker->parentWidget(), box);
    EXPECT_TRUE(marker->text().isEmpty());
    EXPECT_FALSE(marker->isChecked());
    EXPECT_EQ(marker->x(), plat::ui::pixelsFromTwips(240));
    EXPECT_EQ(marker->width(), plat::ui::pixelsFromTwips(255));
  }
  // 7 + 6 + 3 + 2 = 18 kinds across the four frames.
  EXPECT_EQ(rows, (std::map<std::string, int>{{"Frame4", 7}, {"Frame5", 6}, {"Frame6", 3}, {"Frame8", 2}}));

  struct Picture {
    const char* name;
    const char* caption;
    const char* tip;
    int xTwips;
  };
  const Picture pictures[] = {{"Command6", "印刷(P)", "問題用紙を印刷します。", 3240},
                              {"Command5", "解答も印刷(&K)", "問題用紙と解答用紙を印刷します。", 5040},
                              {"Command2", "ｺﾋﾟｰ(&C)", "データをクリップボードにコピーします。", 9720}};
  for (const Picture& p : pictures) {
    auto* b = control(w, p.name);
    EXPECT_EQ(b->text(), p.caption);
    EXPECT_EQ(b->toolTip(), p.tip);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_FALSE(b->isEnabled()) << "no sheet yet";
    EXPECT_EQ(b->geometry(), rectFromTwips(p.xTwips, 7680, 1575, 975));
  }
  EXPECT_EQ(control<QGroupBox>(w, "Frame3")->title(), "用紙ｻｲｽﾞ");
  const char* options[][2] = {{"Option1", "A4"}, {"Option2", "B5"}, {"Option3", "A5"}};
  for (const auto& [name, caption] : options) {
    auto* option = control<QRadioButton>(w, name);
    EXPECT_EQ(option->text(), caption);
    EXPECT_EQ(option->isChecked(), std::string(name) == "Option1");
  }
  // No control covers another.
  const auto children = w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* a : children) {
    for (const QWidget* b : children) {
      // The pointer comparison checks each pair once and skips a widget against itself.
      if (a < b) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " " << b->objectName().toStdString();
      }
    }
  }
  // A4 is 1, A5 is 0.7 and B5 is 0.86; clicks alone change the scale, with no sheet made.
  EXPECT_DOUBLE_EQ(w.paperScale(), 1);
  control<QRadioButton>(w, "Option3")->click();
  EXPECT_DOUBLE_EQ(w.paperScale(), 0.7);
  control<QRadioButton>(w, "Option2")->click();
  EXPECT_DOUBLE_EQ(w.paperScale(), 0.86);
}

// The application font is set to the control face first and restored at the end. The window lives
// in the inner block, so it is destroyed before the font goes back.
TEST_F(CentrelWindow, EveryCaptionFitsBetweenItsMarkerAndItsStrip) {
  const QFont before = QApplication::font();
  QFont controls(plat::systemFamilyFor(plat::kControlFace));
  controls.setPointSize(plat::kControlPointSize);
  QApplication::setFont(controls);
  {
    HyakuKwoMain w;
    for (const HundredKind& kind : hundredKinds()) {
      auto* b = control<KindButton>(w, kind.button);
      const QRect marker = control<QRadioButton>(w, kind.marker)->geometry();
      // `room` is the button width less the part left of the marker's right edge and a 135-twip
      // gap.
      const int room = b->width() - (marker.right() + 1 - b->x()) - plat::ui::pixelsFromTwips(135);
      const QFont font = b->captionFont();
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(b->text()), room) << kind.button;
      EXPECT_GE(font.pointSizeF(), 8) << kind.button << ": made smaller only a little, where needed";
      // Captions under 16 characters keep the full point size; only longer ones may shrink, never
      // below 8 pt.
      if (QString(kind.caption).size() < 16) {
        EXPECT_EQ(font.pointSizeF(), plat::kControlPointSize) << kind.button;
      }
    }
  }
  QApplication::setFont(before);
}

// Command21 is the division kind with a remainder.
TEST_F(CentrelWindow, AGeneratorButtonWritesTheSheetAndShowsIt) {
  HyakuKwoMain w;
  click(w, "Command21");
  EXPECT_TRUE(messages.empty());
  const std::string bytes = fileBytes(sheetFile());
  const auto lines = checks::crlfLines(bytes);
  ASSERT_EQ(lines.size(), 200u);
  const std::regex answer(R"(^ (\d+) ÷ (\d+) ＝ (\d+) \.\.\. (\d+) $)");
  std::set<std::pair<int, int>> problems;
  for (size_t i = 0; i < 100; ++i) {
    const std::string a = plat::decodeCp932(lines[i]);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(a, m, answer)) << a;
    const int d = std::stoi(m[1]), x = std::stoi(m[2]), q = std::stoi(m[3]), r = std::stoi(m[4]);
    // Each answer must hold, for example 47 = 9 × 5 + 2. The pair of dividend and divisor must not
    // repeat within the sheet.
    EXPECT_EQ(d, q * x + r);
    EXPECT_TRUE(r >= 1 && r < x && d >= 11) << a;
    EXPECT_TRUE(problems.insert({d, x}).second) << "repeated: " << a;
    // The problem line: the same division, seven blanks and the dots.
    EXPECT_EQ(plat::decodeCp932(lines[100 + i]), " " + std::string(m[1]) + " ÷ " + std::string(m[2]) + "        ...");
  }
  // The text box shows the decoded file with each CR LF turned into LF.
  EXPECT_EQ(control<QPlainTextEdit>(w, "Text1")->toPlainText(),
            QString::fromStdString(plat::decodeCp932(bytes)).replace("\r\n", "\n"));
  EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), QString::fromStdString(sheetFile().string()));
  EXPECT_EQ(setMarkers(w), std::set<std::string>{"com21"});
  for (const char* name : {"Command6", "Command5", "Command2"}) EXPECT_TRUE(control(w, name)->isEnabled()) << name;
  // Only kwo.txt is left, so the sheet removes every scratch file it made.
  EXPECT_EQ(checks::namesIn(folder()), std::vector<std::string>{"kwo.txt"});
}

// A kind button removes only the scratch files of its own names: a user's files of like names
// beside the sheet stay byte for byte.
TEST_F(CentrelWindow, AKindButtonKeepsFilesNamedLikeItsScratchFiles) {
  const std::vector<std::string> usersFiles{"PPP2.TXT", "ppp.txt", "ppp0.txt", "ppp02.txt", "ppp101.txt", "ppp_mine.txt",
                                            "pppテスト.txt"};
  for (const std::string& name : usersFiles) plat::testkit::writeBytes(folder() / name, "mine: " + name);
  HyakuKwoMain w;
  click(w, "Command21");
  EXPECT_TRUE(messages.empty());
  std::vector<std::string> expected = usersFiles;
  expected.push_back("kwo.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(checks::namesIn(folder()), expected);
  for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(folder() / name), "mine: " + name) << name;
}

// The program run from a memory stick, whose folder ignores case: a user's file spelt like a
// scratch file ("PPP2.TXT" where a sheet makes "ppp2.txt") is the user's, never the program's.
class CentrelOnAStick : public CentrelWindow {
 protected:
  // The test is skipped where no case-blind folder can be mounted. Otherwise the program folder
  // moves onto it, replacing the one set by the base fixture.
  void SetUp() override {
    CentrelWindow::SetUp();
    SKIP_UNLESS_MOUNTED(stick_);
    plat::setProgramFolder(stick_.path());
  }
  fs::path stick() const { return stick_.path(); }

 private:
  plat::testkit::CaseBlindFolder stick_;
};

// The side files that a stopped sheet left cost the next one a single read of the folder's
// list, not one for each.
TEST_F(CentrelOnAStick, AKindButtonLeavesTheUsersFilesSpeltLikeItsSideFilesAsTheyWere) {
  const std::vector<std::string> usersFiles{"PPP2.TXT", "Ppp7.txt", "ppp5.TXT"};
  for (const std::string& name : usersFiles) plat::testkit::writeBytes(stick() / name, "mine: " + name);
  // Numbers 5 and 7 are skipped because the case-blind folder already holds the users' "ppp5.TXT"
  // and "Ppp7.txt" under those names.
  for (int i = 3; i <= 100; ++i) {  // left by a sheet that was stopped
    if (i != 5 && i != 7) plat::testkit::writeBytes(stick() / ("ppp" + std::to_string(i) + ".txt"), "");
  }
  int lists = 0;
  // The hook returns 0, which injects no fault; it only counts how often a folder's list is read.
  plat::setFileFaultHook([&](plat::FileStep step, const fs::path&) {
    if (step == plat::FileStep::List) ++lists;
    return 0;
  });
  HyakuKwoMain w;
  click(w, "Command21");
  EXPECT_EQ(lists, 1);
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
  for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(stick() / name), "mine: " + name) << name;
  // The names sort bytewise, so capitals come first: PPP2.TXT, Ppp7.txt, kwo.txt, ppp5.TXT.
  EXPECT_EQ(checks::namesIn(stick()), (std::vector<std::string>{"PPP2.TXT", "Ppp7.txt", "kwo.txt", "ppp5.TXT"}));
  EXPECT_EQ(checks::crlfLines(fileBytes(stick() / "kwo.txt")).size(), 200u) << "a whole sheet";
}

// A user's file in the place of the scratch file "ppp1.txt" stops the sheet: the message names
// it, and nothing is written or removed, whether a sheet stands already or not.
TEST_F(CentrelOnAStick, AUsersFileInThePlaceOfTheScratchFileStopsTheSheet) {
  // Both passes write the users' files again and take `before` afresh. The second pass therefore
  // also proves that the first left nothing behind.
  for (const bool sheetBefore : {false, true}) {
    SCOPED_TRACE(sheetBefore ? "beside a sheet" : "the first sheet");
    if (sheetBefore) plat::testkit::writeBytes(stick() / "kwo.txt", checks::fixture("old_sheet.txt"));
    plat::testkit::writeBytes(stick() / "PPP1.TXT", "mine");
    plat::testkit::writeBytes(stick() / "Ppp2.txt", "mine too");
    const std::vector<std::string> before = checks::namesIn(stick());
    messages.clear();
    HyakuKwoMain w;
    click(w, "Command21");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(),
              "問題を作れませんでした。「PPP1.TXT」は、大文字と小文字を区別しないこのフォルダーでは、問題作成に使う「ppp1.txt」"
              "と同じ名前です。名前を変えるか別の場所に移してから、もう一度問題を作ってください。");
    EXPECT_EQ(checks::namesIn(stick()), before);
    EXPECT_EQ(fileBytes(stick() / "PPP1.TXT"), "mine");
    EXPECT_EQ(fileBytes(stick() / "Ppp2.txt"), "mine too");
    if (sheetBefore) {
      EXPECT_EQ(fileBytes(stick() / "kwo.txt"), checks::fixture("old_sheet.txt"));
    }
  }
}

// At start a user's "PPP1.TXT" is no interrupted sheet: it stays, and no message claims a
// repair. The program's own left-over "ppp1.txt" is put back as on any folder.
TEST_F(CentrelOnAStick, TheStartPutsBackOnlyItsOwnScratchFile) {
  // The process id in the lock name keeps parallel runs of the tests from holding the same lock.
  const std::string name = "centrel-stick-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock lock(name);
  plat::testkit::writeBytes(stick() / "PPP1.TXT", "mine");
  for (const bool sheetBefore : {false, true}) {
    SCOPED_TRACE(sheetBefore ? "beside a sheet" : "without a sheet");
    if (sheetBefore) plat::testkit::writeBytes(stick() / "kwo.txt", checks::fixture("old_sheet.txt"));
    // Each start sees the user's "PPP1.TXT"; it must stay unmoved, with no message.
    EXPECT_NE(startCentrel(&lock), nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(fileBytes(stick() / "PPP1.TXT"), "mine");
    EXPECT_EQ(checks::namesIn(stick()),
              sheetBefore ? (std::vector<std::string>{"PPP1.TXT", "kwo.txt"}) : std::vector<std::string>{"PPP1.TXT"});
  }

  fs::remove(stick() / "PPP1.TXT");
  fs::remove(stick() / "kwo.txt");
  // Without the user's file, the program's own "ppp1.txt" is put back as kwo.txt with
  // kRecoveredMessage.
  plat::testkit::writeBytes(stick() / "ppp1.txt", checks::fixture("old_sheet.txt"));
  EXPECT_NE(startCentrel(&lock), nullptr);
  EXPECT_EQ(messages, (std::vector<QString>{kRecoveredMessage}));
  EXPECT_EQ(checks::namesIn(stick()), std::vector<std::string>{"kwo.txt"});
  EXPECT_EQ(fileBytes(stick() / "kwo.txt"), checks::fixture("old_sheet.txt"));
}

TEST_F(CentrelWindow, TheEqualsSignCountsAsTheBoxStandsWhenTheSheetIsMade) {
  HyakuKwoMain w;
  // The box is ticked before the sheet is made, because the equals sign is fixed when the lines
  // are written.
  control<QCheckBox>(w, "Check1")->click();
  click(w, "Command3");
  const std::string ticked = fileBytes(sheetFile());
  const auto lines = checks::crlfLines(ticked);
  ASSERT_EQ(lines.size(), 200u);
  for (size_t i = 0; i < 100; ++i) {
    const std::string a = plat::decodeCp932(lines[i]), p = plat::decodeCp932(lines[100 + i]);
    EXPECT_TRUE(p.ends_with(" ＝")) << p;
    EXPECT_TRUE(a.starts_with(p)) << "the answer line carries the result after it: " << a;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(a, m, std::regex(R"(^ (\d+) ＋ (\d+) ＝ (\d+) $)"))) << a;
    EXPECT_NE(std::stoi(m[3]) % 10, 0) << "no sum ends in 0";
    // A carry means the sum's tens differ from the first addend's: 23 + 8 = 31 gives 3 against 2.
    EXPECT_NE(std::stoi(m[3]) / 10, std::stoi(m[1]) / 10) << "every sum carries";
  }
  const QString shown = control<QPlainTextEdit>(w, "Text1")->toPlainText();
  // Unticking after the sheet is made changes nothing until the next kind button.
  control<QCheckBox>(w, "Check1")->click();  // afterwards: neither the file nor the text changes
  EXPECT_EQ(fileBytes(sheetFile()), ticked);
  EXPECT_EQ(control<QPlainTextEdit>(w, "Text1")->toPlainText(), shown);
  click(w, "Command3");
  const auto unticked = checks::crlfLines(fileBytes(sheetFile()));
  ASSERT_EQ(unticked.size(), 200u);
  for (size_t i = 100; i < 200; ++i) EXPECT_FALSE(plat::decodeCp932(unticked[i]).ends_with("＝")) << unticked[i];
}

TEST_F(CentrelWindow, TheSameMinuteAndSecondMakeTheSameSheet) {
  HyakuKwoMain w;
  click(w, "Command9");
  const std::string first = fileBytes(sheetFile());
  // 23:07:42 seeds 742 like the fixture's 10:07:42, so the same sheet comes back; 10:07:43 seeds
  // 743.
  plat::setTimeOfDaySource([] { return std::string("23:07:42"); });
  click(w, "Command9");
  EXPECT_EQ(fileBytes(sheetFile()), first);
  plat::setTimeOfDaySource([] { return std::string("10:07:43"); });
  click(w, "Command9");
  EXPECT_NE(fileBytes(sheetFile()), first);
}

TEST_F(CentrelWindow, MarkersClearEachOtherInTheirFrameOnlyAndChooseTheHeading) {
  record();
  HyakuKwoMain w;
  click(w, "Command21");
  // A hand click in another frame leaves com21 set; within the addition frame, com3 then clears
  // com1.
  control<QRadioButton>(w, "com1")->click();  // by hand, in another frame
  EXPECT_EQ(setMarkers(w), (std::set<std::string>{"com1", "com21"}));
  control<QRadioButton>(w, "com3")->click();
  EXPECT_EQ(setMarkers(w), (std::set<std::string>{"com3", "com21"}));
  // By hand the marker changes the heading, not the problems.
  const std::string sheet = fileBytes(sheetFile());
  click(w, "Command6");
  EXPECT_EQ(fileBytes(sheetFile()), sheet);
  ASSERT_EQ(recording->jobsEnded(), 1);
  // With markers in two groups, the heading comes from the first group in order, addition here.
  EXPECT_EQ(recording->texts(1)[1].text, "◇たし算をしましょう。") << "the first group wins";
  control<QRadioButton>(w, "com13")->click();
  EXPECT_EQ(setMarkers(w), (std::set<std::string>{"com3", "com13", "com21"}));
  click(w, "Command17");
  // A kind button clears every marker but its own, in all frames.
  EXPECT_EQ(setMarkers(w), std::set<std::string>{"com17"}) << "a new sheet clears every other marker";
  click(w, "Command6");
  EXPECT_EQ(recording->texts(2)[1].text, "かけ算をしましょう。");
}

TEST_F(CentrelWindow, PrintsTheSheetAloneAndWithAnswersToPdf) {
  HyakuKwoMain w;
  control<QCheckBox>(w, "Check1")->click();
  click(w, "Command21");
  const auto lines = checks::crlfLines(fileBytes(sheetFile()));
  ASSERT_EQ(lines.size(), 200u);

  // Ticking Check1 means the problem lines end in ＝; they are still looked for one by one on the
  // sheet page.
  const auto alone = printToPdf(w, "Command6");
  ASSERT_EQ(alone.size(), 1u);
  const auto sheetPages = pdfPages(alone[0]);
  ASSERT_EQ(sheetPages.size(), 1u);
  const std::string sheet = withoutBlanks(sheetPages[0]);
  for (const char* text : {"１００問計算プリント", "◇わり算をしましょう。", "年名前", "〔月日〕〔分秒〕〔点〕"}) {
    EXPECT_NE(sheet.find(withoutBlanks(text)), std::string::npos) << text;
  }
  for (size_t i = 100; i < 200; ++i) {
    EXPECT_NE(sheet.find(withoutBlanks(plat::decodeCp932(lines[i]))), std::string::npos) << lines[i];
  }
  EXPECT_EQ(sheet.find("答えあわせ"), std::string::npos);

  const auto both = printToPdf(w, "Command5");
  ASSERT_EQ(both.size(), 1u);
  const auto pages = pdfPages(both[0]);
  ASSERT_EQ(pages.size(), 2u);
  const std::string answers = withoutBlanks(pages[0]);
  EXPECT_NE(answers.find("１００問計算プリント"), std::string::npos);
  EXPECT_NE(answers.find("◇答えあわせをしましょう。"), std::string::npos);
  EXPECT_EQ(answers.find("名前"), std::string::npos) << "no name box on the answer page";
  for (size_t i = 0; i < 100; ++i) {
    EXPECT_NE(answers.find(withoutBlanks(plat::decodeCp932(lines[i]))), std::string::npos) << lines[i];
  }
  // The second page's raw text must equal the lone sheet's, blanks included.
  EXPECT_EQ(pages[1], sheetPages[0]) << "the problem page is the same";
  EXPECT_TRUE(messages.empty());
}

TEST_F(CentrelWindow, EachPaperOptionScalesBothPages) {
  record();
  HyakuKwoMain w;
  click(w, "command1");
  // The scale applies to every coordinate: on B5, 18 × 0.86 = 15.48 mm and 274 × 0.86 = 235.64 mm,
  // while pen widths stay 3 dots.
  const std::pair<const char*, double> papers[] = {{"Option1", 1}, {"Option2", 0.86}, {"Option3", 0.7}};
  int job = 0;
  for (const auto& [option, k] : papers) {
    SCOPED_TRACE(option);
    control<QRadioButton>(w, option)->click();
    click(w, "Command5");
    ++job;
    ASSERT_EQ(recording->jobsEnded(), job);
    EXPECT_EQ(recording->pageCount(job), 2);
    for (int page : {1, 2}) {
      const auto texts = recording->texts(job, page);
      ASSERT_GE(texts.size(), 2u);
      EXPECT_NEAR(texts[0].x1, 18 * k, checks::kMmTolerance);
      EXPECT_NEAR(texts[0].y1, 16 * k, checks::kMmTolerance);
      EXPECT_NEAR(texts[0].font.size, 17 * k, 1e-9);
      const auto lines = recording->of(RecordedOp::Kind::Line, job, page);
      ASSERT_FALSE(lines.empty());
      // The last cell's bottom edge: 274 mm on A4, scaled.
      EXPECT_NEAR(lines.back().y2, 274 * k, checks::kMmTolerance);
      EXPECT_EQ(lines.back().pen.widthDots, 3) << "widths are never scaled";
    }
    const auto begin = recording->of(RecordedOp::Kind::Begin, job);
    EXPECT_EQ(begin.at(0).setup.paperCode, plat::kPaperA4) << "the option does not choose the paper";
  }
}

TEST_F(CentrelWindow, TheCopiesAndOrientationOfThePrinterDialogAreUsed) {
  record();
  // The dialog answer is a choice of 3 copies in landscape, which the job's setup must carry.
  dialogAnswer = plat::ui::PrinterChoice{.copies = 3, .orientation = plat::Orientation::Landscape};
  HyakuKwoMain w;
  click(w, "Command18");
  click(w, "Command6");
  EXPECT_EQ(dialogs, 1);
  const auto begin = recording->of(RecordedOp::Kind::Begin);
  ASSERT_EQ(begin.size(), 1u);
  EXPECT_EQ(begin[0].setup.copies, 3);
  EXPECT_EQ(begin[0].setup.orientation, plat::Orientation::Landscape);
}

TEST_F(CentrelWindow, ACancelledPrinterDialogPrintsNothingAndSaysNothing) {
  record();
  dialogAnswer = std::nullopt;
  HyakuKwoMain w;
  // Each of the two print buttons opens the dialog once. Cancelling ends the click with no job and
  // no message.
  click(w, "Command13");
  click(w, "Command6");
  click(w, "Command5");
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(recording->jobsBegun(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(CentrelWindow, AMissingSheetAtPrintIsSaidAndTheWindowStays) {
  record();
  HyakuKwoMain w;
  w.show();
  click(w, "Command14");
  fs::remove(sheetFile());
  // Both print buttons check the file before the dialog, so each adds one message and opens no
  // dialog.
  click(w, "Command6");
  click(w, "Command5");
  EXPECT_EQ(messages, (std::vector<QString>(2, kNoProblemFileMessage)));
  EXPECT_EQ(dialogs, 0) << "asked before the printer dialog";
  EXPECT_EQ(recording->jobsBegun(), 0);
  EXPECT_TRUE(w.isVisible());
  // Made again, it prints.
  click(w, "Command14");
  click(w, "Command6");
  EXPECT_EQ(recording->jobsEnded(), 1);
}

TEST_F(CentrelWindow, APrinterThatFailsIsSaidAndTheJobIsDiscarded) {
  // The factory throws before any backend exists, so this failure comes at the start of the job
  // rather than while drawing.
  plat::setBackendOverride([](const plat::JobInfo&) -> std::unique_ptr<plat::PageBackend> {
    throw plat::PrintError("プリンターが見つかりません。");
  });
  HyakuKwoMain w;
  w.show();
  click(w, "Command19");
  click(w, "Command5");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "印刷できませんでした。プリンターが見つかりません。");
  EXPECT_FALSE(plat::printer().jobOpen());
  EXPECT_TRUE(w.isVisible());
}

TEST_F(CentrelWindow, ANameInTheWayIsSaidAndTheWindowStaysAsItWas) {
  // A folder named kwo.txt blocks the sheet. The window keeps no markers, an empty text box and a
  // disabled print button, and the folder stays.
  fs::create_directory(sheetFile());
  HyakuKwoMain w;
  click(w, "command1");
  EXPECT_EQ(messages, (std::vector<QString>{QString::fromStdString(inTheWayMessage("kwo.txt"))}));
  EXPECT_TRUE(setMarkers(w).empty());
  EXPECT_TRUE(control<QPlainTextEdit>(w, "Text1")->toPlainText().isEmpty());
  EXPECT_FALSE(control(w, "Command6")->isEnabled());
  EXPECT_TRUE(fs::is_directory(sheetFile()));
}

TEST_F(CentrelWindow, CopyPutsTheTextOnTheClipboardWithANoticeForASecond) {
  HyakuKwoMain w;
  w.show();
  click(w, "Command20");
  // Other text is placed on the clipboard first, so the comparison proves the copy wrote it.
  plat::ui::setClipboardText("something else");
  click(w, "Command2");
  EXPECT_EQ(plat::ui::clipboardText(), control<QPlainTextEdit>(w, "Text1")->toPlainText());
  EXPECT_FALSE(plat::ui::clipboardText().isEmpty());
  auto* notice = w.findChild<CopyNotice*>("message");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->isWindow());
  EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(notice->size(), plat::ui::sizeFromTwips(1935, 495));
  EXPECT_EQ(control<QLabel>(*notice, "Label1")->text(), "コピーしました");
  // A distance of at most 2 pixels between centres allows for rounding in the centring.
  EXPECT_LE((notice->geometry().center() - w.frameGeometry().center()).manhattanLength(), 2) << "centred on its owner";
  EXPECT_TRUE(w.isEnabled()) << "the window stays usable";
  // 700 ms is inside the notice's second; it must then close within a further 2 seconds.
  QTest::qWait(700);
  EXPECT_NE(w.findChild<CopyNotice*>("message"), nullptr) << "still shown before the second is out";
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.findChild<CopyNotice*>("message") == nullptr; }, 2000));
}

TEST_F(CentrelWindow, StartUpRefusesASecondCopyAndPutsAnInterruptedSheetBack) {
  const std::string name = "centrel-test-" + std::to_string(::getpid());
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  plat::testkit::writeBytes(folder() / "ppp1.txt", checks::fixture("old_sheet.txt"));
  {
    // A lock whose name is already held refuses the start: one message, and the scratch file
    // stays.
    plat::ui::SingleInstanceLock second(name);
    EXPECT_EQ(startCentrel(&second), nullptr);
    EXPECT_EQ(messages, (std::vector<QString>{"すでに実行されています"}));
    EXPECT_TRUE(fs::exists(folder() / "ppp1.txt")) << "a refused copy touches nothing";
  }
  messages.clear();
  // A lock of another name lets the start go on and put the interrupted sheet back.
  plat::ui::SingleInstanceLock other(name + "-other");
  const auto window = startCentrel(&other);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(messages, (std::vector<QString>{kRecoveredMessage}));
  EXPECT_EQ(fileBytes(sheetFile()), checks::fixture("old_sheet.txt"));
  EXPECT_FALSE(fs::exists(folder() / "ppp1.txt"));
  EXPECT_EQ(plat::ui::programTitle(), "100問計算プリント自動作成　Centrel");
  EXPECT_FALSE(control(*window, "Command6")->isEnabled()) << "no sheet made in this run yet";
  messages.clear();
  // A second start finds no ppp1.txt left, so it shows no message.
  EXPECT_NE(startCentrel(&other), nullptr);
  EXPECT_TRUE(messages.empty()) << "nothing to put back";
}

// A sheet whose write was stopped left a hidden copy beside kwo.txt: the start removes it and
// what the side files left, and nothing else.
TEST_F(CentrelWindow, StartUpRemovesWhatAStoppedWriteOfTheSheetLeft) {
  // Hidden copies of ppp1.txt, ppp57.txt and kwo.txt are removed at start. The copy of notes.txt
  // stays, because its name is neither the sheet's nor a side file's.
  const std::vector<std::string> stale{plat::temporaryNameFor("ppp1.txt"), plat::temporaryNameFor("ppp57.txt"),
                                       plat::temporaryNameFor("kwo.txt")};
  const std::string other = plat::temporaryNameFor("notes.txt");
  for (const std::string& name : stale) plat::testkit::writeBytes(folder() / name, "half a sheet");
  plat::testkit::writeBytes(folder() / other, "half");
  plat::ui::SingleInstanceLock lock("centrel-test-" + std::to_string(::getpid()));
  ASSERT_NE(startCentrel(&lock), nullptr);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder() / name)) << name;
  EXPECT_TRUE(fs::exists(folder() / other));
}

TEST_F(CentrelWindow, TheBuiltProgramStartsFromItsSuiteFolderAndRepairsItsOwnFolder) {
  EXPECT_TRUE(plat::fileExists(fs::path(CENTREL_PROGRAM))) << CENTREL_PROGRAM;
  EXPECT_EQ(fs::path(CENTREL_PROGRAM).parent_path().filename(), "centrel") << "its sub-folder of the suite";
  const fs::path own = folder() / "centrel";
  fs::create_directories(own);
  fs::copy_file(CENTREL_PROGRAM, own / "centrel");
  plat::testkit::writeBytes(own / "ppp1.txt", checks::fixture("old_sheet.txt"));
  fs::create_directories(folder() / "run");
  // owner_all gives mode 0700, the mode Qt expects of XDG_RUNTIME_DIR.
  fs::permissions(folder() / "run", fs::perms::owner_all);

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder() / "run").string()));
  program.setProcessEnvironment(env);
  // The working folder is not the program's. The repair in `own` and the absence of kwo.txt in
  // folder() show that the program finds its folder from its own path.
  program.setWorkingDirectory(QString::fromStdString(folder().string()));  // not its own folder
  program.start(QString::fromStdString((own / "centrel").string()), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return plat::fileExists(own / "kwo.txt"); }, 10000));
  EXPECT_EQ(fileBytes(own / "kwo.txt"), checks::fixture("old_sheet.txt"));
  EXPECT_FALSE(fs::exists(own / "ppp1.txt"));
  EXPECT_FALSE(fs::exists(folder() / "kwo.txt"));
  // The process still runs because it waits at the recovery message; the test kills it.
  EXPECT_EQ(program.state(), QProcess::Running) << "it waits at its message";
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace hundred
