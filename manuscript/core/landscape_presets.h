#pragma once
// The B4 landscape sheets of the window: the sheet of a chosen cell size (B4/A4横) and the
// four fixed sheets (B4/A4定型), each drawn by the one B4 routine.

#include <array>
#include <optional>

#include "manuscript/core/landscape_sheet.h"
#include "manuscript/core/sheet_settings.h"

namespace manuscript {

// A fixed sheet: its character count, its cell side and its footer. It takes the correction of
// the chosen-size sheet of the same side.
struct FixedB4Preset {
  PresetCount count;
  int cellMm;
  const char* footerLabel;
};

inline constexpr std::array<FixedB4Preset, 4> kFixedB4Presets{{
    {.count = PresetCount::Chars400, .cellMm = 10, .footerLabel = "Quadrel  20×20"},
    {.count = PresetCount::Chars240, .cellMm = 13, .footerLabel = "Quadrel  15×16"},
    {.count = PresetCount::Chars182, .cellMm = 15, .footerLabel = "Quadrel  13×14"},
    {.count = PresetCount::Chars100, .cellMm = 20, .footerLabel = "Quadrel  10×10"},
}};

// How far each half moves outwards at a cell side, so that the centre column between them
// keeps a width the title fits in; 0 for a side the window does not offer.
double cellSizeCorrectionMm(int cellMm);

// The sheet of a chosen cell side, with the plain footer.
LandscapeLayout customLayout(int cellMm);
// The fixed sheet of a character count; none for PresetCount::None.
std::optional<LandscapeLayout> fixedLayout(PresetCount count);

// The drawings of the two B4 papers. The fixed one throws std::logic_error when no character
// count is chosen, which the window never allows.
void drawCustomB4Sheet(plat::Surface& surface, const SheetSettings& settings);
void drawFixedB4Sheet(plat::Surface& surface, const SheetSettings& settings);

}  // namespace manuscript
