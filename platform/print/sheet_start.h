#pragma once
// What a sheet starts from. The printer keeps its state from one job to the next (units, pen,
// font, colour), so every sheet states the state it must not inherit and applies it in one call
// before it draws; what a field leaves out stays as the surface holds it.

#include <optional>

#include "platform/print/surface.h"

namespace plat {

struct SheetStart {
  ScaleMode unit = ScaleMode::Millimetres;
  std::optional<int> lineWidthDots;
  std::optional<LineStyle> lineStyle;
  std::optional<FontSpec> font;  // the whole font: face, size and styles
  std::optional<double> fontSizePt;  // the size alone (after `font`): the face and styles stay
  std::optional<Rgb> textColour;
  bool operator==(const SheetStart&) const = default;
};

void startSheet(Surface& surface, const SheetStart& start);

}  // namespace plat
