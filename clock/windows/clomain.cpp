/*
 * Builds the clock window from the layout tables and ties its controls to three actions. The six
 * option groups are made in the initialiser list from their frame tables, and the minute-hand
 * group's choice opens or closes the range and same-time frames through the rule table. makeClocks
 * stores six times in problems_, writes their answers into the strip boxes and redraws the
 * previews; printSheet later reads those stored times together with the hand, grade, paper and
 * answer-page choices current at print time. The constructor ends with makeClocks, which needs the
 * preview and box arrays already filled.
 */
#include "clock/windows/clomain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "clock/core/clock_sheet.h"
#include "clock/windows/clomain_layout.h"
#include "clock/windows/pictures.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/ui/controls.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/process.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace clocks {
namespace {

using plat::ui::rectFromTwips;

// A read-only, borderless, centred box of a preview's answer strip.
QLineEdit* addStripBox(QWidget* picture, int slot, const char* name, const QString& text, const QColor& background) {
  // Parented to the preview and raised above it, so the strip stays on top of the drawn page; with
  // no focus it is never tabbed to. Slot s sits at x = 360·s twips, so slot 4 starts at 1440.
  auto* box = new QLineEdit(text, picture);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFrame(false);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::NoFocus);
  plat::ui::colourWidget(box, {.background = background, .text = QColor(Qt::white)});
  box->setGeometry(rectFromTwips(slot * kStripBoxStepTwips, kStripTopTwips, kStripBoxWidthTwips, kStripBoxHeightTwips));
  box->raise();
  return box;
}

}  // namespace

// Each option group takes this window as parent and builds its frame and buttons from the table it
// is given.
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

  // Only the minute-hand group is watched, as it is the only choice that opens or closes other
  // frames.
  minuteHand_.onChosen(this, [this](MinuteHand) { updateOptionFrames(); });

  QGroupBox* answerFrame = plat::ui::addFrame(
      this, {.name = kAnswerPageFrame.name, .caption = kAnswerPageFrame.caption, .place = kAnswerPageFrame.place});
  answerPage_ = plat::ui::addControl<QCheckBox>(answerFrame, {.name = kAnswerPageFrame.checkName,
                                                              .caption = kAnswerPageFrame.checkCaption,
                                                              .place = kAnswerPageFrame.checkPlace});
  plat::ui::addLabel(answerFrame, {.name = kAnswerPageFrame.noteName,
                                   .caption = kAnswerPageFrame.note,
                                   .place = kAnswerPageFrame.notePlace});

  // The buttons are kept in no member; their click signals are the only link to makeClocks and
  // printSheet.
  connect(plat::ui::addPictureButton(this, kMakeCommand, clockPicture()), &QToolButton::clicked, this,
          &ClockMain::makeClocks);
  connect(plat::ui::addPictureButton(this, kPrintCommand, printerPicture()), &QToolButton::clicked, this,
          &ClockMain::printSheet);

  for (int n = 1; n <= kClockCount; ++n) {
    const PreviewLayout& layout = kPreviews[n - 1];
    auto* picture = new plat::ui::PagePreview(this);
    picture->setObjectName(layout.name);
    picture->setToolTip(QString::fromUtf8(layout.toolTip));
    picture->setFrameShape(QFrame::NoFrame);
    picture->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setGeometry(rectFromTwips(layout.xTwips, layout.yTwips, kPreviewWidthTwips, kPreviewHeightTwips));
    // A preview that fails to draw reports through a message box parented to the window.
    connect(picture, &plat::ui::PagePreview::drawingFailed, this,
            [this](const QString& message) { plat::ui::showMessage(message, plat::ui::MessageButtons::Ok, this); });
    previews_[n - 1] = picture;
    const QColor kNumberBlue(0, 0, 192);
    const QColor kAnswerBlue(128, 128, 255);
    // The number and word boxes are set once here; only the hour and minute boxes are kept, for
    // makeClocks to refill.
    addStripBox(picture, 0, "ClockNumber", QString::fromUtf8(layout.number), kNumberBlue);
    hourBoxes_[n - 1] = addStripBox(picture, 1, layout.hourBox, {}, kAnswerBlue);
    addStripBox(picture, 2, "HourWord", "時", kAnswerBlue);
    minuteBoxes_[n - 1] = addStripBox(picture, 3, layout.minuteBox, {}, kAnswerBlue);
    addStripBox(picture, 4, "MinuteWord", "分", kAnswerBlue);
  }

  // Fixed at the client size plus the frame allowance, then grown if needed so every control fits,
  // then centred.
  plat::ui::makeFixedWindow(this, kClockClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClockClientHeightTwips + plat::ui::kFrameHeightTwips);
  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
  // Last, because it writes into hourBoxes_, minuteBoxes_ and previews_, which the loop above has
  // just filled.
  makeClocks();
}

// Only the four frames that shape the times; grade and paper matter only when printing and are
// read in printSheet.
ClockOptions ClockMain::options() const {
  return {.minuteHand = minuteHand_.value(), .range = range_.value(), .hour = hour_.value(), .minute = minute_.value()};
}

// Opens each frame the current minute-hand rule marks Open; the tests expect a closed frame to
// fall back to its free option. On the hour closes all three, half hours closes the range frame
// only.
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
    // The answer text comes from problems_, so with no hands it is blank even though a time was
    // still made.
    hourBoxes_[n - 1]->setText(QString::fromStdString(problems_.answer(n).hour));
    minuteBoxes_[n - 1]->setText(QString::fromStdString(problems_.answer(n).minute));
    const ClockTime time = problems_.time(n);
    // The draw callback captures n, the time and the hand choice by value, so a redraw does not
    // depend on problems_ or the option frames staying unchanged.
    previews_[n - 1]->showPage(plat::mmFromTwips(kPreviewWidthTwips), plat::mmFromTwips(kPreviewHeightTwips),
                               [n, time, hands](plat::Surface& surface) { drawClockPreview(surface, n, time, hands); });
  }
}

void ClockMain::printSheet() {
  // The hands are read as chosen now, the times and answers as they were made.
  const ClockSheet sheet{.problems = problems_,
                         .hands = minuteHandRule(minuteHand_.value()).hands,
                         .grade = grade_.value(),
                         .paper = paper_.value(),
                         .answerPage = answerPage_->isChecked() ? AnswerPage::Printed : AnswerPage::Omitted};
  // The job and the print callback inside it capture the local sheet by reference, so they are
  // usable only during this call.
  const auto job = [&sheet](plat::Printer& printer) {
    return plat::printJob(printer, [&sheet](plat::Printer& p) { printClockSheet(p, sheet); });
  };
  plat::ui::printWithDialog({.job = job}, this);
}

std::unique_ptr<ClockMain> startClockProgram(const plat::ui::SingleInstanceLock& lock) {
  // Passes the lock, the caption used as message title and the already-running text; the factory
  // is what makes the window when start-up goes ahead.
  return plat::ui::startSingleCopy(&lock, kClockWindowCaption, kClockAlreadyRunning,
                                   [] { return std::make_unique<ClockMain>(); });
}

}  // namespace clocks
