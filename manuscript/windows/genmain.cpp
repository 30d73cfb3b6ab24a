/*
 * Builds the program's main window: three tab pages (basic settings, centre editors, marks),
 * page-switch buttons, and preview and print buttons, all placed in twips from constant tables.
 * The controls themselves hold all the state. settings() reads them into a SheetSettings, which
 * both preview and print hand to the sheet code. Choosing a paper looks up its row in kPaperStates
 * and enables, resets or clears the dependent groups. For that reason the constructor builds every
 * page before it connects handlers and makes the start calls. startQuadrel makes the single
 * running copy after removing what interrupted saves left behind.
 */
#include "manuscript/windows/genmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "manuscript/core/capacity.h"
#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/windows/form_places.h"
#include "manuscript/windows/record_editor.h"
#include "manuscript/windows/preview_forms.h"
#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/print/printer.h"
#include "platform/tables/table_lookup.h"
#include "platform/ui/controls.h"
#include "platform/ui/preview_dialog.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/process.h"
#include "platform/ui/windows.h"

namespace manuscript {
namespace {

// The client area in twips (1/1440 inch): 12120 × 6840 is 8.4 × 4.75 inches. The frame sizes are
// added in the constructor.
constexpr int kClientWidthTwips = 12120;
constexpr int kClientHeightTwips = 6840;
// Every paper change puts the cell-side bar and its box back to this side.
constexpr int kStartCellSideMm = 10;
const QString kBlankCapacity(13, ' ');  // the capacity box while the fixed sheets are chosen

const QColor kRed(192, 0, 0);
const QColor kDarkYellow(160, 144, 0);
const QColor kBlue(0, 0, 192);
const QColor kGreen(0, 128, 0);

using plat::ui::OptionFrame;
using plat::ui::placed;
using plat::ui::PlaceTwips;
using plat::ui::OptionGroup;
using plat::ui::OptionRow;

// Two columns of option buttons in a frame.
constexpr PlaceTwips leftOption(int row) { return {.xTwips = 180, .yTwips = 300 + 270 * row, .widthTwips = 2040, .heightTwips = 255}; }
// Rows are 270 twips apart starting at y 300, so row 1 sits at y 570. The right column starts at x
// 2400.
constexpr PlaceTwips rightOption(int row) { return {.xTwips = 2400, .yTwips = 300 + 270 * row, .widthTwips = 2100, .heightTwips = 255}; }

// The option names follow no order of place: Option6 is row 0 left, Option3 row 0 right, Option1
// row 1 left and Option2 row 1 right.
const OptionFrame<PaperChoice> kPaperFrame{
    .name = "FramePaper",
    .caption = "用紙のサイズ",
    .place = {.xTwips = 240, .yTwips = 450, .widthTwips = 4620, .heightTwips = 930},
    .options = {
        {.name = "Option6", .caption = "B4/A4定型", .value = PaperChoice::FixedB4, .place = leftOption(0)},
        {.name = "Option1", .caption = "B5縦", .value = PaperChoice::PortraitB5, .place = leftOption(1)},
        {.name = "Option2", .caption = "A4縦", .value = PaperChoice::PortraitA4, .place = rightOption(1)},
        {.name = "Option3", .caption = "B4/A4横", .value = PaperChoice::LandscapeB4, .place = rightOption(0)},
    }};
// Each caption gives the count and its grid, as in 400 = 20 rows × 20 columns.
const OptionFrame<PresetCount> kPresetFrame{
    .name = "FramePreset",
    .caption = "文字数",
    .place = {.xTwips = 240, .yTwips = 1950, .widthTwips = 4620, .heightTwips = 930},
    .options = {
        {.name = "Option4", .caption = "400字（20×20）", .value = PresetCount::Chars400, .place = leftOption(0)},
        {.name = "Option5", .caption = "240字（15×16）", .value = PresetCount::Chars240, .place = rightOption(0)},
        {.name = "Option7", .caption = "182字（13×14）", .value = PresetCount::Chars182, .place = leftOption(1)},
        {.name = "Option8", .caption = "100字（10×10）", .value = PresetCount::Chars100, .place = rightOption(1)},
    }};
// Three options: Option15 takes the right column of row 1, so the left side of row 1 stays empty.
const OptionFrame<BindingShift> kBindingFrame{
    .name = "FrameBinding",
    .caption = "印刷の位置",
    .place = {.xTwips = 240, .yTwips = 4830, .widthTwips = 4620, .heightTwips = 1050},
    .options = {
        {.name = "Option13", .caption = "標準", .value = BindingShift::Standard, .place = leftOption(0)},
        {.name = "Option14", .caption = "左綴じ/右寄り", .value = BindingShift::LeftBound, .place = rightOption(0)},
        {.name = "Option15", .caption = "右綴じ/左寄り", .value = BindingShift::RightBound, .place = rightOption(1)},
    }};
// The rule-style options share their frame with the pictures and the width bar.
const OptionRow<plat::LineStyle> kRuleStyleOptions[] = {
    {.name = "Option9", .caption = "点線", .value = plat::LineStyle::Dotted,
     .place = {.xTwips = 300, .yTwips = 540, .widthTwips = 1380, .heightTwips = 255}, .toolTip = "点線で印刷します。"},
    {.name = "Option10", .caption = "実線", .value = plat::LineStyle::Solid,
     .place = {.xTwips = 2490, .yTwips = 540, .widthTwips = 1380, .heightTwips = 255}, .toolTip = "実線で印刷します。"},
};
// A two-value switch, false then true. marksSwitched enables the places frame only for true.
const OptionFrame<bool> kMarksFrame{
    .name = "FrameMarksOnOff",
    .caption = "マークの有無",
    .place = {.xTwips = 240, .yTwips = 450, .widthTwips = 2520, .heightTwips = 1200},
    .options = {
        {.name = "Option11", .caption = "マークをつけない", .value = false,
         .place = {.xTwips = 180, .yTwips = 330, .widthTwips = 2160, .heightTwips = 255}},
        {.name = "Option12", .caption = "マークをつける", .value = true,
         .place = {.xTwips = 180, .yTwips = 720, .widthTwips = 2160, .heightTwips = 255}},
    }};

// The colour options, in two rows of four, each standing for its index into kRuleColourTable;
// each caption but the first is drawn in its colour.
constexpr PlaceTwips colourOption(int index) {
  // Index 5 gives x 180 + 1 × 1110 = 1290 and y 330 + 1 × 420 = 750: second row, second column.
  return {.xTwips = 180 + (index % 4) * 1110, .yTwips = 330 + (index / 4) * 420, .widthTwips = 1050, .heightTwips = 255};
}
// Each option's value is its own index. buildBasicPage colours the captions of values 1 to 7 from
// that index.
const OptionFrame<int> kColourFrame{
    .name = "FrameColour",
    .caption = "罫線の色",
    .place = {.xTwips = 5220, .yTwips = 3150, .widthTwips = 4620, .heightTwips = 1140},
    .options = {
        {.name = "Option16", .caption = "■B", .value = 0, .place = colourOption(0)},
        {.name = "Option17", .caption = "■G", .value = 1, .place = colourOption(1)},
        {.name = "Option18", .caption = "■C", .value = 2, .place = colourOption(2)},
        {.name = "Option19", .caption = "■G", .value = 3, .place = colourOption(3)},
        {.name = "Option20", .caption = "■LB", .value = 4, .place = colourOption(4)},
        {.name = "Option21", .caption = "■R", .value = 5, .place = colourOption(5)},
        {.name = "Option22", .caption = "■M", .value = 6, .place = colourOption(6)},
        {.name = "Option23", .caption = "■Y", .value = 7, .place = colourOption(7)},
    }};

using plat::ui::LabelRow;

// The rule width bar and the fine shift bar of the B4 sheets, each echoed in its box.
constexpr plat::ui::EchoedBarRow kRuleWidthBar{
    .bar = "HScroll2", .box = "Text2",
    .barPlace = {.xTwips = 1080, .yTwips = 1020, .widthTwips = 2400, .heightTwips = 255},
    .boxPlace = {.xTwips = 4020, .yTwips = 990, .widthTwips = 420, .heightTwips = 315},
    .minimum = 1, .maximum = 10, .start = 1, .pageStep = 1,
    .boxToolTip = "右のスクロールバーを動かして入力して下さい。", .boxMaxLength = 0, .boxAlignment = Qt::AlignCenter};
// The shift runs from −20 to 20 mm with a page step of 5. A box length of 3 leaves room for "-20".
constexpr plat::ui::EchoedBarRow kFineShiftBar{
    .bar = "HScroll3", .box = "Text3",
    .barPlace = {.xTwips = 600, .yTwips = 390, .widthTwips = 2400, .heightTwips = 255},
    .boxPlace = {.xTwips = 3540, .yTwips = 360, .widthTwips = 420, .heightTwips = 315},
    .minimum = -20, .maximum = 20, .start = 0, .pageStep = 5,
    .boxToolTip = "左のスクロールバーを動かして入力して下さい。", .boxMaxLength = 3, .boxAlignment = Qt::AlignCenter};

// The page buttons, the preview and print buttons: pictures over their captions.
using plat::ui::PictureButtonRow;
// Buttons are 1000 twips apart and 940 high, which leaves 60 twips between them.
constexpr PlaceTwips pictureButton(int row) { return {.xTwips = 120, .yTwips = 300 + 1000 * row, .widthTwips = 1320, .heightTwips = 940}; }
const PictureButtonRow kPageButtons[] = {
    {.name = "Command7", .caption = "基本設定(&B)", .toolTip = "基本設定の画面を表示します。",
     .picture = QStyle::SP_FileDialogDetailedView, .place = pictureButton(0)},
    {.name = "Command8", .caption = "中央部分(&C)", .toolTip = "Ｂ４版中央部設定の画面を表示します。",
     .picture = QStyle::SP_FileDialogListView, .place = pictureButton(1)},
    {.name = "Command9", .caption = "ﾏｰｸの設定(&M)", .toolTip = "Ｂ４版中央部設定の画面を表示します。",
     .picture = QStyle::SP_DialogApplyButton, .place = pictureButton(2)},
};
const PictureButtonRow kPreviewButton{.name = "Command2", .caption = "ﾌﾟﾚﾋﾞｭｰ(&V)", .toolTip = "印刷のイメージを表示します。",
                                      .picture = QStyle::SP_FileDialogContentsView, .place = pictureButton(0)};
const PictureButtonRow kPrintButton{.name = "insatsu", .caption = "印刷(&P)", .toolTip = "用紙に印刷をします。",
                                    .picture = QStyle::SP_FileIcon, .place = pictureButton(1)};

// A maxLength of zero or less keeps Qt's default length. A null toolTip sets none; any other is
// read as UTF-8.
QLineEdit* readOnlyBox(QWidget* parent, const char* name, int maxLength, Qt::Alignment alignment, const char* toolTip,
                       const PlaceTwips& place) {
  auto* box = placed(new QLineEdit(parent), name, place);
  box->setReadOnly(true);
  box->setAlignment(alignment);
  if (maxLength > 0) box->setMaxLength(maxLength);
  if (toolTip) box->setToolTip(QString::fromUtf8(toolTip));
  return box;
}

// The arrow step is always 1; only the page step is chosen by the caller.
QScrollBar* barIn(QWidget* parent, const char* name, int minimum, int maximum, int largeStep, const PlaceTwips& place) {
  auto* bar = placed(new QScrollBar(Qt::Horizontal, parent), name, place);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(largeStep);
  return bar;
}

// The small pictures over the rule-style options: a dotted and a solid rule.
QLabel* rulePicture(QWidget* parent, Qt::PenStyle style, const PlaceTwips& place) {
  // The name comes from the pen style: DotLine gives PictureDotted, and any other style gives
  // PictureSolid.
  auto* picture = placed(new QLabel(parent), style == Qt::DotLine ? "PictureDotted" : "PictureSolid", place);
  // The pixmap takes the label's size, which placed has already set. That is why placed runs
  // before the pixmap is made.
  QPixmap pixmap(picture->size());
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1, style));
  // Rules start at y 3 and repeat every 5 pixels, each inset 2 pixels from both ends. In a
  // 16-pixel-high picture they fall at y 3, 8 and 13.
  for (int y = 3; y < pixmap.height(); y += 5) painter.drawLine(2, y, pixmap.width() - 3, y);
  painter.end();
  picture->setPixmap(pixmap);
  return picture;
}

