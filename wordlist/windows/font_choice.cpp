#include "wordlist/windows/font_choice.h"

#include "platform/ui/dialogs.h"

namespace wordlist {

bool choosePrinterFont(ChosenFont& kept, plat::Printer& printer, QWidget* parent) {
  const auto chosen = plat::ui::choosePrinterFont(printer, printer.font(), parent);
  if (!chosen) return false;
  kept = {.chosen = true, .name = chosen->font.name, .colour = chosen->colour};
  return true;
}

}  // namespace wordlist
