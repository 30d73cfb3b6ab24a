#pragma once
// The font of a word-list sheet: the face chosen in the font dialog while the printer still
// uses it, else the program's own face.

#include <optional>
#include <string>
#include <string_view>

#include "platform/print/chosen_font.h"
#include "platform/print/print_types.h"
#include "platform/print/printer.h"

namespace wordlist {

// `kept` is what the font dialog of a main window keeps: the font last chosen and its colour,
// none before the first choice. It lives as long as the window.

// The chosen face when one was chosen and the printer's font is still that face; else `ownFace`,
// the printer's own default face (vertical gothic for kanji, vertical mincho for easy print).
std::string sheetFontName(const std::optional<plat::ChosenFont>& kept, std::string_view printerFontName,
                          std::string_view ownFace);

// The text colour a job starts with: the chosen font's colour, black when none was chosen.
plat::Rgb startingTextColour(const std::optional<plat::ChosenFont>& kept);

// How every page of a word-list sheet starts: millimetres, and the face by sheetFontName (the
// size and styles as the printer holds them).
void startSheetPage(plat::Surface& page, const std::optional<plat::ChosenFont>& kept, std::string_view ownFace);
// A new page of the job, started so.
void nextSheetPage(plat::Printer& printer, const std::optional<plat::ChosenFont>& kept, std::string_view ownFace);

}  // namespace wordlist
