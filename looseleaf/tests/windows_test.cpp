// The main window and the preview windows through their real controls: the start values, the
// rules between the controls, the logo file, the exit question, printing (also cancelled,
// failed), every ruled and blank kind and a grid kind printed and previewed from the list, the
// previews of both sizes and their printing, a preview that cannot be drawn, the font dialog,
// the fixed manuscript dialog (its start values, modes, bars, printing and what it takes of the
// main window), a second copy, a printed PDF of each size and of a two-page manuscript sheet,
// and the built program started from its own folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <regex>

#include "looseleaf/core/logo_file.h"
#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/windows/fixed_manuscript_dialog.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "looseleaf/windows/leaf_main.h"
#include "looseleaf/windows/leaf_output.h"
#include "looseleaf/windows/leaf_preview.h"
#include "platform/files/file_system.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace looseleaf {
namespace {

namespace fs = std::filesystem;
using plat::RecordedOp;
using plat::testkit::fileBytes;
using plat::testkit::runCommand;
using plat::testkit::writeBytes;

// Each test: a clean slate, a program folder of its own, recorded messages and jobs, and a
// printer dialog that answers with `printerAnswer` (counting its calls).
class LeafWindows : public plat::testkit::PlatformTest {
 protected:
  // The program folder is set first, so a window built in a test reads and writes its logo file in
  // this test's own folder.
  void SetUp() override {
    plat::setProgramFolder(folder.path());
    // `messageAnswer` is read each time a message is shown, so a test can change the answer
    // between clicks; every request is kept in order in `messages`.
    plat::ui::setMessageHook([this](const plat::ui::MessageRequest& r) {
      messages.push_back(r);
      return messageAnswer;
    });
    plat::setBackendOverride(plat::recorderFactory(recording));
    // Answering std::nullopt acts as a cancelled printer dialog; every call is counted, whether
    // cancelled or not.
    plat::ui::setPrinterDialogHook([this] {
      ++printerDialogs;
      return printerAnswer;
    });
  }

  template <typename T>
  static T* get(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static bool isChecked(const QWidget& window, const char* name) {
    return get<QAbstractButton>(window, name)->isChecked();
  }
  // `click` emits the button's signals just as a user's click does, so option groups and handlers
  // react in full.
  static void click(const QWidget& window, const char* name) { get<QAbstractButton>(window, name)->click(); }

  // The rule of both windows' width bar: "点線" holds it at 1 and disables it, "実線" enables it
  // again at the value it has; `style` reads the rule style the window would print.
  static void expectDottedRulesHoldTheWidthAtOne(const QWidget& window, const std::function<plat::LineStyle()>& style) {
    // Starting from 6 shows that the dotted choice really moves the bar to 1, rather than the bar
    // only happening to be at 1.
    auto* width = get<QScrollBar>(window, "HScroll2");
    width->setValue(6);
    EXPECT_EQ(get<QLineEdit>(window, "Text2")->text(), "6");
    click(window, "Option9");
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(get<QLineEdit>(window, "Text2")->text(), "1");
    EXPECT_FALSE(width->isEnabled());
    EXPECT_EQ(style(), plat::LineStyle::Dotted);
    // Going back to solid enables the bar again but leaves it at 1; the earlier 6 is not restored.
    click(window, "Option10");
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(style(), plat::LineStyle::Solid);
  }

  // Runs `inspect` on the modal window that `open` shows, once it is up; the inspection must
  // close it.
  static void whileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inspect) {
    bool seen = false;
    // A zero-delay timer fires only once `open` has entered the modal window's event loop, so the
    // callback sees that window as the active modal widget; `open` itself returns only after the
    // window closes.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      seen = true;
      inspect(*modal);
      // An ASSERT inside `inspect` returns early; closing here ends the modal loop so `open`
      // returns instead of blocking the test.
      if (modal->isVisible()) modal->close();  // never leave a failed test hanging
    });
    open();
    // Fails when `open` returned without the modal loop ever running the callback.
    EXPECT_TRUE(seen);
  }

  plat::testkit::TempFolder folder;
  std::vector<plat::ui::MessageRequest> messages;
  plat::ui::MessageAnswer messageAnswer = plat::ui::MessageAnswer::Ok;
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  // The default answer is an empty choice, so printing goes ahead with default settings unless a
  // test changes it.
  std::optional<plat::ui::PrinterChoice> printerAnswer = plat::ui::PrinterChoice{};
  int printerDialogs = 0;
};

// A printer that cannot be reached: every job fails as it begins.
void unreachablePrinter() {
  // The factory throws for every job as it begins, and keeps doing so until a test installs
  // another backend override.
  plat::setBackendOverride([](const plat::JobInfo&) -> std::unique_ptr<plat::PageBackend> {
    throw plat::PrintError("プリンターが応答しません。");
  });
}
// The fixed failure prefix joined to the error text thrown above.
constexpr const char* kUnreachableMessage = "印刷できませんでした。プリンターが応答しません。";

