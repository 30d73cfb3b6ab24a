#include "clock/windows/clomain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "clock/core/clock_sheet.h"
#include "clock/windows/pictures.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace clocks {
namespace {

using plat::ui::rectFromTwips;

// A read-only, borderless, centred box of a preview's answer strip.
QLineEdit* addStripBox(QWidget* picture, int slot, const char* name, const QString& text, const char* background) {
  auto* box = new QLineEdit(text, picture);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFrame(false);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::NoFocus);
  box->setStyleSheet(QString("QLineEdit { background: %1; color: white; border: none; padding: 0; }").arg(background));
  box->setGeometry(rectFromTwips(slot * kStripBoxStepTwips, kStripTopTwips, kStripBoxWidthTwips, kStripBoxHeightTwips));
  box->raise();
  return box;
}

QToolButton* addCommand(QWidget* window, const CommandLayout& layout, const QIcon& picture) {
  auto* button = new QToolButton(window);
  button->setObjectName(layout.name);
  button->setText(QString::fromUtf8(layout.caption));
  button->setToolTip(QString::fromUtf8(layout.toolTip));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIcon(picture);
  button->setIconSize(QSize(32, 32));
  button->setGeometry(rectOf(layout.place));
  return button;
}

}  // namespace

ClockMain::ClockMain(QWidget* parent)
    : QWidget(parent),
      minuteHand_(this, kMinuteHandFrame),
      range_(this, kRangeFrame),
      hour_(this, kSameHourFrame),
      minute_(this, kSameMinuteFrame),
      grade_(this, kGradeFrame),
      paper_(this, kPaperFrame) {
  setObjectName("clomain");
  setWindowTitle(kClockWindowCaption);
  setWindowIcon(clockPicture());
  plat::ui::setProgramTitle(kClockWindowCaption);

  for (const auto& [button, value] : minuteHand_.buttons()) {
    connect(button, &QRadioButton::toggled, this, [this](bool set) {
      if (set) updateOptionFrames();
    });
  }

  auto* answerFrame = new QGroupBox(QString::fromUtf8(kAnswerPageFrame.caption), this);
  answerFrame->setObjectName(kAnswerPageFrame.name);
  answerFrame->setGeometry(rectOf(kAnswerPageFrame.place));
  answerPage_ = new QCheckBox(QString::fromUtf8(kAnswerPageFrame.checkCaption), answerFrame);
  answerPage_->setObjectName(kAnswerPageFrame.checkName);
  answerPage_->setGeometry(rectOf(kAnswerPageFrame.checkPlace));
  auto* note = new QLabel(QString::fromUtf8(kAnswerPageFrame.note), answerFrame);
  note->setObjectName(kAnswerPageFrame.noteName);
  note->setGeometry(rectOf(kAnswerPageFrame.notePlace));

  connect(addCommand(this, kMakeCommand, clockPicture()), &QToolButton::clicked, this, &ClockMain::makeClocks);
  connect(addCommand(this, kPrintCommand, printerPicture()), &QToolButton::clicked, this, &ClockMain::printSheet);

  for (int n = 1; n <= kClockCount; ++n) {
    const PreviewLayout& layout = kPreviews[n - 1];
    auto* picture = new plat::ui::PagePreview(this);
    picture->setObjectName(layout.name);
    picture->setToolTip(QString::fromUtf8(layout.toolTip));
    picture->setFrameShape(QFrame::NoFrame);
    picture->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setGeometry(rectFromTwips(layout.xTwips, layout.yTwips, kPreviewWidthTwips, kPreviewHeightTwips));
    connect(picture, &plat::ui::PagePreview::drawingFailed, this,
            [this](const QString& message) { plat::ui::showMessage(message, plat::ui::MessageButtons::Ok, this); });
    previews_[n - 1] = picture;
    constexpr const char* kNumberBlue = "rgb(0,0,192)";
    constexpr const char* kAnswerBlue = "rgb(128,128,255)";
    addStripBox(picture, 0, "ClockNumber", QString::fromUtf8(layout.number), kNumberBlue);
    hourBoxes_[n - 1] = addStripBox(picture, 1, layout.hourBox, {}, kAnswerBlue);
    addStripBox(picture, 2, "HourWord", "時", kAnswerBlue);
    minuteBoxes_[n - 1] = addStripBox(picture, 3, layout.minuteBox, {}, kAnswerBlue);
    addStripBox(picture, 4, "MinuteWord", "分", kAnswerBlue);
  }

  plat::ui::makeFixedWindow(this, kClockClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClockClientHeightTwips + plat::ui::kFrameHeightTwips);
  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
  makeClocks();
}

ClockOptions ClockMain::options() const {
  return {.minuteHand = minuteHand_.value(), .range = range_.value(), .hour = hour_.value(), .minute = minute_.value()};
}

void ClockMain::updateOptionFrames() {
  const MinuteHandRule& rule = minuteHandRule(minuteHand_.value());
  range_.setOpen(rule.rangeFrame == Frame::Open);
  hour_.setOpen(rule.sameHourFrame == Frame::Open);
  minute_.setOpen(rule.sameMinuteFrame == Frame::Open);
}

void ClockMain::makeClocks() {
  const ClockOptions chosen = options();
  problems_ = makeClockProblemsNow(chosen);
  const Hands hands = minuteHandRule(chosen.minuteHand).hands;
  for (int n = 1; n <= kClockCount; ++n) {
    hourBoxes_[n - 1]->setText(QString::fromStdString(problems_.answer(n).hour));
    minuteBoxes_[n - 1]->setText(QString::fromStdString(problems_.answer(n).minute));
    const ClockTime time = problems_.time(n);
    previews_[n - 1]->showPage(plat::mmFromTwips(kPreviewWidthTwips), plat::mmFromTwips(kPreviewHeightTwips),
                               [n, time, hands](plat::Surface& surface) { drawClockPreview(surface, n, time, hands); });
  }
}

void ClockMain::printSheet() {
  const auto choice = plat::ui::choosePrinter(this);
  if (!choice) return;  // a cancelled dialog ends printing silently
  plat::Printer& printer = plat::printer();
  printer.setCopies(choice->copies);
  printer.setOrientation(choice->orientation);
  const ClockSheet sheet{.problems = problems_,
                         .hands = minuteHandRule(minuteHand_.value()).hands,
                         .grade = grade_.value(),
                         .paper = paper_.value(),
                         .answerPage = answerPage_->isChecked() ? AnswerPage::Printed : AnswerPage::Omitted};
  const plat::PrintJobResult result =
      plat::printJob(printer, [&sheet](plat::Printer& job) { printClockSheet(job, sheet); });
  if (!result.printed()) {
    plat::ui::showMessage(QString(kClockPrintFailed) + QString::fromStdString(result.message),
                          plat::ui::MessageButtons::Ok, this);
  }
}

std::unique_ptr<ClockMain> startClockProgram(const plat::ui::SingleInstanceLock& lock) {
  plat::ui::setProgramTitle(kClockWindowCaption);  // the message comes before the window
  if (plat::ui::isSecondCopy(&lock, kClockAlreadyRunning)) return nullptr;
  return std::make_unique<ClockMain>();
}

}  // namespace clocks
