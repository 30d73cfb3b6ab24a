#include "wordlist/kanji/windows/kanji_main.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/kanji_print.h"
#include "wordlist/windows/banded_text.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/font_choice.h"
#include "wordlist/windows/messages.h"
#include "wordlist/windows/places.h"

namespace kanji {
namespace {

using wordlist::ButtonRow;
using wordlist::PlaceTwips;
using wordlist::rectOf;

// Frames, then the controls inside them (the frames are made first, so they lie below).
struct FrameRow {
  const char* caption;
  PlaceTwips place;
};
const FrameRow kFrames[] = {
    {.caption = "データの読込", .place = {.xTwips = 120, .yTwips = 60, .widthTwips = 2940, .heightTwips = 7800}},
    {.caption = "印刷されるデータ", .place = {.xTwips = 3180, .yTwips = 60, .widthTwips = 3660, .heightTwips = 7800}},
    {.caption = "用紙の種類", .place = {.xTwips = 6960, .yTwips = 60, .widthTwips = 4050, .heightTwips = 1260}},
    {.caption = "用紙のサイズ", .place = {.xTwips = 6960, .yTwips = 1440, .widthTwips = 4050, .heightTwips = 780}},
    {.caption = "解答の印刷", .place = {.xTwips = 6960, .yTwips = 2340, .widthTwips = 4050, .heightTwips = 1860}},
};
constexpr PlaceTwips kBrowser{.xTwips = 240, .yTwips = 360, .widthTwips = 2700, .heightTwips = 7380};
constexpr PlaceTwips kFileName{.xTwips = 3300, .yTwips = 360, .widthTwips = 3420, .heightTwips = 330};
constexpr PlaceTwips kPreview{.xTwips = 3300, .yTwips = 780, .widthTwips = 3420, .heightTwips = 6360};
constexpr PlaceTwips kShuffle{.xTwips = 3300, .yTwips = 7230, .widthTwips = 3420, .heightTwips = 510};
constexpr PlaceTwips kSheetTypes{.xTwips = 7080, .yTwips = 360, .widthTwips = 3810, .heightTwips = 330};
constexpr PlaceTwips kSquares{.xTwips = 7080, .yTwips = 810, .widthTwips = 3810, .heightTwips = 330};
constexpr PlaceTwips paperOptionAt(int n) {
  return {.xTwips = 7080 + 960 * n, .yTwips = 1740, .widthTwips = 930, .heightTwips = 330};
}
constexpr PlaceTwips answerOptionAt(int n) {
  return {.xTwips = 7080, .yTwips = 2640 + 360 * n, .widthTwips = 3870, .heightTwips = 330};
}

const ButtonRow kFontButton{.name = "Command4", .caption = "ﾌｫﾝﾄ(&F)",
                            .toolTip = "フォントを変更します。＠のついたフォント（縦書き用）を選択して下さい。",
                            .place = {.xTwips = 6960, .yTwips = 4380, .widthTwips = 1965, .heightTwips = 600}};
const ButtonRow kEditButton{.name = "Command3", .caption = "ﾃﾞｰﾀ編集(&E)", .toolTip = "漢字データを編集します。",
                            .place = {.xTwips = 9045, .yTwips = 4380, .widthTwips = 1965, .heightTwips = 600}};
const ButtonRow kPrintButton{.name = "insatsu1", .caption = "印刷(&P)", .toolTip = "用紙に印刷します。",
                             .place = {.xTwips = 6960, .yTwips = 5160, .widthTwips = 4050, .heightTwips = 1140}};

const char* const kPaperControls[] = {"Option5", "Option6", "Option7", "Option8"};

QPushButton* makeButton(QWidget* parent, const ButtonRow& row) {
  auto* button = new QPushButton(row.caption, parent);
  button->setObjectName(row.name);
  button->setToolTip(row.toolTip);
  button->setAutoDefault(false);
  button->setGeometry(rectOf(row.place));
  return button;
}

}  // namespace

const wordlist::EditorSettings& kanjiEditorSettings() {
  static const wordlist::EditorSettings settings{.files = kKanjiFiles};
  return settings;
}

KanjiMain::KanjiMain(wordlist::MainWindowHost& host) : host_(host) {
  setObjectName("kkwomainControls");
  host.setWindowTitle(kKanjiMainCaption);
  plat::ui::setProgramTitle(kKanjiProgramTitle);

  for (const FrameRow& frame : kFrames) {
    auto* box = new QGroupBox(frame.caption, this);
    box->setGeometry(rectOf(frame.place));
  }

  browser_ = new wordlist::WordListBrowser(this);
  browser_->setGeometry(rectOf(kBrowser));

  fileName_ = new QLineEdit(kNoFileName, this);
  fileName_->setObjectName("Text1");
  fileName_->setReadOnly(true);
  fileName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fileName_->setStyleSheet("color: rgb(128,128,128);");
  fileName_->setToolTip("印刷される漢字データファイル名です。");
  fileName_->setGeometry(rectOf(kFileName));

  preview_ = new wordlist::BandedTextBox(wordlist::BandLabels::Shown, wordlist::TextEditing::ReadOnly, this);
  preview_->setGeometry(rectOf(kPreview));
  QFont previewFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  previewFont.setPointSize(10);
  preview_->textBox()->setFont(previewFont);
  preview_->textBox()->setToolTip("印刷される漢字データです。");

  auto* shuffleButton = makeButton(this, {.name = "Command2", .caption = "並べ替え(&K)",
                                          .toolTip = "漢字データをランダムに並べ替えます。", .place = kShuffle});

  sheetTypes_ = new QComboBox(this);
  sheetTypes_->setObjectName("youshi");
  sheetTypes_->setToolTip("テンプレート（用紙枠）を選択して下さい。");
  sheetTypes_->setGeometry(rectOf(kSheetTypes));
  for (const KanjiSheetTypeRow& row : kKanjiSheetTypes) sheetTypes_->addItem(row.caption);
  sheetTypes_->setCurrentIndex(0);

  squares_ = new QCheckBox("練習マスも印刷する(&M)", this);
  squares_->setObjectName("Check1");
  squares_->setToolTip("「練習用マス」も印刷するときにチェックして下さい。");
  squares_->setGeometry(rectOf(kSquares));

  // One group of option buttons per frame; exactly one of each is set.
  papers_ = new QButtonGroup(this);
  for (size_t i = 0; i < wordlist::kPaperScaleB5Base.size(); ++i) {
    auto* option = new QRadioButton(wordlist::kPaperScaleB5Base[i].caption, this);
    option->setObjectName(kPaperControls[i]);
    option->setGeometry(rectOf(paperOptionAt(static_cast<int>(i))));
    papers_->addButton(option, static_cast<int>(i));
  }
  papers_->button(0)->setChecked(true);
  answers_ = new QButtonGroup(this);
  for (size_t i = 0; i < kKanjiAnswerModes.size(); ++i) {
    auto* option = new QRadioButton(kKanjiAnswerModes[i].caption, this);
    option->setObjectName(kKanjiAnswerModes[i].control);
    option->setToolTip(kKanjiAnswerModes[i].toolTip);
    option->setGeometry(rectOf(answerOptionAt(static_cast<int>(i))));
    answers_->addButton(option, static_cast<int>(i));
  }
  answers_->button(0)->setChecked(true);

  auto* fontButton = makeButton(this, kFontButton);
  auto* editButton = makeButton(this, kEditButton);
  printButton_ = makeButton(this, kPrintButton);
  connect(printButton_, &QPushButton::clicked, this, &KanjiMain::print);

  connect(browser_, &wordlist::WordListBrowser::fileChosen, this, &KanjiMain::openChosenFile);
  connect(shuffleButton, &QPushButton::clicked, this, &KanjiMain::shuffle);
  connect(fontButton, &QPushButton::clicked, this, &KanjiMain::chooseFont);
  connect(editButton, &QPushButton::clicked, this, &KanjiMain::showEditor);
}

int KanjiMain::sheetType() const { return sheetTypes_->currentIndex(); }

wordlist::PaperChoice KanjiMain::paper() const {
  const int id = papers_->checkedId();
  return wordlist::kPaperScaleB5Base[id < 0 ? 0 : static_cast<size_t>(id)].paper;
}

KanjiAnswerMode KanjiMain::answerMode() const {
  const int id = answers_->checkedId();
  return kKanjiAnswerModes[id < 0 ? 0 : static_cast<size_t>(id)].mode;
}

bool KanjiMain::practiceSquares() const { return squares_->isChecked(); }

void KanjiMain::openChosenFile(const QString& name) {
  const wordlist::OpenResult result = wordlist::openWordList(browser_->folder(), name.toStdString(), kKanjiFiles);
  switch (result.kind) {
    case wordlist::OpenResult::Kind::Opened:
      fileName_->setText(name);
      preview_->setText(result.text);
      opened_ = name;
      return;
    case wordlist::OpenResult::Kind::Unreadable:
      plat::ui::showMessage(wordlist::kOpenUnreadableMessage, plat::ui::MessageButtons::Ok, this);
      break;
    case wordlist::OpenResult::Kind::WorkingCopyNotWritten:
      plat::ui::showMessage(wordlist::kWorkingCopyNotWrittenMessage, plat::ui::MessageButtons::Ok, this);
      break;
  }
  // The window stays as it was, the file list's choice included.
  browser_->selectFile(opened_);
}

void KanjiMain::shuffle() {
  const QString chosen = browser_->selectedFile();
  const wordlist::ShuffleResult result =
      wordlist::shuffleWordList(browser_->folder(), chosen.toStdString(), kKanjiFiles, wordlist::shuffleRandom());
  if (!result.shuffled()) {
    plat::ui::showMessage(kKanjiShuffleFailed, plat::ui::MessageButtons::Ok, this);
    fileName_->setText(kNoFileName);
    return;
  }
  fileName_->setText(chosen);
  preview_->setText(result.text);
}

void KanjiMain::print() {
  const KanjiPrintRequest request{.sheetType = sheetType(),
                                  .paper = paper(),
                                  .answers = answerMode(),
                                  .practiceSquares = practiceSquares(),
                                  .font = font_,
                                  .workingCopy = wordlist::inFolder(browser_->folder(), kKanjiFiles.workingCopy)};
  if (!canPrint(request)) {
    plat::ui::showMessage(kNotBuiltMessage, plat::ui::MessageButtons::Ok, this);
    return;
  }
  const auto choice = plat::ui::choosePrinter(this);
  if (!choice) {
    plat::ui::showMessage(wordlist::kPrintFailedMessage, plat::ui::MessageButtons::Ok, this);
    return;
  }
  plat::printer().setCopies(choice->copies);
  plat::printer().setOrientation(choice->orientation);
  const KanjiPrintOutcome outcome = printKanjiSheets(request, plat::printer());
  if (!outcome.printed) plat::ui::showMessage(QString::fromStdString(outcome.message), plat::ui::MessageButtons::Ok, this);
}

void KanjiMain::chooseFont() { wordlist::choosePrinterFont(font_, plat::printer(), this); }

void KanjiMain::showEditor() {
  if (wordlist::runEditor(kanjiEditorSettings(), window()) == wordlist::EditorExit::ReturnToMain) {
    host_.reloadAfterNotice();
  }
}

std::unique_ptr<wordlist::MainWindowHost> makeKanjiMainWindow() {
  return std::make_unique<wordlist::MainWindowHost>(
      kKanjiMainSpec, [](wordlist::MainWindowHost& host) -> QWidget* { return new KanjiMain(host); });
}

std::unique_ptr<QWidget> startKanjiPrinter(const plat::ui::SingleInstanceLock* lock) {
  plat::ui::setProgramTitle(kKanjiProgramTitle);
  if (plat::ui::isSecondCopy(lock, kKanjiAlreadyRunning)) return nullptr;
  return makeKanjiMainWindow();
}

}  // namespace kanji
