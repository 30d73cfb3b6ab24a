#pragma once
// The clock sheet's window `clomain`: options that shape the six times, options for printing,
// and six preview pictures, each a clock with its answer in small boxes.

#include <QWidget>
#include <array>
#include <memory>

#include "clock/core/clock_options.h"
#include "clock/core/clock_times.h"
#include "platform/print/paper_scale.h"
#include "platform/ui/option_group.h"

class QCheckBox;
class QLineEdit;

namespace plat::ui {
class PagePreview;
class SingleInstanceLock;
}  // namespace plat::ui

namespace clocks {

class ClockMain : public QWidget {
  Q_OBJECT

 public:
  // Opens with six clocks made with the starting options.
  explicit ClockMain(QWidget* parent = nullptr);

  // The choices of the window's option frames.
  ClockOptions options() const;
  // Makes six new times, fills the answer boxes and draws the previews.
  void makeClocks();
  // The printer dialog, then the sheet and, when chosen, the answer page in one job; a
  // cancelled dialog prints nothing silently, a failed job is said.
  void printSheet();

  const ClockProblems& problems() const { return problems_; }

 private:
  void updateOptionFrames();

  plat::ui::OptionGroup<MinuteHand> minuteHand_;
  plat::ui::OptionGroup<MinuteRange> range_;
  plat::ui::OptionGroup<HourChoice> hour_;
  plat::ui::OptionGroup<MinuteChoice> minute_;
  plat::ui::OptionGroup<GradeWords> grade_;
  plat::ui::OptionGroup<plat::ScaledPaper> paper_;
  QCheckBox* answerPage_ = nullptr;
  std::array<plat::ui::PagePreview*, kClockCount> previews_{};
  std::array<QLineEdit*, kClockCount> hourBoxes_{};
  std::array<QLineEdit*, kClockCount> minuteBoxes_{};
  ClockProblems problems_;
};

// Start-up: null, after the message, when another copy holds `lock`; else the window.
std::unique_ptr<ClockMain> startClockProgram(const plat::ui::SingleInstanceLock& lock);

}  // namespace clocks