// There is no null check, so every pointer in the list must be a live widget.
void setAllEnabled(const std::vector<QWidget*>& controls, bool on) {
  for (QWidget* control : controls) control->setEnabled(on);
}

// What choosing a paper does to the groups of the window.
enum class Group { Disabled, Enabled };
// One row per paper. Each Group field says whether that group is enabled after the paper is
// chosen.
struct PaperState {
  PaperChoice paper;
  Group binding;        // enabled with 標準 chosen; disabled with none chosen
  Group cellSize;       // the cell side back at 10 mm
  Group presetCount;    // enabled with 400 chosen; disabled with none chosen
  Group fineShift;      // reset to 0 either way
  Group editorButtons;  // the centre editors' open and close buttons (their cells locked either way)
  Group marksSwitch;
};
// Fixed B4 and landscape B4 enable the fine shift, the editor buttons and the marks switch. Only
// fixed B4 enables the presets. Only the portrait papers enable binding.
const PaperState kPaperStates[] = {
    {.paper = PaperChoice::FixedB4, .binding = Group::Disabled, .cellSize = Group::Disabled,
     .presetCount = Group::Enabled, .fineShift = Group::Enabled, .editorButtons = Group::Enabled,
     .marksSwitch = Group::Enabled},
    {.paper = PaperChoice::PortraitB5, .binding = Group::Enabled, .cellSize = Group::Enabled,
     .presetCount = Group::Disabled, .fineShift = Group::Disabled, .editorButtons = Group::Disabled,
     .marksSwitch = Group::Disabled},
    {.paper = PaperChoice::PortraitA4, .binding = Group::Enabled, .cellSize = Group::Enabled,
     .presetCount = Group::Disabled, .fineShift = Group::Disabled, .editorButtons = Group::Disabled,
     .marksSwitch = Group::Disabled},
    {.paper = PaperChoice::LandscapeB4, .binding = Group::Disabled, .cellSize = Group::Enabled,
     .presetCount = Group::Disabled, .fineShift = Group::Enabled, .editorButtons = Group::Enabled,
     .marksSwitch = Group::Enabled},
};

