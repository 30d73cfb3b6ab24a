/*
 * Builds the kanji printer's main window: a shared word-list panel built from kanjiPanelSettings
 * on the left, and to its right this window's own frames holding the sheet list, the
 * practice-squares box, the paper and answer option groups, and the print button. Pressing print
 * reads every current choice, plus the panel's chosen font and working copy, into one request.
 * printWithDialog then runs printKanjiSheets on that request through wordListPrint.
 * startKanjiPrinter goes through the single-copy start, and its factory removes stale working
 * files before making the window.
 */
#include "wordlist/kanji/windows/kanji_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/ui/process.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_print.h"
#include "wordlist/windows/controls.h"
#include "wordlist/windows/paper_options.h"
#include "wordlist/windows/print_output.h"

namespace kanji {
namespace {

using plat::ui::PlaceTwips;

// The kanji printer's own frames; the panel's stand at their left.
const plat::ui::FrameRow kOwnFrames[] = {
    {.caption = "用紙の種類", .place = {.xTwips = 6960, .yTwips = 60, .widthTwips = 4050, .heightTwips = 1260}},
    {.caption = "用紙のサイズ", .place = {.xTwips = 6960, .yTwips = 1440, .widthTwips = 4050, .heightTwips = 780}},
    {.caption = "解答の印刷", .place = {.xTwips = 6960, .yTwips = 2340, .widthTwips = 4050, .heightTwips = 1860}},
};
// Both controls sit inside the first own frame, 120 twips in from its left edge.
constexpr PlaceTwips kSheetTypes{.xTwips = 7080, .yTwips = 360, .widthTwips = 3810, .heightTwips = 330};
constexpr PlaceTwips kSquares{.xTwips = 7080, .yTwips = 810, .widthTwips = 3810, .heightTwips = 330};
constexpr PlaceTwips paperOptionAt(int n) {
  // Options sit 960 twips apart and are 930 wide, so n = 2 starts at x 9000 with a 30-twip gap
  // between neighbours.
  return {.xTwips = 7080 + 960 * n, .yTwips = 1740, .widthTwips = 930, .heightTwips = 330};
}
constexpr PlaceTwips answerOptionAt(int n) {
  // Rows run 360 twips apart, so the fourth answer option (n = 3) stands at y 3720.
  return {.xTwips = 7080, .yTwips = 2640 + 360 * n, .widthTwips = 3870, .heightTwips = 330};
}
// The name insatsu1 is what the window tests look up to press print.
const plat::ui::PushButtonRow kPrintButton{.name = "insatsu1", .caption = "印刷(&P)", .toolTip = "用紙に印刷します。",
                                       .place = {.xTwips = 6960, .yTwips = 5160, .widthTwips = 4050, .heightTwips = 1140}};

// The editor: the browser at the left, the list at the right over the name and a row of push
// buttons.
constexpr PlaceTwips editorButtonAt(int xTwips) {
  // Every editor button shares this row and size; only x differs from button to button.
  return {.xTwips = xTwips, .yTwips = 5370, .widthTwips = 1500, .heightTwips = 540};
}
constexpr wordlist::EditorLayout kEditorLayout{
    .sections = wordlist::EditorSections::BracketedLabels,
    .readSection = {.xTwips = 120, .yTwips = 60, .widthTwips = 2900, .heightTwips = 240},
    .browser = {.xTwips = 120, .yTwips = 330, .widthTwips = 2900, .heightTwips = 5580},
    .text = {.xTwips = 3180, .yTwips = 120, .widthTwips = 7005, .heightTwips = 4170},
    .editSection = {.xTwips = 3180, .yTwips = 4380, .widthTwips = 3000, .heightTwips = 240},
    .nameLabel = {.xTwips = 3180, .yTwips = 4710, .widthTwips = 900, .heightTwips = 300},
    .name = {.xTwips = 4080, .yTwips = 4680, .widthTwips = 6105, .heightTwips = 330},
    .nameNote = {.xTwips = 4080, .yTwips = 5040, .widthTwips = 6105, .heightTwips = 240},
    .shuffleButton = editorButtonAt(3180),
    .saveButton = editorButtonAt(4800),
    .deleteButton = editorButtonAt(6420),
    .returnButton = editorButtonAt(8685)};

std::vector<plat::ui::OptionRow<plat::ScaledPaper>> paperRows() {
  // The four paper options take these names and places in the order of paperOptionAt's index, 0 to
  // 3.
  return wordlist::paperOptionRows({"Option5", "Option6", "Option7", "Option8"}, paperOptionAt);
}

std::vector<plat::ui::OptionRow<KanjiAnswerMode>> answerRows() {
  std::vector<plat::ui::OptionRow<KanjiAnswerMode>> rows;
  // Rows follow the order of kKanjiAnswerModes, and each mode's index in that table decides its
  // vertical place.
  for (size_t i = 0; i < kKanjiAnswerModes.size(); ++i) {
    const KanjiAnswerModeRow& mode = kKanjiAnswerModes[i];
    rows.push_back({.name = mode.control, .caption = mode.caption, .value = mode.mode,
                    .place = answerOptionAt(static_cast<int>(i)), .toolTip = mode.toolTip});
  }
  return rows;
}

}  // namespace

const wordlist::WordListPanelSettings& kanjiPanelSettings() {
  // A function-local static, built once on first call and then shared; the reference returned
  // stays valid for the whole program.
  static const wordlist::WordListPanelSettings settings{
      .files = kKanjiFiles,
      .editor = {.caption = "漢字データの編集",
                 .outerWidthTwips = 10395,
                 .outerHeightTwips = 6330,
                 .layout = kEditorLayout,
                 .files = kKanjiFiles,
                 .shuffleToolTip = "漢字データをランダムに並べ替えます。",
                 .saveToolTip = "漢字データを上のファイル名で保存します。",
                 .deleteToolTip = "上のファイル名の漢字データを削除します。"},
      .shuffleFailedMessage = "並べ替えるデータが読み込まれていません。",
      .nameBox = wordlist::NameBoxRow{.place = {.xTwips = 3300, .yTwips = 360, .widthTwips = 3420, .heightTwips = 330},
                                      .toolTip = "印刷される漢字データファイル名です。",
                                      .alignment = Qt::AlignRight | Qt::AlignVCenter,
                                      .colours = {.text = QColor(128, 128, 128)}},
      .noticeMilliseconds = 700,
      .frames = {{.caption = "データの読込", .place = {.xTwips = 120, .yTwips = 60, .widthTwips = 2940, .heightTwips = 7800}},
                 {.caption = "印刷されるデータ",
                  .place = {.xTwips = 3180, .yTwips = 60, .widthTwips = 3660, .heightTwips = 7800}}},
      .browser = {.xTwips = 240, .yTwips = 360, .widthTwips = 2700, .heightTwips = 7380},
      .listText = {.place = {.xTwips = 3300, .yTwips = 780, .widthTwips = 3420, .heightTwips = 6360},
                   .toolTip = "印刷される漢字データです。",
                   .face = "ＭＳ ゴシック",
                   .sizePt = 10,
                   .bandLabels = wordlist::BandLabels::Shown},
      .shuffleButton = {.name = "Command2", .caption = "並べ替え(&K)", .toolTip = "漢字データをランダムに並べ替えます。",
                        .place = {.xTwips = 3300, .yTwips = 7230, .widthTwips = 3420, .heightTwips = 510}},
      .fontButton = {.name = "Command4", .caption = "ﾌｫﾝﾄ(&F)",
                     .toolTip = "フォントを変更します。＠のついたフォント（縦書き用）を選択して下さい。",
                     .place = {.xTwips = 6960, .yTwips = 4380, .widthTwips = 1965, .heightTwips = 600}},
      .editorButton = {.name = "Command3", .caption = "ﾃﾞｰﾀ編集(&E)", .toolTip = "漢字データを編集します。",
                       .place = {.xTwips = 9045, .yTwips = 4380, .widthTwips = 1965, .heightTwips = 600}},
  };
  return settings;
}

KanjiMain::KanjiMain(wordlist::MainWindowHost& host) {
  setObjectName("kkwomainControls");
  host.setWindowTitle(kKanjiMainCaption);
  plat::ui::setProgramTitle(kKanjiProgramTitle);

  // The panel is created first, with this window as its Qt parent.
  panel_ = new wordlist::WordListPanel(kanjiPanelSettings(), host, this);

  plat::ui::addFrames(this, kOwnFrames);

  sheetTypes_ = plat::ui::placed(new QComboBox(this), "youshi", kSheetTypes);
  sheetTypes_->setToolTip("テンプレート（用紙枠）を選択して下さい。");
  // Each item's data is its sheet as an int, which sheetType casts back; the caption is what the
  // tests search for by text.
  for (const KanjiSheetRow& row : kKanjiSheets) sheetTypes_->addItem(row.caption, static_cast<int>(row.sheet));
  sheetTypes_->setCurrentIndex(0);

  squares_ = plat::ui::addControl<QCheckBox>(this, {.name = "Check1",
                                                    .caption = "練習マスも印刷する(&M)",
                                                    .place = kSquares,
                                                    .toolTip = "「練習用マス」も印刷するときにチェックして下さい。"});

  // Exactly one option of each frame is set, the first at start.
  papers_ = std::make_unique<plat::ui::OptionGroup<plat::ScaledPaper>>(this, paperRows());
  // The first paper option and the None answer mode are chosen at start, so each group always has
  // a value to read.
  papers_->choose(wordlist::kPaperOptions.front().paper);
  answers_ = std::make_unique<plat::ui::OptionGroup<KanjiAnswerMode>>(this, answerRows());
  answers_->choose(KanjiAnswerMode::None);

  connect(plat::ui::addPushButton(this, kPrintButton), &QPushButton::clicked, this, &KanjiMain::print);
}

// Only as valid as the data stored by the constructor's addItem loop.
KanjiSheet KanjiMain::sheetType() const { return static_cast<KanjiSheet>(sheetTypes_->currentData().toInt()); }
plat::ScaledPaper KanjiMain::paper() const { return papers_->value(); }
KanjiAnswerMode KanjiMain::answerMode() const { return answers_->value(); }
bool KanjiMain::practiceSquares() const { return squares_->isChecked(); }

void KanjiMain::print() {
  // The request is built before the dialog and copied into the lambda, so the print uses the
  // choices made at the moment of the click. With no working copy, the dialog still shows, and the
  // message comes after it, as the window test checks.
  const KanjiPrintRequest request{.sheet = sheetType(),
                                  .paper = paper(),
                                  .answers = answerMode(),
                                  .practiceSquares = practiceSquares(),
                                  .font = panel_->chosenFont(),
                                  .workingCopy = panel_->workingCopy()};
  plat::ui::printWithDialog(
      wordlist::wordListPrint([request](plat::Printer& printer) { return printKanjiSheets(request, printer); }), this);
}

std::unique_ptr<wordlist::MainWindowHost> makeKanjiMainWindow() {
  // The host builds itself from kKanjiMainSpec and makes KanjiMain through this callback, handing
  // itself in as the window's host.
  return std::make_unique<wordlist::MainWindowHost>(
      kKanjiMainSpec, [](wordlist::MainWindowHost& host) -> QWidget* { return new KanjiMain(host); });
}

std::unique_ptr<QWidget> startKanjiPrinter(const plat::ui::SingleInstanceLock* lock) {
  return plat::ui::startSingleCopy(lock, kKanjiProgramTitle, kKanjiAlreadyRunning, []() -> std::unique_ptr<QWidget> {
    // Working files left over in the current folder are removed before the new window is made.
    wordlist::removeStaleWorkingFilesHere({kKanjiFiles});
    return makeKanjiMainWindow();
  });
}

}  // namespace kanji
