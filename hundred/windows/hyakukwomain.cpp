/*
 * Builds and runs the hundred-problem main window, laying out every control from twip positions. A
 * generator button calls makeHundredProblems, which draws random problems, writes the sheet file,
 * reloads the text box from that file, enables the print and copy buttons and sets the kind's
 * marker. The print buttons read the chosen paper option and the set markers at click time and
 * print the file on disk. The copy button copies the text box, not the file. startCentrel enforces
 * one running copy and cleans up or recovers earlier sheet files before creating the window.
 */
#include "hundred/windows/hyakukwomain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "hundred/core/hundred_file.h"
#include "hundred/core/hundred_sheet.h"
#include "hundred/windows/copy_notice.h"
#include "hundred/windows/kind_button.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/text/line_ends.h"
#include "platform/text/text_file.h"
#include "platform/time/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/process.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace hundred {
namespace {

using plat::ui::PlaceTwips;
using plat::ui::placed;

constexpr int kWindowWidthTwips = 11655;
constexpr int kWindowHeightTwips = 8880;

// The frame of each group of generator buttons, with the colour of its buttons' strips.
struct GroupFrame {
  // Only kinds whose group equals this one are placed in the frame.
  KindGroup group;
  const char* name;
  PlaceTwips place;
  // Background colour of the strip label at each button's right end.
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
// Row n starts at 240 + 600n twips; the third row (n = 2) starts at 1440, leaving 105 twips
// between 495-twip buttons.
constexpr int kButtonPitchTwips = 600;
constexpr int kButtonWidthTwips = 3735;
constexpr int kButtonHeightTwips = 495;
// The strip overlaps the button's last 135 twips: x = 120 + 3735 - 135 = 3720.
constexpr int kStripWidthTwips = 135;
constexpr int kMarkerLeftTwips = 240;
// The marker spans x 240 to 495 in frame twips, so the button gets 495 - 120 = 375 twips of left
// padding to keep its caption clear of the marker.
constexpr int kMarkerWidthTwips = 255;

// The picture buttons below the frames.
// clang-format off
const plat::ui::PictureButtonRow kPrintSheetButton{
    .name = "Command6", .caption = "印刷(P)", .toolTip = "問題用紙を印刷します。",
    .picture = QStyle::SP_FileIcon,
    .place = {.xTwips = 3240, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}};
const plat::ui::PictureButtonRow kPrintWithAnswersButton{
    .name = "Command5", .caption = "解答も印刷(&K)", .toolTip = "問題用紙と解答用紙を印刷します。",
    .picture = QStyle::SP_FileDialogContentsView,
    .place = {.xTwips = 5040, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}};
const plat::ui::PictureButtonRow kCopyButton{
    .name = "Command2", .caption = "ｺﾋﾟｰ(&C)", .toolTip = "データをクリップボードにコピーします。",
    .picture = QStyle::SP_DialogSaveButton,
    .place = {.xTwips = 9720, .yTwips = 7680, .widthTwips = 1575, .heightTwips = 975}};
// clang-format on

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
// Option n sits at x = 240 + 810n, so the second option starts at 1050, leaving 75 twips after a
// 735-twip option.
constexpr int kPaperOptionPitchTwips = 810;
constexpr int kPaperOptionWidthTwips = 735;
constexpr int kPaperOptionHeightTwips = 255;

// The paper frame from the rows of the paper factors, A4 first.
plat::ui::OptionFrame<PaperOption> paperFrame() {
  plat::ui::OptionFrame<PaperOption> frame{.name = "Frame3", .caption = "用紙ｻｲｽﾞ", .place = kPaperFramePlace};
  int column = 0;
  // Columns follow the order paperScaleA4Base returns.
  for (const PaperScaleRow& row : paperScaleA4Base()) {
    frame.options.push_back({.name = row.control,
                             .caption = row.caption,
                             .value = row.option,
                             .place = {.xTwips = kPaperOptionLeftTwips + kPaperOptionPitchTwips * column++,
                                       .yTwips = kPaperOptionTopTwips,
                                       .widthTwips = kPaperOptionWidthTwips,
                                       .heightTwips = kPaperOptionHeightTwips}});
  }
  return frame;
}

}  // namespace

HyakuKwoMain::HyakuKwoMain(QWidget* parent) : QWidget(parent) {
  setObjectName("hyakukwomain");
  setWindowTitle(kMainCaption);
  // The window's size is fixed in twips here; growToHoldControls may enlarge it later.
  plat::ui::makeFixedWindow(this, kWindowWidthTwips, kWindowHeightTwips);

  sheetText_ = placed(new QPlainTextEdit(this), "Text1", kSheetTextPlace);
  sheetText_->setReadOnly(true);
  // The vertical bar stays visible even for short sheets; horizontal scrolling is turned off.
  sheetText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheetText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont textFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  textFont.setPointSize(12);
  sheetText_->setFont(textFont);

  equalsBox_ = plat::ui::addControl<QCheckBox>(
      this, {.name = "Check1", .caption = "計算式に ＝ をつける　（ボタンを押す前にチェックして下さい。）", .place = kEqualsBoxPlace});
  // The kind frames fill the markerGroups_ vector before any sheet can be made.
  addKindFrames();
  plat::ui::addLabel(this, {.name = "Label2", .caption = "△印　計算式に重複があります。", .place = kRepeatNotePlace});

  QToolButton* printSheet = plat::ui::addPictureButton(this, kPrintSheetButton);
  QToolButton* printWithAnswers = plat::ui::addPictureButton(this, kPrintWithAnswersButton);
  QToolButton* copy = plat::ui::addPictureButton(this, kCopyButton);
  connect(printSheet, &QAbstractButton::clicked, this, [this] { printHundredSheet(HundredPrintMode::Sheet); });
  connect(printWithAnswers, &QAbstractButton::clicked, this,
          [this] { printHundredSheet(HundredPrintMode::WithAnswers); });
  connect(copy, &QAbstractButton::clicked, this, &HyakuKwoMain::copyHundredText);
  needingASheet_ = {printSheet, printWithAnswers, copy};
  // Disabled until makeHundredProblems has written a sheet successfully.
  for (QAbstractButton* b : needingASheet_) b->setEnabled(false);

  pathBox_ = placed(new QLineEdit(this), "Text2", kPathBoxPlace);
  pathBox_->setReadOnly(true);
  pathBox_->setAlignment(Qt::AlignCenter);

  // paper_ is an optional only so the group can be built here with this window as owner;
  // paperScale dereferences it and relies on this line having run.
  paper_.emplace(this, paperFrame());

  // Grown before centring, so centreOnScreen uses the final size.
  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
}

void HyakuKwoMain::addKindFrames() {
  // Every kind list is scanned once per frame, and row restarts at 0, so each frame's first button
  // is at top 240.
  for (const GroupFrame& f : kFrames) {
    QGroupBox* frame = plat::ui::addFrame(this, {.name = f.name, .caption = groupInfo(f.group).caption, .place = f.place});
    std::vector<plat::ui::OptionRow<const HundredKind*>> markers;
    int row = 0;
    for (const HundredKind& kind : hundredKinds()) {
      if (kind.group != f.group) continue;
      const int top = kFirstButtonTopTwips + kButtonPitchTwips * row++;
      auto* b = placed(new KindButton(kind.caption,
                                      plat::ui::pixelsFromTwips(kMarkerLeftTwips + kMarkerWidthTwips - kButtonLeftTwips),
                                      plat::ui::pixelsFromTwips(kStripWidthTwips), frame),
                       kind.button,
                       {.xTwips = kButtonLeftTwips, .yTwips = top, .widthTwips = kButtonWidthTwips,
                        .heightTwips = kButtonHeightTwips});
      // The marker value stores this same element's address, and makeHundredProblems passes the
      // address of the kind it receives to choose().
      connect(b, &QAbstractButton::clicked, this, [this, &kind] { makeHundredProblems(kind); });

      // An unnamed label with no caption acts as the coloured strip over the button's right end.
      plat::ui::addLabel(frame, {.place = {.xTwips = kButtonLeftTwips + kButtonWidthTwips - kStripWidthTwips,
                                           .yTwips = top,
                                           .widthTwips = kStripWidthTwips,
                                           .heightTwips = kButtonHeightTwips},
                                 .colours = {.background = f.strip}});
      markers.push_back({.name = kind.marker,
                         .caption = "",
                         .value = &kind,
                         .place = {.xTwips = kMarkerLeftTwips, .yTwips = top, .widthTwips = kMarkerWidthTwips,
                                   .heightTwips = kButtonHeightTwips}});
    }
    // Made after the buttons and strips, so that each marker lies on its button's left end.
    markerGroups_.emplace_back(frame, markers);
  }
}

// The file named kHundredProblemFileName in the program folder; the write in makeHundredProblems
// and the print check use this same path.
std::filesystem::path HyakuKwoMain::sheetPath() const { return plat::programFolder() / kHundredProblemFileName; }

// Reads the option chosen at call time, not when the sheet was made.
double HyakuKwoMain::paperScale() const { return hundred::paperScale(paper_->value()); }

std::vector<std::string> HyakuKwoMain::setMarkers() const {
  std::vector<std::string> set;
  for (const auto& group : markerGroups_) {
    // chosen() yields an optional pointer, so *kind is the HundredKind pointer; groups with no
    // chosen marker add nothing.
    if (const auto kind = group.chosen()) set.push_back((*kind)->marker);
  }
  return set;
}

void HyakuKwoMain::makeHundredProblems(const HundredKind& kind) {
  // Seeded from the time of day, so each click gives a new draw.
  plat::Random random(timeSeed(plat::timeOfDay()));
  const std::vector<HundredProblem> problems = hundred::makeHundredProblems(kind, random);
  // The check box counts as it stands when the sheet is written.
  const EqualsSign equals = equalsBox_->isChecked() ? EqualsSign::With : EqualsSign::Without;
  const WriteOutcome written =
      writeHundredProblemFile(plat::programFolder(), hundredSheetLines(kind, problems, equals));
  // On a failed write, the message is shown and the function returns before any control changes.
  if (!written.written) {
    // Nothing changed: the window still shows the sheet that "kwo.txt" holds.
    plat::ui::showMessage(QString::fromStdString(written.message), plat::ui::MessageButtons::Ok, this);
    return;
  }
  for (QAbstractButton* b : needingASheet_) b->setEnabled(true);
  // Every group is cleared first, so the marker of the previous sheet's kind disappears.
  for (auto& group : markerGroups_) {
    group.clear();
    group.choose(&kind);  // only the kind's own group has its marker
  }
  pathBox_->setText(QString::fromStdString(sheetPath().string()));
  // The text comes back from the file, so the box shows what was written; an unreadable file shows
  // as an empty box.
  sheetText_->setPlainText(plat::textBoxText(plat::readCp932Text(sheetPath()).value_or(std::string())));
}

void HyakuKwoMain::copyHundredText() {
  // The notice deletes itself on close, so the pointer is not kept.
  new CopyNotice(this);
  // Copies the box's text as displayed, which may differ from the file's bytes.
  plat::ui::setClipboardText(sheetText_->toPlainText());
}

void HyakuKwoMain::printHundredSheet(HundredPrintMode mode) {
  // The heading is derived from the markers that are set now; after a sheet is made, that is its
  // kind's marker.
  const HundredPrintSettings settings{.mode = mode, .scale = paperScale(), .heading = headingGroup(setMarkers())};
  const std::filesystem::path sheet = sheetPath();
  // A missing sheet is said before the printer dialog, and the window stays.
  plat::ui::printWithDialog(
      {.notAvailable = plat::fileExists(sheet) ? std::nullopt : std::optional<std::string>(kNoProblemFileMessage),
       .job = [&](plat::Printer& printer) { return printHundred(settings, sheet, printer); }},
      this);
}

std::unique_ptr<QWidget> startCentrel(const plat::ui::SingleInstanceLock* lock) {
  // The factory runs only in the copy that gets past the single-instance check; a second copy
  // shows kAlreadyRunningMessage instead.
  return plat::ui::startSingleCopy(lock, kMainCaption, kAlreadyRunningMessage, []() -> std::unique_ptr<QWidget> {
    // Only the copy that runs puts an interrupted sheet back, and removes what a stopped write
    // of the sheet and its scratch files left.
    removeStaleSheetTemporaries(plat::programFolder());
    // Recovery runs after leftover temporaries are removed, so it only sees the scratch file.
    const Recovery recovery = recoverHundredScratchFile(plat::programFolder());
    // Nothing is shown when recovery found nothing to do.
    if (recovery.kind != Recovery::Kind::NothingToDo) plat::ui::showMessage(QString::fromStdString(recovery.message));
    return std::make_unique<HyakuKwoMain>();
  });
}

}  // namespace hundred