// The table has a row for each of the four papers the paper frame offers.
const PaperState& stateOf(PaperChoice paper) { return plat::rowWith(kPaperStates, &PaperState::paper, paper); }

// The sheet of the settings as the print buttons print it.
plat::ui::SheetOutput sheetOutput(const SheetSettings& settings) {
  // The lambda captures the settings by value. A job printed later therefore uses the settings of
  // the moment the output was made, not the controls at print time.
  return {.job = [settings](plat::Printer& printer) { return printSheet(printer, settings); }};
}

}  // namespace

Genmain::Genmain(const std::filesystem::path& folder, QWidget* parent) : QWidget(parent) {
  setObjectName("genmain");
  setWindowTitle(kMainCaption);
  plat::ui::setProgramTitle(kProgramTitle);

  // The tab order (basic, centre, marks) matches indices 0–2, which the page buttons in
  // buildButtons switch to.
  pages_ = placed(new QTabWidget(this), "SSTab1", {.xTwips = 120, .yTwips = 120, .widthTwips = 10200, .heightTwips = 6600});
  auto* basic = new QWidget;
  auto* centre = new QWidget;
  auto* marks = new QWidget;
  pages_->addTab(basic, "基本設定 （定型 , B5縦 , A4縦 , B4/A4横）");
  pages_->addTab(centre, "中央部分の設定 （定型 , B4/A4横）");
  pages_->addTab(marks, "マークの設定 （定型 , B4/A4横）");
  buildBasicPage(basic);
  buildCentrePage(centre, folder);
  buildMarksPage(marks);
  buildButtons();

  // The fixed size is the client area plus the platform's frame sizes, so the client area itself
  // stays 12120 × 6840 twips.
  plat::ui::makeFixedWindow(this, kClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClientHeightTwips + plat::ui::kFrameHeightTwips);
  // A main window, not a dialog: the fixed frame keeps its close box and loses the other two.
  setWindowFlags((windowFlags() & ~Qt::Dialog) | Qt::Window);

  // Connecting needs paper_, ruleStyle_, marks_ and cellSide_, so it can only come after all pages
  // are built.
  connectHandlers();

  // Start: the dotted-rule state, then the state of the fixed sheets (no binding, no cell size,
  // 400 characters, locked centre editors), then the marks switched off.
  ruleStyleChosen(plat::LineStyle::Dotted);
  // Called directly rather than through a click. paperChosen touches the binding, cell size,
  // preset, fine shift, editor and marks controls, so all of them must already exist.
  paperChosen(PaperChoice::FixedB4);
  marksSwitched(false);
  pages_->setCurrentIndex(0);
  // Runs after the start state is set, so it measures every control as it is finally placed.
  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
}

