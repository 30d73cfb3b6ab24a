/*
 * Builds the loose-leaf generator's main window from constant tables of frames, options, labels,
 * bars and buttons placed in twips, then wires its buttons to printing, preview, font choice, logo
 * saving and the fixed manuscript dialog. The constructor makes the option groups in its
 * initialiser list and adds every other control after them, so each widget pointer is set before
 * any handler can run. settings() turns the controls into one LeafSettings snapshot, and printing
 * and preview both start from that snapshot together with chosenFont_. Choosing a name-field kind
 * or a rule style updates the controls that depend on it.
 */
#include "looseleaf/windows/leaf_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <span>
#include <vector>

#include "looseleaf/core/logo_file.h"
#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/core/sheet.h"
#include "looseleaf/windows/fixed_manuscript_dialog.h"
#include "looseleaf/windows/leaf_output.h"
#include "looseleaf/windows/leaf_preview.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/titled_message.h"
#include "platform/ui/twips.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"

namespace looseleaf {

using plat::ui::addControl;
using plat::ui::ConfirmedExitRow;
using plat::ui::ControlRow;
using plat::ui::FrameRow;
using plat::ui::LabelRow;
using plat::ui::OptionFrame;
using plat::ui::PictureButtonRow;
using plat::ui::PlaceTwips;
using plat::ui::PushButtonRow;
namespace {

// The client area of the window; its frames stand in three columns. Places are in twips
// within the window or the frame that holds the control.
constexpr int kClientWidthTwips = 11730;
// The window's outer size adds the platform frame's twips to these two values.
constexpr int kClientHeightTwips = 8820;

// clang-format off

// The option frames; the first option of a frame is chosen at start.
const OptionFrame<SheetSize> kSheetSizeFrame{
    .name = "Frame7", .caption = "用紙のサイズ",
    .place = {.xTwips = 240, .yTwips = 120, .widthTwips = 4815, .heightTwips = 735},
    .options = {
        {.name = "Option12", .caption = "Ａ４用紙(&A)", .value = SheetSize::A4,
         .place = {.xTwips = 240, .yTwips = 300, .widthTwips = 2040, .heightTwips = 300}},
        {.name = "Option11", .caption = "Ｂ５用紙(&B)", .value = SheetSize::B5,
         .place = {.xTwips = 2520, .yTwips = 300, .widthTwips = 2040, .heightTwips = 300}},
    }};

// This frame also holds the rule-style notes and the width bar, which the constructor adds;
// choosing Dotted runs applyRuleStyle on that bar.
const OptionFrame<plat::LineStyle> kRuleStyleFrame{
    .name = "Frame6", .caption = "罫線の種類",
    .place = {.xTwips = 240, .yTwips = 6360, .widthTwips = 4815, .heightTwips = 1335},
    .options = {
        {.name = "Option10", .caption = "実線(&G)", .value = plat::LineStyle::Solid,
         .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 1200, .heightTwips = 300},
         .toolTip = "実線で印刷します。（※印の用紙では、実線/点線の選択は無効です。）"},
        {.name = "Option9", .caption = "点線(&D)", .value = plat::LineStyle::Dotted,
         .place = {.xTwips = 1560, .yTwips = 270, .widthTwips = 1200, .heightTwips = 300},
         .toolTip = "点線で印刷します。（※印の用紙では、実線/点線の選択は無効です。）"},
    }};

// Choosing any of these runs applyNameFieldKind, which enables or clears kLabelSetFrame and opens
// kDirectionFrame only for Box.
const OptionFrame<NameFieldKind> kNameFieldFrame{
    .name = "Frame2", .caption = "氏名欄の種類",
    .place = {.xTwips = 5280, .yTwips = 120, .widthTwips = 3975, .heightTwips = 1215},
    .options = {
        {.name = "Option8", .caption = "四角枠(&W)", .value = NameFieldKind::Box,
         .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 3500, .heightTwips = 285}},
        {.name = "Option7", .caption = "アンダーライン(&U)", .value = NameFieldKind::Underline,
         .place = {.xTwips = 240, .yTwips = 570, .widthTwips = 3500, .heightTwips = 285}},
        {.name = "Option6", .caption = "氏名欄なし(&N)", .value = NameFieldKind::None,
         .place = {.xTwips = 240, .yTwips = 870, .widthTwips = 3500, .heightTwips = 285}},
    }};

