#include "manuscript/core/sheet_dispatch.h"

#include <array>
#include <stdexcept>

#include "platform/print/print_job.h"

namespace manuscript {
namespace {

constexpr std::array<SheetChoice, 4> kSheetChoices{{
    {.paper = PaperChoice::PortraitB5,
     .paperCode = plat::kPaperB5,
     .orientation = SheetOrientation::AsChosenInTheDialog,
     .preview = PreviewWindowKind::B5,
     .portrait = &kPortraitB5},
    {.paper = PaperChoice::PortraitA4,
     .paperCode = plat::kPaperA4,
     .orientation = SheetOrientation::AsChosenInTheDialog,
     .preview = PreviewWindowKind::A4,
     .portrait = &kPortraitA4},
    {.paper = PaperChoice::LandscapeB4,
     .paperCode = plat::kPaperB4,
     .orientation = SheetOrientation::Landscape,
     .preview = PreviewWindowKind::B4,
     .portrait = nullptr},
    {.paper = PaperChoice::FixedB4,
     .paperCode = plat::kPaperB4,
     .orientation = SheetOrientation::Landscape,
     .preview = PreviewWindowKind::B4,
     .portrait = nullptr},
}};

}  // namespace

const SheetChoice& sheetChoiceFor(PaperChoice paper) {
  for (const SheetChoice& choice : kSheetChoices)
    if (choice.paper == paper) return choice;
  return kSheetChoices.back();
}

bool sheetAvailable(const SheetSettings& settings) { return sheetChoiceFor(settings.paper).portrait != nullptr; }

void drawSheet(plat::Surface& surface, const SheetSettings& settings) {
  const SheetChoice& choice = sheetChoiceFor(settings.paper);
  if (!choice.portrait) throw std::logic_error("no drawing for this paper");
  surface.setScaleMode(plat::ScaleMode::Millimetres);
  // The printer keeps its font from job to job: every sheet starts from the plain sheet font.
  surface.setFont(plat::FontSpec{.name = kSheetFont, .size = surface.fontSize()});
  drawPortraitSheet(surface, *choice.portrait, settings);
}

SheetPrintResult printSheet(plat::Printer& printer, const SheetSettings& settings, const PrinterRequest& request) {
  const SheetChoice& choice = sheetChoiceFor(settings.paper);
  if (!choice.portrait) return {SheetPrintResult::Kind::NotAvailable, kB4NotAvailableMessage};
  printer.setCopies(request.copies);
  printer.setOrientation(choice.orientation == SheetOrientation::Landscape ? plat::Orientation::Landscape
                                                                            : request.orientation);
  printer.setPaperSize(choice.paperCode);
  const plat::PrintJobResult job = plat::printJob(printer, [&](plat::Printer& p) { drawSheet(p, settings); });
  if (!job.printed()) return {SheetPrintResult::Kind::Failed, std::string("印刷できませんでした。") + job.message};
  return {};
}

}  // namespace manuscript
