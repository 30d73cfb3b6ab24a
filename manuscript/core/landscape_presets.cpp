/*
 * Supplies the layouts of the two B4 landscape drawings. A per-side correction table serves both:
 * the chosen-size layout takes its side from the settings, and the fixed layout finds its side and
 * footer in kFixedB4Presets by character count. The two draw functions build their layout and hand
 * it, with the settings, to drawLandscapeSheet.
 */
#include "manuscript/core/landscape_presets.h"

#include <stdexcept>

#include "manuscript/core/sheet_strokes.h"
#include "platform/tables/table_lookup.h"

namespace manuscript {
namespace {

struct CellSizeCorrection {
  int cellMm;
  double correctionMm;
};

// Sides 5 through 40 mm, each once; lookup is by exact side.
constexpr std::array<CellSizeCorrection, 36> kCellSizeCorrections{{
    {.cellMm = 5, .correctionMm = 3},     {.cellMm = 6, .correctionMm = 1},     {.cellMm = 7, .correctionMm = 3},
    {.cellMm = 8, .correctionMm = 2.5},   {.cellMm = 9, .correctionMm = -1},    {.cellMm = 10, .correctionMm = 0},
    {.cellMm = 11, .correctionMm = -1},   {.cellMm = 12, .correctionMm = -3},   {.cellMm = 13, .correctionMm = 2},
    {.cellMm = 14, .correctionMm = -1},   {.cellMm = 15, .correctionMm = 3},    {.cellMm = 16, .correctionMm = -3},
    {.cellMm = 17, .correctionMm = 1},    {.cellMm = 18, .correctionMm = -7},   {.cellMm = 19, .correctionMm = -3.5},
    {.cellMm = 20, .correctionMm = 0},    {.cellMm = 21, .correctionMm = 5},    {.cellMm = 22, .correctionMm = -7},
    {.cellMm = 23, .correctionMm = -3.5}, {.cellMm = 24, .correctionMm = -1},   {.cellMm = 25, .correctionMm = 2},
    {.cellMm = 26, .correctionMm = 4.5},  {.cellMm = 27, .correctionMm = -11.5}, {.cellMm = 28, .correctionMm = -9},
    {.cellMm = 29, .correctionMm = -7},   {.cellMm = 30, .correctionMm = -5},   {.cellMm = 31, .correctionMm = -3},
    {.cellMm = 32, .correctionMm = -1},   {.cellMm = 33, .correctionMm = 1},    {.cellMm = 34, .correctionMm = 3.5},
    {.cellMm = 35, .correctionMm = 5},    {.cellMm = 36, .correctionMm = -15},  {.cellMm = 37, .correctionMm = -13},
    {.cellMm = 38, .correctionMm = -12},  {.cellMm = 39, .correctionMm = -10},  {.cellMm = 40, .correctionMm = -9},
}};

}  // namespace

// A side not in the table gets no correction rather than an error.
double cellSizeCorrectionMm(int cellMm) {
  const CellSizeCorrection* row = plat::findRow(kCellSizeCorrections, &CellSizeCorrection::cellMm, cellMm);
  return row ? row->correctionMm : 0;
}

// The chosen-size sheet always carries the plain footer.
LandscapeLayout customLayout(int cellMm) {
  return {.cellMm = cellMm, .correctionMm = cellSizeCorrectionMm(cellMm), .footerLabel = kFooterLabel};
}

// Example: Chars240 gives a 13 mm side, a correction of 2 mm and the footer "Quadrel  15×16".
std::optional<LandscapeLayout> fixedLayout(PresetCount count) {
  const FixedB4Preset* preset = plat::findRow(kFixedB4Presets, &FixedB4Preset::count, count);
  // PresetCount::None has no row, so it yields no layout.
  if (!preset) return std::nullopt;
  return LandscapeLayout{.cellMm = preset->cellMm,
                         .correctionMm = cellSizeCorrectionMm(preset->cellMm),
                         .footerLabel = preset->footerLabel};
}

void drawCustomB4Sheet(plat::Surface& surface, const SheetSettings& settings) {
  // The settings' pitch is taken as the cell side.
  drawLandscapeSheet(surface, customLayout(settings.pitchMm), settings);
}

void drawFixedB4Sheet(plat::Surface& surface, const SheetSettings& settings) {
  const auto layout = fixedLayout(settings.preset);
  // Thrown before anything is drawn, so the surface is left untouched.
  if (!layout) throw std::logic_error("no character count chosen for the fixed B4 sheet");
  drawLandscapeSheet(surface, *layout, settings);
}

}  // namespace manuscript
