/*
 * Builds a horizontal scroll bar paired with a read-only box that shows the bar's value as decimal
 * text, and holds a width bar at its minimum while dotted rules are chosen. The range is set
 * before the value, so an out-of-range start is clamped, and the box follows every later change
 * through the valueChanged connection.
 */
#include "looseleaf/windows/echoed_bar.h"

#include <QLineEdit>
#include <QScrollBar>

#include "platform/ui/controls.h"

namespace looseleaf {

constexpr int kEchoBoxMaxLength = 2;

EchoedBar addEchoedBar(QWidget* frame, const EchoedBarRow& row) {
  auto* bar = plat::ui::placed(new QScrollBar(Qt::Horizontal, frame), row.bar, row.barPlace);
  bar->setRange(row.minimum, row.maximum);
  bar->setSingleStep(1);
  bar->setPageStep(row.pageStep);
  bar->setValue(row.start);
  auto* box = plat::ui::placed(new QLineEdit(frame), row.box, row.boxPlace);
  box->setReadOnly(true);
  box->setMaxLength(kEchoBoxMaxLength);
  box->setToolTip(QString::fromUtf8(row.boxToolTip));
  // The connection is only made on the next line, so the box is filled here from the value already
  // set and clamped.
  box->setText(QString::number(bar->value()));
  QObject::connect(bar, &QScrollBar::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
  return {.bar = bar, .box = box};
}

void holdWidthForRuleStyle(QScrollBar* widthBar, plat::LineStyle style) {
  const bool dotted = style == plat::LineStyle::Dotted;
  widthBar->setEnabled(!dotted);
  // While the bar is disabled, setValue still emits valueChanged, so the echo box follows it.
  if (dotted) widthBar->setValue(kMinRuleWidthDots);
}

}  // namespace looseleaf
