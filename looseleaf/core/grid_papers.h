#pragma once
// The grid papers: square grids (plain, with thick lines every five, with a diagonal in every
// cell for cabinet drawings), grids with a cross in every cell, manuscript grids for horizontal
// and vertical writing, kanji practice columns and the isometric lattice.

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

void drawGridPaper(plat::Surface& surface, const SheetContext& sheet);
void drawGridThickRowsEvery5Paper(plat::Surface& surface, const SheetContext& sheet);
void drawGridThickEvery5Paper(plat::Surface& surface, const SheetContext& sheet);
void drawCabinetGridPaper(plat::Surface& surface, const SheetContext& sheet);

void drawGridDottedCrossPaper(plat::Surface& surface, const SheetContext& sheet);
void drawGridFineCrossPaper(plat::Surface& surface, const SheetContext& sheet);

void drawManuscriptHorizontalPaper(plat::Surface& surface, const SheetContext& sheet);
void drawManuscriptVerticalPaper(plat::Surface& surface, const SheetContext& sheet);
void drawKanjiPracticePaper(plat::Surface& surface, const SheetContext& sheet);

void drawIsometricGridPaper(plat::Surface& surface, const SheetContext& sheet);

}  // namespace looseleaf
