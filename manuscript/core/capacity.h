#pragma once
// How many cells of a chosen side fit on a paper: the rows of the grid's height and the
// columns of its width, each column repeating every 1.4 × the side (the cell and the blank
// strip beside it, 0.4 × the side).

#include <optional>
#include <string>

#include "manuscript/core/sheet_settings.h"

namespace manuscript {

// The room for cells on a paper of chosen cell size, from the grid's top-left corner.
struct GridArea {
  PaperChoice paper;
  int heightMm;  // room for rows
  int widthMm;   // room for columns, per half sheet
  int halves;    // 2 on the B4 spread, whose halves flank the centre column
};

// The area of a paper of chosen cell size; nullopt for the fixed B4 sheets.
std::optional<GridArea> gridAreaFor(PaperChoice paper);

struct Capacity {
  int rows = 0;
  int columns = 0;  // on the whole sheet
  int cells() const { return rows * columns; }
};

// Whole rows and columns of cells of side `cellSideMm`. Counted in whole numbers, so that a
// column that fits exactly (A4 at 5 and 25 mm) counts.
Capacity capacityOf(const GridArea& area, int cellSideMm);

// The capacity label: "288字(24×12)".
std::string capacityLabel(const Capacity& capacity);

}  // namespace manuscript
