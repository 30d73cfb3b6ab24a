#include "looseleaf/core/sheet_font.h"

namespace looseleaf {

const char* defaultSheetFace(const LeafSettings& settings) {
  const bool vertical = settings.nameField == NameFieldKind::Box && settings.direction == NameDirection::Vertical;
  return vertical ? kVerticalSheetFace : kSheetFace;
}

bool chosenFontInForce(const std::optional<ChosenFont>& chosen, const plat::Surface& printer) {
  return chosen && chosen->font.name == printer.fontName();
}

void startSheetText(plat::Surface& surface, const ChosenFont* inForce, const char* defaultFace) {
  if (inForce) {
    surface.setFont(inForce->font);
    surface.setForeColour(inForce->colour);
  } else {
    surface.setFont(plat::FontSpec{.name = defaultFace});
    surface.setForeColour(plat::paletteColour(0));
  }
}

}  // namespace looseleaf
