#pragma once
// A group of option buttons built from its table, typed by the value each option stands for:
// the window reads the value chosen, never the buttons' names. One group's options clear
// each other only. A group may have a frame of its own (a captioned box made from its table)
// or stand in a frame or window that holds other controls too.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

namespace plat::ui {

template <class Value>
struct OptionRow {
  const char* name;
  const char* caption;
  Value value;
  PlaceTwips place;
  const char* toolTip = nullptr;
};

// A captioned frame of options; its first option is "free" and chosen at start.
template <class Value>
struct OptionFrame {
  const char* name;
  const char* caption;
  PlaceTwips place;
  std::vector<OptionRow<Value>> options;
};

template <class Value>
class OptionGroup {
 public:
  // The options of the rows inside `container`, none chosen.
  OptionGroup(QWidget* container, std::span<const OptionRow<Value>> rows) { addOptions(container, rows); }
  OptionGroup(QWidget* container, const std::vector<OptionRow<Value>>& rows)
      : OptionGroup(container, std::span<const OptionRow<Value>>(rows)) {}
  // The frame of the table in `parent`, its first option chosen.
  OptionGroup(QWidget* parent, const OptionFrame<Value>& table) {
    frame_ = addFrame(parent, {.name = table.name, .caption = table.caption, .place = table.place});
    addOptions(frame_, std::span<const OptionRow<Value>>(table.options));
    if (!buttons_.empty()) buttons_.front().first->setChecked(true);
  }

  // The value of the option chosen; none while no option is chosen.
  std::optional<Value> chosen() const {
    for (const auto& [button, value] : buttons_)
      if (button->isChecked()) return value;
    return std::nullopt;
  }
  // The value chosen, or the first option's while none is.
  Value value() const { return chosen().value_or(buttons_.front().second); }

  // Chooses the option of `value` (its toggled handlers run as on a click).
  void choose(Value value) {
    if (QRadioButton* b = button(value)) b->setChecked(true);
  }
  // Leaves no option chosen.
  void clear() {
    group_->setExclusive(false);
    for (const auto& entry : buttons_) entry.first->setChecked(false);
    group_->setExclusive(true);
  }
  // Enables or disables the options (and the group's own frame).
  void setEnabled(bool on) {
    if (frame_) frame_->setEnabled(on);
    for (const auto& entry : buttons_) entry.first->setEnabled(on);
  }
  // Opens or closes the group: a closed group is disabled with its first, "free", option chosen.
  void setOpen(bool open) {
    setEnabled(open);
    if (!open) buttons_.front().first->setChecked(true);
  }
  // Calls `handler` with the value of each option the moment it becomes chosen.
  void onChosen(QObject* context, std::function<void(Value)> handler) {
    for (const auto& [button, value] : buttons_) {
      QObject::connect(button, &QRadioButton::toggled, context, [handler, value = value](bool on) {
        if (on) handler(value);
      });
    }
  }

  QRadioButton* button(Value value) const {
    for (const auto& [button, v] : buttons_)
      if (v == value) return button;
    return nullptr;
  }
  const std::vector<std::pair<QRadioButton*, Value>>& buttons() const { return buttons_; }
  // The group's own frame; null for a group inside another's.
  QGroupBox* frame() const { return frame_; }

 private:
  void addOptions(QWidget* container, std::span<const OptionRow<Value>> rows) {
    group_ = new QButtonGroup(container);
    for (const OptionRow<Value>& row : rows) {
      auto* button = placed(new QRadioButton(QString::fromUtf8(row.caption), container), row.name, row.place);
      if (row.toolTip) button->setToolTip(QString::fromUtf8(row.toolTip));
      group_->addButton(button);
      buttons_.emplace_back(button, row.value);
    }
  }

  QGroupBox* frame_ = nullptr;
  QButtonGroup* group_ = nullptr;
  std::vector<std::pair<QRadioButton*, Value>> buttons_;
};

}  // namespace plat::ui
