/*
 * A fixed-size dialog that offers either three fixed manuscript sheets, each in solid or dotted
 * rules, or a custom sheet with a rule style, a rule width and a cell side in millimetres, and
 * prints the choice as two pages. The constructor lays out option frames, labels, echoed scroll
 * bars and buttons from the constant rows below, all placed in twips. It then wires the mode
 * options to showMode, which swaps the fixed frame for the two custom frames. print builds the
 * sheet through chosenSheet, runs the print dialog, and closes this dialog only once something was
 * printed.
 */
#include "looseleaf/windows/fixed_manuscript_dialog.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <span>

#include "platform/ui/controls.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace looseleaf {

using plat::ui::FrameRow;
using plat::ui::LabelRow;
using plat::ui::OptionFrame;
using plat::ui::PictureButtonRow;
using plat::ui::PlaceTwips;
using plat::ui::PushButtonRow;
namespace {

// The client area of the dialog; places are in twips within the dialog or the frame that
// holds the control.
constexpr int kClientWidthTwips = 6900;
// The constructor adds the window frame's size to these, so the client area, not the outer window,
// has this size.
constexpr int kClientHeightTwips = 4920;

// clang-format off

const OptionFrame<ManuscriptMode> kModeFrame{
    .name = "Frame1", .caption = "",
    .place = {.xTwips = 1200, .yTwips = 120, .widthTwips = 4455, .heightTwips = 615},
    .options = {
        {.name = "Option7", .caption = "固定字数(&K)", .value = ManuscriptMode::Fixed,
         .place = {.xTwips = 480, .yTwips = 240, .widthTwips = 1695, .heightTwips = 255}},
        {.name = "Option8", .caption = "カスタマイズ(&C)", .value = ManuscriptMode::Custom,
         .place = {.xTwips = 2400, .yTwips = 240, .widthTwips = 1695, .heightTwips = 255}},
    }};

// Each fixed sheet has a line of its own with its solid and its dotted option under it; the
// options are as tall as the mode options, room for their indicator and caption.
constexpr int kSolidOptionXTwips = 480;
constexpr int kDottedOptionXTwips = 1920;
constexpr int kSheetOptionWidthTwips = 1215;
constexpr int kSheetOptionHeightTwips = 255;
// Only the corner differs among the six sheet options. For example, the 240-character dotted
// option gets (1920, 1320) at 1215 by 255 twips.
constexpr PlaceTwips sheetOptionPlace(int xTwips, int yTwips) {
  return {.xTwips = xTwips, .yTwips = yTwips, .widthTwips = kSheetOptionWidthTwips, .heightTwips = kSheetOptionHeightTwips};
}

// Each option's value is a size and style pair, so this frame's value alone is enough for
// fixedManuscript. The three rows are 720 twips apart, each 240 twips below its label.
const OptionFrame<FixedManuscriptChoice> kFixedSheetFrame{
    .name = "Frame7", .caption = "固定字数",
    .place = {.xTwips = 240, .yTwips = 960, .widthTwips = 6375, .heightTwips = 2535},
    .options = {
        {.name = "Option1", .caption = "実線(&H)", .value = {FixedManuscriptSize::Chars400, plat::LineStyle::Solid},
         .place = sheetOptionPlace(kSolidOptionXTwips, 600)},
        {.name = "Option2", .caption = "点線(&I)", .value = {FixedManuscriptSize::Chars400, plat::LineStyle::Dotted},
         .place = sheetOptionPlace(kDottedOptionXTwips, 600)},
        {.name = "Option3", .caption = "実線(&J)", .value = {FixedManuscriptSize::Chars240, plat::LineStyle::Solid},
         .place = sheetOptionPlace(kSolidOptionXTwips, 1320)},
        {.name = "Option4", .caption = "点線(&K)", .value = {FixedManuscriptSize::Chars240, plat::LineStyle::Dotted},
         .place = sheetOptionPlace(kDottedOptionXTwips, 1320)},
        {.name = "Option5", .caption = "実線(&L)", .value = {FixedManuscriptSize::Chars182, plat::LineStyle::Solid},
         .place = sheetOptionPlace(kSolidOptionXTwips, 2040)},
        {.name = "Option6", .caption = "点線(&M)", .value = {FixedManuscriptSize::Chars182, plat::LineStyle::Dotted},
         .place = sheetOptionPlace(kDottedOptionXTwips, 2040)},
    }};

// The choice made here goes to customManuscript, and through onChosen in the constructor it also
// locks or frees the width bar.
const OptionFrame<plat::LineStyle> kCustomRulesFrame{
    .name = "Frame6", .caption = "罫線の種類",
    .place = {.xTwips = 1200, .yTwips = 1200, .widthTwips = 4455, .heightTwips = 1215},
    .options = {
        {.name = "Option10", .caption = "実線(&G)", .value = plat::LineStyle::Solid,
         .place = {.xTwips = 240, .yTwips = 360, .widthTwips = 972, .heightTwips = 252},
         .toolTip = "実線で印刷します。"},
        {.name = "Option9", .caption = "点線(&D)", .value = plat::LineStyle::Dotted,
         .place = {.xTwips = 240, .yTwips = 720, .widthTwips = 972, .heightTwips = 252},
         .toolTip = "点線で印刷します。"},
    }};

// This frame sits below the rules frame, which ends at 1200 + 1215 = 2415 twips. It is shown and
// hidden together with that frame.
constexpr FrameRow kCellSideFrame{.name = "Frame5", .caption = "罫線の行間 / １辺の長さ",
                                  .place = {.xTwips = 1200, .yTwips = 2640, .widthTwips = 4455, .heightTwips = 615}};

// Each label is sized to its caption, its top-left corner at its place.
constexpr PlaceTwips labelAt(int xTwips, int yTwips) { return {.xTwips = xTwips, .yTwips = yTwips}; }

// The labels sit at 360, 1080 and 1800 twips, each 240 twips above the pair of options for its
// sheet.
constexpr LabelRow kSheetLabels[] = {
    {.name = "Label1", .caption = "原稿用紙４００字（２０×２０）　Ｂ５縦用紙（２０×１０）２枚で出力します。", .place = labelAt(360, 360)},
    {.name = "Label2", .caption = "原稿用紙２４０字（１５×１６）　Ｂ５縦用紙（１５×８）２枚で出力します。", .place = labelAt(360, 1080)},
    {.name = "Label3", .caption = "原稿用紙１８２字（１３×１４）　Ｂ５縦用紙（１３×７）２枚で出力します。", .place = labelAt(360, 1800)},
};
// The labels share the bar's row. One sits at 2400, just left of the bar's start at 2880, and the
// other at 3840, just past its end at 2880 + 855 = 3735.
constexpr LabelRow kWidthLabels[] = {
    {.name = "Label7", .caption = "太さ", .place = labelAt(1560, 525)},
    {.name = "Label9", .caption = "細線", .place = labelAt(2400, 525)},
    {.name = "Label8", .caption = "太線", .place = labelAt(3840, 525)},
};
constexpr LabelRow kCellSideLabels[] = {
    {.name = "Label4", .caption = "行間 / １辺", .place = labelAt(2520, 300)},
    {.name = "Label5", .caption = "mm", .place = labelAt(3960, 300)},
};

// The box is to the left of the bar here, which is the opposite of the cell side row. A page step
// of 1 makes clicks in the trough move the width one dot at a time, like the arrows.
constexpr plat::ui::EchoedBarRow kRuleWidthBar{
    .bar = "HScroll2", .box = "Text2",
    .barPlace = {.xTwips = 2880, .yTwips = 480, .widthTwips = 855, .heightTwips = 252},
    .boxPlace = {.xTwips = 1920, .yTwips = 480, .widthTwips = 372, .heightTwips = 264},
    .minimum = kMinRuleWidthDots, .maximum = kMaxRuleWidthDots, .start = 1, .pageStep = 1,
    .boxToolTip = "右のスクロールバーを動かして入力して下さい。"};
// The bar runs from 240 to 1935 twips and the box sits to its right at 3480. A page step of 5
// moves the side 5 mm per trough click.
constexpr plat::ui::EchoedBarRow kCellSideBar{
    .bar = "HScroll1", .box = "Text1",
    .barPlace = {.xTwips = 240, .yTwips = 240, .widthTwips = 1695, .heightTwips = 252},
    .boxPlace = {.xTwips = 3480, .yTwips = 240, .widthTwips = 372, .heightTwips = 264},
    .minimum = kMinManuscriptCellMm, .maximum = kMaxManuscriptCellMm, .start = 10, .pageStep = 5,
    .boxToolTip = "左のスクロールバーを動かして入力して下さい。"};

// The etched rectangle round the width controls, and the short line from the side bar to its
// label.
constexpr PlaceTwips kWidthEtching{.xTwips = 1440, .yTwips = 240, .widthTwips = 2895, .heightTwips = 735};
// The join starts at 1935, where the side bar ends, and is 585 twips long, reaching 2520, where
// the side label begins.
constexpr PlaceTwips kSideBarJoin{.xTwips = 1935, .yTwips = 360, .widthTwips = 585, .heightTwips = 15};

constexpr PictureButtonRow kPrintButton{
    .name = "insatsu", .caption = "印刷(&P)", .toolTip = "用紙に印刷をします。",
    .picture = QStyle::SP_FileIcon,
    .place = {.xTwips = 1440, .yTwips = 3720, .widthTwips = 1455, .heightTwips = 975}};

constexpr PushButtonRow kBackButton{
    .name = "Command1", .caption = "戻る(&X)", .toolTip = "メイン画面に戻ります。",
    .place = {.xTwips = 3960, .yTwips = 3960, .widthTwips = 1455, .heightTwips = 495}};

// clang-format on

// A line or rectangle in the frame's shadow and highlight colours.
void addEtching(QWidget* parent, const PlaceTwips& place, QFrame::Shape shape) {
  auto* etching = new QFrame(parent);
  etching->setFrameShape(shape);
  etching->setFrameShadow(QFrame::Sunken);
  etching->setGeometry(plat::ui::rectOf(place));
  // lower puts the etching beneath every sibling, including controls created before it, so it
  // never covers them.
  etching->lower();
}

}  // namespace

