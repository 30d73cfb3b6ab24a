#pragma once
// Where a control of a word-list window stands, in twips of the client area.

#include <QRect>

#include "platform/ui/twips.h"

namespace wordlist {

using plat::ui::PlaceTwips;
using plat::ui::rectOf;

// A push button of a window's table.
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  PlaceTwips place;
};

}  // namespace wordlist
