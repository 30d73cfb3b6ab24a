/*
 * Builds the request for one loose-leaf sheet, then draws it on a surface or prints it.
 * sheetRequest records whether the chosen font is still the printer's face. drawSheet puts the
 * surface into a fixed starting state: the font, the text colour and a one-dot solid pen. It then
 * draws the name field and hands a SheetContext to the paper member picked for the settings and
 * the target. printSheet sets the paper code on the printer, then draws inside the job with the
 * Printer target.
 */
#include "looseleaf/core/sheet.h"

#include "looseleaf/core/name_field.h"
#include "looseleaf/core/paper_kinds.h"

namespace looseleaf {
namespace {

// The printer keeps its state from one job to the next; a sheet must not inherit the colour,
// the pen or the font styles of the one before.
void startSheet(plat::Surface& s, const SheetRequest& request, DrawTarget target) {
  // The chosen font is used only on the printer. A preview always starts in the default face from
  // the settings, even when the chosen font is in force.
  const bool chosen = target == DrawTarget::Printer && request.chosenFontInForce && request.chosenFont;
  plat::SheetStart start = sheetTextStart(chosen ? &*request.chosenFont : nullptr, defaultSheetFace(request.settings));
  // The pen is reset here because the surface keeps the width and style of the previous job.
  start.lineWidthDots = 1;
  start.lineStyle = plat::LineStyle::Solid;
  plat::startSheet(s, start);
}

}  // namespace

SheetRequest sheetRequest(const LeafSettings& settings, const std::optional<plat::ChosenFont>& chosenFont,
                          const plat::Surface& printer) {
  return SheetRequest{.settings = settings,
                      .chosenFont = chosenFont,
                      .chosenFontInForce = chosenFontInForce(chosenFont, printer)};
}

void drawSheet(plat::Surface& surface, const SheetRequest& request, DrawTarget target) {
  // The member depends on the target as well as the settings, so a preview and a print may draw
  // with different members.
  const PaperMember member = paperMember(request.settings, target);
  const SheetContext sheet{.settings = request.settings,
                           .size = member.size,
                           .target = target,
                           .thinStyle = member.style.value_or(plat::LineStyle::Solid)};
  startSheet(surface, request, target);
  const bool chosen = request.chosenFontInForce && request.chosenFont;
  // The name field gets the chosen font's name whenever that font is in force, whatever the
  // target. Otherwise it gets null.
  drawNameField(surface, sheet, chosen ? &request.chosenFont->font.name : nullptr);
  member.kind->draw(surface, sheet);
}

plat::PrintResult printSheet(plat::Printer& printer, const SheetRequest& request) {
  // The paper code is set before the job is opened, so the single page of the job is on paper of
  // the chosen size.
  printer.setPaperSize(paperCode(request.settings.size));
  return plat::printJob(printer, [&](plat::Printer& p) { drawSheet(p, request, DrawTarget::Printer); });
}

}  // namespace looseleaf
