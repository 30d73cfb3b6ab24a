// Horizontally ruled papers with a thick rule every five or one vertical rule.
#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_papers.h"

namespace looseleaf {
namespace {

constexpr int kThickRuleEvery = 5;
constexpr double kOneVerticalXMm = 45;  // on both sizes

void drawFixedLogo(plat::Surface& surface, const SheetContext& sheet, const PageFrame& frame) {
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, frame.lastRuleYMm() + 1);
}

}  // namespace

void drawRuledThickEvery5Paper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  setThinLines(surface, frame);
  drawRuleRun(surface, frame);
  surface.setDrawStyle(plat::LineStyle::Solid);
  surface.setDrawWidth(frame.ruleWidthDots + 2);
  const int step = kThickRuleEvery * frame.pitchMm;
  for (double y = frame.topMm + step; y <= frame.bottomLimitMm; y += step)
    frameLine(surface, frame, frame.leftMm, y, frame.rightMm, y);
  drawFixedLogo(surface, sheet, frame);
}

void drawRuledOneVerticalPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  setThinLines(surface, frame);
  drawRuleRun(surface, frame);
  const double x = kOneVerticalXMm + frame.shiftMm;
  frameLine(surface, frame, x, frame.firstRuleYMm(), x, frame.lastRuleYMm());
  // Drawn after the vertical, so the emphasised rules cover its ends.
  drawEdgeRules(surface, frame);
  drawFixedLogo(surface, sheet, frame);
}

}  // namespace looseleaf
