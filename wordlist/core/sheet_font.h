#pragma once
// The font of a word-list sheet: the face chosen in the font dialog while the printer still
// uses it, else the program's own face.

#include <string>
#include <string_view>

#include "platform/print/print_types.h"
#include "platform/print/printer.h"

namespace wordlist {

// What the font dialog of a main window keeps: the face last chosen and its colour. It lives
// as long as the window.
struct ChosenFont {
  bool chosen = false;
  std::string name;
  plat::Rgb colour;
};

// The chosen face when one was chosen and the printer's font is still that face; else `ownFace`,
// the printer's own default face (vertical gothic for kanji, vertical mincho for easy print).
std::string sheetFontName(const ChosenFont& kept, std::string_view printerFontName, std::string_view ownFace);

// The text colour a job starts with: the chosen font's colour, black when none was chosen.
plat::Rgb startingTextColour(const ChosenFont& kept);

// How every page of a word-list sheet starts: millimetres, and the face by sheetFontName.
void startSheetPage(plat::Surface& page, const ChosenFont& kept, std::string_view ownFace);
// A new page of the job, started so.
void nextSheetPage(plat::Printer& printer, const ChosenFont& kept, std::string_view ownFace);

}  // namespace wordlist
