#pragma once
// One analogue clock face with its hands, drawn in twips on any surface (a preview picture
// or the printer page). Its size follows the clock scale p: the face's radius is 1000 × p
// twips. The angles use the constants 3.14, 6.28 and 1.57, as the sheets always have.

#include "clock/core/clock_options.h"
#include "platform/print/print_types.h"
#include "platform/print/surface.h"

namespace clocks {

// The rims and the hub: the colour value (5, 0, 0), not a palette colour.
inline constexpr plat::Rgb kRimColour{5, 0, 0};
inline constexpr double kFaceRadiusTwipsPerScale = 1000;
// Not scaled: the gap between the two rims and the hub's radius.
inline constexpr double kOuterRimGapTwips = 30;
inline constexpr double kHubRadiusTwips = 70;

struct ClockFace {
  double leftTwips = 0;  // top-left corner of the face's bounding square
  double topTwips = 0;
  int hour = 0;  // 0 to 12
  int minute = 0;
  double scale = 1;  // the clock scale p
  Hands hands = Hands::Drawn;
};

// Line width of weight n at scale p: p × n / 2 dots, rounded, at least 1. Weights 3 (rims,
// hub, minute ticks), 6 (five-minute ticks) and 8 (hands).
int faceLineWidthDots(double scale, int weight);

// Draws the face on a surface whose unit is twips, in the surface's current font (the caller
// sets its size) and, for ticks and hands, its current colour.
void drawClockFace(plat::Surface& surface, const ClockFace& face);

}  // namespace clocks
