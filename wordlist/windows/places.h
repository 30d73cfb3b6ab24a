#pragma once
// Where a control of a word-list window stands, in twips of the client area.

#include <QRect>

#include "platform/ui/twips.h"

namespace wordlist {

struct PlaceTwips {
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  int heightTwips = 0;
};

inline QRect rectOf(const PlaceTwips& p) {
  return plat::ui::rectFromTwips(p.xTwips, p.yTwips, p.widthTwips, p.heightTwips);
}

// A push button of a window's table.
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  PlaceTwips place;
};

}  // namespace wordlist
