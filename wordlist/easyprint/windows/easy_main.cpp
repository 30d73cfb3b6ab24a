/*
 * Builds the easy-print main window from a word-list panel set up by easyPanelSettings, plus the
 * printer's own frames, four paper-size options, a sheet list, two answer check boxes and a print
 * button, all placed in twips. makeEasyMainWindow hands the host a factory that creates EasyMain.
 * The getters sheet(), answers() and paper() read the controls at the moment print() runs. print()
 * packs their values with the panel's font and working copy into a request that the job lambda
 * copies, and printWithDialog runs that job after the printer dialog. startEasyPrinter clears
 * stale working files inside the callback it passes to startSingleCopy, just before it makes the
 * window.
 */
#include "wordlist/easyprint/windows/easy_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QToolButton>

#include "platform/ui/controls.h"
#include "platform/ui/process.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/easyprint/core/easy_print.h"
#include "wordlist/windows/controls.h"
#include "wordlist/windows/paper_options.h"
#include "wordlist/windows/print_output.h"

namespace easyprint {
namespace {

using plat::ScaledPaper;
using plat::ui::PlaceTwips;

// Three columns: the browser, the list that prints, and the settings.
constexpr PlaceTwips kBrowserFrame{.xTwips = 120, .yTwips = 60, .widthTwips = 2940, .heightTwips = 7740};
// Each column is 120 twips from the next: the browser frame ends at 120 + 2940 = 3060 and the list
// starts at 3180; the list ends at 6840 and the right column starts at 6960.
constexpr PlaceTwips kListFrame{.xTwips = 3180, .yTwips = 60, .widthTwips = 3660, .heightTwips = 7740};
// The right column stacks edit (60 to 1320), paper (1440 to 2220) and print (2340 to 7800) with
// 120-twip gaps, so the print frame ends at 7800, as the browser and list frames do (60 + 7740).
constexpr PlaceTwips kEditFrame{.xTwips = 6960, .yTwips = 60, .widthTwips = 4050, .heightTwips = 1260};
constexpr PlaceTwips kPaperFrame{.xTwips = 6960, .yTwips = 1440, .widthTwips = 4050, .heightTwips = 780};
constexpr PlaceTwips kPrintFrame{.xTwips = 6960, .yTwips = 2340, .widthTwips = 4050, .heightTwips = 5460};

// Controls in the print frame sit 120 twips inside it on each side: 7080 = 6960 + 120, and 3810 =
// 4050 − 240.
constexpr PlaceTwips kSheetList{.xTwips = 7080, .yTwips = 2700, .widthTwips = 3810, .heightTwips = 330};
constexpr PlaceTwips kPrintAnswers{.xTwips = 7080, .yTwips = 3240, .widthTwips = 3810, .heightTwips = 330};
// The red box is indented 360 twips under the answers box but keeps the same right edge: 7440 +
// 3450 = 7080 + 3810 = 10890.
constexpr PlaceTwips kRedAnswers{.xTwips = 7440, .yTwips = 3720, .widthTwips = 3450, .heightTwips = 330};
// The connector from the answers box down to the red box beside it.
constexpr PlaceTwips kConnector{.xTwips = 7185, .yTwips = 3570, .widthTwips = 240, .heightTwips = 315};

// Only the paper and print frames are added here; the browser, list and edit frames come from the
// panel settings.
const plat::ui::FrameRow kOwnFrames[] = {
    {.caption = "用紙のサイズ", .place = kPaperFrame},
    {.caption = "用紙への印刷", .place = kPrintFrame},
};

// The print button spans the same width as the sheet list and answer boxes, from y 4320 to 5640
// inside the print frame.
const plat::ui::PictureButtonRow kPrintButton{
    .name = "insatsu1", .caption = "印刷(&P)",
    .toolTip = "用紙に問題を印刷します。プリンタにＢ５用紙をセットしておいて下さい。",
    .picture = QStyle::SP_DialogApplyButton,
    .place = {.xTwips = 7080, .yTwips = 4320, .widthTwips = 3810, .heightTwips = 1320}};

// Options sit 960 twips apart and are 930 wide, which leaves 30 twips between them: n = 0 starts
// at 7080, and n = 3 starts at 9960 and ends at 10890, the common right edge.
constexpr PlaceTwips paperOptionAt(int n) {
  return {.xTwips = 7080 + 960 * n, .yTwips = 1740, .widthTwips = 930, .heightTwips = 330};
}
// The four option names in their display order; wordlist::paperOptionRows places them with
// paperOptionAt.
std::vector<plat::ui::OptionRow<ScaledPaper>> paperRows() {
  return wordlist::paperOptionRows({"Option5", "Option6", "Option7", "Option8"}, paperOptionAt);
}

// The editor: the browser in its frame at the left; at the right the list over the frame of
// the name and the picture buttons, and the return button beside that frame.
constexpr PlaceTwips editorButtonAt(int xTwips) {
  // With x at 3300, 5100 and 6900, the editor buttons are 1800 twips apart and 1680 wide, which
  // leaves 120-twip gaps. Their bottom at 5820 stays inside the edit section, which ends at 3780 +
  // 2130 = 5910.
  return {.xTwips = xTwips, .yTwips = 4950, .widthTwips = 1680, .heightTwips = 870};
}
// The return button starts 120 twips right of the edit section (3180 + 5520 = 8700) and ends at
// 5370 + 540 = 5910, flush with that section's bottom.
constexpr wordlist::EditorLayout kEditorLayout{
    .sections = wordlist::EditorSections::Frames,
    .readSection = {.xTwips = 120, .yTwips = 60, .widthTwips = 2940, .heightTwips = 5850},
    .browser = {.xTwips = 240, .yTwips = 330, .widthTwips = 2700, .heightTwips = 5460},
    .text = {.xTwips = 3180, .yTwips = 120, .widthTwips = 7005, .heightTwips = 3570},
    .editSection = {.xTwips = 3180, .yTwips = 3780, .widthTwips = 5520, .heightTwips = 2130},
    .nameLabel = {.xTwips = 3300, .yTwips = 4080, .widthTwips = 900, .heightTwips = 300},
    .name = {.xTwips = 4200, .yTwips = 4050, .widthTwips = 4380, .heightTwips = 330},
    .nameNote = {.xTwips = 4200, .yTwips = 4410, .widthTwips = 4380, .heightTwips = 240},
    .shuffleButton = editorButtonAt(3300),
    .saveButton = editorButtonAt(5100),
    .deleteButton = editorButtonAt(6900),
    .returnButton = {.xTwips = 8820, .yTwips = 5370, .widthTwips = 1365, .heightTwips = 540}};

}  // namespace

// Built once as a function-local static, so every caller gets the same object and the reference
// stays valid for the whole run.
const wordlist::WordListPanelSettings& easyPanelSettings() {
  static const wordlist::WordListPanelSettings settings{
      .files = kEasyFiles,
      .editor = {.caption = "漢字データの編集",
                 .outerWidthTwips = 10395,
                 .outerHeightTwips = 6330,
                 .layout = kEditorLayout,
                 .files = kEasyFiles,
                 .shuffleToolTip = "漢字データをランダムに並べ替えます。",
                 .saveToolTip = "漢字データを上のファイル名で保存します。",
                 .deleteToolTip = "上のファイル名の漢字データを削除します。",
                 .buttonLook = wordlist::ButtonLook::Picture},
      .shuffleFailedMessage = "並べ替えるデータが読み込まれていません。",
      .nameBox = wordlist::NameBoxRow{.place = {.xTwips = 3300, .yTwips = 330, .widthTwips = 3420, .heightTwips = 330},
                                      .toolTip = "印刷される漢字データファイル名です。",
                                      .alignment = Qt::AlignCenter,
                                      .colours = {.field = QColor(192, 192, 192)}},
      .captionShowsPath = true,
      .noticeMilliseconds = 300,
      .frames = {{.caption = "データの読み込み", .place = kBrowserFrame},
                 {.caption = "印刷されるデータ", .place = kListFrame},
                 {.caption = "編集 / 設定", .place = kEditFrame}},
      .browser = {.xTwips = 240, .yTwips = 330, .widthTwips = 2700, .heightTwips = 7350},
      .listText = {.place = {.xTwips = 3300, .yTwips = 750, .widthTwips = 3420, .heightTwips = 5970},
                   .toolTip = "印刷される漢字データです。",
                   .face = "ＭＳ ゴシック",
                   .sizePt = 10,
                   .bandLabels = wordlist::BandLabels::Shown},
      .buttonLook = wordlist::ButtonLook::Picture,
      .shuffleButton = {.name = "Command2", .caption = "並べ替え(&K)", .toolTip = "漢字データをランダムに並べ替えます。",
                        .picture = QStyle::SP_BrowserReload,
                        .place = {.xTwips = 3300, .yTwips = 6840, .widthTwips = 3420, .heightTwips = 840}},
      .fontButton = {.name = "Command4", .caption = "ﾌｫﾝﾄ(&F)",
                     .toolTip = "＠のついたフォント（縦書き用）を選択して下さい。サイズの変更はできません。",
                     .picture = QStyle::SP_FileDialogDetailedView,
                     .place = {.xTwips = 7080, .yTwips = 300, .widthTwips = 1845, .heightTwips = 900}},
      .editorButton = {.name = "Command3", .caption = "ﾃﾞｰﾀ編集(&E)", .toolTip = "漢字データを編集します。",
                       .picture = QStyle::SP_FileDialogContentsView,
                       .place = {.xTwips = 9045, .yTwips = 300, .widthTwips = 1845, .heightTwips = 900}},
  };
  return settings;
}

// The panel is created first because print() later reads its font and working copy through panel_.
EasyMain::EasyMain(wordlist::MainWindowHost& host) {
  setObjectName("kkwomainControls");
  host.setWindowTitle(kEasyMainCaption);
  plat::ui::setProgramTitle(kEasyProgramTitle);

  // Parented to this widget, so Qt deletes the panel along with it; panel_ never owns it.
  panel_ = new wordlist::WordListPanel(easyPanelSettings(), host, this);
  plat::ui::addFrames(this, kOwnFrames);

  // Unlike the child widgets, the option group itself is held by papers_ and destroyed with
  // EasyMain. The first entry of wordlist::kPaperOptions is the initial choice.
  papers_ = std::make_unique<plat::ui::OptionGroup<ScaledPaper>>(this, paperRows());
  papers_->choose(wordlist::kPaperOptions.front().paper);

  sheets_ = plat::ui::placed(new QComboBox(this), "youshi", kSheetList);
  sheets_->setToolTip("用紙枠を選択して下さい。");
  // Items are added in kEasySheets order, so sheet() can map the combo index straight back to the
  // row it came from.
  for (const EasySheetRow& row : kEasySheets) sheets_->addItem(row.caption);
  sheets_->setCurrentIndex(0);

  auto* connector = plat::ui::placed(new QFrame(this), "Line1", kConnector);
  connector->setStyleSheet("QFrame#Line1 { border-style: solid; border-color: black; border-width: 0 0 1px 1px; }");
  printAnswers_ = plat::ui::addControl<QCheckBox>(
      this, {.name = "Check1", .caption = "解答も印刷する(&A)", .place = kPrintAnswers, .toolTip = "解答も印刷します。"});
  // This is set before the connect below, so no toggled signal reaches the red box here; it starts
  // enabled, which matches the ticked state.
  printAnswers_->setChecked(true);
  redAnswers_ =
      plat::ui::addControl<QCheckBox>(this, {.name = "Check2", .caption = "その解答を赤印字する(&R)", .place = kRedAnswers});
  // The red box counts only while the answers print; its tick is kept either way.
  connect(printAnswers_, &QCheckBox::toggled, redAnswers_, &QCheckBox::setEnabled);

  // The button exists only as a signal source here; clicking it runs print().
  connect(plat::ui::addPictureButton(this, kPrintButton), &QToolButton::clicked, this, &EasyMain::print);
}

// Relies on the combo holding exactly the rows of kEasySheets in order, as the constructor fills
// it.
EasySheet EasyMain::sheet() const { return kEasySheets[static_cast<size_t>(sheets_->currentIndex())].sheet; }

// Unticked answers give None whatever the red box says; ticked answers give Red with the red box
// ticked, else Black.
EasyAnswers EasyMain::answers() const {
  if (!printAnswers_->isChecked()) return EasyAnswers::None;
  return redAnswers_->isChecked() ? EasyAnswers::Red : EasyAnswers::Black;
}

ScaledPaper EasyMain::paper() const { return papers_->value(); }

// Every value is read at click time. The request is captured by value, so the job does not touch
// the window's controls once it runs.
void EasyMain::print() {
  const EasyPrintRequest request{.sheet = sheet(),
                                 .paper = paper(),
                                 .answers = answers(),
                                 .font = panel_->chosenFont(),
                                 .workingCopy = panel_->workingCopy()};
  plat::ui::printWithDialog(
      wordlist::wordListPrint([request](plat::Printer& printer) { return printEasySheets(request, printer); }), this);
}

// EasyMain is created inside the host's factory, so the host's content() is this EasyMain.
std::unique_ptr<wordlist::MainWindowHost> makeEasyMainWindow() {
  return std::make_unique<wordlist::MainWindowHost>(
      kEasyMainSpec, [](wordlist::MainWindowHost& host) -> QWidget* { return new EasyMain(host); });
}

std::unique_ptr<QWidget> startEasyPrinter(const plat::ui::SingleInstanceLock* lock) {
  return plat::ui::startSingleCopy(lock, kEasyProgramTitle, kEasyAlreadyRunning, []() -> std::unique_ptr<QWidget> {
    // Stale working files are removed only on the path that goes on to build the window.
    wordlist::removeStaleWorkingFilesHere({kEasyFiles});
    return makeEasyMainWindow();
  });
}

}  // namespace easyprint
