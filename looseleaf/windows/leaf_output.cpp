/*
 * Turns a settings snapshot and a font choice into a print job that builds its sheet request for
 * the printer the dialog hands it.
 */
#include "looseleaf/windows/leaf_output.h"

#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/core/sheet.h"

namespace looseleaf {

plat::ui::SheetOutput sheetOutput(const LeafSettings& settings, const std::optional<plat::ChosenFont>& chosenFont) {
  // Copies are captured, so later control changes never reach this job. The request is built from
  // the printer passed in at print time.
  return {.job = [settings, chosenFont](plat::Printer& printer) {
            return printSheet(printer, sheetRequest(settings, chosenFont, printer));
          }};
}

}  // namespace looseleaf
