#include "wordlist/windows/font_choice.h"

#include "platform/ui/dialogs.h"

namespace wordlist {

bool choosePrinterFont(ChosenFont& kept, plat::Printer& printer, QWidget* parent) {
  const auto choice = plat::ui::chooseFont(printer.font(), printer.foreColour(), parent);
  if (!choice) return false;
  printer.setFont(choice->font);
  printer.setForeColour(choice->colour);
  kept = {.chosen = true, .name = choice->font.name, .colour = choice->colour};
  return true;
}

}  // namespace wordlist