// The three option frames are built from their constant rows before the body runs. The body then
// adds the remaining controls into them and into the dialog.
FixedManuscriptDialog::FixedManuscriptDialog(FixedManuscriptInputs inputs, QWidget* owner)
    : QDialog(owner),
      inputs_(std::move(inputs)),
      mode_(this, kModeFrame),
      fixedSheet_(this, kFixedSheetFrame),
      customRules_(this, kCustomRulesFrame) {
  setObjectName("kotei");
  setWindowTitle(kFixedManuscriptCaption);
  plat::ui::makeFixedWindow(this, kClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClientHeightTwips + plat::ui::kFrameHeightTwips);

  plat::ui::addLabels(fixedSheet_.frame(), kSheetLabels);

  QGroupBox* rules = customRules_.frame();
  addEtching(rules, kWidthEtching, QFrame::Box);
  plat::ui::addLabels(rules, kWidthLabels);
  // Only the bar is kept, because chosenSheet reads the width from its value. The box merely
  // echoes it.
  ruleWidth_ = plat::ui::addEchoedBar(rules, kRuleWidthBar).bar;
  // Choosing dotted rules disables the width bar and holds it at the minimum width. Choosing solid
  // rules enables it again.
  customRules_.onChosen(
      this, [this](plat::LineStyle style) { plat::ui::holdWidthForDottedRules(ruleWidth_, style == plat::LineStyle::Dotted); });

  cellSideFrame_ = plat::ui::addFrame(this, kCellSideFrame);
  addEtching(cellSideFrame_, kSideBarJoin, QFrame::HLine);
  plat::ui::addLabels(cellSideFrame_, kCellSideLabels);
  // Only the box is kept: chosenSheet reads the cell side back from its text, which the bar keeps
  // current.
  cellSideBox_ = plat::ui::addEchoedBar(cellSideFrame_, kCellSideBar).box;

  // The PrintResult that print returns is not used by this click handler.
  connect(plat::ui::addPictureButton(this, kPrintButton), &QToolButton::clicked, this, [this] { print(); });
  QPushButton* back = plat::ui::addPushButton(this, kBackButton);
  connect(back, &QPushButton::clicked, this, &QDialog::reject);
  plat::ui::makeCancelButton(this, back);

  mode_.onChosen(this, [this](ManuscriptMode mode) { showMode(mode); });
  // showMode is called once here so that the visible frames match the mode the dialog opens with.
  showMode(mode_.value());

  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnOwner(this);
}

