#pragma once
// Places of the controls of the manuscript windows, in twips inside their parent, and the
// pieces the windows are built of.

#include <QColor>
#include <QWidget>

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

namespace manuscript {

// A section band: its caption in white on a coloured strip at the top of `group`, and a
// rectangle of the same colour round the whole group.
void addBand(QWidget* parent, const char* caption, const QColor& colour, const plat::ui::PlaceTwips& group);

}  // namespace manuscript
