#pragma once
// The print settings of a numbered sheet of 40 problems in two columns, to be
// worked across, or of 15, 12 or 9 on a grid of three columns with a work box
// under each, to be rewritten and worked in columns. The 40 answers at the foot
// stand in eight rows of five at 10 pt from y 245, those of a grid in rows of
// three at 12 pt from y 255; the name box is that of grades 3 to 6.

#include "drills/framework/sheets/print_handlers.h"

namespace drill {

struct ListOrGridSheet {
  int count = 15;  // 40 or 15
  const TitleBlock& listTitle;
  const TitleBlock& gridTitle;
  Guard guard = Guard::Off;
};

// Throws std::invalid_argument for a count other than 40 or 15 (a fault of the
// table).
PrintSettings listOrGridPrintSettings(const ListOrGridSheet& sheet);

struct GridSheet {
  int count = 12;  // 15, 12 or 9
  const TitleBlock& title;
  Guard guard = Guard::Off;
};

// Throws std::invalid_argument for a count other than 15, 12 or 9 (a fault of
// the table).
PrintSettings gridPrintSettings(const GridSheet& sheet);

}  // namespace drill
