// The pieces every window prints and chooses through: the sheet output with its one wording,
// the preview window, typed option groups, the font button and Qt's dialogs in Japanese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/app/run_program.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/option_group.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/preview_dialog.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/windows.h"

namespace plat::ui {
namespace {

using RecordedKind = RecordedOp::Kind;

// Every job goes to a recorder writing into `recording`, and every message-box request is captured
// and answered Ok instead of shown.
class SharedWindows : public testkit::PlatformTest {
 protected:
  SharedWindows() {
    setBackendOverride(recorderFactory(recording));
    setMessageHook([this](const MessageRequest& r) {
      messages.push_back(r);
      return MessageAnswer::Ok;
    });
  }
  // The hook counts each time the printer dialog is asked for and returns the fixed answer;
  // std::nullopt plays a cancel, and the cases expect Cancelled for it.
  void answerPrinterDialog(std::optional<PrinterChoice> answer) {
    setPrinterDialogHook([this, answer] {
      ++dialogsShown;
      return answer;
    });
  }
  // Only the texts are kept, so cases can compare the exact wording the user would see.
  std::vector<QString> messageTexts() const {
    std::vector<QString> texts;
    for (const MessageRequest& m : messages) texts.push_back(m.text);
    return texts;
  }

  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  std::vector<MessageRequest> messages;
  int dialogsShown = 0;
};

// A sheet whose job prints a single line through printJob, so it begins and ends one job.
SheetOutput oneLineSheet() {
  return {.job = [](Printer& p) { return printJob(p, [](Printer& job) { job.printLine("シート"); }); }};
}

// Prints one line and then throws a PrintError, so a job is begun and then aborted.
SheetOutput failingSheet() {
  return {.job = [](Printer& p) {
    return printJob(p, [](Printer& job) {
      job.printLine("途中");
      throw PrintError("用紙がありません。");
    });
  }};
}

TEST_F(SharedWindows, TheDialogsAnswerGoesToThePrinterAndTheJobPrints) {
  answerPrinterDialog(PrinterChoice{.copies = 3, .orientation = Orientation::Landscape});
  // A nullptr owner is passed for the dialogs.
  const PrintResult result = printWithDialog(oneLineSheet(), nullptr);
  EXPECT_TRUE(result.printed());
  EXPECT_TRUE(messages.empty());
  const auto begins = recording->of(RecordedKind::Begin);
  ASSERT_EQ(begins.size(), 1u);
  // The dialog's copies and orientation must reach the job's Begin setup.
  EXPECT_EQ(begins[0].setup.copies, 3);
  EXPECT_EQ(begins[0].setup.orientation, Orientation::Landscape);
  EXPECT_EQ(recording->jobsEnded(), 1);
}

// What the user hears: nothing or the word-list printers' message on a cancel, a failure's
// own message, what cannot be printed before any dialog.
TEST_F(SharedWindows, EveryOutcomeSaysWhatItsWordingSays) {
  const std::string wordListMessage = "印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。";
  struct Case {
    const char* name;
    SheetOutput output;
    std::optional<PrinterChoice> dialog;
    PrintResult::Kind kind;
    std::vector<QString> said;
    int dialogs;
    int jobsBegun;
  };
  // Returns a copy of the sheet with cancelledMessage set; the cases show it is spoken only on a
  // cancel, never on a failure.
  auto speakingOnACancel = [&](SheetOutput output) {
    output.cancelledMessage = wordListMessage;
    return output;
  };
  // With notAvailable set, printing stops before any dialog, and that text alone is said.
  SheetOutput notBuilt = oneLineSheet();
  notBuilt.notAvailable = "まだ印刷できません。";
  // The dialogs and jobsBegun columns separate the outcomes: a cancel shows the dialog but begins
  // no job, a failure begins one, and the not-available case reaches neither.
  const std::vector<Case> cases{
      {"cancelled, silent", oneLineSheet(), std::nullopt, PrintResult::Kind::Cancelled, {}, 1, 0},
      {"cancelled, speaking", speakingOnACancel(oneLineSheet()), std::nullopt,
       PrintResult::Kind::Cancelled, {QString::fromStdString(wordListMessage)}, 1, 0},
      {"failed, own reason", failingSheet(), PrinterChoice{}, PrintResult::Kind::Failed,
       {"印刷できませんでした。用紙がありません。"}, 1, 1},
      {"failed, speaking on a cancel: the job's own reason", speakingOnACancel(failingSheet()), PrinterChoice{},
       PrintResult::Kind::Failed, {"印刷できませんでした。用紙がありません。"}, 1, 1},
      {"not available: no dialog", notBuilt, PrinterChoice{}, PrintResult::Kind::NotAvailable, {"まだ印刷できません。"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    recording->clear();
    dialogsShown = 0;
    // Counters and recordings are reset per case, so each expectation sees only that case.
    answerPrinterDialog(c.dialog);
    const PrintResult result = printWithDialog(c.output, nullptr);
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(messageTexts(), c.said);
    EXPECT_EQ(dialogsShown, c.dialogs);
    EXPECT_EQ(recording->jobsBegun(), c.jobsBegun);
    // No case here prints, so zero Ends are expected every time.
    EXPECT_EQ(recording->jobsEnded(), 0 + (c.kind == PrintResult::Kind::Printed));
    // printer() is the shared printer the sheets print through; even a failure must leave it with
    // no open job.
    EXPECT_FALSE(printer().jobOpen()) << "nothing pending";
  }
}

// All geometry is in twips; the sheet size drives the width of the rendered picture, and Command3
// in this form is the print button.
PreviewForm testForm() {
  return {.name = "pretest",
          .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)",
          .windowWidthTwips = 6000,
          .windowHeightTwips = 5000,
          .view = {.xTwips = 120, .yTwips = 120, .widthTwips = 5000, .heightTwips = 3600},
          .sheetWidthTwips = 10000,
          .sheetHeightTwips = 14458,
          .printButton = {.xTwips = 1800, .yTwips = 3900, .widthTwips = 1200, .heightTwips = 375},
          .backButton = {.xTwips = 3300, .yTwips = 3900, .widthTwips = 1200, .heightTwips = 375}};
}

// The test samples a point 20 mm across and 80 mm down, which lies on this box's left edge between
// y 20 and 150.
void drawBox(Surface& s) {
  s.setDrawWidth(3);
  s.box(20, 20, 120, 150);
}

TEST_F(SharedWindows, APreviewShowsThePrintRoutineAndClosesOnlyOnceThePrintWentThrough) {
  QWidget owner;
  owner.setGeometry(100, 100, 800, 600);
  PreviewDialog preview(testForm(), oneLineSheet(), &owner);
  ASSERT_TRUE(preview.load(drawBox));
  EXPECT_EQ(preview.objectName(), "pretest");
  EXPECT_EQ(preview.windowTitle(), "ﾌﾟﾚﾋﾞｭｰ(B5)");
  const QImage& picture = preview.sheetView()->picture();
  // Pixel width converted back through the view's dpi must match the sheet width within half a
  // millimetre.
  EXPECT_NEAR(picture.width() * 25.4 / preview.sheetView()->dpi(), mmFromTwips(10000), 0.5);
  // The millimetre point is turned into pixels by mm / 25.4 * dpi; a grey value under 128 counts
  // as drawn.
  EXPECT_LT(qGray(picture.pixel(int(20 / 25.4 * preview.sheetView()->dpi()), int(80 / 25.4 * preview.sheetView()->dpi()))),
            128)
      << "the box's left edge is drawn";
  // Centring is allowed up to 2 pixels of Manhattan distance.
  EXPECT_LE((preview.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2)
      << "centred on its owner, to the pixel of an odd size";

  auto* print = preview.findChild<QPushButton*>("Command3");
  ASSERT_NE(print, nullptr);
  preview.show();
  // First click is cancelled, second fails at the backend, third prints; only the third may close
  // the preview.
  answerPrinterDialog(std::nullopt);
  print->click();
  EXPECT_TRUE(preview.isVisible()) << "a cancelled print keeps the preview";
  // The backend factory itself throws, so the user sees the common prefix followed by that
  // message.
  setBackendOverride([](const JobInfo&) -> std::unique_ptr<PageBackend> { throw PrintError("プリンターが見つかりません。"); });
  answerPrinterDialog(PrinterChoice{});
  print->click();
  EXPECT_TRUE(preview.isVisible()) << "a failed print keeps the preview";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "印刷できませんでした。プリンターが見つかりません。");
  // Restoring the recorder lets the third click print, after which the preview must close Accepted
  // with one job ended.
  setBackendOverride(recorderFactory(recording));
  print->click();
  EXPECT_FALSE(preview.isVisible());
  EXPECT_EQ(preview.result(), QDialog::Accepted);
  EXPECT_EQ(recording->jobsEnded(), 1);
}

TEST_F(SharedWindows, APreviewWhoseDrawingFailsSaysSoAndDoesNotShow) {
  bool shown = false;
  // Drawing fails inside showPreview: the show callback must not run, kPreviewFailedMessage is
  // said once, and no job begins.
  showPreview(
      testForm(), [](Surface&) { throw std::runtime_error("broken"); }, oneLineSheet(), nullptr,
      [&](PreviewDialog&) { shown = true; });
  EXPECT_FALSE(shown);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kPreviewFailedMessage);
  EXPECT_EQ(recording->jobsBegun(), 0);
}

enum class Fruit { Apple, Pear, Plum };

TEST_F(SharedWindows, AnOptionGroupGivesTheValueOfItsChosenOption) {
  QWidget window;
  const OptionFrame<Fruit> table{.name = "FrameFruit",
                                 .caption = "果物",
                                 .place = {.xTwips = 0, .yTwips = 0, .widthTwips = 3000, .heightTwips = 1200},
                                 .options = {{.name = "OptionApple", .caption = "りんご", .value = Fruit::Apple},
                                             {.name = "OptionPear", .caption = "なし", .value = Fruit::Pear},
                                             {.name = "OptionPlum", .caption = "すもも", .value = Fruit::Plum}}};
  // A group built from a frame table starts with its first option chosen.
  OptionGroup<Fruit> fruit(&window, table);
  // A second group in the same window does not clear the first.
  const OptionRow<int> sizes[] = {{.name = "OptionSmall", .caption = "小", .value = 1},
                                  {.name = "OptionLarge", .caption = "大", .value = 2}};
  // A group built from bare rows starts with nothing chosen, and sharing the window must not
  // disturb the fruit group.
  OptionGroup<int> size(&window, sizes);
  EXPECT_EQ(size.chosen(), std::nullopt);
  EXPECT_EQ(fruit.chosen(), Fruit::Apple) << "the first option of a frame is chosen at start";

  std::vector<Fruit> chosen;
  // The callback fires for the click on Plum only; choose(2) on the other group adds nothing to
  // `chosen`.
  fruit.onChosen(&window, [&](Fruit f) { chosen.push_back(f); });
  window.findChild<QRadioButton*>("OptionPlum")->click();
  size.choose(2);
  EXPECT_EQ(fruit.value(), Fruit::Plum);
  EXPECT_EQ(size.value(), 2);
  EXPECT_EQ(chosen, std::vector<Fruit>{Fruit::Plum});

  // Closing the group disables the frame and its buttons, and value() then reads Apple.
  fruit.setOpen(false);
  EXPECT_EQ(fruit.value(), Fruit::Apple) << "a closed group holds its free option";
  EXPECT_FALSE(fruit.frame()->isEnabled());
  EXPECT_FALSE(fruit.button(Fruit::Pear)->isEnabled());
  // After clear(), chosen() is empty while value() falls back to the first row's value, 1.
  size.clear();
  EXPECT_EQ(size.chosen(), std::nullopt);
  EXPECT_EQ(size.value(), 1) << "none chosen reads as the first";
}

// A choice without a colour (a hook may answer so): after a sheet left red on the printer, OK
// in the font dialog must not make red the chosen colour.
TEST_F(SharedWindows, TheFontButtonTakesTheChoicesColourAndBlackWhenItMadeNone) {
  Printer& p = printer();
  // Starts from a non-default fore colour, which the choice below must replace.
  p.setForeColour(paletteColour(12));
  // The hook's answer leaves colour unset; the chosen colour must come back as Rgb{} and become
  // the printer's fore colour, and the font must be set as chosen.
  setFontDialogHook([](const FontSpec&) { return ChosenFont{.font = {.name = "IPAMincho", .size = 14, .bold = true}}; });
  const auto chosen = choosePrinterFont(p, p.font());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->colour, Rgb{});
  EXPECT_EQ(p.foreColour(), Rgb{});
  EXPECT_EQ(p.font(), (FontSpec{.name = "IPAMincho", .size = 14, .bold = true}));

