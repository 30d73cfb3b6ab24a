#pragma once
// Where a control stands in its window or frame, in twips.

#include <QRect>

#include "platform/ui/twips.h"

namespace looseleaf {

struct PlaceTwips {
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  int heightTwips = 0;
};

inline QRect rectOf(const PlaceTwips& p) {
  return plat::ui::rectFromTwips(p.xTwips, p.yTwips, p.widthTwips, p.heightTwips);
}

}  // namespace looseleaf
