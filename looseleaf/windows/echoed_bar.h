#pragma once
// A horizontal scroll bar whose value a locked box beside it shows as decimal text: the width
// and the spacing bars of the loose-leaf windows.

#include "looseleaf/core/leaf_settings.h"
#include "platform/ui/twips.h"

class QLineEdit;
class QScrollBar;
class QWidget;

namespace looseleaf {

struct EchoedBarRow {
  const char* bar;
  const char* box;
  plat::ui::PlaceTwips barPlace;
  plat::ui::PlaceTwips boxPlace;
  int minimum, maximum, start, pageStep;
  const char* boxToolTip;
};

struct EchoedBar {
  QScrollBar* bar;
  QLineEdit* box;
};

// The bar and its box of the row in `frame`; the box takes two characters.
EchoedBar addEchoedBar(QWidget* frame, const EchoedBarRow& row);

// Dotted rules are always one dot wide: the width bar is held at 1 and disabled while they are
// chosen, and enabled again, at the value it has, for solid ones.
void holdWidthForRuleStyle(QScrollBar* widthBar, plat::LineStyle style);

}  // namespace looseleaf
