/*
 * Draws the manuscript grid's lines and frames on a plat::Surface in millimetres. Every end point
 * goes through singleMm, so lines drawn here and by the sheets land on the same rounded positions.
 * strokeFrame builds a box from four strokeLine calls. drawGridFrames sets a solid style and a
 * width on the surface before each of its two boxes, and the thicker width stays set afterwards.
 */
#include "manuscript_grid/core/manuscript_grid.h"

namespace manuscript_grid {
namespace {

// The thick frame's offset on every side. Example: a grid with left 20 mm and top 31 mm gets its
// thick frame at left 19 mm and top 30 mm, and its right and bottom move out by 1 mm the same way.
constexpr double kThickFrameOutsetMm = 1;
constexpr int kThickFrameExtraDots = 3;

}  // namespace

void strokeLine(plat::Surface& s, double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour) {
  s.line(singleMm(x1Mm), singleMm(y1Mm), singleMm(x2Mm), singleMm(y2Mm), colour);
}

void strokeFrame(plat::Surface& s, const FrameBox& box, plat::Rgb colour) {
  strokeLine(s, box.rightMm, box.topMm, box.rightMm, box.bottomMm, colour);
  strokeLine(s, box.leftMm, box.topMm, box.leftMm, box.bottomMm, colour);
  strokeLine(s, box.leftMm, box.topMm, box.rightMm, box.topMm, colour);
  strokeLine(s, box.leftMm, box.bottomMm, box.rightMm, box.bottomMm, colour);
}

void drawGridFrames(plat::Surface& s, const FrameBox& grid, int ruleWidthDots, plat::Rgb colour) {
  s.setDrawStyle(plat::LineStyle::Solid);
  s.setDrawWidth(ruleWidthDots);
  strokeFrame(s, grid, colour);
  // Example: a rule width of 2 dots draws the thin frame at 2 dots and the thick frame at 5 dots.
  s.setDrawWidth(ruleWidthDots + kThickFrameExtraDots);
  strokeFrame(s,
              {.leftMm = grid.leftMm - kThickFrameOutsetMm,
               .topMm = grid.topMm - kThickFrameOutsetMm,
               .rightMm = grid.rightMm + kThickFrameOutsetMm,
               .bottomMm = grid.bottomMm + kThickFrameOutsetMm},
              colour);
}

}  // namespace manuscript_grid