TEST_F(LeafWindows, StartsWithTheDefaultsAndTheSavedLogo) {
  // The saved logo comes from test data, copied into this test's program folder before the window
  // is built.
  fs::copy_file(fs::path(LOOSELEAF_TEST_DATA) / "logo.txt", folder / kLogoFileName);  // CP932, two lines
  LeafMain window;
  EXPECT_EQ(window.windowTitle(), "ルーズリーフ自動作成  Linolet");
  // Apart from the logo read from the file, every setting is at its default value.
  EXPECT_EQ(window.settings(), (LeafSettings{.logoText = "もみじ小"}));
  for (const char* name : {"Option12", "Option10", "Option8", "Option3", "Option4", "Option13", "Option16"})
    EXPECT_TRUE(isChecked(window, name)) << name;
  for (const char* name : {"Option11", "Option9", "Check1", "Check2"}) EXPECT_FALSE(isChecked(window, name)) << name;
  auto* papers = get<QListWidget>(window, "youshi");
  ASSERT_EQ(papers->count(), kPaperKindCount);
  EXPECT_EQ(papers->currentRow(), 0);
  // The list shows the table's texts in table order, one row per kind.
  for (int row = 0; row < kPaperKindCount; ++row) EXPECT_EQ(papers->item(row)->text(), paperKindTable()[row].listText);
  EXPECT_TRUE(get<QScrollBar>(window, "HScroll2")->isEnabled());
  EXPECT_EQ(get<QLineEdit>(window, "Text2")->text(), "1");
  EXPECT_EQ(get<QLineEdit>(window, "Text1")->text(), "10");
  EXPECT_EQ(get<QLineEdit>(window, "Text3")->text(), "もみじ小");
  EXPECT_TRUE(messages.empty());
  // Every frame lies wholly inside the window.
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
    EXPECT_TRUE(window.rect().contains(frame->geometry())) << frame->objectName().toStdString();
}

// The paper list, 4575 × 4905 twips in a 9.75 pt face, holds every kind of the table in rows
// one em high: each row shows whole without scrolling, and the list keeps its size and face.
TEST_F(LeafWindows, EveryPaperKindShowsWholeInTheList) {
  LeafMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* papers = get<QListWidget>(window, "youshi");
  // The list's size comes from twips (1440 per inch), so 4575 × 4905 twips is about 3.18 × 3.41
  // inches at the screen's resolution.
  EXPECT_EQ(papers->size(), plat::ui::sizeFromTwips(4575, 4905));
  EXPECT_EQ(papers->font().pointSizeF(), 9.75);
  ASSERT_EQ(papers->count(), kPaperKindCount);
  const QRect shown = papers->viewport()->rect();
  for (int row = 0; row < papers->count(); ++row) {
    // A row counts as shown only if its whole visual rect lies inside the viewport.
    EXPECT_TRUE(shown.contains(papers->visualItemRect(papers->item(row)))) << papers->item(row)->text().toStdString();
  }
  EXPECT_EQ(papers->verticalScrollBar()->maximum(), 0);  // nothing hidden to scroll to
}

TEST_F(LeafWindows, AMissingLogoFileGivesAnEmptyLogoAndANormalStart) {
  LeafMain window;
  EXPECT_EQ(get<QLineEdit>(window, "Text3")->text(), "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(LeafWindows, DottedRulesHoldTheWidthAtOne) {
  LeafMain window;
  expectDottedRulesHoldTheWidthAtOne(window, [&window] { return window.settings().ruleStyle; });
}

// The vertical direction and underline choices leave the label and name-field options as the
// defaults checked at start.
TEST_F(LeafWindows, EachNameFieldKindSetsTheLabelsAndTheDirection) {
  LeafMain window;
  click(window, "Option5");  // vertical
  click(window, "Option1");  // hiragana
  click(window, "Option7");  // underline
  EXPECT_TRUE(isChecked(window, "Option4"));
  EXPECT_TRUE(isChecked(window, "Option3"));
  EXPECT_FALSE(get<QGroupBox>(window, "Frame4")->isEnabled());
  EXPECT_TRUE(get<QGroupBox>(window, "Frame1")->isEnabled());
  // With no name field, every label option is cleared, both related frames are disabled, and the
  // settings hold no label set.
  click(window, "Option6");  // no field
  for (const char* name : {"Option1", "Option2", "Option3"}) EXPECT_FALSE(isChecked(window, name)) << name;
  EXPECT_FALSE(get<QGroupBox>(window, "Frame1")->isEnabled());
  EXPECT_FALSE(get<QGroupBox>(window, "Frame4")->isEnabled());
  EXPECT_EQ(window.settings().labelSet, std::nullopt);
  EXPECT_EQ(window.settings().nameField, NameFieldKind::None);
  // Choosing a box again enables both frames and restores the default label option.
  click(window, "Option8");  // box
  EXPECT_TRUE(get<QGroupBox>(window, "Frame1")->isEnabled());
  EXPECT_TRUE(get<QGroupBox>(window, "Frame4")->isEnabled());
  EXPECT_TRUE(isChecked(window, "Option3"));
  click(window, "Option5");
  EXPECT_EQ(window.settings().direction, NameDirection::Vertical);
}

// The settings come straight from the controls: bar 1 gives the pitch, bar 2 the width, and list
// row 20 gives paper type 21, since types count from 1.
TEST_F(LeafWindows, TheBoxesEchoTheirScrollBarsAndTheSettingsFollowTheControls) {
  LeafMain window;
  get<QScrollBar>(window, "HScroll1")->setValue(50);
  get<QScrollBar>(window, "HScroll2")->setValue(10);
  get<QListWidget>(window, "youshi")->setCurrentRow(20);
  for (const char* name : {"Option11", "Option2", "Option15", "Option23", "Check1", "Check2"}) click(window, name);
  EXPECT_EQ(get<QLineEdit>(window, "Text1")->text(), "50");
  EXPECT_EQ(get<QLineEdit>(window, "Text2")->text(), "10");
  const LeafSettings s = window.settings();
  EXPECT_EQ(s, (LeafSettings{.size = SheetSize::B5, .paperType = 21, .ruleWidthDots = 10, .pitchMm = 50,
                             .labelSet = NameLabelSet::FullName, .binding = Binding::Right,
                             .wideBottomMargin = true, .colourOption = 7, .colourRulesOnly = true}));
}

TEST_F(LeafWindows, SavesTheLogoOrSaysItCouldNot) {
  LeafMain window;
  auto* logo = get<QLineEdit>(window, "Text3");
  // The box holds at most 18 characters, so typing stops at the first 18.
  QTest::keyClicks(logo, "Linolet 2024 Class 3-2 extra");  // the box takes 18 characters
  EXPECT_EQ(logo->text(), "Linolet 2024 Class");
  click(window, "Command6");
  // The logo is written with a CRLF line ending.
  EXPECT_EQ(fileBytes(folder / kLogoFileName), "Linolet 2024 Class\r\n");
  EXPECT_TRUE(messages.empty());
  // A program folder that does not exist makes the save fail with the general message, while the
  // window stays open.
  plat::setProgramFolder(folder / "gone");
  window.show();
  click(window, "Command6");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kLogoSaveFailedMessage);
  EXPECT_TRUE(window.isVisible());
  // The file in the earlier folder is untouched.
  EXPECT_EQ(fileBytes(folder / kLogoFileName), "Linolet 2024 Class\r\n");
}