// From the top; the default, Name, is the middle one.
const OptionFrame<NameLabelSet> kLabelSetFrame{
    .name = "Frame1", .caption = "氏名欄の文字",
    .place = {.xTwips = 5280, .yTwips = 1560, .widthTwips = 3975, .heightTwips = 1575},
    .options = {
        {.name = "Option2", .caption = "年　組　氏名　/　月　日 （　　）(&J)", .value = NameLabelSet::FullName,
         .place = {.xTwips = 240, .yTwips = 300, .widthTwips = 3600, .heightTwips = 330}},
        {.name = "Option3", .caption = "年　組　名前　/　月　日 （　　）(&K)", .value = NameLabelSet::Name,
         .place = {.xTwips = 240, .yTwips = 700, .widthTwips = 3600, .heightTwips = 330}},
        {.name = "Option1", .caption = "ねん　くみ　なまえ　/　がつ　にち(&T)", .value = NameLabelSet::Hiragana,
         .place = {.xTwips = 240, .yTwips = 1100, .widthTwips = 3600, .heightTwips = 330}},
    }};
// It overrides the frame's first option at start and is chosen again on each change to a kind that
// has a field, so it must be one of kLabelSetFrame's values.
constexpr NameLabelSet kDefaultLabelSet = NameLabelSet::Name;

// applyNameFieldKind opens this frame only while the name field is a box.
const OptionFrame<NameDirection> kDirectionFrame{
    .name = "Frame4", .caption = "氏名欄の書式",
    .place = {.xTwips = 5280, .yTwips = 3360, .widthTwips = 3975, .heightTwips = 855},
    .options = {
        {.name = "Option4", .caption = "横書き(&Y)", .value = NameDirection::Horizontal,
         .place = {.xTwips = 240, .yTwips = 330, .widthTwips = 1600, .heightTwips = 300}},
        {.name = "Option5", .caption = "縦書き(&Z)", .value = NameDirection::Vertical,
         .place = {.xTwips = 2000, .yTwips = 330, .widthTwips = 1600, .heightTwips = 300}},
    }};

// The option values pass straight into LeafSettings::binding.
const OptionFrame<Binding> kBindingFrame{
    .name = "Frame8", .caption = "印刷の位置",
    .place = {.xTwips = 5280, .yTwips = 4440, .widthTwips = 3975, .heightTwips = 1215},
    .options = {
        {.name = "Option13", .caption = "標準 / 中央(&C)", .value = Binding::Standard,
         .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 3500, .heightTwips = 285}},
        {.name = "Option14", .caption = "左綴じ / 右寄り(&L）", .value = Binding::Left,
         .place = {.xTwips = 240, .yTwips = 570, .widthTwips = 3500, .heightTwips = 285}},
        {.name = "Option15", .caption = "右綴じ / 左寄り(&R）", .value = Binding::Right,
         .place = {.xTwips = 240, .yTwips = 870, .widthTwips = 3500, .heightTwips = 285}},
    }};

// The colour options stand in two rows of four; each stands for its row of ruleColourTable().
constexpr int kColourRowYTwips[] = {330, 750};
// n must lie in 0..7, because kColourRowYTwips has two rows. For n = 5, the column is 5 % 4 = 1,
// so x = 240 + 900 = 1140, and the row is 5 / 4 = 1, so y = 750.
constexpr PlaceTwips colourPlace(int n) {
  return {.xTwips = 240 + (n % 4) * 900, .yTwips = kColourRowYTwips[n / 4], .widthTwips = 840, .heightTwips = 330};
}

