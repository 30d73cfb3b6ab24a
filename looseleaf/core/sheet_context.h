#pragma once
// What every drawing routine of a loose-leaf sheet is handed: the settings, the paper size and
// target of the member that draws, and the style of that member's thin rules.

#include "looseleaf/core/leaf_settings.h"

namespace looseleaf {

struct SheetContext {
  const LeafSettings& settings;
  SheetSize size;
  DrawTarget target;
  plat::LineStyle thinStyle;  // Solid for the kinds that have one drawing for both styles
};

// Coordinates are worked out in double precision and handed to the surface in single
// precision, as the sheets have always been drawn.
inline double single(double mm) { return static_cast<float>(mm); }

}  // namespace looseleaf
