#pragma once
// The printer and font dialogs.

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/print/chosen_font.h"
#include "platform/print/print_types.h"

namespace plat {
class Printer;
}

namespace plat::ui {

struct PrinterChoice {
  int copies = 1;
  Orientation orientation = Orientation::Portrait;
};

// The system printer dialog (no page selection, no print to file). nullopt when cancelled.
// When PLOVANA_PDF_DIR is set the dialog is passed over as if accepted with its defaults.
std::optional<PrinterChoice> choosePrinter(QWidget* parent = nullptr);

// The font dialog (platform/ui/font_dialog.h), starting from `initial`: each Japanese face
// also in its vertical "@" form, whose name the choice carries unchanged. nullopt when
// cancelled.
std::optional<ChosenFont> chooseFont(const FontSpec& initial, QWidget* parent = nullptr);

// The font button of the programs that have one: the font dialog from `initial`; on OK the
// printer takes the chosen face, size and styles at once, and as its text colour the colour
// of the choice, black when it chose none (never a colour a sheet left on the printer, such
// as red answers). Returns the choice; cancelled: nothing changes, nullopt.
std::optional<ChosenFont> choosePrinterFont(Printer& printer, const FontSpec& initial, QWidget* parent = nullptr);

// Tests answer the dialogs instead of a user; empty functions restore them.
void setPrinterDialogHook(std::function<std::optional<PrinterChoice>()> hook);
void setFontDialogHook(std::function<std::optional<ChosenFont>(const FontSpec& initial)> hook);

}  // namespace plat::ui