// Each value is a row index into ruleColourTable(). The constructor reads that row's palette
// colour to tint the option's square.
const OptionFrame<int> kColourFrame{
    .name = "Frame9", .caption = "罫線の色",
    .place = {.xTwips = 5280, .yTwips = 6840, .widthTwips = 3975, .heightTwips = 1815},
    .options = {
        {.name = "Option16", .caption = "■(&1)", .value = 0, .place = colourPlace(0)},
        {.name = "Option17", .caption = "■(&2)", .value = 1, .place = colourPlace(1)},
        {.name = "Option18", .caption = "■(&3)", .value = 2, .place = colourPlace(2)},
        {.name = "Option19", .caption = "■(&4)", .value = 3, .place = colourPlace(3)},
        {.name = "Option20", .caption = "■(&5)", .value = 4, .place = colourPlace(4)},
        {.name = "Option21", .caption = "■(&6)", .value = 5, .place = colourPlace(5)},
        {.name = "Option22", .caption = "■(&7)", .value = 6, .place = colourPlace(6)},
        {.name = "Option23", .caption = "■(&8)", .value = 7, .place = colourPlace(7)},
    }};

// The frames that hold other controls than options.
constexpr FrameRow kPaperFrame{.name = "Frame3", .caption = "用紙の種類", .place = {.xTwips = 240, .yTwips = 960, .widthTwips = 4815, .heightTwips = 5295}};
// Holds the pitch bar and its labels. settings() reads the pitch from the bar's echo box, not from
// the bar.
constexpr FrameRow kPitchFrame{.name = "Frame5", .caption = "罫線の行間 / １辺の長さ", .place = {.xTwips = 240, .yTwips = 7800, .widthTwips = 4815, .heightTwips = 855}};
constexpr FrameRow kMarginFrame{.name = "Frame10", .caption = "下端の余白", .place = {.xTwips = 5280, .yTwips = 5880, .widthTwips = 3975, .heightTwips = 735}};
// It has no caption; it only groups the four picture buttons.
constexpr FrameRow kButtonFrame{.name = "Frame12", .caption = "", .place = {.xTwips = 9480, .yTwips = 120, .widthTwips = 2055, .heightTwips = 6375}};
constexpr FrameRow kLogoFrame{.name = "Frame11", .caption = "用紙右下のロゴ", .place = {.xTwips = 9480, .yTwips = 6720, .widthTwips = 2055, .heightTwips = 1935}};

// The hidden cancel button; it lies under Frame2, and only Esc reaches it.
constexpr ConfirmedExitRow kEndButton{
    .name = "Command4", .place = {.xTwips = 8400, .yTwips = 360, .widthTwips = 495, .heightTwips = 255},
    .endButton = plat::ui::EndButton::Hidden};
// The list lies over its frame.
constexpr ControlRow kPaperList{.name = "youshi", .place = {.xTwips = 360, .yTwips = 1200, .widthTwips = 4575, .heightTwips = 4905}, .toolTip = "用紙を選択して下さい。"};
// The constructor passes this face through plat::systemFamilyFor before using it for the paper
// list.
constexpr const char* kPaperListFace = "ＭＳ ゴシック";
// This size, with rows one em high, sets how many paper kinds fit in the list's height.
constexpr double kPaperListPointSize = 9.75;

