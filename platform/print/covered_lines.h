#pragma once
// Lines that would add nothing to a page: a line across or down the page with the same pen,
// start point and direction as one drawn shortly before since the colour last changed, and no
// longer than it, only draws that line's own dots again (a dotted one its own dots, its pattern
// starting at the same point). Sheets that outline their rows pass by pass, one column narrower
// each time, draw most of their lines again as such prefixes; a page can leave them out.
// Slanted lines are not looked at, and only the last few thousand lines are remembered, so
// that a sheet whose lines never repeat costs next to nothing more.

#include <array>
#include <unordered_map>

#include "platform/print/backend.h"

namespace plat {

class CoveredLines {
 public:
  // True when `op` lies on a line remembered; otherwise remembers it. A line of another colour
  // first forgets every line: one drawn before and across it must not come back on top.
  bool covered(const LineOp& op);
  // After a text, a box or a circle, which a repeated line would have painted over.
  void forget();

 private:
  struct Start {
    double x, y;
    int widthDots;
    LineStyle style;
    bool operator==(const Start&) const = default;
  };
  struct StartHash {
    size_t operator()(const Start& s) const;
  };
  struct Reach {
    double dx, dy;  // the longest line drawn from the start in one direction
  };
  // A grid point starts lines in a few directions; any further one is drawn unremembered.
  struct Reaches {
    std::array<Reach, 4> ways;
    size_t count = 0;
  };
  std::unordered_map<Start, Reaches, StartHash> drawn_;
  Rgb colour_;
};

}  // namespace plat