// A logo save that fails for another cause than a folder that may not be written says that
// cause; the logo file (or what stands in its place) stays as it was.
TEST_F(LeafWindows, AFailedLogoSaveSaysItsCause) {
  // Each case prepares what stands at the logo's path before the window is built, then gives the
  // message its save must show.
  const struct {
    const char* fault;
    std::function<void(const std::filesystem::path& logo)> inject;
    QString message;
  } cases[] = {
      {.fault = "full disk",
       .inject = [](const auto& logo) {
         writeBytes(logo, "old\r\n");
         // The old file is written before the fault is set, so only the window's own write hits
         // the injected full-disk error.
         plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
       },
       .message = "ロゴの文字を保存できませんでした（ディスクがいっぱいです）。"},
      {.fault = "a folder named logo.txt",
       .inject = [](const auto& logo) { std::filesystem::create_directory(logo); },
       .message = "ロゴの文字を保存できませんでした（ファイルではありません）。"},
      {.fault = "a pipe named logo.txt",
       .inject = [](const auto& logo) { ASSERT_EQ(::mkfifo(logo.c_str(), 0600), 0); },
       .message = "ロゴの文字を保存できませんでした（ファイルではありません）。"},
      {.fault = "read-only folder",
       .inject = [](const auto& logo) {
         writeBytes(logo, "old\r\n");
         // The old file is written first and the folders are made read-only after it.
         plat::testkit::makeFoldersReadOnly();
       },
       .message = kLogoSaveFailedMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh folder per case, so no case sees what another left behind.
    plat::testkit::TempFolder program;
    plat::setProgramFolder(program.path());
    const std::filesystem::path logo = program / kLogoFileName;
    c.inject(logo);
    const auto before = std::filesystem::status(logo).type();
    // Only a regular file has bytes to compare; a folder or pipe is compared by its type alone.
    const std::string bytes = std::filesystem::is_regular_file(logo) ? fileBytes(logo) : "";
    LeafMain window;
    get<QLineEdit>(window, "Text3")->setText("もみじ小");
    // Messages from building the window are dropped, so only the save's own message is counted.
    messages.clear();
    click(window, "Command6");
    // The injected fault is cleared before the checks, so neither an early ASSERT nor the next
    // case runs with it still in force.
    plat::setFileFaultHook({});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(std::filesystem::status(logo).type(), before);
    if (before == std::filesystem::file_type::regular) {
      EXPECT_EQ(fileBytes(logo), bytes);
    }
    // The folder must still hold exactly the logo's name and nothing beside it.
    EXPECT_EQ(plat::testkit::namesIn(program.path()), std::vector<std::string>{kLogoFileName});
  }
}

// A logo with characters the file cannot hold names them first; No saves nothing.
TEST_F(LeafWindows, ALogoThatWouldLoseCharactersAsksBeforeItIsSaved) {
  LeafMain window;
  get<QLineEdit>(window, "Text3")->setText("森鷗外小");
  messageAnswer = plat::ui::MessageAnswer::No;
  click(window, "Command6");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].buttons, plat::ui::MessageButtons::YesNo);
  // The question names the character the file cannot hold, in 「」 brackets.
  EXPECT_NE(messages[0].text.indexOf("「鷗」"), -1) << messages[0].text.toStdString();
  // Answering No writes no file at all.
  EXPECT_FALSE(std::filesystem::exists(folder / kLogoFileName));
  messageAnswer = plat::ui::MessageAnswer::Yes;
  click(window, "Command6");
  // Answering Yes writes the file anyway, in the file's byte form and ending in CRLF.
  EXPECT_EQ(fileBytes(folder / kLogoFileName), "\x90\x58?\x8a\x4f\x8f\xac\r\n");
}

TEST_F(LeafWindows, EscapeAsksBeforeTheProgramEnds) {
  LeafMain window;
  window.show();
  // The window is made active so that the Escape key reaches it.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  messageAnswer = plat::ui::MessageAnswer::No;
  // The first Escape is answered No, so the program keeps running and the window stays visible.
  QTest::keyClick(&window, Qt::Key_Escape);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "終了しますか？\n");
  EXPECT_EQ(messages[0].title, "終了");
  EXPECT_EQ(messages[0].buttons, plat::ui::MessageButtons::YesNo);
  EXPECT_EQ(messages[0].icon, plat::ui::MessageIcon::Question);
  EXPECT_TRUE(window.isVisible());
  messageAnswer = plat::ui::MessageAnswer::Yes;
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(LeafWindows, PrintsOneSheetIsSilentOnACancelAndTellsAFailure) {
  LeafMain window;
  click(window, "Option11");
  // The copy count from the printer dialog reaches the job's setup, and Option11 makes the job B5.
  printerAnswer = plat::ui::PrinterChoice{.copies = 3};
  click(window, "insatsu");
  EXPECT_EQ(printerDialogs, 1);
  ASSERT_EQ(recording->jobsEnded(), 1);
  const auto begin = recording->of(RecordedOp::Kind::Begin).front();
  EXPECT_EQ(begin.setup.paperCode, plat::kPaperB5);
  EXPECT_EQ(begin.setup.copies, 3);
  EXPECT_EQ(recording->pageCount(1), 1);
  EXPECT_NE(recording->findText("名　前"), nullptr);
  // Cancelling still counts a dialog, but begins no job and shows no message.
  printerAnswer = std::nullopt;
  click(window, "insatsu");
  EXPECT_EQ(printerDialogs, 2);
  EXPECT_EQ(recording->jobsBegun(), 1);
  EXPECT_TRUE(messages.empty());
  printerAnswer = plat::ui::PrinterChoice{};
  unreachablePrinter();
  click(window, "insatsu");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kUnreachableMessage);
  // A failed print leaves the window's settings as they were.
  EXPECT_EQ(window.settings().size, SheetSize::B5) << "the settings stay";
}

