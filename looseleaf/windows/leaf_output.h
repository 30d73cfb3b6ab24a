#pragma once
// What the print buttons of the main window and of the preview windows print: one sheet of
// the settings of the moment.

#include <optional>

#include "looseleaf/core/leaf_settings.h"
#include "looseleaf/core/sheet_font.h"
#include "platform/ui/sheet_output.h"

namespace looseleaf {

// The sheet of `settings` for plat::ui::printWithDialog; the chosen font is used while the
// printer the dialog set up still holds its face.
plat::ui::SheetOutput sheetOutput(const LeafSettings& settings, const std::optional<plat::ChosenFont>& chosenFont);

}  // namespace looseleaf
