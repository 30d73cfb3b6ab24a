#include "looseleaf/core/ruled_paper.h"

#include "looseleaf/core/page_frame.h"

namespace looseleaf {

void drawRuledPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  setThinLines(surface, frame);
  drawRuleRun(surface, frame);
  drawEdgeRules(surface, frame);
  drawColumnTicks(surface, frame, frame.firstRuleYMm(), frame.lastRuleYMm());
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, frame.lastRuleYMm() + 1);
}

}  // namespace looseleaf
