#include "hundred/windows/hyakukwomain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "hundred/core/hundred_file.h"
#include "hundred/core/hundred_pages.h"
#include "hundred/core/hundred_sheet.h"
#include "hundred/windows/copy_notice.h"
#include "hundred/windows/kind_button.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/text/line_ends.h"
#include "platform/text/text_file.h"
#include "platform/time/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace hundred {
namespace {

using plat::ui::rectFromTwips;

constexpr int kWindowWidthTwips = 11655;
constexpr int kWindowHeightTwips = 8880;

using plat::ui::PlaceTwips;
using plat::ui::rectOf;

// The frame of each group of generator buttons, with the colour of its buttons' strips.
struct GroupFrame {
  KindGroup group;
  const char* name;
  PlaceTwips place;
  QColor strip;
};
// clang-format off
const GroupFrame kFrames[] = {
    {.group = KindGroup::Addition, .name = "Frame4",
     .place = {.xTwips = 3120, .yTwips = 480, .widthTwips = 4095, .heightTwips = 4575}, .strip = QColor(255, 255, 192)},
    {.group = KindGroup::Subtraction, .name = "Frame5",
     .place = {.xTwips = 7320, .yTwips = 480, .widthTwips = 4095, .heightTwips = 3975}, .strip = QColor(192, 255, 192)},
    {.group = KindGroup::Multiplication, .name = "Frame6",
     .place = {.xTwips = 3120, .yTwips = 5160, .widthTwips = 4095, .heightTwips = 2175}, .strip = QColor(192, 255, 255)},
    {.group = KindGroup::Division, .name = "Frame8",
     .place = {.xTwips = 7320, .yTwips = 5160, .widthTwips = 4095, .heightTwips = 1575}, .strip = QColor(255, 192, 255)},
};
// clang-format on

// A generator button's row in its frame: the button, the strip on its right end and the
// marker on its left end.
constexpr int kButtonLeftTwips = 120;
constexpr int kFirstButtonTopTwips = 240;
constexpr int kButtonPitchTwips = 600;
constexpr int kButtonWidthTwips = 3735;
constexpr int kButtonHeightTwips = 495;
constexpr int kStripWidthTwips = 135;
constexpr int kMarkerLeftTwips = 240;
constexpr int kMarkerWidthTwips = 255;

// The picture buttons below the frames, disabled until a sheet is made.
struct PictureButton {
  const char* name;
  const char* caption;
  const char* toolTip;
  QStyle::StandardPixmap picture;
  PlaceTwips place;
};
// clang-format off
const PictureButton kPictureButtons[] = {
    {.name = "Command6", .caption = "印刷(P)", .toolTip = "問題用紙を印刷します。",
     .picture = QStyle::SP_FileIcon,
     .place = {.xTwips = 3240, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}},
    {.name = "Command5", .caption = "解答も印刷(&K)", .toolTip = "問題用紙と解答用紙を印刷します。",
     .picture = QStyle::SP_FileDialogContentsView,
     .place = {.xTwips = 5040, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}},
    {.name = "Command2", .caption = "ｺﾋﾟｰ(&C)", .toolTip = "データをクリップボードにコピーします。",
     .picture = QStyle::SP_DialogSaveButton,
     .place = {.xTwips = 9720, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}},
};
// clang-format on
constexpr const char* kNeedingASheet[] = {"Command6", "Command5", "Command2"};

constexpr PlaceTwips kSheetTextPlace{.xTwips = 120, .yTwips = 120, .widthTwips = 2775, .heightTwips = 8535};
// The path box below the paper options: where the layout first had it, it would cover the copy
// button's caption.
constexpr PlaceTwips kPathBoxPlace{.xTwips = 6840, .yTwips = 8160, .widthTwips = 2655, .heightTwips = 270};
constexpr PlaceTwips kEqualsBoxPlace{.xTwips = 3240, .yTwips = 120, .widthTwips = 6135, .heightTwips = 255};
constexpr PlaceTwips kRepeatNotePlace{.xTwips = 7440, .yTwips = 6960, .widthTwips = 3735, .heightTwips = 255};
// The paper options, in the free place between the print buttons and the copy button.
constexpr PlaceTwips kPaperFramePlace{.xTwips = 6840, .yTwips = 7380, .widthTwips = 2655, .heightTwips = 720};
constexpr int kPaperOptionTopTwips = 330;
constexpr int kPaperOptionLeftTwips = 240;
constexpr int kPaperOptionPitchTwips = 810;
constexpr int kPaperOptionWidthTwips = 735;

}  // namespace

