/*
 * Opens the printer's font dialog from its current font; only a returned choice replaces `kept`.
 */
#include "wordlist/windows/font_choice.h"

#include "platform/ui/dialogs.h"

namespace wordlist {

bool choosePrinterFont(std::optional<plat::ChosenFont>& kept, plat::Printer& printer, QWidget* parent) {
  auto chosen = plat::ui::choosePrinterFont(printer, printer.font(), parent);
  if (!chosen) return false;
  kept = std::move(chosen);
  return true;
}

}  // namespace wordlist