  const Rgb blue{0, 0, 255};
  // A choice carrying a colour passes that colour to both the result and the printer.
  setFontDialogHook([blue](const FontSpec&) { return ChosenFont{.font = {.name = "IPAGothic"}, .colour = blue}; });
  EXPECT_EQ(choosePrinterFont(p, p.font())->colour, blue);
  EXPECT_EQ(p.foreColour(), blue);

  // An empty answer is a cancel: the result is empty, and the font and colour stay as the previous
  // choice left them.
  setFontDialogHook([](const FontSpec&) { return std::optional<ChosenFont>(); });
  EXPECT_FALSE(choosePrinterFont(p, p.font()));
  EXPECT_EQ(p.font().name, "IPAGothic") << "a cancel changes nothing";
  EXPECT_EQ(p.foreColour(), blue);
}

// Colours of a widget's own, as it is seen: a filled background behind its text, and a frame
// whose outline is drawn in its colour around an unfilled inside.
TEST_F(SharedWindows, ColouredWidgetsShowTheirColours) {
  const QColor blue(0, 0, 192), red(255, 0, 0);
  QLineEdit box("  ");
  box.setFrame(false);
  box.resize(80, 24);
  // The line edit gets both a background and a text colour; the label below gets a background
  // only.
  colourWidget(&box, {.background = blue, .text = QColor(Qt::white)});
  QLabel band("   ");
  band.resize(80, 24);
  colourWidget(&band, {.background = red});
  // Pixels 2 in from the top-left and bottom-right corners must show the background, so the fill
  // covers the whole widget.
  for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&band)}) {
    const QImage seen = w->grab().toImage();
    const QColor expected = w == &box ? blue : red;
    EXPECT_EQ(seen.pixelColor(2, 2), expected) << w->metaObject()->className();
    EXPECT_EQ(seen.pixelColor(seen.width() - 3, seen.height() - 3), expected) << w->metaObject()->className();
  }
  EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::white));

  QWidget page;
  page.resize(100, 60);
  auto* frame = new QFrame(&page);
  frame->setGeometry(10, 10, 60, 30);
  // The frame spans x 10..69 and y 10..39, so (10,20) lies on its left edge, (69,39) is its
  // bottom-right corner, and (40,25) is inside.
  outlineFrame(frame, red);
  const QImage seen = page.grab().toImage();
  EXPECT_EQ(seen.pixelColor(10, 20), red) << "the left edge";
  EXPECT_EQ(seen.pixelColor(69, 39), red) << "the bottom right corner";
  EXPECT_NE(seen.pixelColor(40, 25), red) << "the inside";
}

