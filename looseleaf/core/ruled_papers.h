#pragma once
// The ruled, observation, four-line, staff and blank papers beside plain ruled paper and its
// centre-line and framed variants (ruled_paper.h): one routine per kind, for both sizes, both
// rule styles and both targets.

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

// Horizontal rules with a thick one every five or one vertical rule across them.
void drawRuledThickEvery5Paper(plat::Surface& surface, const SheetContext& sheet);
void drawRuledOneVerticalPaper(plat::Surface& surface, const SheetContext& sheet);

// Vertical rules on the block of whole columns.
void drawVerticalRuledPaper(plat::Surface& surface, const SheetContext& sheet);
void drawVerticalRuledOneHorizontalPaper(plat::Surface& surface, const SheetContext& sheet);

// A large box for a drawing above horizontal or vertical rules.
void drawObservationRuledPaper(plat::Surface& surface, const SheetContext& sheet);
void drawObservationVerticalRuledPaper(plat::Surface& surface, const SheetContext& sheet);

// Groups of lines: four-line English paper and music staves.
void drawFourLinePaper(plat::Surface& surface, const SheetContext& sheet);
void drawMusicStaffPaper(plat::Surface& surface, const SheetContext& sheet);

// No rules across the page, only marks where they would lie.
void drawBlankPaper(plat::Surface& surface, const SheetContext& sheet);
void drawBlankFramedPaper(plat::Surface& surface, const SheetContext& sheet);

}  // namespace looseleaf
