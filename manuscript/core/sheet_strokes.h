#pragma once
// The strokes the manuscript sheets are drawn of: texts at millimetre positions and columns of
// square cells with blank strips between (single lines and the frames round the cells are the
// shared manuscript grid's).

#include <string>

#include "platform/print/surface.h"

namespace manuscript {

// The sign over the number field and the product word under the grid, on every sheet.
inline constexpr const char* kNumberFieldMark = "№";
inline constexpr const char* kFooterLabel = "Quadrel";

// A text of `sizePt` with its top-left corner at (x, y), in the surface's face and colour.
void printAt(plat::Surface& s, double x, double y, double sizePt, const char* words);
// The same, condensed where the text would end more than `widthMm` right of x.
void printAtWithin(plat::Surface& s, double x, double y, double sizePt, const std::string& words, double widthMm);

// Columns of cells for vertical writing, each followed by a blank strip.
struct CellColumns {
  double firstLeftMm = 0;  // left edge of the first column
  double pitchMm = 0;      // from a column's left edge to the next one's: the cell and its strip
  double cellMm = 0;
  int columns = 0;
  double topMm = 0;
  double sidesEndMm = 0;       // the columns' sides run from the top down to here
  double lowestRowEdgeMm = 0;  // no cell edge lies lower
};

// Row edge by row edge from the top: each column's cell edge, and with it the column's two
// sides again (they coincide with their first drawing). No line crosses a strip. Uses the
// surface's width and style.
void strokeCellColumns(plat::Surface& s, const CellColumns& grid, plat::Rgb colour);

}  // namespace manuscript
