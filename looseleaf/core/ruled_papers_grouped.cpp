// Papers ruled in groups of places one pitch apart: four-line English paper and music staves.
// The first places of a group carry no rule; each place sets its own width and style; only
// whole groups are drawn, but the first always, even where it runs past the bottom limit.
#include <span>

#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_papers.h"

namespace looseleaf {
namespace {

// None: a line of no length at the left edge, dotted and one dot wide. Thin: dotted and one dot
// wide across the width. Base: solid at `RuleWidth` across the width.
enum class PlaceLine { None, Thin, Base };

using enum PlaceLine;
constexpr PlaceLine kFourLinePlaces[] = {None, None, Thin, Thin, Base, Thin};
constexpr PlaceLine kStaffPlaces[] = {None, None, None, Base, Base, Base, Base, Base};
// The four-line paper starts its groups higher than the other papers' first rule.
constexpr RuledTopMm kFourLineTop{.boxMm = 26, .underlineMm = 25, .noneMm = 10};

void drawPlace(plat::Surface& surface, const PageFrame& frame, PlaceLine line, double y) {
  const bool base = line == Base;
  surface.setDrawWidth(base ? frame.ruleWidthDots : 1);
  surface.setDrawStyle(base ? plat::LineStyle::Solid : plat::LineStyle::Dotted);
  // The surface draws nothing for the line of no length.
  frameLine(surface, frame, frame.leftMm, y, line == None ? frame.leftMm : frame.rightMm, y);
}

void drawGroups(plat::Surface& surface, const SheetContext& sheet, const PageFrame& frame,
                std::span<const PlaceLine> places) {
  const int p = frame.pitchMm;
  const double groupHeight = static_cast<double>(places.size()) * p;
  const double lastPlaceOffset = groupHeight - p;
  double groupTop = frame.topMm;
  do {
    for (size_t j = 0; j < places.size(); ++j)
      drawPlace(surface, frame, places[j], groupTop + static_cast<double>(j) * p);
    groupTop += groupHeight;
  } while (groupTop + lastPlaceOffset <= frame.bottomLimitMm);
  const double lastPlaceY = groupTop - groupHeight + lastPlaceOffset;
  drawLogo(surface, sheet.settings.logoText, frame.fixedLogoXMm, lastPlaceY + 1);
}

}  // namespace

void drawFourLinePaper(plat::Surface& surface, const SheetContext& sheet) {
  drawGroups(surface, sheet, pageFrame(sheet, kFourLineTop), kFourLinePlaces);
}

void drawMusicStaffPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawGroups(surface, sheet, pageFrame(sheet), kStaffPlaces);
}

}  // namespace looseleaf
