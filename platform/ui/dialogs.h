#pragma once
// The printer and font dialogs.

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/print/print_types.h"

namespace plat::ui {

struct PrinterChoice {
  int copies = 1;
  Orientation orientation = Orientation::Portrait;
};

// The system printer dialog (no page selection, no print to file). nullopt when cancelled.
// When PLOVANA_PDF_DIR is set the dialog is passed over as if accepted with its defaults.
std::optional<PrinterChoice> choosePrinter(QWidget* parent = nullptr);

struct FontChoice {
  FontSpec font;
  Rgb colour;
};

// The font dialog, starting from `initial`. nullopt when cancelled.
std::optional<FontChoice> chooseFont(const FontSpec& initial, Rgb colour, QWidget* parent = nullptr);

// Tests answer the dialogs instead of a user; empty functions restore them.
void setPrinterDialogHook(std::function<std::optional<PrinterChoice>()> hook);
void setFontDialogHook(std::function<std::optional<FontChoice>(const FontSpec&, Rgb)> hook);

}  // namespace plat::ui
