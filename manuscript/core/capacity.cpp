/*
 * Counts how many cells fit on a chosen-size paper. A three-row table gives each paper's room,
 * capacityOf turns a room and a cell side into whole rows and columns, and capacityLabel formats
 * the result.
 */
#include "manuscript/core/capacity.h"

#include <array>

#include "platform/tables/table_lookup.h"

namespace manuscript {
namespace {

// Papers missing from this table, such as the fixed B4 sheets, make gridAreaFor return nullopt.
constexpr std::array<GridArea, 3> kGridAreas{{
    {.paper = PaperChoice::PortraitA4, .heightMm = 242, .widthMm = 175, .halves = 1},
    {.paper = PaperChoice::PortraitB5, .heightMm = 202, .widthMm = 149, .halves = 1},
    {.paper = PaperChoice::LandscapeB4, .heightMm = 200, .widthMm = 149, .halves = 2},
}};

}  // namespace

std::optional<GridArea> gridAreaFor(PaperChoice paper) {
  if (const GridArea* area = plat::findRow(kGridAreas, &GridArea::paper, paper)) return *area;
  return std::nullopt;
}

Capacity capacityOf(const GridArea& area, int cellSideMm) {
  // A zero or negative side gives 0 × 0 instead of dividing by zero.
  if (cellSideMm <= 0) return {};
  // A column takes 1.4 × the side, that is 7 × side / 5: W / (1.4 a) = 5 W / (7 a).
  const int columnsPerHalf = (5 * area.widthMm) / (7 * cellSideMm);
  // Example: A4 at 5 mm gives 242 / 5 = 48 rows and 875 / 35 = 25 columns, so 1200 cells.
  return {.rows = area.heightMm / cellSideMm, .columns = area.halves * columnsPerHalf};
}

std::string capacityLabel(const Capacity& capacity) {
  return std::to_string(capacity.cells()) + "字(" + std::to_string(capacity.rows) + "×" +
         std::to_string(capacity.columns) + ")";
}

}  // namespace manuscript
