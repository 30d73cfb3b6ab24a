#pragma once
// What the font dialog gave: the face, size and styles, and the text colour, black where the
// dialog chose none. The printer takes it at once; a main window keeps its last one while it
// is open, and its sheets print in it while the printer still holds its face.

#include "platform/print/print_types.h"

namespace plat {

struct ChosenFont {
  FontSpec font;
  Rgb colour;
  bool operator==(const ChosenFont&) const = default;
};

}  // namespace plat
