/*
 * Turns the window's binding and colour choices into what the layouts draw with: an x shift in mm
 * and a palette colour.
 */
#include "manuscript/core/sheet_settings.h"

#include <algorithm>

namespace manuscript {

double bindingShiftMm(BindingShift binding) {
  switch (binding) {
    case BindingShift::LeftBound: return 8;
    case BindingShift::RightBound: return -8;
    case BindingShift::None:
    case BindingShift::Standard: break;
  }
  return 0;
}

plat::Rgb ruleColour(const SheetSettings& settings) {
  // Out-of-range choices clamp to the table's ends, so 9 gives index 7.
  const int choice = std::clamp(settings.colourChoice, 0, static_cast<int>(kRuleColourTable.size()) - 1);
  return plat::paletteColour(kRuleColourTable[static_cast<size_t>(choice)]);
}

}  // namespace manuscript
