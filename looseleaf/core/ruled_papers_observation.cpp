// Observation and record sheets: a large box to draw in, with horizontal rules below it (and
// marks on its sides at the rule pitch), or with vertical rules below it.
#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_paper_blocks.h"
#include "looseleaf/core/ruled_papers.h"
#include "platform/tables/table_lookup.h"

namespace looseleaf {
namespace {

void drawBox(plat::Surface& surface, const PageFrame& frame, const RectMm& box) {
  surface.box(single(box.leftMm), single(box.topMm), single(box.rightMm), single(box.bottomMm), frame.colour);
}

// The box over the vertical rules: its height on each size, 3 mm below the top of the ruled
// area; the rules start 4 mm below it.
struct TallBoxRow {
  SheetSize size;
  double heightMm;
};
constexpr TallBoxRow kTallBoxes[] = {
    {.size = SheetSize::B5, .heightMm = 100},
    {.size = SheetSize::A4, .heightMm = 120},
};
constexpr double kTallBoxBelowTopMm = 3;
constexpr double kRulesBelowTallBoxMm = 4;

double tallBoxHeightMm(SheetSize size) { return plat::rowWith(kTallBoxes, &TallBoxRow::size, size).heightMm; }

}  // namespace

void drawObservationRuledPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  const int p = frame.pitchMm;
  surface.setDrawWidth(frame.ruleWidthDots + 2);
  surface.setDrawStyle(plat::LineStyle::Solid);
  // Half the rule places' height: on an odd count of places the box ends half a pitch off
  // the grid of the rules below it.
  const int places = static_cast<int>((frame.bottomLimitMm - frame.topMm) / p);
  const RectMm box{.leftMm = frame.leftMm,
                   .topMm = frame.firstRuleYMm(),
                   .rightMm = frame.rightMm,
                   .bottomMm = frame.firstRuleYMm() + p * places / 2.0};
  drawBox(surface, frame, box);
  setThinLines(surface, frame);
  double lastRuleY = box.bottomMm;
  for (int k = 1; box.bottomMm + k * p <= frame.bottomLimitMm; ++k) {
    drawEdgeMarks(surface, frame, box.topMm + k * p);
    lastRuleY = box.bottomMm + k * p;
    frameLine(surface, frame, frame.leftMm, lastRuleY, frame.rightMm, lastRuleY);
  }
  surface.setDrawWidth(frame.ruleWidthDots + 2);
  surface.setDrawStyle(plat::LineStyle::Solid);
  frameLine(surface, frame, frame.leftMm, lastRuleY, frame.rightMm, lastRuleY);
  drawColumnTicks(surface, frame, box.topMm, lastRuleY);
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, lastRuleY + 1);
}

void drawObservationVerticalRuledPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  surface.setDrawWidth(frame.ruleWidthDots);
  surface.setDrawStyle(plat::LineStyle::Solid);
  const double boxTop = frame.topMm + kTallBoxBelowTopMm;
  const double boxBottom = boxTop + tallBoxHeightMm(sheet.size);
  drawBox(surface, frame, {.leftMm = frame.leftMm, .topMm = boxTop, .rightMm = frame.rightMm, .bottomMm = boxBottom});
  setThinLines(surface, frame);
  const double rulesTop = boxBottom + kRulesBelowTallBoxMm;
  const int segments = wholeSegments(rulesTop, frame.bottomLimitMm, frame.pitchMm);
  drawSegmentedColumns(surface, frame, columnBlock(frame), rulesTop, segments);
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, rulesTop + segments * frame.pitchMm + 1);
}

}  // namespace looseleaf