TEST_F(LeafWindows, EachRuledAndBlankKindPrintsAndPreviewsFromTheList) {
  LeafMain window;
  window.show();
  get<QLineEdit>(window, "Text3")->setText("Linolet");
  int job = 0;
  // The list row is the type minus one.
  for (const int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22}) {
    SCOPED_TRACE(type);
    get<QListWidget>(window, "youshi")->setCurrentRow(type - 1);
    click(window, "insatsu");
    ASSERT_EQ(recording->jobsEnded(), ++job);
    EXPECT_EQ(recording->pageCount(job), 1);
    const auto texts = recording->texts(job);
    ASSERT_FALSE(texts.empty());
    // The logo is the last text each kind draws, so finding it shows the drawing ran to its end.
    EXPECT_EQ(texts.back().text, "Linolet");  // the paper drawn to its end
    whileModal([&] { click(window, "Command2"); },
               [&](QWidget& preview) {
                 // The caption must match the one made from settings that hold only this paper
                 // type.
                 EXPECT_EQ(get<QLabel>(preview, "Label1")->text(),
                           QString::fromStdString(previewCaption(LeafSettings{.paperType = type})));
                 click(preview, "Command1");
               });
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(recording->jobsBegun(), job);
}

// A dark pixel near a point of the sheet picture, in millimetres.
bool darkNear(const plat::ui::PagePreview& view, double xMm, double yMm) {
  // Looks in the 3 × 3 pixels around the point and answers true on the first one darker than grey
  // level 160; points outside the image count as light.
  const QImage& image = view.picture();
  // Pixels per millimetre: at 150 dpi, about 5.9.
  const double perMm = view.dpi() / 25.4;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(int(xMm * perMm) + dx, int(yMm * perMm) + dy);
      if (image.rect().contains(p) && qGray(image.pixel(p)) < 160) return true;
    }
  return false;
}

// The isometric paper, last in the list: printed at once, its preview framed where the sheet is.
TEST_F(LeafWindows, AGridKindChosenInTheListPrintsAndPreviews) {
  LeafMain window;
  window.show();
  // Row 23 is paper type 24, the last kind in the list.
  get<QListWidget>(window, "youshi")->setCurrentRow(23);
  click(window, "Option9");  // dotted
  click(window, "insatsu");
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(recording->jobsEnded(), 1);
  const auto lines = recording->lines(1);
  ASSERT_FALSE(lines.empty());
  // The last line drawn is 3 dots wide and stands at x 187.5 mm.
  EXPECT_EQ(lines.back().pen.widthDots, 3);  // the frame's right side closes the sheet
  EXPECT_NEAR(lines.back().x1, 187.5, checks::kToleranceMm);
  whileModal([&] { click(window, "Command2"); },
             [&](QWidget& preview) {
               EXPECT_EQ(get<QLabel>(preview, "Label1")->text(), "　製図用紙（等角図）点線　");
               auto* view = get<plat::ui::PagePreview>(preview, "Picture2");
               EXPECT_TRUE(darkNear(*view, 17.5, 150));  // the frame's left side
               EXPECT_TRUE(darkNear(*view, 187.5, 150));
               // At y 280 mm, below the frame, nothing is dark.
               EXPECT_FALSE(darkNear(*view, 100, 280));  // below the frame
               click(preview, "Command1");
             });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(recording->jobsBegun(), 1);
}

