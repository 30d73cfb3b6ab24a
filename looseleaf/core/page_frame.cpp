/*
 * Builds a sheet's page frame from its settings and size row, then draws with it: rules from the
 * top down to the bottom limit, heavier first and last rules, column ticks and the logo. The
 * frame's edges and column xs already carry the binding shift, and frameLine takes its colour from
 * the frame, so pageFrame must come before any drawing helper.
 */
#include "looseleaf/core/page_frame.h"

#include <cmath>

namespace looseleaf {
namespace {

struct FrameSizeRow {
  SheetSize size;
  double rightMm;
  double bottomLimitMm;  // with the wide bottom margin; 10 mm lower without it
  double fixedLogoXMm;
};

constexpr FrameSizeRow kFrameSizes[] = {
    {.size = SheetSize::B5, .rightMm = 164, .bottomLimitMm = 226, .fixedLogoXMm = 147},
    {.size = SheetSize::A4, .rightMm = 190, .bottomLimitMm = 266, .fixedLogoXMm = 173},
};
constexpr double kLeftMm = 15;
constexpr double kNarrowMarginExtraMm = 10;
constexpr double kTickLengthMm = 1;
constexpr double kLogoPoints = 6;

const FrameSizeRow& frameSize(SheetSize size) { return size == SheetSize::B5 ? kFrameSizes[0] : kFrameSizes[1]; }

// A sheet without a name field falls through to the none top; each field kind takes its own top
// from the caller's row.
double ruledTop(const RuledTopMm& top, NameFieldKind kind) {
  switch (kind) {
    case NameFieldKind::Box: return top.boxMm;
    case NameFieldKind::Underline: return top.underlineMm;
    case NameFieldKind::None: break;
  }
  return top.noneMm;
}

}  // namespace

PageFrame pageFrame(const SheetContext& sheet, const RuledTopMm& top) {
  const LeafSettings& s = sheet.settings;
  const FrameSizeRow& row = frameSize(sheet.size);
  const double shift = bindingShiftMm(s, sheet.target);
  PageFrame frame;
  frame.shiftMm = shift;
  frame.leftMm = kLeftMm + shift;
  frame.rightMm = row.rightMm + shift;
  // The width comes from the unshifted edges, so the binding shift never changes the count of
  // rules or columns.
  frame.widthMm = row.rightMm - kLeftMm;
  frame.topMm = ruledTop(top, s.nameField);
  // Without the wide margin the rules run 10 mm lower: on A4 the limit is 276 instead of 266.
  frame.bottomLimitMm = row.bottomLimitMm + (s.wideBottomMargin ? 0 : kNarrowMarginExtraMm);
  // The controls keep both within their ranges; a stray value must not stall the rule run.
  frame.pitchMm = s.pitchMm < kMinPitchMm ? kMinPitchMm : s.pitchMm;
  frame.ruleWidthDots = s.ruleWidthDots;
  frame.thinStyle = sheet.thinStyle;
  frame.colour = ruleColour(s);
  frame.fixedLogoXMm = row.fixedLogoXMm + shift;
  return frame;
}

std::vector<double> PageFrame::ruleYsMm() const {
  std::vector<double> ys{firstRuleYMm()};
  // After the first rule, each y at top plus k pitches, from k = 2, is kept while it does not pass
  // the limit; top 40, pitch 10 and limit 266 give 60 up to 260.
  for (int k = 2; topMm + k * pitchMm <= bottomLimitMm; ++k) ys.push_back(topMm + k * pitchMm);
  return ys;
}

double PageFrame::lastRuleYMm() const { return ruleYsMm().back(); }

std::vector<double> PageFrame::columnXsMm() const {
  const int whole = static_cast<int>(std::floor(widthMm / pitchMm));
  const double cellsRight = kLeftMm + whole * pitchMm;
  // The leftover is cut to whole millimetres before it is halved, so the right end may end in .5.
  const double right = cellsRight + std::floor(kLeftMm + widthMm - cellsRight) / 2;
  std::vector<double> xs;
  for (int j = 0; j * pitchMm < widthMm; ++j) xs.push_back(right - j * pitchMm + shiftMm);
  return xs;
}

void setThinLines(plat::Surface& surface, const PageFrame& frame) {
  surface.setDrawWidth(frame.ruleWidthDots);
  surface.setDrawStyle(frame.thinStyle);
}

void frameLine(plat::Surface& surface, const PageFrame& frame, double x1, double y1, double x2, double y2) {
  surface.line(single(x1), single(y1), single(x2), single(y2), frame.colour);
}

void drawRuleRun(plat::Surface& surface, const PageFrame& frame) {
  for (const double y : frame.ruleYsMm()) frameLine(surface, frame, frame.leftMm, y, frame.rightMm, y);
}

void drawEdgeRules(plat::Surface& surface, const PageFrame& frame) {
  // The first and last rules are always solid and two dots wider than the rule width, whatever
  // style is chosen.
  surface.setDrawWidth(frame.ruleWidthDots + 2);
  surface.setDrawStyle(plat::LineStyle::Solid);
  for (const double y : {frame.firstRuleYMm(), frame.lastRuleYMm()})
    frameLine(surface, frame, frame.leftMm, y, frame.rightMm, y);
}

void drawColumnTicks(plat::Surface& surface, const PageFrame& frame, double upperMm, double lowerMm) {
  surface.setDrawWidth(frame.ruleWidthDots);
  for (const double x : frame.columnXsMm()) {
    // Each column gets a 1 mm tick down from the upper y and one up from the lower y.
    frameLine(surface, frame, x, upperMm, x, upperMm + kTickLengthMm);
    frameLine(surface, frame, x, lowerMm, x, lowerMm - kTickLengthMm);
  }
}

void drawLogo(plat::Surface& surface, const std::string& logoText, double xMm, double yMm) {
  // The 6 pt size stays set on the surface after the logo.
  surface.setFontSize(kLogoPoints);
  surface.setCurrentX(single(xMm));
  surface.setCurrentY(single(yMm));
  surface.printLine(logoText);
}

}  // namespace looseleaf
