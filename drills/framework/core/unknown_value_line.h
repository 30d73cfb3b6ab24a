#pragma once
// The second line of a two-line problem: a run of blanks, the mark of the number to find
// ("□" or "χ") and "="; on the answer side the value follows as further items, e.g.
// line(UnknownValueLine{.blanks = 15, .mark = "□"}, 70) gives "               □= 70 ".

#include <string>

#include "drills/framework/core/line_items.h"

namespace drill {

struct UnknownValueLine {
  int blanks = 0;  // before the mark, fixed per kind of sheet
  const char* mark = "□";
};

inline std::string itemText(const UnknownValueLine& head) {
  return std::string(static_cast<size_t>(head.blanks > 0 ? head.blanks : 0), ' ') + head.mark + "=";
}

}  // namespace drill