// Enter presses no push button of a table, not even the one that has the focus in a dialog
// (where Qt's own buttons would take it), save the one a row names the window's default.
TEST_F(SharedWindows, EnterPressesOnlyTheButtonNamedTheDefault) {
  // The Return key press is sent straight to the given widget, as if it had the focus.
  const auto pressEnterOn = [](QWidget* focus) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &enter);
  };
  for (const bool withDefault : {false, true}) {
    SCOPED_TRACE(withDefault ? "with a default button" : "without one");
    QDialog dialog;
    // Buttons are placed in twips; without .enter, a button must ignore Enter even when it has the
    // focus.
    QPushButton* plain = addPushButton(&dialog, {.name = "Command1", .caption = "保存(&S)",
                                                 .place = {.xTwips = 120, .yTwips = 120, .widthTwips = 1200, .heightTwips = 375}});
    QPushButton* other = addPushButton(&dialog, {.name = "Command2", .caption = "戻る(&X)",
                                                 .place = {.xTwips = 120, .yTwips = 600, .widthTwips = 1200, .heightTwips = 375}});
    QPushButton* ok = nullptr;
    // Only a button made with EnterKey::PressesThisButton answers Enter, wherever the focus is.
    if (withDefault)
      ok = addPushButton(&dialog, {.name = "Command3", .caption = "OK",
                                   .place = {.xTwips = 120, .yTwips = 1080, .widthTwips = 1200, .heightTwips = 375},
                                   .enter = EnterKey::PressesThisButton});
    int plainClicks = 0, otherClicks = 0, okClicks = 0;
    QObject::connect(plain, &QPushButton::clicked, [&] { ++plainClicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    if (ok) QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    dialog.show();
    plain->setFocus();
    pressEnterOn(plain);
    pressEnterOn(other);
    EXPECT_EQ(plainClicks, 0);
    EXPECT_EQ(otherClicks, 0);
    // Two Enter presses give two clicks on the default when one exists and none otherwise.
    EXPECT_EQ(okClicks, withDefault ? 2 : 0);
  }
}

TEST_F(SharedWindows, AQuestionCarriesTheQuestionIcon) {
  // A question passes its icon through; the call with defaults records MessageIcon::None.
  showMessage("終了しますか？\n", MessageButtons::YesNo, nullptr, MessageIcon::Question);
  showMessage("お知らせ");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(messages[1].icon, MessageIcon::None);
}

// Qt's own texts in the dialogs a user sees: the message buttons, the printer and font dialogs.
TEST_F(SharedWindows, QtsDialogsSpeakJapanese) {
  ASSERT_TRUE(installJapaneseTranslation()) << "Qt's Japanese translation is installed";
  // A repeated install must still report success.
  EXPECT_TRUE(installJapaneseTranslation()) << "a second call keeps the one translation";
  QMessageBox box(QMessageBox::Question, "終了", "終了しますか？", QMessageBox::Yes | QMessageBox::No);
  // Only the start of each caption is checked.
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("はい"));
  EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith("いいえ"));
  QPrinter qprinter;
  QPrintDialog dialog(&qprinter);
  QStringList captions;
  // Captions are gathered from every push button the print dialog owns and must include the
  // Japanese print and cancel texts.
  for (const QPushButton* b : dialog.findChildren<QPushButton*>()) captions << b->text();
  EXPECT_TRUE(captions.contains("印刷(&P)")) << captions.join(",").toStdString();
  EXPECT_TRUE(captions.contains("キャンセル")) << captions.join(",").toStdString();
}

}  // namespace
}  // namespace plat::ui
