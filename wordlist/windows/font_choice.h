#pragma once
// The font button of a word-list main window: the font dialog's choice goes straight into
// the printer's text settings, and the window keeps the face and colour chosen.

#include <QWidget>

#include "platform/print/printer.h"
#include "wordlist/core/sheet_font.h"

namespace wordlist {

// Shows the font dialog from the printer's font. On OK the printer takes the choice's face,
// size, styles and colour (black when the dialog chose none, never a colour that a sheet left
// on the printer) and `kept` holds the choice; true. Cancelled: nothing changes;
// false.
bool choosePrinterFont(std::optional<plat::ChosenFont>& kept, plat::Printer& printer, QWidget* parent);

}  // namespace wordlist
