/*
 * Chooses how a sheet's text starts. If the printer still reports the chosen font's name, the text
 * uses that font and its colour. Otherwise it uses the default face (the vertical face for a
 * vertical boxed name field) in palette colour 0.
 */
#include "looseleaf/core/sheet_font.h"

namespace looseleaf {

const char* defaultSheetFace(const LeafSettings& settings) {
  const bool vertical = settings.nameField == NameFieldKind::Box && settings.direction == NameDirection::Vertical;
  return vertical ? kVerticalSheetFace : kSheetFace;
}

bool chosenFontInForce(const std::optional<plat::ChosenFont>& chosen, const plat::Surface& printer) {
  return chosen && chosen->font.name == printer.fontName();
}

plat::SheetStart sheetTextStart(const plat::ChosenFont* inForce, const char* defaultFace) {
  if (inForce) return {.font = inForce->font, .textColour = inForce->colour};
  return {.font = plat::FontSpec{.name = defaultFace}, .textColour = plat::paletteColour(0)};
}

}  // namespace looseleaf
