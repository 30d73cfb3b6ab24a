#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QToolButton>

namespace plat::ui {

QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row) {
  return addPictureButton(parent, row, parent->style()->standardIcon(row.picture));
}

QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row, const QIcon& picture) {
  auto* button = placed(new QToolButton(parent), row.name, row.place);
  button->setText(QString::fromUtf8(row.caption));
  if (row.toolTip) button->setToolTip(QString::fromUtf8(row.toolTip));
  button->setIcon(picture);
  button->setIconSize(QSize(32, 32));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  return button;
}

void makeCancelButton(QWidget* window, QAbstractButton* button) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

void centreOnOwner(QWidget* dialog) {
  const QWidget* owner = dialog->parentWidget();
  if (!owner) return;
  const QPoint centre = owner->frameGeometry().center();
  dialog->move(centre.x() - dialog->frameGeometry().width() / 2, centre.y() - dialog->frameGeometry().height() / 2);
}

}  // namespace plat::ui
