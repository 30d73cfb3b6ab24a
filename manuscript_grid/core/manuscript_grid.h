#pragma once
// The grid of manuscript paper as the loose-leaf sheets and the manuscript-paper sheets both
// draw it: square cells with a blank strip of 0.4 × the side beside each line of them and, on
// the sheets for vertical writing, the grid's top at 31 mm, its rules down to 231 mm on a page
// 257 mm high (B5 portrait, B4 landscape), and a thin and a thick frame round it.

#include "platform/print/surface.h"

namespace manuscript_grid {

// The blank strip beside every column (or row) of cells, as a share of the cell's side.
inline constexpr double kStripShareOfCell = 0.4;

inline constexpr double kGridTopMm = 31;
// No rule across a column lies lower on a page 257 mm high.
inline constexpr double kLowestRuleMm = 231;

// Positions are worked out in double precision and drawn as single-precision millimetres, as
// the sheets have always been drawn.
inline double singleMm(double mm) { return static_cast<float>(mm); }
void strokeLine(plat::Surface& surface, double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour);

struct FrameBox {
  double leftMm = 0;
  double topMm = 0;
  double rightMm = 0;
  double bottomMm = 0;
};

// The four sides of the box, right, left, top and bottom, each end drawn in single precision as
// the sheets have always been, at the surface's width and style.
void strokeFrame(plat::Surface& surface, const FrameBox& box, plat::Rgb colour);

// The frames round a grid, solid: the thin one on its edges at the rule width, then the thick
// one 1 mm outside, three dots wider, which the surface keeps.
void drawGridFrames(plat::Surface& surface, const FrameBox& grid, int ruleWidthDots, plat::Rgb colour);

}  // namespace manuscript_grid
