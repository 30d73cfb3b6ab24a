/*
 * Builds the English-word printer's main window and starts the program. The constructor creates
 * the shared word-list panel from `englishPanelSettings()`, then fills the right column with four
 * option frames (sheet, answers, name label, paper) and a print button, each placed in twips.
 * Choosing a sheet goes through `followSheet`, which enables only the answer positions that sheet
 * can carry and resets the answer choice. `print` reads every current choice, together with the
 * panel's font and working copy, into one `EnglishPrintRequest` and hands a print job built from
 * it to the print dialog. `startEnglishPrinter` guards against a second copy and calls
 * `removeStaleWorkingFilesHere` with the main and editor file names before making the window.
 */
#include "wordlist/english/windows/english_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/ui/process.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/core/english_print.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/controls.h"
#include "wordlist/windows/paper_options.h"
#include "wordlist/windows/print_output.h"

namespace english {
namespace {

using plat::ui::PlaceTwips;
using Mode = EnglishAnswerMode;

// The main window and the editor use different working-copy names but the same shuffle temporary
// name.
constexpr wordlist::WorkingFileNames kMainFiles{.workingCopy = "ekwo.da1", .shuffleTemp = "vocarel.da0"};
constexpr wordlist::WorkingFileNames kEditorFiles{.workingCopy = "vocarel.da1", .shuffleTemp = "vocarel.da0"};

// Three columns: the browser, the list with the panel's buttons under it, the print settings.
constexpr int kRightColumnXTwips = 6840;
// The right column runs from 6840 to 10965 twips; every frame made by `frameAt` and the print
// button span exactly this width.
constexpr int kRightColumnWidthTwips = 4125;
// The panel's three buttons and the print button share this row, so they line up along the bottom
// of the window.
constexpr int kButtonRowYTwips = 6210;
// Each panel button is 1140 twips wide; placed at 3120, 4350 and 5580, they leave 90-twip gaps
// (3120 + 1140 = 4260, next at 4350).
constexpr PlaceTwips panelButtonAt(int xTwips) {
  return {.xTwips = xTwips, .yTwips = kButtonRowYTwips, .widthTwips = 1140, .heightTwips = 900};
}

// The editor: the browser at the left; at the right the list over the name and a row of three
// picture buttons and the return button, as wide as the list.
constexpr PlaceTwips editorButtonAt(int xTwips) {
  // The picture buttons are 1380 wide at 3000, 4480 and 5960, with 100-twip gaps. Their bottom
  // edge is 4875 + 870 = 5745, the same as the return button's 5205 + 540.
  return {.xTwips = xTwips, .yTwips = 4875, .widthTwips = 1380, .heightTwips = 870};
}
// The right-hand parts end at 8820 twips: the text at 3000 + 5820, the name field at 3900 + 4920,
// and the return button at 7440 + 1380.
constexpr wordlist::EditorLayout kEditorLayout{
    .sections = wordlist::EditorSections::BracketedLabels,
    .readSection = {.xTwips = 120, .yTwips = 60, .widthTwips = 2760, .heightTwips = 240},
    .browser = {.xTwips = 120, .yTwips = 330, .widthTwips = 2760, .heightTwips = 5385},
    .text = {.xTwips = 3000, .yTwips = 120, .widthTwips = 5820, .heightTwips = 3615},
    .editSection = {.xTwips = 3000, .yTwips = 3825, .widthTwips = 3000, .heightTwips = 240},
    .nameLabel = {.xTwips = 3000, .yTwips = 4155, .widthTwips = 900, .heightTwips = 300},
    .name = {.xTwips = 3900, .yTwips = 4125, .widthTwips = 4920, .heightTwips = 330},
    .nameNote = {.xTwips = 3900, .yTwips = 4485, .widthTwips = 4920, .heightTwips = 240},
    .shuffleButton = editorButtonAt(3000),
    .saveButton = editorButtonAt(4480),
    .deleteButton = editorButtonAt(5960),
    .returnButton = {.xTwips = 7440, .yTwips = 5205, .widthTwips = 1380, .heightTwips = 540}};

// The titles over the parts of the window.
const plat::ui::LabelRow kPartTitles[] = {
    {.caption = "【 ﾃﾞｰﾀの読み込み 】", .place = {.xTwips = 120, .yTwips = 60, .widthTwips = 2880, .heightTwips = 240}},
    {.caption = "【 用紙への印刷 】",
     .place = {.xTwips = kRightColumnXTwips, .yTwips = 60, .widthTwips = kRightColumnWidthTwips, .heightTwips = 240}},
};

// Frames differ only in top and height; x and width always come from the right column.
constexpr PlaceTwips frameAt(int yTwips, int heightTwips) {
  return {.xTwips = kRightColumnXTwips, .yTwips = yTwips, .widthTwips = kRightColumnWidthTwips, .heightTwips = heightTwips};
}
// Option places are relative to the frame they are added to, not to the window; the width defaults
// to 3700 unless a row passes its own.
constexpr PlaceTwips optionAt(int xTwips, int yTwips, int widthTwips = 3700) {
  return {.xTwips = xTwips, .yTwips = yTwips, .widthTwips = widthTwips, .heightTwips = 270};
}

// "用紙の選択": the two sheets and the practice page in its blue box.
constexpr PlaceTwips kSheetFrame = frameAt(330, 1410);
// Two rows 300 twips apart inside the sheet frame. Each value is the `EnglishSheetType` that the
// group reports from `value()`.
const std::vector<plat::ui::OptionRow<EnglishSheetType>> kSheetRows = {
    {.name = "Option5", .caption = "用紙１/実線・点線(&1)", .value = EnglishSheetType::Sheet1, .place = optionAt(150, 270),
     .toolTip = "用紙１（実線と点線の４本線）を選択します。"},
    {.name = "Option6", .caption = "用紙２/実線(&2)", .value = EnglishSheetType::Sheet2, .place = optionAt(150, 570),
     .toolTip = "用紙２（実線１本線）を選択します。"},
};
// Rounded coloured boxes group some options of a frame.
const plat::ui::RoundedBoxRow kPracticeBox{
    .name = "practiceBox", .place = {.xTwips = 90, .yTwips = 900, .widthTwips = 3945, .heightTwips = 420}, .line = QColor(0, 0, 255)};
// The practice check sits inside the blue box: the box starts at x 90, y 900 and the check at x
// 210, y 975.
constexpr PlaceTwips kPracticeCheck = optionAt(210, 975);

// "解答の印刷": none, then the answers on the same sheet in a green box and on a page of their
// own in an orange one.
constexpr PlaceTwips kAnswerFrame = frameAt(1830, 2520);
// Bottom and Right fall at y 870 and 1170, inside the green box (810 to 1500). AnswerPage and
// PracticePrint fall at 1860 and 2160, inside the orange box (1800 to 2490). All of these fit
// within the frame's height of 2520.
const std::vector<plat::ui::OptionRow<Mode>> kAnswerRows = {
    {.name = "Option1", .caption = "印刷しない(&N)", .value = Mode::None, .place = optionAt(150, 270),
     .toolTip = "解答は印刷しません。"},
    {.name = "Option4", .caption = "下部に印刷する(&S)", .value = Mode::Bottom, .place = optionAt(210, 870),
     .toolTip = "用紙下部に解答を印刷します。"},
    {.name = "Option7", .caption = "右側に印刷する(&M)", .value = Mode::Right, .place = optionAt(210, 1170),
     .toolTip = "用紙右部に解答を印刷します。"},
    {.name = "Option2", .caption = "印刷する(&Y)", .value = Mode::AnswerPage, .place = optionAt(210, 1860),
     .toolTip = "別紙に解答を印刷します。"},
    {.name = "Option3", .caption = "練習ﾌﾟﾘﾝﾄとして(&B)", .value = Mode::PracticePrint, .place = optionAt(210, 2160),
     .toolTip = "別紙に「練習プリント」として解答を印刷します。"},
};
// Each label sits just above its box and uses the box's colour.
const plat::ui::LabelRow kAnswerLabels[] = {
    {.caption = "同じ用紙に印刷", .place = {.xTwips = 150, .yTwips = 570, .widthTwips = 3000, .heightTwips = 240},
     .colours = {.text = QColor(0, 128, 0)}},
    {.caption = "別紙に印刷", .place = {.xTwips = 150, .yTwips = 1560, .widthTwips = 3000, .heightTwips = 240},
     .colours = {.text = QColor(255, 128, 0)}},
};
// Both boxes are 3945 wide from x 90, so they end at 4035, just inside the 4125-wide frame.
const plat::ui::RoundedBoxRow kAnswerBoxes[] = {
    {.name = "sameSheetBox", .place = {.xTwips = 90, .yTwips = 810, .widthTwips = 3945, .heightTwips = 690},
     .line = QColor(0, 160, 0)},
    {.name = "ownPageBox", .place = {.xTwips = 90, .yTwips = 1800, .widthTwips = 3945, .heightTwips = 690},
     .line = QColor(255, 128, 0)},
};

// "氏名欄" and "用紙のサイズ" side by side.
constexpr int kLowFramesYTwips = 4440;
// The name frame (6840 to 8850) and the paper frame (8940 to 10965) fill the right column side by
// side with a 90-twip gap.
constexpr PlaceTwips kNameFrame{.xTwips = kRightColumnXTwips, .yTwips = kLowFramesYTwips, .widthTwips = 2010, .heightTwips = 930};
const std::vector<plat::ui::OptionRow<EnglishNameLabel>> kNameRows = {
    {.name = "Option8", .caption = "Name/英単語用(&E)", .value = EnglishNameLabel::Name, .place = optionAt(120, 270, 1830)},
    {.name = "Option9", .caption = "Namae/ﾛｰﾏ字用(&R)", .value = EnglishNameLabel::Namae, .place = optionAt(120, 570, 1830)},
};
constexpr PlaceTwips kPaperFrame{.xTwips = 8940, .yTwips = kLowFramesYTwips, .widthTwips = 2025, .heightTwips = 930};

// Spans the full right column at the panel buttons' row and height.
const plat::ui::PictureButtonRow kPrintButton{
    .name = "insatsu1", .caption = "印刷(&P)", .toolTip = "用紙に印刷します。", .picture = QStyle::SP_DialogApplyButton,
    .place = {.xTwips = kRightColumnXTwips, .yTwips = kButtonRowYTwips, .widthTwips = kRightColumnWidthTwips, .heightTwips = 900}};

// Tooltips for the browser's drive, folder and file lists, set after the panel has built the
// browser.
struct BrowserToolTips {
  const char* drives;
  const char* folders;
  const char* files;
};
constexpr BrowserToolTips kBrowserToolTips{.drives = "データのあるドライブを選択して下さい。",
                                           .folders = "データのあるフォルダを選択して下さい。",
                                           .files = "データを選択して下さい。"};

// Two papers a row in the frame.
std::vector<plat::ui::OptionRow<plat::ScaledPaper>> paperRows() {
  // Index n picks the column with n % 2 and the row with n / 2. For example, n = 3 goes to x 120 +
  // 930 = 1050, y 270 + 300 = 570, with width 870.
  return wordlist::paperOptionRows({"Option10", "Option11", "Option12", "Option13"},
                                   [](int n) { return optionAt(120 + 930 * (n % 2), 270 + 300 * (n / 2), 870); });
}

}  // namespace

// Returns a reference to a function-local static, built on the first call and valid for the rest
// of the run.
const wordlist::WordListPanelSettings& englishPanelSettings() {
  static const wordlist::WordListPanelSettings settings{
      .files = kMainFiles,
      .editor = {.caption = "データの編集",
                 .outerWidthTwips = 9030,
                 .outerHeightTwips = 6135,
                 .layout = kEditorLayout,
                 .files = kEditorFiles,
                 .shuffleToolTip = "データをランダムに並べ替えます。",
                 .saveToolTip = "データを上のファイル名で保存します。",
                 .deleteToolTip = "上のファイル名のデータを削除します。",
                 .buttonLook = wordlist::ButtonLook::Picture},
      .shuffleFailedMessage = "並べ替えるデータが読み込まれていません",
      .noticeMilliseconds = 700,
      .browser = {.xTwips = 120, .yTwips = 330, .widthTwips = 2880, .heightTwips = 6780},
      .listText = {.place = {.xTwips = 3120, .yTwips = 330, .widthTwips = 3600, .heightTwips = 5760},
                   .toolTip = "印刷されるデータです。",
                   .face = "ＭＳ Ｐゴシック",
                   .sizePt = 9.75,
                   .bandLabels = wordlist::BandLabels::None},
      .buttonLook = wordlist::ButtonLook::Picture,
      .shuffleButton = {.name = "Command2", .caption = "並べ替え(&K)", .toolTip = "データをランダムに並べ替えます。",
                        .picture = QStyle::SP_BrowserReload, .place = panelButtonAt(3120)},
      .fontButton = {.name = "Command4", .caption = "ﾌｫﾝﾄ(&A)", .toolTip = "印刷フォントを選択できます。",
                     .picture = QStyle::SP_FileDialogDetailedView, .place = panelButtonAt(4350)},
      .editorButton = {.name = "Command3", .caption = "ﾃﾞｰﾀ編集(&D)", .toolTip = "データを編集します。",
                       .picture = QStyle::SP_FileDialogContentsView, .place = panelButtonAt(5580)},
  };
  return settings;
}

// Order matters: the panel is created first, so its browser exists before its tooltips are set.
EnglishMain::EnglishMain(wordlist::MainWindowHost& host) {
  setObjectName("eimainControls");
  host.setWindowTitle(kEnglishMainCaption);
  plat::ui::setProgramTitle(kEnglishProgramTitle);

  panel_ = new wordlist::WordListPanel(englishPanelSettings(), host, this);
  wordlist::WordListBrowser* browser = panel_->browser();
  browser->driveList()->setToolTip(kBrowserToolTips.drives);
  browser->folderList()->setToolTip(kBrowserToolTips.folders);
  browser->fileList()->setToolTip(kBrowserToolTips.files);
  plat::ui::addLabels(this, kPartTitles);

  // The frame returned here is the parent that the rounded box, option rows and check box are
  // placed into, using frame-relative coordinates.
  QGroupBox* sheetFrame = plat::ui::addFrame(this, {.name = "Frame2", .caption = "用紙の選択", .place = kSheetFrame});
  plat::ui::addRoundedBox(sheetFrame, kPracticeBox);
  sheets_ = std::make_unique<plat::ui::OptionGroup<EnglishSheetType>>(sheetFrame, kSheetRows);
  practicePage_ = plat::ui::addControl<QCheckBox>(sheetFrame, {.name = "Check1",
                                                               .caption = "練習用紙も印刷(&L)",
                                                               .place = kPracticeCheck,
                                                               .toolTip = "「練習用紙」も印刷します。"});

  QGroupBox* answerFrame = plat::ui::addFrame(this, {.name = "Frame1", .caption = "解答の印刷", .place = kAnswerFrame});
  for (const plat::ui::RoundedBoxRow& box : kAnswerBoxes) plat::ui::addRoundedBox(answerFrame, box);
  plat::ui::addLabels(answerFrame, kAnswerLabels);
  answers_ = std::make_unique<plat::ui::OptionGroup<Mode>>(answerFrame, kAnswerRows);

  // The name and paper frames are created inline; only their option groups are kept as members.
  names_ = std::make_unique<plat::ui::OptionGroup<EnglishNameLabel>>(
      plat::ui::addFrame(this, {.name = "Frame3", .caption = "氏名欄", .place = kNameFrame}), kNameRows);
  papers_ = std::make_unique<plat::ui::OptionGroup<plat::ScaledPaper>>(
      plat::ui::addFrame(this, {.name = "Frame4", .caption = "用紙のサイズ", .place = kPaperFrame}), paperRows());

  // The start values: sheet 1 (so no answers at the right), no answers, "Name", A4.
  sheets_->choose(EnglishSheetType::Sheet1);
  // The `onChosen` handler is attached only below, so the starting sheet's answer buttons are set
  // up by a direct call here.
  followSheet(EnglishSheetType::Sheet1);
  names_->choose(EnglishNameLabel::Name);
  // Uses the first entry of `kPaperOptions` as the starting paper.
  papers_->choose(wordlist::kPaperOptions.front().paper);
  sheets_->onChosen(this, [this](EnglishSheetType sheet) { followSheet(sheet); });

  // The print button is made with the picture look, like the panel's buttons.
  connect(wordlist::addButton(this, kPrintButton, wordlist::ButtonLook::Picture), &QAbstractButton::clicked, this,
          &EnglishMain::print);
}

// Only Sheet1 allows Bottom and only Sheet2 allows Right. The answer choice is reset to None on
// every change, even when the previous choice is still allowed, so an answer position the new
// sheet cannot carry is never left selected.
void EnglishMain::followSheet(EnglishSheetType sheet) {
  answers_->button(Mode::Bottom)->setEnabled(sheet == EnglishSheetType::Sheet1);
  answers_->button(Mode::Right)->setEnabled(sheet == EnglishSheetType::Sheet2);
  answers_->choose(Mode::None);
}

// These readers return the groups' current values at the moment of the call; `print` uses them to
// fill the request.
EnglishSheetType EnglishMain::sheetType() const { return sheets_->value(); }
EnglishAnswerMode EnglishMain::answerMode() const { return answers_->value(); }
EnglishNameLabel EnglishMain::nameLabel() const { return names_->value(); }
plat::ScaledPaper EnglishMain::paper() const { return papers_->value(); }
bool EnglishMain::practicePage() const { return practicePage_->isChecked(); }

// The choices are read once per click. The lambda holds its own copy of `request`, so changing the
// controls later does not change the job already handed to the dialog.
void EnglishMain::print() {
  const EnglishPrintRequest request{.sheet = sheetType(),
                                    .answers = answerMode(),
                                    .practicePage = practicePage(),
                                    .nameLabel = nameLabel(),
                                    .paper = paper(),
                                    .font = panel_->chosenFont(),
                                    .workingCopy = panel_->workingCopy()};
  plat::ui::printWithDialog(
      wordlist::wordListPrint([request](plat::Printer& printer) { return printEnglishSheets(request, printer); }),
      this);
}

// The host calls the callback with itself, and the callback returns the `EnglishMain` built for
// that host.
std::unique_ptr<wordlist::MainWindowHost> makeEnglishMainWindow() {
  return std::make_unique<wordlist::MainWindowHost>(
      kEnglishMainSpec, [](wordlist::MainWindowHost& host) -> QWidget* { return new EnglishMain(host); });
}

// `removeStaleWorkingFilesHere` gets both sets of working-file names and runs inside the start
// callback, before the window is made.
std::unique_ptr<QWidget> startEnglishPrinter(const plat::ui::SingleInstanceLock* lock) {
  return plat::ui::startSingleCopy(lock, kEnglishProgramTitle, kEnglishAlreadyRunning, []() -> std::unique_ptr<QWidget> {
    wordlist::removeStaleWorkingFilesHere({kMainFiles, kEditorFiles});
    return makeEnglishMainWindow();
  });
}

}  // namespace english