Genmain::~Genmain() = default;

void Genmain::buildBasicPage(QWidget* page) {
  // 用紙: the paper.
  addBand(page, "　用紙　", kRed, {.xTwips = 120, .yTwips = 120, .widthTwips = 4860, .heightTwips = 1380});
  // The paper options come from kPaperFrame. The start state is applied later by the constructor's
  // direct call to paperChosen.
  paper_ = std::make_unique<OptionGroup<PaperChoice>>(page, kPaperFrame);

  // 定型: the character count of the fixed sheets.
  addBand(page, "　定型　", kDarkYellow, {.xTwips = 120, .yTwips = 1620, .widthTwips = 4860, .heightTwips = 1380});
  preset_ = std::make_unique<OptionGroup<PresetCount>>(page, kPresetFrame);

  // カスタマイズ: the cell size and the binding of the sheets of chosen cell size.
  addBand(page, "　カスタマイズ　", kBlue, {.xTwips = 120, .yTwips = 3120, .widthTwips = 4860, .heightTwips = 2880});
  QGroupBox* cellFrame = plat::ui::addFrame(page, {.name = "FrameCellSize", .caption = "マスの大きさ/文字数", .place = {.xTwips = 240, .yTwips = 3450, .widthTwips = 4620, .heightTwips = 1260}});
  // The frame and each control inside it go into cellSizeControls_, so paperChosen can enable or
  // disable them together.
  cellSizeControls_.push_back(cellFrame);
  cellSizeControls_.push_back(
      plat::ui::addLabel(cellFrame, {.name = "LabelCellSide", .caption = "マスの１辺",
                          .place = {.xTwips = 120, .yTwips = 330, .widthTwips = 960, .heightTwips = 255}}));
  cellSideText_ = readOnlyBox(cellFrame, "Text1", 2, Qt::AlignRight | Qt::AlignVCenter,
                              "左のスクロールバーを動かして入力して下さい。",
                              {.xTwips = 1080, .yTwips = 300, .widthTwips = 420, .heightTwips = 315});
  // Matches kStartCellSideMm, which the bar is set to just below.
  cellSideText_->setText("10");
  cellSizeControls_.push_back(cellSideText_);
  cellSizeControls_.push_back(plat::ui::addLabel(
      cellFrame, {.name = "LabelCellMm", .caption = "mm",
                  .place = {.xTwips = 1560, .yTwips = 330, .widthTwips = 360, .heightTwips = 255}}));
  // The cell side runs from 5 to 40 mm, with a page step of 5 mm.
  cellSide_ = barIn(cellFrame, "HScroll1", 5, 40, 5,
                    {.xTwips = 1980, .yTwips = 330, .widthTwips = 2520, .heightTwips = 255});
  cellSide_->setValue(kStartCellSideMm);
  cellSizeControls_.push_back(cellSide_);
  cellSizeControls_.push_back(plat::ui::addLabel(
      cellFrame, {.name = "LabelCapacity", .caption = "文字数（縦×横）",
                  .place = {.xTwips = 120, .yTwips = 780, .widthTwips = 1440, .heightTwips = 255}}));
  capacityText_ = readOnlyBox(cellFrame, "Text4", 0, Qt::AlignCenter, nullptr,
                              {.xTwips = 1560, .yTwips = 750, .widthTwips = 2940, .heightTwips = 315});
  cellSizeControls_.push_back(capacityText_);

  binding_ = std::make_unique<OptionGroup<BindingShift>>(page, kBindingFrame);

  // 設定: the rules, the fine shift of the B4 sheets, the colour.
  addBand(page, "　設定　", kGreen, {.xTwips = 5100, .yTwips = 120, .widthTwips = 4860, .heightTwips = 5880});
  QGroupBox* ruleFrame = plat::ui::addFrame(page, {.name = "FrameRule", .caption = "罫線の種類", .place = {.xTwips = 5220, .yTwips = 450, .widthTwips = 4620, .heightTwips = 1560}});
  rulePicture(ruleFrame, Qt::DotLine, {.xTwips = 300, .yTwips = 270, .widthTwips = 1380, .heightTwips = 240});
  rulePicture(ruleFrame, Qt::SolidLine, {.xTwips = 2490, .yTwips = 270, .widthTwips = 1380, .heightTwips = 240});
  ruleStyle_ = std::make_unique<OptionGroup<plat::LineStyle>>(ruleFrame, kRuleStyleOptions);
  // The dotted choice made here is matched by the constructor's direct call to
  // ruleStyleChosen(Dotted), which sets the width controls to fit.
  ruleStyle_->choose(plat::LineStyle::Dotted);
  const LabelRow widthLabels[] = {
      {.name = "LabelWidth", .caption = "太さ", .place = {.xTwips = 120, .yTwips = 1020, .widthTwips = 480, .heightTwips = 255}},
      {.name = "LabelThin", .caption = "細い", .place = {.xTwips = 600, .yTwips = 1020, .widthTwips = 480, .heightTwips = 255}},
      {.name = "LabelThick", .caption = "太い", .place = {.xTwips = 3540, .yTwips = 1020, .widthTwips = 480, .heightTwips = 255}},
  };
  for (const LabelRow& row : widthLabels) ruleWidthControls_.push_back(plat::ui::addLabel(ruleFrame, row));
  // The box shows the bar's value. Both go into ruleWidthControls_ together with the three labels.
  const auto [ruleWidthBar, ruleWidthBox] = plat::ui::addEchoedBar(ruleFrame, kRuleWidthBar);
  ruleWidth_ = ruleWidthBar;
  ruleWidthControls_.push_back(ruleWidthBar);
  ruleWidthControls_.push_back(ruleWidthBox);

  QGroupBox* shiftFrame = plat::ui::addFrame(page, {.name = "FrameFineShift", .caption = "位置の微調整(Ｂ４用紙)", .place = {.xTwips = 5220, .yTwips = 2130, .widthTwips = 4620, .heightTwips = 900}});
  fineShiftControls_.push_back(shiftFrame);
  const LabelRow shiftLabels[] = {
      {.name = "LabelLeftward", .caption = "左へ", .place = {.xTwips = 120, .yTwips = 390, .widthTwips = 480, .heightTwips = 255}},
      {.name = "LabelRightward", .caption = "右へ", .place = {.xTwips = 3060, .yTwips = 390, .widthTwips = 480, .heightTwips = 255}},
      {.name = "LabelShiftMm", .caption = "mm", .place = {.xTwips = 4020, .yTwips = 390, .widthTwips = 420, .heightTwips = 255}},
  };
  for (const LabelRow& row : shiftLabels) fineShiftControls_.push_back(plat::ui::addLabel(shiftFrame, row));
  const auto [fineShiftBar, fineShiftBox] = plat::ui::addEchoedBar(shiftFrame, kFineShiftBar);
  fineShift_ = fineShiftBar;
  // Kept apart from the bar because paperChosen resets this box and settings() reads the fine
  // shift from it.
  fineShiftText_ = fineShiftBox;
  fineShiftControls_.push_back(fineShiftBar);
  fineShiftControls_.push_back(fineShiftBox);

  colour_ = std::make_unique<OptionGroup<int>>(page, kColourFrame);
  // Skips index 0, whose caption keeps the default text colour. Every other caption takes its
  // colour from kRuleColourTable through the platform palette.
  for (const auto& [option, index] : colour_->buttons()) {
    if (index == 0) continue;
    const plat::Rgb c = plat::paletteColour(kRuleColourTable[static_cast<size_t>(index)]);
    plat::ui::colourWidget(option, {.text = plat::ui::colourOf(c)});
  }
}

