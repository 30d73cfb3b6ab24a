#include "looseleaf/core/leaf_settings.h"

#include <algorithm>

namespace looseleaf {

int paperCode(SheetSize size) { return size == SheetSize::B5 ? plat::kPaperB5 : plat::kPaperA4; }

const std::array<BindingRow, 3>& bindingTable() {
  static const std::array<BindingRow, 3> table{{
      {.binding = Binding::Standard, .control = "Option13", .caption = "標準 / 中央(&C)", .shiftMm = 0},
      {.binding = Binding::Left, .control = "Option14", .caption = "左綴じ / 右寄り(&L）", .shiftMm = 4},
      {.binding = Binding::Right, .control = "Option15", .caption = "右綴じ / 左寄り(&R）", .shiftMm = -6},
  }};
  return table;
}

double bindingShiftMm(const LeafSettings& settings, DrawTarget target) {
  if (target == DrawTarget::Preview) return 0;
  for (const BindingRow& row : bindingTable())
    if (row.binding == settings.binding) return row.shiftMm;
  return 0;
}

const std::array<RuleColourRow, 8>& ruleColourTable() {
  static const std::array<RuleColourRow, 8> table{{
      {.control = "Option16", .caption = "■(&1)", .paletteIndex = 0},
      {.control = "Option17", .caption = "■(&2)", .paletteIndex = 8},
      {.control = "Option18", .caption = "■(&3)", .paletteIndex = 9},
      {.control = "Option19", .caption = "■(&4)", .paletteIndex = 10},
      {.control = "Option20", .caption = "■(&5)", .paletteIndex = 11},
      {.control = "Option21", .caption = "■(&6)", .paletteIndex = 12},
      {.control = "Option22", .caption = "■(&7)", .paletteIndex = 13},
      {.control = "Option23", .caption = "■(&8)", .paletteIndex = 14},
  }};
  return table;
}

plat::Rgb ruleColour(const LeafSettings& settings) {
  const int row = std::clamp(settings.colourOption, 0, static_cast<int>(ruleColourTable().size()) - 1);
  return plat::paletteColour(ruleColourTable()[static_cast<size_t>(row)].paletteIndex);
}

}  // namespace looseleaf