TEST_F(LeafWindows, ThePreviewOfEachSizeShowsTheSheetUnshiftedWithItsCaption) {
  struct Case {
    const char* sizeOption;
    const char* window;
    const char* title;
    // `rightMm` is where the box's right edge falls on each size; `widthMm` is the picture's width
    // in millimetres.
    double rightMm;  // of the box
    double widthMm;  // of the picture
  } cases[] = {
      {.sizeOption = "Option11", .window = "preb5", .title = "ﾌﾟﾚﾋﾞｭｰ(B5)", .rightMm = 164, .widthMm = 176.4},
      {.sizeOption = "Option12", .window = "prea4", .title = "ﾌﾟﾚﾋﾞｭｰ(A4)", .rightMm = 190, .widthMm = 204.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    LeafMain window;
    window.show();
    click(window, c.sizeOption);
    click(window, "Option9");   // dotted
    click(window, "Option14");  // left binding: printed sheets only
    whileModal([&] { click(window, "Command2"); },
               [&](QWidget& preview) {
                 EXPECT_EQ(preview.objectName(), c.window);
                 EXPECT_EQ(preview.windowTitle(), c.title);
                 EXPECT_EQ(get<QLabel>(preview, "Label1")->text(), "　罫線用紙（横罫）　点線　");
                 auto* view = get<plat::ui::PagePreview>(preview, "Picture2");
                 // The picture's width in millimetres is its width in pixels times 25.4 over its
                 // dpi, within 0.5 mm.
                 EXPECT_NEAR(view->picture().width() * 25.4 / view->dpi(), c.widthMm, 0.5);
                 // The box's left and right edges where an unshifted sheet has them; no hole.
                 EXPECT_TRUE(darkNear(*view, 15, 23));
                 EXPECT_TRUE(darkNear(*view, c.rightMm, 23));
                 // Light at 19 mm while the box's edge is dark at 15 mm: the left binding chosen
                 // does not shift the preview.
                 EXPECT_FALSE(darkNear(*view, 19, 23));
                 // No hole edge is dark at 12.6 mm, neither at 85.5 mm on B5 nor at 105.5 mm on
                 // A4.
                 EXPECT_FALSE(darkNear(*view, 10 + 2.6, c.rightMm == 164 ? 85.5 : 105.5));
                 // The first rule, solid, across the sheet.
                 EXPECT_TRUE(darkNear(*view, 100, 41));
                 click(preview, "Command1");
                 EXPECT_FALSE(preview.isVisible());
               });
    // Opening and closing a preview never begins a job.
    EXPECT_EQ(recording->jobsBegun(), 0);
  }
}

TEST_F(LeafWindows, PrintingFromThePreviewClosesItOnlyOnceTheSheetIsPrinted) {
  LeafMain window;
  window.show();
  printerAnswer = std::nullopt;
  whileModal([&] { click(window, "Command2"); },
             [&](QWidget& preview) {
               // Printing from the preview with the dialog cancelled leaves the preview open and
               // silent.
               click(preview, "Command3");
               EXPECT_TRUE(preview.isVisible()) << "cancelled";
               EXPECT_TRUE(messages.empty());
               printerAnswer = plat::ui::PrinterChoice{};
               unreachablePrinter();
               click(preview, "Command3");
               EXPECT_TRUE(preview.isVisible()) << "failed";
               ASSERT_EQ(messages.size(), 1u);
               EXPECT_EQ(messages[0].text, kUnreachableMessage);
               // With the recorder back in place, the third print succeeds and closes the preview.
               plat::setBackendOverride(plat::recorderFactory(recording));
               click(preview, "Command3");
               EXPECT_FALSE(preview.isVisible());
             });
  // Three printer dialogs ran but only one job ended, on A4, the default size.
  EXPECT_EQ(printerDialogs, 3);
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->of(RecordedOp::Kind::Begin).front().setup.paperCode, plat::kPaperA4);
}

// A paper type outside the list is a sheet whose drawing throws; the main window never asks for
// one, but a preview asked for it must say so and stay shut.
TEST_F(LeafWindows, APreviewThatCannotBeDrawnSaysSoAndShowsNoWindow) {
  QWidget owner;
  bool shown = false;
  // The timer fires once the event loop runs; if a modal window had opened, it is recorded and
  // closed.
  QTimer guard;  // closes a window that should not have opened; dies with the test
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  guard.start(0);
  // One past the last kind, so no entry of the table matches this type.
  const LeafSettings noSuchKind{.paperType = kPaperKindCount + 1};
  showSheetPreview(SheetRequest{.settings = noSuchKind}, sheetOutput(noSuchKind, std::nullopt), &owner);
  EXPECT_FALSE(shown);
  ASSERT_EQ(messages.size(), 1u);
  // The failure shows the platform's fixed preview-failed message and never opens a printer
  // dialog.
  EXPECT_EQ(messages[0].text, QString(plat::ui::kPreviewFailedMessage));
  EXPECT_EQ(printerDialogs, 0);
}

TEST_F(LeafWindows, TheChosenFontGoesToThePrinterAtOnceAndPrintsTheLabels) {
  LeafMain window;
  // The font dialog hook answers a bold 14 pt face, as if the user had chosen it.
  plat::ui::setFontDialogHook([](const plat::FontSpec&) {
    return std::optional<plat::ChosenFont>({.font = {.name = "IPAMincho", .size = 14, .bold = true}});
  });
  click(window, "Command3");
  // The chosen font reaches the printer as soon as the dialog closes, before any print.
  EXPECT_EQ(plat::printer().fontName(), "IPAMincho");
  EXPECT_EQ(plat::printer().fontSize(), 14);
  EXPECT_TRUE(plat::printer().font().bold);
  click(window, "insatsu");
  const RecordedOp* label = recording->findText("名　前");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.name, "IPAMincho");
  // The label prints in the chosen face but at 10 pt, not at the chosen 14.
  EXPECT_EQ(label->font.size, 10);
  // A cancelled dialog changes nothing.
  plat::ui::setFontDialogHook([](const plat::FontSpec&) { return std::optional<plat::ChosenFont>(); });
  click(window, "Command3");
  EXPECT_EQ(plat::printer().fontName(), "IPAMincho");
  // A cancelled dialog leaves both the printer's font and the window's chosen font as they were.
  EXPECT_EQ(window.chosenFont()->font.name, "IPAMincho");
}

// The font dialog may choose no colour: the chosen font then prints black, never in the colour
// the last sheet left on the printer.
TEST_F(LeafWindows, TheChosenFontTakesTheChoicesColourOrBlack) {
  const plat::Rgb blue{0, 0, 255};
  const struct Case {
    const char* name;
    std::optional<plat::Rgb> chosen;
    plat::Rgb labels;
  } cases[] = {
      {.name = "no colour chosen", .chosen = std::nullopt, .labels = plat::paletteColour(0)},
      {.name = "blue chosen", .chosen = blue, .labels = blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeafMain window;
    click(window, "Option21");  // a coloured sheet, its labels coloured too
    click(window, "insatsu");
    // Precondition: printing the coloured sheet left a colour other than palette 0 on the printer.
    ASSERT_NE(plat::printer().foreColour(), plat::paletteColour(0)) << "the sheet left its colour on the printer";
    plat::ui::setFontDialogHook([&c](const plat::FontSpec&) {
      plat::ChosenFont choice{.font = {.name = "IPAMincho"}};  // a choice that names no colour is black
      if (c.chosen) choice.colour = *c.chosen;
      return std::optional(choice);
    });
    click(window, "Command3");
    ASSERT_TRUE(window.chosenFont());
    EXPECT_EQ(window.chosenFont()->colour, c.labels);
    // With the colour kept for the rules only, the labels take the font's colour: black when the
    // choice names none, blue when it does.
    click(window, "Check2");  // the colour to the rules only: the labels take the font's
    click(window, "insatsu");
    // The label is looked up in the last job, the print made after the font was chosen.
    const RecordedOp* label = recording->findText("名　前", recording->lastJob());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.name, "IPAMincho");
    EXPECT_EQ(label->colour, c.labels);
  }
}