void Genmain::buildCentrePage(QWidget* page, const std::filesystem::path& folder) {
  addBand(page, "　中段　", kRed, {.xTwips = 120, .yTwips = 120, .widthTwips = 4860, .heightTwips = 4380});
  // Each editor is built on the folder passed in, which is the same folder startQuadrel cleans of
  // stale temporaries.
  titleEditor_ = new RecordEditor(kTitleEditor, page, folder);
  addBand(page, "　下段　", kBlue, {.xTwips = 5100, .yTwips = 120, .widthTwips = 4860, .heightTwips = 4380});
  schoolNameEditor_ = new RecordEditor(kSchoolNameEditor, page, folder);
  auto* note = plat::ui::addLabel(page, {.name = "LabelCentreNote",
                              .caption = "※中段・下段の編集は、各マスに１文字ずつ入力して下さい。"
                                         "「Tab」キーで次のマスに移動できます。",
                              .place = {.xTwips = 120, .yTwips = 4680, .widthTwips = 9840, .heightTwips = 600}});
  note->setWordWrap(true);
}

void Genmain::buildMarksPage(QWidget* page) {
  addBand(page, "　マークの設定　", kGreen, {.xTwips = 120, .yTwips = 120, .widthTwips = 9840, .heightTwips = 3000});
  // The places frame and its check boxes are collected in markPlaceControls_ so marksSwitched can
  // enable or disable them as one.
  marks_ = std::make_unique<OptionGroup<bool>>(page, kMarksFrame);

  QGroupBox* places = plat::ui::addFrame(page, {.name = "FrameMarkPlaces", .caption = "マークの位置と種類", .place = {.xTwips = 2880, .yTwips = 450, .widthTwips = 6960, .heightTwips = 2400}});
  markPlaceControls_.push_back(places);
  markPlaceControls_.push_back(
      plat::ui::addLabel(places, {.name = "Label21", .caption = "題名書き出し位置のマーク",
                       .place = {.xTwips = 180, .yTwips = 330, .widthTwips = 4800, .heightTwips = 255}}));
  titleMark_ = plat::ui::addControl<QCheckBox>(places, {.name = "Check1", .caption = "１行目４マス目の横に★印をつける",
                                                       .place = {.xTwips = 420, .yTwips = 660, .widthTwips = 4560, .heightTwips = 255}});
  markPlaceControls_.push_back(titleMark_);
  markPlaceControls_.push_back(
      plat::ui::addLabel(places, {.name = "Label22", .caption = "本文書き出し位置のマーク",
                       .place = {.xTwips = 180, .yTwips = 1140, .widthTwips = 4800, .heightTwips = 255}}));
  bodyMark_ = plat::ui::addControl<QCheckBox>(places, {.name = "Check2", .caption = "３行目２マス目の横に★印をつける",
                                                      .place = {.xTwips = 420, .yTwips = 1470, .widthTwips = 4560, .heightTwips = 255}});
  markPlaceControls_.push_back(bodyMark_);
  // Both marks start checked. They stay disabled until the marks switch is turned on.
  titleMark_->setChecked(true);
  bodyMark_->setChecked(true);
}