// The mode only shows one set of frames or the other: what is chosen in the hidden ones stays.
void FixedManuscriptDialog::showMode(ManuscriptMode mode) {
  const bool custom = mode == ManuscriptMode::Custom;
  // Visibility is the only thing changed, so choices made in the hidden frames stay for when their
  // mode returns.
  fixedSheet_.frame()->setVisible(!custom);
  customRules_.frame()->setVisible(custom);
  cellSideFrame_->setVisible(custom);
}

TwoPageManuscript FixedManuscriptDialog::chosenSheet() const {
  if (mode_.value() == ManuscriptMode::Custom)
    return customManuscript(cellSideBox_->text().toInt(), customRules_.value(), ruleWidth_->value(),
                            inputs_.logoText);
  return fixedManuscript(fixedSheet_.value());
}

plat::PrintResult FixedManuscriptDialog::print() {
  // The sheet and font are captured by value when print runs, so the job keeps what was chosen at
  // the click.
  const plat::ui::SheetOutput output{
      .job = [sheet = chosenSheet(), chosenFont = inputs_.chosenFont](plat::Printer& printer) {
        return printTwoPageManuscript(printer, sheet, chosenFont);
      }};
  const plat::PrintResult result = plat::ui::printWithDialog(output, this);
  // When nothing was printed, the dialog stays open so another print can be tried.
  if (result.printed()) accept();
  return result;
}

void showFixedManuscriptDialog(const FixedManuscriptInputs& inputs, QWidget* owner) {
  FixedManuscriptDialog dialog(inputs, owner);
  // The dialog runs modally and is destroyed when this function returns. Its result code is
  // ignored.
  dialog.exec();
}

}  // namespace looseleaf
