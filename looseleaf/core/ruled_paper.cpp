#include "looseleaf/core/ruled_paper.h"

#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_paper_blocks.h"
#include "looseleaf/core/sheet_font.h"

namespace looseleaf {
namespace {

// How the first and the last rule are drawn again: emphasised two dots wider, or as the top and
// bottom of a frame one dot wider, whose sides come first.
enum class RunEnds { EdgeRules, OuterFrame };
enum class CentreLine { Without, With };
// The logo prints in the face the surface holds, or in the program's own.
enum class LogoFace { AsFound, Program };

struct RuledVariant {
  RunEnds ends;
  CentreLine centreLine;
  LogoFace logoFace = LogoFace::AsFound;
};

// A vertical line down the middle of the span from the left edge to the right edge (whatever
// the pitch), from the first to the last rule, at `RuleWidth` in the thin style, which stays set.
void drawCentreLine(plat::Surface& surface, const PageFrame& frame) {
  setThinLines(surface, frame);
  const double x = frame.leftMm + frame.widthMm / 2;
  frameLine(surface, frame, x, frame.firstRuleYMm(), x, frame.lastRuleYMm());
}

void drawOuterFrame(plat::Surface& surface, const PageFrame& frame) {
  surface.setDrawWidth(frame.ruleWidthDots + 1);
  surface.setDrawStyle(plat::LineStyle::Solid);
  drawSides(surface, frame, ruleRunRect(frame), {Side::Left, Side::Right, Side::Top, Side::Bottom});
}

// The one printed member that sets its own face for the logo.
bool setsItsOwnLogoFace(const SheetContext& sheet) {
  return sheet.target == DrawTarget::Printer && sheet.size == SheetSize::B5 && sheet.thinStyle == plat::LineStyle::Solid;
}

void drawRuled(plat::Surface& surface, const SheetContext& sheet, RuledVariant variant) {
  const PageFrame frame = pageFrame(sheet);
  setThinLines(surface, frame);
  drawRuleRun(surface, frame);
  if (variant.ends == RunEnds::EdgeRules)
    drawEdgeRules(surface, frame);
  else
    drawOuterFrame(surface, frame);
  // The ticks keep the style they find: solid after the ends, the thin style after a centre line.
  if (variant.centreLine == CentreLine::With) drawCentreLine(surface, frame);
  drawColumnTicks(surface, frame, frame.firstRuleYMm(), frame.lastRuleYMm());
  if (variant.logoFace == LogoFace::Program) surface.setFontName(kSheetFace);
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, frame.lastRuleYMm() + 1);
}

}  // namespace

void drawRuledPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawRuled(surface, sheet, {.ends = RunEnds::EdgeRules, .centreLine = CentreLine::Without});
}

void drawRuledCentreLinePaper(plat::Surface& surface, const SheetContext& sheet) {
  drawRuled(surface, sheet, {.ends = RunEnds::EdgeRules, .centreLine = CentreLine::With});
}

void drawRuledFramedPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawRuled(surface, sheet, {.ends = RunEnds::OuterFrame, .centreLine = CentreLine::Without});
}

void drawRuledCentreLineFramedPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawRuled(surface, sheet,
            {.ends = RunEnds::OuterFrame,
             .centreLine = CentreLine::With,
             .logoFace = setsItsOwnLogoFace(sheet) ? LogoFace::Program : LogoFace::AsFound});
}

}  // namespace looseleaf
