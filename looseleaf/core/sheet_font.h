#pragma once
// The font of a sheet: the one chosen in the font dialog while the printer still holds it,
// otherwise the program's own face (the vertical-writing face for a vertical boxed field).

#include <optional>

#include "looseleaf/core/leaf_settings.h"
#include "platform/print/chosen_font.h"
#include "platform/print/sheet_start.h"
#include "platform/print/surface.h"

namespace looseleaf {

inline constexpr const char* kSheetFace = "ＭＳゴシック";
inline constexpr const char* kVerticalSheetFace = "@ＭＳゴシック";

const char* defaultSheetFace(const LeafSettings& settings);

// True while the printer's current face is still the chosen font's (names compared exactly).
bool chosenFontInForce(const std::optional<plat::ChosenFont>& chosen, const plat::Surface& printer);

// The text of a sheet starts in the chosen font and its colour while that font is in force
// (`inForce` not null), otherwise in `defaultFace`, plain and black: the printer keeps its
// state from one job to the next, and a sheet must not inherit the font styles or the colour
// of the one before. Millimetres; the pen as the surface holds it.
plat::SheetStart sheetTextStart(const plat::ChosenFont* inForce, const char* defaultFace);

}  // namespace looseleaf