// The fixed manuscript dialog as it starts: fixed count, 400 characters solid; the custom
// frames hidden behind it at side 10 mm, solid, width 1.
void expectFixedManuscriptStart(QWidget& dialog) {
  // A control that is missing counts as unchecked instead of being dereferenced.
  const auto checked = [&dialog](const char* name) {
    const auto* option = dialog.findChild<QAbstractButton*>(name);
    return option && option->isChecked();
  };
  for (const char* name : {"Option7", "Option1", "Option10"}) EXPECT_TRUE(checked(name)) << name;
  for (const char* name : {"Option8", "Option2", "Option3", "Option4", "Option5", "Option6", "Option9"})
    EXPECT_FALSE(checked(name)) << name;
  // At start, only the fixed-count frame is visible; both custom frames are hidden.
  EXPECT_TRUE(dialog.findChild<QGroupBox*>("Frame7")->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.findChild<QGroupBox*>("Frame6")->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.findChild<QGroupBox*>("Frame5")->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), "10");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), "1");
  EXPECT_TRUE(dialog.findChild<QScrollBar*>("HScroll2")->isEnabled());
}

TEST_F(LeafWindows, TheFixedManuscriptButtonOpensTheDialogAfreshEveryTime) {
  LeafMain window;
  window.show();
  whileModal([&] { click(window, "Command5"); },
             [&](QWidget& dialog) {
               EXPECT_EQ(dialog.objectName(), "kotei");
               EXPECT_EQ(dialog.windowTitle(), "定型原稿用紙");
               EXPECT_EQ(dialog.parentWidget(), &window);
               expectFixedManuscriptStart(dialog);
               // Changes made here must not survive: the dialog is closed and then opened again
               // below.
               click(dialog, "Option6");
               click(dialog, "Option8");
               click(dialog, "Option9");
               get<QScrollBar>(dialog, "HScroll1")->setValue(30);
               click(dialog, "Command1");
               EXPECT_FALSE(dialog.isVisible());
             });
  whileModal([&] { click(window, "Command5"); },
             [&](QWidget& dialog) {
               // The second opening shows the start values again.
               expectFixedManuscriptStart(dialog);
               QTest::keyClick(&dialog, Qt::Key_Escape);
               EXPECT_FALSE(dialog.isVisible());
             });
  // Closing the dialog either way neither prints nor shows a message.
  EXPECT_EQ(printerDialogs, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(LeafWindows, TheManuscriptModeShowsItsFramesAndKeepsTheOtherModesChoice) {
  FixedManuscriptDialog dialog({.logoText = "もみじ小"});
  click(dialog, "Option4");  // 240, dotted
  click(dialog, "Option8");
  EXPECT_FALSE(get<QGroupBox>(dialog, "Frame7")->isVisibleTo(&dialog));
  EXPECT_TRUE(get<QGroupBox>(dialog, "Frame6")->isVisibleTo(&dialog));
  EXPECT_TRUE(get<QGroupBox>(dialog, "Frame5")->isVisibleTo(&dialog));
  // In custom mode the chosen sheet ignores the fixed choice: side 10 mm, solid, width 1, the logo
  // as its footer and a custom number mark.
  EXPECT_EQ(dialog.chosenSheet(), (TwoPageManuscript{.cellSideMm = 10, .cellRules = plat::LineStyle::Solid,
                                                     .ruleWidthDots = 1, .footerText = "もみじ小",
                                                     .numberMark = NumberMarkPlacement::Custom}));
  click(dialog, "Option7");
  EXPECT_TRUE(isChecked(dialog, "Option4"));
  EXPECT_TRUE(get<QGroupBox>(dialog, "Frame7")->isVisibleTo(&dialog));
  EXPECT_FALSE(get<QGroupBox>(dialog, "Frame6")->isVisibleTo(&dialog));
  // Back in fixed mode the earlier 240 dotted choice returns: 13 mm cells, dotted, and a footer
  // naming 15 rows by 8 columns.
  EXPECT_EQ(dialog.chosenSheet(), (TwoPageManuscript{.cellSideMm = 13, .cellRules = plat::LineStyle::Dotted,
                                                     .ruleWidthDots = 1, .footerText = "Linolet  15×8",
                                                     .numberMark = NumberMarkPlacement::Fixed}));
}

TEST_F(LeafWindows, TheCustomBarsShowTheirValuesAndDottedRulesHoldTheWidthAtOne) {
  FixedManuscriptDialog dialog({});
  click(dialog, "Option8");
  get<QScrollBar>(dialog, "HScroll1")->setValue(50);
  get<QScrollBar>(dialog, "HScroll2")->setValue(7);
  EXPECT_EQ(get<QLineEdit>(dialog, "Text1")->text(), "50");
  EXPECT_EQ(get<QLineEdit>(dialog, "Text2")->text(), "7");
  EXPECT_EQ(dialog.chosenSheet().cellSideMm, 50);
  EXPECT_EQ(dialog.chosenSheet().ruleWidthDots, 7);
  // The width bar and rule style here follow the same rule as in the main window.
  expectDottedRulesHoldTheWidthAtOne(dialog, [&dialog] { return dialog.chosenSheet().cellRules; });
}

TEST_F(LeafWindows, TheManuscriptDialogPrintsTwoB5PagesAndClosesOnlyOncePrinted) {
  QWidget owner;
  owner.show();
  FixedManuscriptDialog dialog({}, &owner);
  dialog.show();
  printerAnswer = std::nullopt;
  click(dialog, "insatsu");
  // A cancel keeps the dialog open and begins no job.
  EXPECT_TRUE(dialog.isVisible()) << "cancelled";
  EXPECT_EQ(recording->jobsBegun(), 0);
  EXPECT_TRUE(messages.empty());
  printerAnswer = plat::ui::PrinterChoice{};
  unreachablePrinter();
  click(dialog, "insatsu");
  EXPECT_TRUE(dialog.isVisible()) << "failed";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kUnreachableMessage);
  plat::setBackendOverride(plat::recorderFactory(recording));
  printerAnswer = plat::ui::PrinterChoice{.copies = 2};
  click(dialog, "insatsu");
  EXPECT_FALSE(dialog.isVisible());
  // A successful print closes the dialog as accepted.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(printerDialogs, 3);
  ASSERT_EQ(recording->jobsEnded(), 1);
  const auto begin = recording->of(RecordedOp::Kind::Begin).front();
  EXPECT_EQ(begin.setup.paperCode, plat::kPaperB5);
  EXPECT_EQ(begin.setup.copies, 2);
  // The job number is read from the recording, not assumed to be 1.
  const int job = recording->lastJob();  // the printer counted the failed one too
  EXPECT_EQ(recording->pageCount(job), 2);
  for (const int page : {1, 2}) {
    const auto footers = recording->texts(job, page);
    // Each of the two pages carries the 400 sheet's footer.
    EXPECT_TRUE(std::any_of(footers.begin(), footers.end(), [](const RecordedOp& t) { return t.text == "Linolet  20×10"; }))
        << page;
  }
}

TEST_F(LeafWindows, TheManuscriptDialogTakesTheMainWindowsFontAndLogo) {
  LeafMain window;
  window.show();
  get<QLineEdit>(window, "Text3")->setText("もみじ小");
  // B5 size and the coloured name field are set on the main window; the manuscript's job and
  // colours must not take them.
  click(window, "Option11");  // B5 and a coloured name field: neither reaches the dialog
  click(window, "Option21");
  plat::ui::setFontDialogHook([](const plat::FontSpec&) {
    return std::optional<plat::ChosenFont>({.font = {.name = "IPAMincho", .size = 14, .bold = true}});
  });
  click(window, "Command3");
  whileModal([&] { click(window, "Command5"); },
             [&](QWidget& dialog) {
               click(dialog, "Option8");
               click(dialog, "insatsu");
               EXPECT_FALSE(dialog.isVisible());
             });
  ASSERT_EQ(recording->jobsEnded(), 1);
  const RecordedOp* footer = recording->findText("もみじ小");
  ASSERT_NE(footer, nullptr);
  // The footer takes the chosen face and boldness, yet stays at 6 pt and black.
  EXPECT_EQ(footer->font.name, "IPAMincho");
  EXPECT_TRUE(footer->font.bold);
  EXPECT_EQ(footer->font.size, 6);
  EXPECT_EQ(footer->colour, plat::paletteColour(0));
  // Every line of the job is black too.
  for (const RecordedOp& line : recording->lines()) EXPECT_EQ(line.pen.colour, plat::paletteColour(0));
}

TEST_F(LeafWindows, ASecondCopyIsRefusedWithTheMessage) {
  // The process id makes the lock name unique to this test run.
  const std::string name = "linolet-test-" + std::to_string(QCoreApplication::applicationPid());
  plat::ui::SingleInstanceLock first(name);
  ASSERT_TRUE(first.acquired());
  plat::ui::SingleInstanceLock second(name);
  // The second lock was not acquired, so no window is made and the refusal message is shown
  // instead.
  EXPECT_EQ(startLeafMain(second), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "すでに実行されています");
  EXPECT_EQ(messages[0].title, "ルーズリーフ自動作成  Linolet");
  // The holder of the lock still starts a window.
  EXPECT_NE(startLeafMain(first), nullptr);
}

// Rows of the page image (grey, 150 dpi) around y mm hold a dark run across the ruled width.
int darkestAcross(const QImage& page, double yMm, double x1Mm, double x2Mm) {
  // 150 matches the -r 150 that pdftoppm renders with below.
  const double perMm = 150 / 25.4;
  int darkest = 255;
  // Five rows, from y − 2 to y + 2 pixels. At 41 mm, 41 × 5.906 ≈ 242, so rows 240 to 244 are
  // read.
  for (int y = int(yMm * perMm) - 2; y <= int(yMm * perMm) + 2; ++y) {
    int rowMax = 0;  // the lightest pixel along the row: the whole run must be dark
    // Three pixels are skipped at each end of the run, so the box's side edges do not count.
    for (int x = int(x1Mm * perMm) + 3; x < int(x2Mm * perMm) - 3; ++x) rowMax = std::max(rowMax, qGray(page.pixel(x, y)));
    // The result is the darkest of the rows' lightest pixels: below 128 means some row is dark all
    // along; above 250 means each row holds some pixel that is nearly white.
    darkest = std::min(darkest, rowMax);
  }
  return darkest;
}

// The path of the one file in `folder`; empty when it holds none or more than one.
std::string theOnlyFile(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // Any other count gives the empty string, which the callers reject.
  return files.size() == 1 ? files[0].string() : std::string();
}

TEST_F(LeafWindows, PrintsEachSizeToAPdfWithItsFrameAndWords) {
  struct Case {
    const char* sizeOption;
    const char* pageSize;  // as pdfinfo gives it, in points
    double rightMm;
    double lastRuleMm;
  } cases[] = {
      {.sizeOption = "Option11", .pageSize = "516 x 729", .rightMm = 164, .lastRuleMm = 231},
      {.sizeOption = "Option12", .pageSize = "595 x 842", .rightMm = 190, .lastRuleMm = 271},
  };
  // With no backend override and no printer dialog hook, the real backend runs and writes a PDF.
  plat::setBackendOverride({});
  plat::ui::setPrinterDialogHook({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeOption);
    plat::testkit::TempFolder pdfs;
    // The PDF backend writes into this case's own temporary folder, so the case's PDF is the only
    // file there.
    setenv("PLOVANA_PDF_DIR", pdfs.path().c_str(), 1);
    LeafMain window;
    get<QLineEdit>(window, "Text3")->setText("Linolet");
    click(window, c.sizeOption);
    click(window, "insatsu");
    ASSERT_TRUE(messages.empty());
    const std::string pdf = theOnlyFile(pdfs.path());
    ASSERT_FALSE(pdf.empty());
    const std::string info = runCommand("pdfinfo '" + pdf + "'");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    // Points are rounded to whole numbers: 516 × 729 for B5, 595 × 842 for A4.
    EXPECT_EQ(std::to_string(int(std::stod(m[1]) + 0.5)) + " x " + std::to_string(int(std::stod(m[2]) + 0.5)), c.pageSize);
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    const std::string text = runCommand("pdftotext -layout -enc UTF-8 '" + pdf + "' -");
    for (const char* word : {"№", "年", "組", "名", "前", "月", "日", "Linolet"})
      EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    runCommand("pdftoppm -png -gray -r 150 -singlefile '" + pdf + "' '" + (pdfs / "page").string() + "'");
    QImage page((pdfs / "page.png").string().c_str());
    ASSERT_FALSE(page.isNull());
    // The first rule, the last, and the box's top must each be dark along the ruled width.
    EXPECT_LT(darkestAcross(page, 41, 15, c.rightMm), 128);           // the first rule, emphasised
    EXPECT_LT(darkestAcross(page, c.lastRuleMm, 15, c.rightMm), 128);  // the last
    EXPECT_LT(darkestAcross(page, 15, 15, c.rightMm), 128);           // the box's top edge
    // At 46 mm, between rules, every row has a light pixel.
    EXPECT_GT(darkestAcross(page, 46, 15, c.rightMm), 250);           // nothing between rules
  }
}

// Page 1 stands 11 mm right of the centred grid, page 2 13 mm left of it.
TEST_F(LeafWindows, TheManuscriptDialogPrintsTheSheetToAPdfOfTwoB5Pages) {
  plat::setBackendOverride({});
  plat::ui::setPrinterDialogHook({});
  plat::testkit::TempFolder pdfs;
  setenv("PLOVANA_PDF_DIR", pdfs.path().c_str(), 1);
  LeafMain window;
  window.show();
  whileModal([&] { click(window, "Command5"); },
             [&](QWidget& dialog) {
               click(dialog, "insatsu");
               EXPECT_FALSE(dialog.isVisible());
             });
  ASSERT_TRUE(messages.empty());
  const std::string pdf = theOnlyFile(pdfs.path());
  ASSERT_FALSE(pdf.empty());
  const std::string info = runCommand("pdfinfo '" + pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
  // Both pages are JIS B5, at 516 × 729 points.
  EXPECT_NE(info.find("Page size:       516 x 729 pts"), std::string::npos) << info;  // JIS B5
  const struct {
    int page;
    double gridLeftMm, gridRightMm;
    double blankFromMm, blankToMm;  // where the other page's grid would stand
  } pages[] = {
      {.page = 1, .gridLeftMm = 30.5, .gridRightMm = 170.5, .blankFromMm = 10, .blankToMm = 28},
      {.page = 2, .gridLeftMm = 6.5, .gridRightMm = 146.5, .blankFromMm = 150, .blankToMm = 170},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    const std::string number = std::to_string(p.page);
    const std::string text = runCommand("pdftotext -f " + number + " -l " + number + " -enc UTF-8 '" + pdf + "' -");
    for (const char* word : {"№", "Linolet", "20×10"}) EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    const fs::path png = pdfs / ("page" + number);
    runCommand("pdftoppm -png -gray -r 150 -singlefile -f " + number + " -l " + number + " '" + pdf + "' '" +
               png.string() + "'");
    QImage page((png.string() + ".png").c_str());
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(darkestAcross(page, 31, p.gridLeftMm, p.gridRightMm), 128);  // the top of the frame
    EXPECT_LT(darkestAcross(page, 232, p.gridLeftMm - 1, p.gridRightMm + 1), 128);  // the thick bottom
    // Where the other page's grid would stand at y 31, every row holds a light pixel.
    EXPECT_GT(darkestAcross(page, 31, p.blankFromMm, p.blankToMm), 250);
  }
}

TEST_F(LeafWindows, TheBuiltProgramStartsFromItsOwnFolderAndKeepsRunning) {
  // The built program is copied into a folder of its own together with a logo file, so it starts
  // from there.
  const fs::path home = folder / "linolet";
  fs::create_directories(home);
  fs::copy_file(LINOLET_PROGRAM, home / "linolet");
  writeBytes(home / kLogoFileName, "Linolet\r\n");
  const fs::path runtime = folder / "runtime";
  fs::create_directories(runtime);
  // The runtime folder is made owner-only, as a private runtime folder is expected to be.
  fs::permissions(runtime, fs::perms::owner_all);
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program run with no display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(home.string()));
  program.start(QString::fromStdString((home / "linolet").string()), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  // Still running after 1.5 s: it neither exited nor crashed at start; on failure its error output
  // is printed.
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
  // The program is killed and then waited on, so no process outlives the test.
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace looseleaf