HyakuKwoMain::HyakuKwoMain(QWidget* parent) : QWidget(parent) {
  setObjectName("hyakukwomain");
  setWindowTitle(kMainCaption);
  plat::ui::makeFixedWindow(this, kWindowWidthTwips, kWindowHeightTwips);

  sheetText_ = new QPlainTextEdit(this);
  sheetText_->setObjectName("Text1");
  sheetText_->setReadOnly(true);
  sheetText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheetText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont textFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  textFont.setPointSize(12);
  sheetText_->setFont(textFont);
  sheetText_->setGeometry(rectOf(kSheetTextPlace));

  equalsBox_ = new QCheckBox("計算式に ＝ をつける　（ボタンを押す前にチェックして下さい。）", this);
  equalsBox_->setObjectName("Check1");
  equalsBox_->setGeometry(rectOf(kEqualsBoxPlace));

  for (const GroupFrame& f : kFrames) {
    auto* frame = new QGroupBox(groupInfo(f.group).caption, this);
    frame->setObjectName(f.name);
    frame->setGeometry(rectOf(f.place));
    auto* markers = new QButtonGroup(frame);  // one frame's markers clear each other only
    markerGroups_.push_back(markers);
    int row = 0;
    for (const HundredKind& kind : hundredKinds()) {
      if (kind.group != f.group) continue;
      const int top = kFirstButtonTopTwips + kButtonPitchTwips * row++;
      auto* b = new KindButton(kind.caption, plat::ui::pixelsFromTwips(kMarkerLeftTwips + kMarkerWidthTwips - kButtonLeftTwips),
                               plat::ui::pixelsFromTwips(kStripWidthTwips), frame);
      b->setObjectName(kind.button);
      b->setGeometry(rectFromTwips(kButtonLeftTwips, top, kButtonWidthTwips, kButtonHeightTwips));
      connect(b, &QAbstractButton::clicked, this, [this, &kind] { makeHundredProblems(kind); });

      auto* strip = new QLabel(frame);
      strip->setStyleSheet(QString("background: %1;").arg(f.strip.name()));
      strip->setGeometry(rectFromTwips(kButtonLeftTwips + kButtonWidthTwips - kStripWidthTwips, top,
                                       kStripWidthTwips, kButtonHeightTwips));

      auto* marker = new QRadioButton(frame);
      marker->setObjectName(kind.marker);
      marker->setGeometry(rectFromTwips(kMarkerLeftTwips, top, kMarkerWidthTwips, kButtonHeightTwips));
      markers->addButton(marker);
      markers_.push_back(marker);
    }
  }

  auto* note = new QLabel("△印　計算式に重複があります。", this);
  note->setObjectName("Label2");
  note->setGeometry(rectOf(kRepeatNotePlace));

  for (const PictureButton& p : kPictureButtons) {
    auto* b = new QToolButton(this);
    b->setObjectName(p.name);
    b->setText(p.caption);
    b->setToolTip(p.toolTip);
    b->setIcon(style()->standardIcon(p.picture));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(rectOf(p.place));
  }
  for (const char* name : kNeedingASheet) button(name)->setEnabled(false);
  connect(button("Command6"), &QAbstractButton::clicked, this, [this] { printHundredSheet(HundredPrintMode::Sheet); });
  connect(button("Command5"), &QAbstractButton::clicked, this,
          [this] { printHundredSheet(HundredPrintMode::WithAnswers); });
  connect(button("Command2"), &QAbstractButton::clicked, this, &HyakuKwoMain::copyHundredText);

  pathBox_ = new QLineEdit(this);
  pathBox_->setObjectName("Text2");
  pathBox_->setReadOnly(true);
  pathBox_->setAlignment(Qt::AlignCenter);
  pathBox_->setGeometry(rectOf(kPathBoxPlace));

  auto* paper = new QGroupBox("用紙ｻｲｽﾞ", this);
  paper->setObjectName("Frame3");
  paper->setGeometry(rectOf(kPaperFramePlace));
  int column = 0;
  for (const PaperScaleRow& row : paperScaleA4Base()) {
    auto* option = new QRadioButton(row.caption, paper);
    option->setObjectName(row.control);
    option->setGeometry(rectFromTwips(kPaperOptionLeftTwips + kPaperOptionPitchTwips * column++, kPaperOptionTopTwips,
                                      kPaperOptionWidthTwips, kButtonHeightTwips - 240));
    paperOptions_.push_back(option);
  }
  paperOptions_.front()->setChecked(true);

  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
}

