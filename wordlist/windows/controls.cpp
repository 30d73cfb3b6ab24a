/*
 * Builds a control from a button table row: a picture button from the whole row, or a push button
 * that keeps its name, caption, tool tip and place but not its picture.
 */
#include "wordlist/windows/controls.h"

#include <QPushButton>
#include <QToolButton>

namespace wordlist {

QAbstractButton* addButton(QWidget* parent, const plat::ui::PictureButtonRow& row, ButtonLook look) {
  if (look == ButtonLook::Picture) return plat::ui::addPictureButton(parent, row);
  return plat::ui::addPushButton(parent,
                                 {.name = row.name, .caption = row.caption, .toolTip = row.toolTip, .place = row.place});
}

}  // namespace wordlist
