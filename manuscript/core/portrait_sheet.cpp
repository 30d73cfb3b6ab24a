#include "manuscript/core/portrait_sheet.h"

#include <algorithm>

namespace manuscript {
namespace {

// Cell sides the window offers.
constexpr int kSmallestCellMm = 5;
constexpr int kLargestCellMm = 40;

// Positions are worked out in double precision and drawn as single-precision millimetres.
double single(double mm) { return static_cast<float>(mm); }

void line(plat::Surface& s, double x1, double y1, double x2, double y2, plat::Rgb colour) {
  s.line(single(x1), single(y1), single(x2), single(y2), colour);
}

void text(plat::Surface& s, double x, double y, double sizePt, const char* words) {
  s.setFontSize(sizePt);
  s.setCurrentX(single(x));
  s.setCurrentY(single(y));
  s.printLine(words);
}

// The four sides of a rectangle: right, left, top, bottom.
void frame(plat::Surface& s, double left, double top, double right, double bottom, plat::Rgb colour) {
  line(s, right, top, right, bottom, colour);
  line(s, left, top, left, bottom, colour);
  line(s, left, top, right, top, colour);
  line(s, left, bottom, right, bottom, colour);
}

}  // namespace

double PortraitGeometry::columnLeftMm(int column) const { return leftMm + column * pitchMm; }

PortraitGeometry portraitGeometry(const PortraitPaper& paper, const SheetSettings& settings) {
  const int a = std::clamp(settings.pitchMm, kSmallestCellMm, kLargestCellMm);
  const GridArea area = *gridAreaFor(paper.paper);
  PortraitGeometry g;
  g.cellMm = a;
  g.pitchMm = a + 0.4 * a;
  g.capacity = capacityOf(area, a);
  // The width left over beside the columns, cut to whole millimetres before it is halved
  // (counted in tenths of a millimetre, where the columns' width is a whole number).
  const int spareTenths = 10 * area.widthMm - 14 * a * g.capacity.columns;
  g.shiftMm = (spareTenths / 10) / 2.0 + bindingShiftMm(settings.binding) + settings.fineShiftMm;
  g.leftMm = paper.gridLeftMm + g.shiftMm;
  g.rightMm = paper.gridLeftMm + g.capacity.columns * g.pitchMm + g.shiftMm;
  g.bottomMm = paper.gridTopMm + a * g.capacity.rows;
  return g;
}

void drawPortraitSheet(plat::Surface& s, const PortraitPaper& paper, const SheetSettings& settings) {
  const PortraitGeometry g = portraitGeometry(paper, settings);
  const plat::Rgb colour = ruleColour(settings);
  const int width = settings.ruleWidthDots;
  const double top = paper.gridTopMm;

  s.setForeColour(colour);
  s.setDrawWidth(width);
  s.setDrawStyle(settings.ruleStyle == RuleStyle::Dotted ? plat::LineStyle::Dotted : plat::LineStyle::Solid);

  // Cell lines, row edge by row edge: each cell's edge, and with it its column's two sides
  // again (they coincide with their first drawing). The strips between columns stay blank.
  for (int k = 0; top + k * g.cellMm <= paper.lowestRowEdgeMm; ++k) {
    const double y = top + k * g.cellMm;
    for (int i = 0; i < g.capacity.columns; ++i) {
      const double left = g.columnLeftMm(i);
      const double right = left + g.cellMm;
      line(s, left, y, right, y, colour);
      line(s, left, top, left, g.bottomMm, colour);
      line(s, right, top, right, g.bottomMm, colour);
    }
  }

  s.setDrawStyle(plat::LineStyle::Solid);
  line(s, g.rightMm - 29, 28, g.rightMm - 9, 28, colour);
  text(s, g.rightMm - 33, 25, 10, kNumberFieldMark);

  frame(s, g.leftMm, top, g.rightMm, g.bottomMm, colour);
  s.setDrawWidth(width + 3);
  frame(s, g.leftMm - 1, top - 1, g.rightMm + 1, g.bottomMm + 1, colour);

  text(s, g.leftMm + 5, g.bottomMm + 2, 6, kFooterLabel);
}

}  // namespace manuscript
