#include "manuscript_grid/core/manuscript_grid.h"

namespace manuscript_grid {
namespace {

constexpr double kThickFrameOutsetMm = 1;
constexpr int kThickFrameExtraDots = 3;

double single(double mm) { return static_cast<float>(mm); }

void strokeLine(plat::Surface& s, double x1, double y1, double x2, double y2, plat::Rgb colour) {
  s.line(single(x1), single(y1), single(x2), single(y2), colour);
}

}  // namespace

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
  s.setDrawWidth(ruleWidthDots + kThickFrameExtraDots);
  strokeFrame(s,
              {.leftMm = grid.leftMm - kThickFrameOutsetMm,
               .topMm = grid.topMm - kThickFrameOutsetMm,
               .rightMm = grid.rightMm + kThickFrameOutsetMm,
               .bottomMm = grid.bottomMm + kThickFrameOutsetMm},
              colour);
}

}  // namespace manuscript_grid
