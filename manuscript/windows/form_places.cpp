#include "manuscript/windows/form_places.h"

#include <QFrame>
#include <QLabel>

namespace manuscript {

void addBand(QWidget* parent, const char* caption, const QColor& colour, const PlaceTwips& group) {
  auto* rectangle = new QFrame(parent);
  rectangle->setGeometry(rectOf(group));
  rectangle->setStyleSheet(QString("QFrame { border: 1px solid %1; }").arg(colour.name()));
  rectangle->lower();  // behind the frames of the group

  auto* band = new QLabel(QString::fromUtf8(caption), parent);
  band->setGeometry(rectOf({.xTwips = group.xTwips, .yTwips = group.yTwips, .widthTwips = group.widthTwips,
                            .heightTwips = 270}));
  band->setStyleSheet(QString("QLabel { color: white; background: %1; font-weight: bold; }").arg(colour.name()));
}

}  // namespace manuscript