void Genmain::buildButtons() {
  QGroupBox* pageButtons = plat::ui::addFrame(this, {.name = "FramePages", .caption = "", .place = {.xTwips = 10440, .yTwips = 120, .widthTwips = 1560, .heightTwips = 3360}});
  // Each button's index n is the tab it shows, so kPageButtons must stay in tab order.
  for (int n = 0; n < static_cast<int>(std::size(kPageButtons)); ++n) {
    QToolButton* button = plat::ui::addPictureButton(pageButtons, kPageButtons[n]);
    connect(button, &QToolButton::clicked, this, [this, n] { pages_->setCurrentIndex(n); });
  }
  QGroupBox* outputButtons = plat::ui::addFrame(this, {.name = "FrameOutput", .caption = "", .place = {.xTwips = 10440, .yTwips = 3600, .widthTwips = 1560, .heightTwips = 2360}});
  connect(plat::ui::addPictureButton(outputButtons, kPreviewButton), &QToolButton::clicked, this,
          &Genmain::showPreview);
  // The lambda drops the PrintResult that printDispatch returns.
  connect(plat::ui::addPictureButton(outputButtons, kPrintButton), &QToolButton::clicked, this,
          [this] { printDispatch(); });

  // The small end button is the window's cancel button.
  plat::ui::addConfirmedExit(this, {.name = "Command4",
                                    .place = {.xTwips = 10440, .yTwips = 6360, .widthTwips = 1560, .heightTwips = 375},
                                    .endButton = plat::ui::EndButton::Shown});
}

