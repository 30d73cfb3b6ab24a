#pragma once
// Pieces every window of the suite is built of: a control named and put in its place, a
// picture button, the cancel button that Esc presses, and a dialog centred on its owner.

#include <QIcon>
#include <QStyle>
#include <QWidget>

#include "platform/ui/twips.h"

class QAbstractButton;
class QToolButton;

namespace plat::ui {

// Names a control and puts it in its place (twips inside its parent).
template <class Widget>
Widget* placed(Widget* widget, const char* name, const PlaceTwips& place) {
  widget->setObjectName(name);
  widget->setGeometry(rectOf(place));
  return widget;
}

// A picture button of a window's table: a 32 × 32 picture above its caption.
struct PictureButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  QStyle::StandardPixmap picture = QStyle::SP_FileIcon;
  PlaceTwips place;
};

// The button of the row in `parent`, with the row's standard picture, or with `picture`.
QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row);
QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row, const QIcon& picture);

// Makes `button` the window's cancel button: Esc anywhere in `window` presses it, also while
// it is hidden.
void makeCancelButton(QWidget* window, QAbstractButton* button);

// Puts `dialog` with its centre on its owner's centre (where it stays); no owner: unmoved.
void centreOnOwner(QWidget* dialog);

}  // namespace plat::ui
