/*
 * Picks the face of each sheet page from the kept dialog choice or the program's own face, and
 * starts the page with it, keeping the printer's current size and styles.
 */
#include "wordlist/core/sheet_font.h"

#include "platform/print/sheet_start.h"

namespace wordlist {

std::string sheetFontName(const std::optional<plat::ChosenFont>& kept, std::string_view printerFontName,
                          std::string_view ownFace) {
  // A choice counts only while the printer still reports that same non-empty face; any other face,
  // or no choice at all, gives ownFace.
  if (kept && !kept->font.name.empty() && kept->font.name == printerFontName) return kept->font.name;
  return std::string(ownFace);
}

plat::Rgb startingTextColour(const std::optional<plat::ChosenFont>& kept) { return kept ? kept->colour : plat::Rgb{}; }

void startSheetPage(plat::Surface& page, const std::optional<plat::ChosenFont>& kept, std::string_view ownFace) {
  plat::FontSpec font = page.font();
  font.name = sheetFontName(kept, page.fontName(), ownFace);
  plat::startSheet(page, {.font = font});
}

void nextSheetPage(plat::Printer& printer, const std::optional<plat::ChosenFont>& kept, std::string_view ownFace) {
  printer.newPage();
  startSheetPage(printer, kept, ownFace);
}

}  // namespace wordlist