void Genmain::connectHandlers() {
  paper_->onChosen(this, [this](PaperChoice paper) { paperChosen(paper); });
  ruleStyle_->onChosen(this, [this](plat::LineStyle style) { ruleStyleChosen(style); });
  marks_->onChosen(this, [this](bool on) { marksSwitched(on); });
  // Every change of the bar's value arrives here, including the reset in paperChosen.
  connect(cellSide_, &QScrollBar::valueChanged, this, &Genmain::cellSideChanged);
}

// Sets every dependent group from the paper's row in kPaperStates. Enabled groups get their start
// choice; disabled groups are cleared, so settings() reads None for them.
void Genmain::paperChosen(PaperChoice paper) {
  const PaperState& state = stateOf(paper);

  binding_->setEnabled(state.binding == Group::Enabled);
  // A disabled binding is cleared rather than left as it was, so settings() gives
  // BindingShift::None for those papers.
  if (state.binding == Group::Enabled) binding_->choose(BindingShift::Standard);
  else binding_->clear();

  setAllEnabled(cellSizeControls_, state.cellSize == Group::Enabled);
  cellSide_->setValue(kStartCellSideMm);  // runs the change handler when the bar held another side
  // When the bar already held 10, setValue emitted nothing. The side and capacity are therefore
  // written here as well. For the fixed sheets gridAreaFor gives nothing, so both boxes are
  // blanked.
  if (const auto area = gridAreaFor(paper)) {
    cellSideText_->setText(QString::number(kStartCellSideMm));
    capacityText_->setText(QString::fromStdString(capacityLabel(capacityOf(*area, kStartCellSideMm))));
  } else {
    // A single space: settings() trims it to an empty string, and toInt turns that into a pitch of
    // 0.
    cellSideText_->setText(" ");
    capacityText_->setText(kBlankCapacity);
  }

  preset_->setEnabled(state.presetCount == Group::Enabled);
  // An enabled preset group starts at 400 characters. A disabled one is cleared, so settings()
  // gives PresetCount::None.
  if (state.presetCount == Group::Enabled) preset_->choose(PresetCount::Chars400);
  else preset_->clear();

  setAllEnabled(fineShiftControls_, state.fineShift == Group::Enabled);
  // Written directly as well as through the bar, because settings() reads the fine shift from this
  // box and setValue(0) emits nothing when the bar is already at 0.
  fineShiftText_->setText("0");
  fineShift_->setValue(0);

  // The flag passed to lock is whether this paper enables the editor buttons.
  titleEditor_->lock(state.editorButtons == Group::Enabled);
  schoolNameEditor_->lock(state.editorButtons == Group::Enabled);

  // Disabling the switch keeps its value and the state of the places controls as they are.
  marks_->setEnabled(state.marksSwitch == Group::Enabled);
}

