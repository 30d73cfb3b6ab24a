/*
 * Turns a sheet's settings into drawing values. It gives the paper code of the sheet's size. It
 * looks up the binding shift of a printed sheet in a three-row table, and the rule colour in an
 * eight-row palette table chosen by colour option.
 */
#include "looseleaf/core/leaf_settings.h"

#include <algorithm>

#include "platform/tables/table_lookup.h"

namespace looseleaf {

int paperCode(SheetSize size) { return size == SheetSize::B5 ? plat::kPaperB5 : plat::kPaperA4; }

const std::array<BindingRow, 3>& bindingTable() {
  static const std::array<BindingRow, 3> table{{
      {.binding = Binding::Standard, .shiftMm = 0},
      {.binding = Binding::Left, .shiftMm = 4},
      {.binding = Binding::Right, .shiftMm = -6},
  }};
  return table;
}

double bindingShiftMm(const LeafSettings& settings, DrawTarget target) {
  // A preview is never shifted, whatever its binding; Left gives its 4 mm only on the printer.
  if (target == DrawTarget::Preview) return 0;
  return plat::rowWith(bindingTable(), &BindingRow::binding, settings.binding).shiftMm;
}

const std::array<RuleColourRow, 8>& ruleColourTable() {
  static const std::array<RuleColourRow, 8> table{{
      {.paletteIndex = 0},
      {.paletteIndex = 8},
      {.paletteIndex = 9},
      {.paletteIndex = 10},
      {.paletteIndex = 11},
      {.paletteIndex = 12},
      {.paletteIndex = 13},
      {.paletteIndex = 14},
  }};
  return table;
}

plat::Rgb ruleColour(const LeafSettings& settings) {
  // An option outside 0 to 7 takes the nearest row, so 9 gives row 7 and -1 gives row 0.
  const int row = std::clamp(settings.colourOption, 0, static_cast<int>(ruleColourTable().size()) - 1);
  return plat::paletteColour(ruleColourTable()[static_cast<size_t>(row)].paletteIndex);
}

}  // namespace looseleaf
