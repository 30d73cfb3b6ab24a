/*
 * Sets the unit always and each optional field only when present; the whole font comes before the
 * size, so a given size overrides the font's own.
 */
#include "platform/print/sheet_start.h"

namespace plat {

void startSheet(Surface& surface, const SheetStart& start) {
  surface.setScaleMode(start.unit);
  if (start.lineWidthDots) surface.setDrawWidth(*start.lineWidthDots);
  if (start.lineStyle) surface.setDrawStyle(*start.lineStyle);
  if (start.font) surface.setFont(*start.font);
  if (start.fontSizePt) surface.setFontSize(*start.fontSizePt);
  if (start.textColour) surface.setForeColour(*start.textColour);
}

}  // namespace plat
