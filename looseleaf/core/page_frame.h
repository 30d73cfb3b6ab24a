#pragma once
// The frame that the ruled and squared papers share: where the ruled area starts and ends for
// the chosen name field and bottom margin, its width, the rule run, the emphasised first and
// last rules, the column ticks centred across the width, and the logo line.

#include <string>
#include <vector>

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

// The top of the ruled area below each kind of name field.
struct RuledTopMm {
  double boxMm = 31;
  double underlineMm = 26;
  double noneMm = 10;
};

struct PageFrame {
  double leftMm = 15;  // the shift included, as every x below
  double rightMm = 0;  // R
  double widthMm = 0;  // W = R − 15, the same on every target
  double topMm = 0;    // T
  double bottomLimitMm = 0;  // B: a rule may lie on it
  double shiftMm = 0;
  int pitchMm = 10;
  int ruleWidthDots = 1;
  plat::LineStyle thinStyle = plat::LineStyle::Solid;
  plat::Rgb colour;
  double fixedLogoXMm = 0;  // the logo place of the kinds without a grid

  // The rule run: T + k·pitch for k = 1, 2, … while it stays within B; the first always.
  std::vector<double> ruleYsMm() const;
  double firstRuleYMm() const { return topMm + pitchMm; }
  double lastRuleYMm() const;
  // Boundaries of the whole pitch-wide columns centred across the width, from the right end
  // leftwards; none at the left edge when the pitch divides the width.
  std::vector<double> columnXsMm() const;
};

// The frame of a sheet from its settings; `top` differs for the kinds that say so.
PageFrame pageFrame(const SheetContext& sheet, const RuledTopMm& top = {});

// Width `RuleWidth` and the member's thin style.
void setThinLines(plat::Surface& surface, const PageFrame& frame);
// A line in the frame's colour with the surface's current width and style.
void frameLine(plat::Surface& surface, const PageFrame& frame, double x1, double y1, double x2, double y2);
// Every rule of the run across the width, in the current width and style.
void drawRuleRun(plat::Surface& surface, const PageFrame& frame);
// The first and then the last rule again, solid and two dots wider; both stay set.
void drawEdgeRules(plat::Surface& surface, const PageFrame& frame);
// At every column boundary a 1 mm tick below the upper line and one above the lower line, at
// `RuleWidth` (set again here) in the style the surface holds: the kinds differ in that style.
void drawColumnTicks(plat::Surface& surface, const PageFrame& frame, double upperMm, double lowerMm);
// The logo text in 6 pt with its top-left corner at the point, in the surface's font and text
// colour.
void drawLogo(plat::Surface& surface, const std::string& logoText, double xMm, double yMm);

}  // namespace looseleaf
