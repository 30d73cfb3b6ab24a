#pragma once
// One loose-leaf sheet, printed or previewed: a defined starting state, the sheet font, the
// name field and then the one member that draws the chosen paper kind for the size, the rule
// style and the target.

#include <optional>

#include "looseleaf/core/leaf_settings.h"
#include "looseleaf/core/sheet_font.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace looseleaf {

struct SheetRequest {
  LeafSettings settings;
  std::optional<plat::ChosenFont> chosenFont;  // the font dialog's last choice
  bool chosenFontInForce = false;              // the printer still held its face when asked
};

// The request for the settings, with the chosen font in force while `printer` holds its face.
SheetRequest sheetRequest(const LeafSettings& settings, const std::optional<plat::ChosenFont>& chosenFont,
                          const plat::Surface& printer);

// Draws the whole sheet on the surface. Every sheet starts from the same state: black text (the
// chosen font's colour while that font is in force on the printer), lines one dot wide and
// solid.
void drawSheet(plat::Surface& surface, const SheetRequest& request, DrawTarget target);

// Prints one sheet as one job of one page on the paper of the chosen size; the copies and the
// orientation are the printer's (as the printer dialog left them).
plat::PrintResult printSheet(plat::Printer& printer, const SheetRequest& request);

}  // namespace looseleaf