// Places are within kRuleStyleFrame. 細線 ends at x 1200, where the width bar begins; the bar ends
// at 3600, and 太線 begins at 3660, so the two labels flank the bar.
constexpr LabelRow kRuleStyleLabels[] = {
    {.name = "Label4", .caption = "※印の用紙では，実線/点線の選択は無効です。", .place = {.xTwips = 240, .yTwips = 590, .widthTwips = 4400, .heightTwips = 240}},
    {.name = "Label1", .caption = "太さ", .place = {.xTwips = 240, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
    {.name = "Label2", .caption = "細線", .place = {.xTwips = 720, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
    {.name = "Label3", .caption = "太線", .place = {.xTwips = 3660, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
};
// Places are within kPitchFrame. The echo box spans x 3840 to 4320, and "mm" follows it at 4380.
constexpr LabelRow kPitchLabels[] = {
    {.name = "Label5", .caption = "行間 / １辺", .place = {.xTwips = 240, .yTwips = 390, .widthTwips = 1080, .heightTwips = 240}},
    {.name = "Label6", .caption = "mm", .place = {.xTwips = 4380, .yTwips = 390, .widthTwips = 360, .heightTwips = 240}},
};

// The width runs from kMinRuleWidthDots to kMaxRuleWidthDots and starts at 1. A click in the track
// moves it one dot, and settings() reads the bar's own value.
constexpr plat::ui::EchoedBarRow kRuleWidthBar{
    .bar = "HScroll2", .box = "Text2",
    .barPlace = {.xTwips = 1200, .yTwips = 920, .widthTwips = 2400, .heightTwips = 255},
    .boxPlace = {.xTwips = 4140, .yTwips = 890, .widthTwips = 480, .heightTwips = 300},
    .minimum = kMinRuleWidthDots, .maximum = kMaxRuleWidthDots, .start = 1, .pageStep = 1,
    .boxToolTip = "右のスクロールバーを動かして入力して下さい。"};
// The pitch starts at 10 mm, and a click in the track moves it 5 mm. settings() reads it back by
// converting the echo box's text with toInt.
constexpr plat::ui::EchoedBarRow kPitchBar{
    .bar = "HScroll1", .box = "Text1",
    .barPlace = {.xTwips = 1380, .yTwips = 380, .widthTwips = 2400, .heightTwips = 255},
    .boxPlace = {.xTwips = 3840, .yTwips = 350, .widthTwips = 480, .heightTwips = 300},
    .minimum = kMinPitchMm, .maximum = kMaxPitchMm, .start = 10, .pageStep = 5,
    .boxToolTip = "左のスクロールバーを動かして入力して下さい。"};

// This check box sits inside kMarginFrame, and its state goes to LeafSettings::wideBottomMargin.
constexpr ControlRow kWideMarginCheck{
    .name = "Check1", .caption = "下端の余白を広くする(&X)",
    .place = {.xTwips = 240, .yTwips = 330, .widthTwips = 3600, .heightTwips = 300},
    .toolTip = "下端の余白が少ないために最後まで印刷されない時はチェックをして下さい。（余白が１０mm増えます。）"};
// In the colour frame, under the colours.
constexpr ControlRow kRulesOnlyCheck{
    .name = "Check2", .caption = "罫線のみ変更(&9)",
    .place = {.xTwips = 240, .yTwips = 1260, .widthTwips = 3600, .heightTwips = 300}};

// The four picture buttons of Frame12, from the top.
constexpr int kPictureButtonXTwips = 240;
// With the tops below at 300, 1800, 3300 and 4800, the buttons stand 1500 twips apart, leaving 405
// twips between them.
constexpr int kPictureButtonWidthTwips = 1575;
// The lowest button ends at 4800 + 1095 = 5895, inside Frame12's height of 6375.
constexpr int kPictureButtonHeightTwips = 1095;
constexpr PlaceTwips pictureButtonPlace(int yTwips) {
  return {.xTwips = kPictureButtonXTwips, .yTwips = yTwips, .widthTwips = kPictureButtonWidthTwips, .heightTwips = kPictureButtonHeightTwips};
}
// Opens the fixed manuscript dialog with the current font choice and the logo box's text.
constexpr PictureButtonRow kFixedManuscriptButton{
    .name = "Command5", .caption = "定型原稿(&I)", .toolTip = "定型原稿用紙の画面に移ります。",
    .picture = QStyle::SP_FileDialogListView, .place = pictureButtonPlace(300)};
constexpr PictureButtonRow kFontButton{
    .name = "Command3", .caption = "ﾌｫﾝﾄ(&O)", .toolTip = "氏名欄の文字のフォントの変更をします。",
    .picture = QStyle::SP_FileDialogDetailedView, .place = pictureButtonPlace(1800)};
constexpr PictureButtonRow kPreviewButton{
    .name = "Command2", .caption = "ﾌﾟﾚﾋﾞｭｰ(&V)", .toolTip = "印刷のイメージを表示します。",
    .picture = QStyle::SP_FileDialogContentsView, .place = pictureButtonPlace(3300)};
constexpr PictureButtonRow kPrintButton{
    .name = "insatsu", .caption = "印刷(&P)", .toolTip = "用紙に印刷をします。",
    .picture = QStyle::SP_FileIcon, .place = pictureButtonPlace(4800)};

// The constructor caps this box at kLogoMaxLength and fills it from the program folder's logo
// file.
constexpr ControlRow kLogoBox{
    .name = "Text3", .place = {.xTwips = 120, .yTwips = 330, .widthTwips = 1815, .heightTwips = 330},
    .toolTip = "ここに記入した文字が、用紙の右下のロゴに反映されます。"};
// Shown in light blue under the box.
const LabelRow kLogoNotes[] = {
    {.name = "Label7", .caption = "全角8，半角16文字", .place = {.xTwips = 120, .yTwips = 690, .widthTwips = 1815, .heightTwips = 240},
     .colours = {.caption = QColor(128, 128, 255)}},
    {.name = "Label8", .caption = "程度まで。", .place = {.xTwips = 120, .yTwips = 930, .widthTwips = 1815, .heightTwips = 240},
     .colours = {.caption = QColor(128, 128, 255)}},
};
// Runs saveLogo, which writes the box's current text.
constexpr PushButtonRow kLogoSaveButton{
    .name = "Command6", .caption = "保存(&S)", .toolTip = "左のボックスに入力したロゴ文字を保存します。",
    .place = {.xTwips = 120, .yTwips = 1320, .widthTwips = 1815, .heightTwips = 420}};

// clang-format on

}  // namespace

// The handlers are attached only at the end, after ruleWidth_ exists, because applyRuleStyle uses
// it.
LeafMain::LeafMain(QWidget* parent)
    : QWidget(parent),
      size_(this, kSheetSizeFrame),
      ruleStyle_(this, kRuleStyleFrame),
      nameField_(this, kNameFieldFrame),
      labelSet_(this, kLabelSetFrame),
      direction_(this, kDirectionFrame),
      binding_(this, kBindingFrame),
      colour_(this, kColourFrame) {
  setObjectName("leafmain");
  setWindowTitle(kMainCaption);
  plat::ui::setProgramTitle(kMainCaption);
  // The outer size is the client size plus the platform frame. For example, the width is 11730 +
  // kFrameWidthTwips.
  plat::ui::makeFixedWindow(this, kClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClientHeightTwips + plat::ui::kFrameHeightTwips);
  // The group starts on its frame's first option, FullName, so Name is chosen here instead.
  labelSet_.choose(kDefaultLabelSet);

  // The hidden Esc button is added first; it lies under Frame2.
  plat::ui::addConfirmedExit(this, kEndButton);

  plat::ui::addFrame(this, kPaperFrame);
  papers_ = addControl<QListWidget>(this, kPaperList);
  QFont listFont(plat::systemFamilyFor(kPaperListFace));
  listFont.setPointSizeF(kPaperListPointSize);
  papers_->setFont(listFont);
  plat::ui::makeRowsOneEmHigh(papers_);  // all the kinds show whole in the list's height
  for (const PaperKind& kind : paperKindTable()) papers_->addItem(QString::fromUtf8(kind.listText));
  // Selecting row 0 makes settings() report paperType 1 rather than 0, which it would give from
  // currentRow()'s -1.
  papers_->setCurrentRow(0);
  // The list overlaps Frame3, which was added just before it; raising the list keeps it above that
  // frame.
  papers_->raise();

  plat::ui::addLabels(ruleStyle_.frame(), kRuleStyleLabels);
  // Only the bar is kept, because settings() reads the width from the bar's value.
  ruleWidth_ = plat::ui::addEchoedBar(ruleStyle_.frame(), kRuleWidthBar).bar;
  QGroupBox* pitchFrame = plat::ui::addFrame(this, kPitchFrame);
  plat::ui::addLabels(pitchFrame, kPitchLabels);
  // Only the echo box is kept, because settings() reads the pitch from its text.
  pitchBox_ = plat::ui::addEchoedBar(pitchFrame, kPitchBar).box;

  wideBottomMargin_ = addControl<QCheckBox>(plat::ui::addFrame(this, kMarginFrame), kWideMarginCheck);
  // The square of each colour's caption shows the colour.
  for (const auto& [option, row] : colour_.buttons()) {
    // row is the option's value, 0 to 7, so ruleColourTable() needs at least eight rows.
    const plat::Rgb c = plat::paletteColour(ruleColourTable()[static_cast<size_t>(row)].paletteIndex);
    plat::ui::colourWidget(option, {.caption = plat::ui::colourOf(c)});
  }
  colourRulesOnly_ = addControl<QCheckBox>(colour_.frame(), kRulesOnlyCheck);

  QGroupBox* buttons = plat::ui::addFrame(this, kButtonFrame);
  connect(plat::ui::addPictureButton(buttons, kFixedManuscriptButton), &QToolButton::clicked, this,
          &LeafMain::showFixedManuscript);
  connect(plat::ui::addPictureButton(buttons, kFontButton), &QToolButton::clicked, this, &LeafMain::chooseFont);
  connect(plat::ui::addPictureButton(buttons, kPreviewButton), &QToolButton::clicked, this, &LeafMain::showPreview);
  // The lambda drops printSheet's PrintResult, which the button has no use for.
  connect(plat::ui::addPictureButton(buttons, kPrintButton), &QToolButton::clicked, this, [this] { printSheet(); });

  QGroupBox* logoFrame = plat::ui::addFrame(this, kLogoFrame);
  logo_ = addControl<QLineEdit>(logoFrame, kLogoBox);
  // The limit is set before the text is loaded, so QLineEdit cuts a longer saved logo to
  // kLogoMaxLength characters.
  logo_->setMaxLength(kLogoMaxLength);
  logo_->setText(QString::fromStdString(readLogoText(plat::programFolder())));
  plat::ui::addLabels(logoFrame, kLogoNotes);
  connect(plat::ui::addPushButton(logoFrame, kLogoSaveButton), &QPushButton::clicked, this, &LeafMain::saveLogo);

  nameField_.onChosen(this, [this](NameFieldKind kind) { applyNameFieldKind(kind); });
  ruleStyle_.onChosen(this, [this](plat::LineStyle style) { applyRuleStyle(style); });

  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  // Centring comes after growToHoldControls, so the window's final size is what gets centred.
  plat::ui::centreOnScreen(this);
}

// paperType is the list row plus one. The pitch comes from the box text, where toInt gives 0 for
// text that is not a number. The label set uses chosen(), because applyNameFieldKind clears it
// when there is no field.
LeafSettings LeafMain::settings() const {
  return LeafSettings{.size = size_.value(),
                      .paperType = papers_->currentRow() + 1,
                      .ruleStyle = ruleStyle_.value(),
                      .ruleWidthDots = ruleWidth_->value(),
                      .pitchMm = pitchBox_->text().toInt(),
                      .nameField = nameField_.value(),
                      .labelSet = labelSet_.chosen(),
                      .direction = direction_.value(),
                      .binding = binding_.value(),
                      .wideBottomMargin = wideBottomMargin_->isChecked(),
                      .colourOption = colour_.value(),
                      .colourRulesOnly = colourRulesOnly_->isChecked(),
                      .logoText = logo_->text().toStdString()};
}

// Every change of kind resets the label set; only a box may be written vertically.
void LeafMain::applyNameFieldKind(NameFieldKind kind) {
  // Only None turns the label set off. For example, going from Box to Underline keeps the set
  // enabled, resets it to Name and closes the direction frame.
  const bool hasField = kind != NameFieldKind::None;
  labelSet_.setEnabled(hasField);
  if (hasField)
    labelSet_.choose(kDefaultLabelSet);
  else
    labelSet_.clear();
  direction_.setOpen(kind == NameFieldKind::Box);  // closed: horizontal
}

// Dotted rules hold the width bar, and any other style releases it.
void LeafMain::applyRuleStyle(plat::LineStyle style) { plat::ui::holdWidthForDottedRules(ruleWidth_, style == plat::LineStyle::Dotted); }

plat::PrintResult LeafMain::printSheet() {
  // sheetOutput captures copies of these settings, so the job prints the controls as they were at
  // this click.
  return plat::ui::printWithDialog(sheetOutput(settings(), chosenFont_), this);
}

void LeafMain::showPreview() {
  // A single snapshot feeds both the drawn preview and its print button, so the two agree even if
  // the controls change while the preview is open.
  const LeafSettings s = settings();
  showSheetPreview(sheetRequest(s, chosenFont_, plat::printer()), sheetOutput(s, chosenFont_), this);
}

void LeafMain::chooseFont() {
  // The font dialog opens on the last confirmed font, or on kSheetFace before any font has been
  // chosen.
  const plat::FontSpec initial = chosenFont_ ? chosenFont_->font : plat::FontSpec{.name = kSheetFace};
  // Cancelled: the printer's font stays as it was.
  if (auto chosen = plat::ui::choosePrinterFont(plat::printer(), initial, this)) chosenFont_ = std::move(chosen);
}

// Only ReadOnly and NoFolder give the fixed advice about the folder. Any other problem appends
// why.reason() inside full-width brackets.
std::string logoSaveFailedMessage(const plat::FileResult& why) {
  if (why.problem == plat::FileProblem::ReadOnly || why.problem == plat::FileProblem::NoFolder)
    return kLogoSaveFailedMessage;
  return "ロゴの文字を保存できませんでした（" + why.reason() + "）。";
}

void LeafMain::saveLogo() {
  const std::string logo = logo_->text().toStdString();
  // Nothing is written unless mayWriteAsCp932 accepts the text.
  if (!plat::ui::mayWriteAsCp932(logo, this)) return;
  // A failed save shows its message with an OK button, and the box keeps its text either way.
  if (const plat::FileResult saved = saveLogoText(plat::programFolder(), logo); !saved)
    plat::ui::showMessage(QString::fromStdString(logoSaveFailedMessage(saved)), plat::ui::MessageButtons::Ok, this);
}

void LeafMain::showFixedManuscript() {
  // The dialog gets the box's current text, even if it is unsaved, and a copy of chosenFont_.
  // Nothing the dialog does comes back into this window.
  showFixedManuscriptDialog({.chosenFont = chosenFont_, .logoText = logo_->text().toStdString()}, this);
}

std::unique_ptr<LeafMain> startLeafMain(const plat::ui::SingleInstanceLock& lock) {
  // The factory lambda defers building the window, and so reading the logo file, until
  // startSingleCopy decides to build it.
  return plat::ui::startSingleCopy(&lock, kMainCaption, kAlreadyRunning, [] { return std::make_unique<LeafMain>(); });
}

}  // namespace looseleaf
