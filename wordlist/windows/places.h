#pragma once
// Where a control of a word-list window stands, in twips of the client area.

#include "platform/ui/twips.h"

namespace wordlist {

using plat::ui::PlaceTwips;
using plat::ui::rectOf;

}  // namespace wordlist
