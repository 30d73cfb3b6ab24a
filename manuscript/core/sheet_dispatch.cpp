#include "manuscript/core/sheet_dispatch.h"

#include <array>

#include "manuscript/core/landscape_presets.h"
#include "platform/print/sheet_start.h"
#include "platform/tables/table_lookup.h"

namespace manuscript {
namespace {

constexpr std::array<SheetChoice, 4> kSheetChoices{{
    {.paper = PaperChoice::PortraitB5,
     .paperCode = plat::kPaperB5,
     .orientation = SheetOrientation::AsChosenInTheDialog,
     .preview = PreviewWindowKind::B5,
     .draw = &drawPortraitLayout<kPortraitB5>},
    {.paper = PaperChoice::PortraitA4,
     .paperCode = plat::kPaperA4,
     .orientation = SheetOrientation::AsChosenInTheDialog,
     .preview = PreviewWindowKind::A4,
     .draw = &drawPortraitLayout<kPortraitA4>},
    {.paper = PaperChoice::LandscapeB4,
     .paperCode = plat::kPaperB4,
     .orientation = SheetOrientation::Landscape,
     .preview = PreviewWindowKind::B4,
     .draw = &drawCustomB4Sheet},
    {.paper = PaperChoice::FixedB4,
     .paperCode = plat::kPaperB4,
     .orientation = SheetOrientation::Landscape,
     .preview = PreviewWindowKind::B4,
     .draw = &drawFixedB4Sheet},
}};

}  // namespace

const SheetChoice& sheetChoiceFor(PaperChoice paper) {
  return plat::rowWith(kSheetChoices, &SheetChoice::paper, paper);
}

void drawSheet(plat::Surface& surface, const SheetSettings& settings) {
  const SheetChoice& choice = sheetChoiceFor(settings.paper);
  // The printer keeps its font from job to job: every sheet starts from the plain sheet font
  // at the size the printer holds (the layouts set their own).
  plat::startSheet(surface, {.font = plat::FontSpec{.name = kSheetFont, .size = surface.fontSize()}});
  choice.draw(surface, settings);
}

plat::PrintResult printSheet(plat::Printer& printer, const SheetSettings& settings) {
  const SheetChoice& choice = sheetChoiceFor(settings.paper);
  // The B4 sheets lie across the paper whatever the dialog chose.
  if (choice.orientation == SheetOrientation::Landscape) printer.setOrientation(plat::Orientation::Landscape);
  printer.setPaperSize(choice.paperCode);
  return plat::printJob(printer, [&](plat::Printer& p) { drawSheet(p, settings); });
}

}  // namespace manuscript
