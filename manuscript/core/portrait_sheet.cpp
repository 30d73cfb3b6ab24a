/*
 * Works out where the portrait grid lies and draws it. portraitGeometry clamps the cell side, fits
 * whole rows and columns into the paper's grid area and centres them, adding the binding and fine
 * shift. drawPortraitSheet then draws from that geometry: the cell columns, the number field, both
 * frames and the footer.
 */
#include "manuscript/core/portrait_sheet.h"

#include <algorithm>

namespace manuscript {

using manuscript_grid::strokeLine;

PortraitGeometry portraitGeometry(const PortraitPaper& paper, const SheetSettings& settings) {
  // The setting is clamped to the allowed cell sides, so the capacity and pitch below always come
  // from a side in that range.
  const int a = std::clamp(settings.pitchMm, kSmallestCellMm, kLargestCellMm);
  const GridArea area = *gridAreaFor(paper.paper);
  PortraitGeometry g;
  g.cellMm = a;
  g.pitchMm = a + manuscript_grid::kStripShareOfCell * a;
  g.capacity = capacityOf(area, a);
  // The width left over beside the columns, cut to whole millimetres before it is halved
  // (counted in tenths of a millimetre, where the columns' width is a whole number).
  const int spareTenths = 10 * area.widthMm - 14 * a * g.capacity.columns;
  // Integer division drops the leftover tenths before halving: with 125 tenths spare, 125 / 10 =
  // 12, so the centring is 6.0 mm, not 6.25.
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
  s.setDrawStyle(settings.ruleStyle);

  // Only these cell lines take the chosen style set just above.
  strokeCellColumns(s,
                    {.firstLeftMm = g.leftMm,
                     .pitchMm = g.pitchMm,
                     .cellMm = g.cellMm,
                     .columns = g.capacity.columns,
                     .topMm = top,
                     .sidesEndMm = g.bottomMm,
                     .lowestRowEdgeMm = paper.lowestRowEdgeMm},
                    colour);

  // From here on everything is solid, whatever style the cell lines used.
  s.setDrawStyle(plat::LineStyle::Solid);
  strokeLine(s, g.rightMm - 29, 28, g.rightMm - 9, 28, colour);
  printAt(s, g.rightMm - 33, 25, 10, kNumberFieldMark);

  manuscript_grid::drawGridFrames(s, {.leftMm = g.leftMm, .topMm = top, .rightMm = g.rightMm, .bottomMm = g.bottomMm},
                                  width, colour);

  printAt(s, g.leftMm + 5, g.bottomMm + 2, 6, kFooterLabel);
}

}  // namespace manuscript