QAbstractButton* HyakuKwoMain::button(const char* name) const { return findChild<QAbstractButton*>(name); }

std::filesystem::path HyakuKwoMain::sheetPath() const { return plat::programFolder() / kHundredProblemFileName; }

double HyakuKwoMain::paperScale() const {
  const auto rows = paperScaleA4Base();
  for (size_t i = 0; i < paperOptions_.size(); ++i) {
    if (paperOptions_[i]->isChecked()) return rows[i].scale;
  }
  return rows.front().scale;
}

std::vector<std::string> HyakuKwoMain::setMarkers() const {
  std::vector<std::string> set;
  for (const QRadioButton* m : markers_) {
    if (m->isChecked()) set.push_back(m->objectName().toStdString());
  }
  return set;
}

void HyakuKwoMain::clearMarkers() {
  // An exclusive group keeps one button set: it is opened for the moment.
  for (QButtonGroup* group : markerGroups_) {
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
  }
}

void HyakuKwoMain::makeHundredProblems(const HundredKind& kind) {
  plat::Random random(timeSeed(plat::timeOfDay()));
  const std::vector<HundredProblem> problems = hundred::makeHundredProblems(kind, random);
  // The check box counts as it stands when the sheet is written.
  const EqualsSign equals = equalsBox_->isChecked() ? EqualsSign::With : EqualsSign::Without;
  const WriteOutcome written =
      writeHundredProblemFile(plat::programFolder(), hundredSheetLines(kind, problems, equals));
  if (!written.written) {
    // Nothing changed: the window still shows the sheet that "kwo.txt" holds.
    plat::ui::showMessage(QString::fromStdString(written.message), plat::ui::MessageButtons::Ok, this);
    return;
  }
  for (const char* name : kNeedingASheet) button(name)->setEnabled(true);
  clearMarkers();
  findChild<QRadioButton*>(kind.marker)->setChecked(true);
  pathBox_->setText(QString::fromStdString(sheetPath().string()));
  sheetText_->setPlainText(plat::textBoxText(plat::readCp932Text(sheetPath()).value_or(std::string())));
}

void HyakuKwoMain::copyHundredText() {
  new CopyNotice(this);
  plat::ui::setClipboardText(sheetText_->toPlainText());
}

void HyakuKwoMain::printHundredSheet(HundredPrintMode mode) {
  // A missing sheet is said, and the window stays.
  if (!plat::fileExists(sheetPath())) {
    plat::ui::showMessage(kNoProblemFileMessage, plat::ui::MessageButtons::Ok, this);
    return;
  }
  const std::optional<plat::ui::PrinterChoice> choice = plat::ui::choosePrinter(this);
  if (!choice) return;  // cancelled: printing is given up without a word
  plat::Printer& printer = plat::printer();
  printer.setCopies(choice->copies);
  printer.setOrientation(choice->orientation);
  const HundredPrintOutcome outcome =
      printHundred({.mode = mode, .scale = paperScale(), .heading = headingGroup(setMarkers())}, sheetPath(), printer);
  if (outcome.kind != HundredPrintOutcome::Kind::Printed) {
    plat::ui::showMessage(QString::fromStdString(outcome.message), plat::ui::MessageButtons::Ok, this);
  }
}

std::unique_ptr<QWidget> startCentrel(const plat::ui::SingleInstanceLock* lock) {
  plat::ui::setProgramTitle(kMainCaption);
  if (plat::ui::isSecondCopy(lock, kAlreadyRunningMessage)) return nullptr;
  const Recovery recovery = recoverHundredScratchFile(plat::programFolder());
  if (recovery.kind != Recovery::Kind::NothingFound) plat::ui::showMessage(QString::fromStdString(recovery.message));
  return std::make_unique<HyakuKwoMain>();
}

}  // namespace hundred
