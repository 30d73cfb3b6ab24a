#include "wordlist/core/sheet_font.h"

namespace wordlist {

std::string sheetFontName(const ChosenFont& kept, std::string_view printerFontName, std::string_view ownFace) {
  if (kept.chosen && !kept.name.empty() && kept.name == printerFontName) return kept.name;
  return std::string(ownFace);
}

plat::Rgb startingTextColour(const ChosenFont& kept) { return kept.chosen ? kept.colour : plat::Rgb{}; }

void startSheetPage(plat::Surface& page, const ChosenFont& kept, std::string_view ownFace) {
  page.setScaleMode(plat::ScaleMode::Millimetres);
  page.setFontName(sheetFontName(kept, page.fontName(), ownFace));
}

void nextSheetPage(plat::Printer& printer, const ChosenFont& kept, std::string_view ownFace) {
  printer.newPage();
  startSheetPage(printer, kept, ownFace);
}

}  // namespace wordlist
