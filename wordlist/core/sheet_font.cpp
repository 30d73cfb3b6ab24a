#include "wordlist/core/sheet_font.h"

namespace wordlist {

std::string sheetFontName(const ChosenFont& kept, std::string_view printerFontName, std::string_view ownFace) {
  if (kept.chosen && !kept.name.empty() && kept.name == printerFontName) return kept.name;
  return std::string(ownFace);
}

plat::Rgb startingTextColour(const ChosenFont& kept) { return kept.chosen ? kept.colour : plat::Rgb{}; }

}  // namespace wordlist
