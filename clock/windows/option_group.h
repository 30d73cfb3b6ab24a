#pragma once
// One frame of option buttons of a window, built from its table: the value of the option set,
// and opening or closing the frame (a closed frame and its options are disabled, and its
// first, "free", option is set).

#include <QGroupBox>
#include <QRadioButton>
#include <QRect>
#include <utility>
#include <vector>

#include "clock/windows/clomain_layout.h"
#include "platform/ui/twips.h"

namespace clocks {

// A place of the layout tables on the screen.
inline QRect rectOf(const TwipsRect& r) {
  return plat::ui::rectFromTwips(r.xTwips, r.yTwips, r.widthTwips, r.heightTwips);
}

template <class Value>
class OptionGroup {
 public:
  OptionGroup(QWidget* parent, const OptionFrame<Value>& layout) {
    frame_ = new QGroupBox(QString::fromUtf8(layout.caption), parent);
    frame_->setObjectName(layout.name);
    frame_->setGeometry(rectOf(layout.place));
    for (const OptionButton<Value>& option : layout.options) {
      auto* button = new QRadioButton(QString::fromUtf8(option.caption), frame_);
      button->setObjectName(option.name);
      button->setGeometry(rectOf(option.place));
      buttons_.emplace_back(button, option.value);
    }
    buttons_.front().first->setChecked(true);
  }

  Value value() const {
    for (const auto& [button, value] : buttons_)
      if (button->isChecked()) return value;
    return buttons_.front().second;
  }

  void setOpen(bool open) {
    frame_->setEnabled(open);
    for (const auto& entry : buttons_) entry.first->setEnabled(open);
    if (!open) buttons_.front().first->setChecked(true);
  }

  const std::vector<std::pair<QRadioButton*, Value>>& buttons() const { return buttons_; }

 private:
  QGroupBox* frame_ = nullptr;
  std::vector<std::pair<QRadioButton*, Value>> buttons_;
};

}  // namespace clocks
