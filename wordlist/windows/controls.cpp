#include "wordlist/windows/controls.h"

#include <QGroupBox>
#include <QToolButton>

namespace wordlist {

QPushButton* addPushButton(QWidget* parent, const ButtonRow& row) {
  auto* button = plat::ui::placed(new QPushButton(QString::fromUtf8(row.caption), parent), row.name, row.place);
  button->setToolTip(QString::fromUtf8(row.toolTip));
  button->setAutoDefault(false);
  return button;
}

QAbstractButton* addButton(QWidget* parent, const plat::ui::PictureButtonRow& row, ButtonLook look) {
  if (look == ButtonLook::Picture) return plat::ui::addPictureButton(parent, row);
  return addPushButton(parent, {.name = row.name, .caption = row.caption, .toolTip = row.toolTip, .place = row.place});
}

void addFrames(QWidget* parent, std::span<const FrameRow> rows) {
  for (const FrameRow& row : rows) {
    auto* frame = new QGroupBox(QString::fromUtf8(row.caption), parent);
    frame->setGeometry(rectOf(row.place));
  }
}

}  // namespace wordlist
