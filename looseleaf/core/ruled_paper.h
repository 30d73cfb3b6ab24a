#pragma once
// Plain ruled paper: the rule run with its first and last rules emphasised, column ticks on
// those two rules and the logo below the last.

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

void drawRuledPaper(plat::Surface& surface, const SheetContext& sheet);

}  // namespace looseleaf