// Writes the new side into its box, then shows the capacity of that side for the chosen paper's
// grid area.
void Genmain::cellSideChanged(int sideMm) {
  cellSideText_->setText(QString::number(sideMm));
  // The fixed sheets have no grid area: their label stays as it is.
  if (const auto area = gridAreaFor(paper_->value()))
    capacityText_->setText(QString::fromStdString(capacityLabel(capacityOf(*area, sideMm))));
}

void Genmain::ruleStyleChosen(plat::LineStyle style) {
  // Passes whether dotted rules are chosen, together with the width bar and every width label and
  // box.
  plat::ui::holdWidthForDottedRules(ruleWidth_, style == plat::LineStyle::Dotted, ruleWidthControls_);
}

// Only the places frame and its contents follow the switch; the switch itself is handled by
// paperChosen.
void Genmain::marksSwitched(bool on) { setAllEnabled(markPlaceControls_, on); }

SheetSettings Genmain::settings() const {
  SheetSettings s;
  s.paper = paper_->value();
  // A preset or binding that is not chosen becomes None, as paperChosen leaves them on papers that
  // disable those groups.
  s.preset = preset_->chosen().value_or(PresetCount::None);
  // The layouts take the cell side from its text box, which follows the bar.
  s.pitchMm = cellSideText_->text().trimmed().toInt();
  s.binding = binding_->chosen().value_or(BindingShift::None);
  s.ruleStyle = ruleStyle_->value();
  s.ruleWidthDots = ruleWidth_->value();
  // The box's text is converted with toInt: "-5" gives −5, and text that is not a number gives 0.
  s.fineShiftMm = fineShiftText_->text().toInt();
  s.colourChoice = colour_->value();
  s.marks = {.on = marks_->value(), .titleMark = titleMark_->isChecked(), .bodyMark = bodyMark_->isChecked()};
  // Copies only as many cells as both the fixed array and the editor's record hold. Cells beyond a
  // shorter record keep their start values.
  const Record titles = titleEditor_->cells();
  const Record schoolName = schoolNameEditor_->cells();
  for (size_t k = 0; k < s.titleCells.size() && k < titles.size(); ++k) s.titleCells[k] = titles[k];
  for (size_t k = 0; k < s.schoolNameCells.size() && k < schoolName.size(); ++k) s.schoolNameCells[k] = schoolName[k];
  return s;
}

// Reads the settings at the moment of the click. The printer dialog may then cancel the job, and
// the result reports what happened.
plat::PrintResult Genmain::printDispatch() { return plat::ui::printWithDialog(sheetOutput(settings()), this); }

// The settings are read once and captured by value. The preview drawing and a print started from
// the preview therefore use the same copy, even if the window's controls change while the preview
// is open.
void Genmain::showPreview() {
  const SheetSettings s = settings();
  plat::ui::showPreview(previewFormFor(sheetChoiceFor(s.paper).preview),
                        [s](plat::Surface& surface) { drawSheet(surface, s); }, sheetOutput(s), this);
}

std::unique_ptr<Genmain> startQuadrel(const plat::ui::SingleInstanceLock& lock) {
  return plat::ui::startSingleCopy(&lock, kProgramTitle, kAlreadyRunning, [] {
    // Before the window reads its records, leftover temporary files of both record kinds are
    // removed from the program folder.
    const std::filesystem::path folder = plat::programFolder();
    // What a save stopped half way left beside the record files.
    for (const RecordKind* kind : {&kTitleRecords, &kSchoolNameRecords}) plat::removeStaleTemporaries(folder, kind->fileName);
    return std::make_unique<Genmain>(folder);
  });
}

}  // namespace manuscript
