#pragma once
// Ruled paper and its variants: the rule run with its first and last rules emphasised or closed
// by an outer frame, with or without a centre line, column ticks on those two rules and the
// logo below the last.

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

void drawRuledPaper(plat::Surface& surface, const SheetContext& sheet);
void drawRuledCentreLinePaper(plat::Surface& surface, const SheetContext& sheet);
void drawRuledFramedPaper(plat::Surface& surface, const SheetContext& sheet);
void drawRuledCentreLineFramedPaper(plat::Surface& surface, const SheetContext& sheet);

}  // namespace looseleaf
