#pragma once
// Places of the controls of the manuscript windows, in twips inside their parent, and the
// pieces the windows are built of.

#include <QColor>
#include <QRect>
#include <QWidget>

#include "platform/ui/twips.h"

namespace manuscript {

using plat::ui::PlaceTwips;
using plat::ui::rectOf;

// Names a control and puts it in its place.
template <class Widget>
Widget* placed(Widget* widget, const char* name, const PlaceTwips& place) {
  widget->setObjectName(name);
  widget->setGeometry(rectOf(place));
  return widget;
}

// A section band: its caption in white on a coloured strip at the top of `group`, and a
// rectangle of the same colour round the whole group.
void addBand(QWidget* parent, const char* caption, const QColor& colour, const PlaceTwips& group);

}  // namespace manuscript
