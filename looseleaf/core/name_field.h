#pragma once
// The head of every sheet: the name field (a ruled box or underlines, with the words of the
// chosen label set) and, on a printed sheet, the punch-hole marks of the binding side. It sets
// the text colour that the rest of the sheet prints in, unless only the rules take the colour.

#include <array>
#include <string>

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

inline constexpr double kPunchHoleRadiusMm = 2.6;

// The chosen font's face while it is in force, or null. The labels are 10 pt in the chosen
// font and 12 pt in the program's face; a preview puts the chosen face on its picture itself.
void drawNameField(plat::Surface& surface, const SheetContext& sheet, const std::string* chosenFace);

// The centres of the two punch holes of a printed sheet (none for the standard position).
std::array<double, 2> punchHoleYsMm(SheetSize size);
double punchHoleXMm(SheetSize size, Binding binding);

}  // namespace looseleaf
