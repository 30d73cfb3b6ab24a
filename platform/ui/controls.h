#pragma once
// Pieces every window of the suite is built of: a control named and put in its place, a
// picture button, colours of its own, list rows one em high, the cancel button that Esc
// presses, and a dialog centred on its owner.

#include <QColor>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <optional>

#include "platform/ui/twips.h"

class QAbstractButton;
class QAbstractItemView;
class QFrame;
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

// The colours of a widget that sets its own: its filled background and its text.
struct WidgetColours {
  std::optional<QColor> background;
  std::optional<QColor> text;
};

// Gives the widget those colours through its palette: the same look as a style sheet of them
// at a fraction of its cost when the window is first shown.
void colourWidget(QWidget* widget, const WidgetColours& colours);

// Draws the frame as a plain box line of one pixel in `colour`.
void outlineFrame(QFrame* frame, const QColor& colour);

// The rows of `list` one em of its font high (its size in points at the screen's logical dpi),
// as the classic list box has them, so that a list holds the rows its height was designed for;
// the rows of Qt's own style add a margin above and below the text.
void makeRowsOneEmHigh(QAbstractItemView* list);

// Makes `button` the window's cancel button: Esc anywhere in `window` presses it, also while
// it is hidden.
void makeCancelButton(QWidget* window, QAbstractButton* button);

// Puts `dialog` with its centre on its owner's centre (where it stays); no owner: unmoved.
void centreOnOwner(QWidget* dialog);

}  // namespace plat::ui
