// Blank papers: no rule across the page, only 1 mm marks at both ends of every rule place and
// the column ticks, with or without a frame; everything solid whatever style is chosen.
#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_paper_blocks.h"
#include "looseleaf/core/ruled_papers.h"

namespace looseleaf {
namespace {

enum class BlankFrame { Without, With };

void drawBlank(plat::Surface& surface, const SheetContext& sheet, BlankFrame withFrame) {
  const PageFrame frame = pageFrame(sheet);
  surface.setDrawWidth(frame.ruleWidthDots);
  surface.setDrawStyle(plat::LineStyle::Solid);
  for (const double y : frame.ruleYsMm()) drawEdgeMarks(surface, frame, y);
  if (withFrame == BlankFrame::With) {
    surface.setDrawWidth(frame.ruleWidthDots + 1);
    drawSides(surface, frame, ruleRunRect(frame), {Side::Top, Side::Bottom, Side::Left, Side::Right});
  }
  drawColumnTicks(surface, frame, frame.firstRuleYMm(), frame.lastRuleYMm());
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, frame.lastRuleYMm() + 1);
}

}  // namespace

void drawBlankPaper(plat::Surface& surface, const SheetContext& sheet) { drawBlank(surface, sheet, BlankFrame::Without); }

void drawBlankFramedPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawBlank(surface, sheet, BlankFrame::With);
}

}  // namespace looseleaf
