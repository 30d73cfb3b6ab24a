/*
 * Draws a section band in two steps. First an outlined box of the group's size in the band colour,
 * then a bold white caption on a strip of that colour, 270 twips high, along the group's top edge.
 */
#include "manuscript/windows/form_places.h"

#include <QLabel>

#include "platform/ui/controls.h"

namespace manuscript {

using plat::ui::PlaceTwips;

void addBand(QWidget* parent, const char* caption, const QColor& colour, const PlaceTwips& group) {
  plat::ui::addOutlinedBox(parent, {.place = group, .line = colour});  // behind the frames of the group

  QLabel* band = plat::ui::addLabel(
      parent, {.caption = caption,
               .place = {.xTwips = group.xTwips, .yTwips = group.yTwips, .widthTwips = group.widthTwips, .heightTwips = 270},
               .colours = {.background = colour, .text = QColor(Qt::white)}});
  QFont bold = band->font();
  bold.setBold(true);
  band->setFont(bold);
}

}  // namespace manuscript
