#pragma once
// Places of the controls of the manuscript windows, in twips inside their parent, and the
// pieces the windows are built of.

#include <QColor>
#include <QRect>
#include <QWidget>

#include "platform/ui/twips.h"

namespace manuscript {

struct PlaceTwips {
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  int heightTwips = 0;
};

inline QRect rectOf(const PlaceTwips& p) {
  return plat::ui::rectFromTwips(p.xTwips, p.yTwips, p.widthTwips, p.heightTwips);
}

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
