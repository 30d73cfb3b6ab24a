#pragma once
// From the window's settings to one sheet: which drawing the paper takes, on which paper size
// and orientation it prints, in which preview window it shows, and printing it as one job.

#include "manuscript/core/portrait_sheet.h"
#include "manuscript/core/sheet_settings.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace manuscript {

// The face every sheet starts from; the layouts set only the sizes.
inline constexpr const char* kSheetFont = "ＭＳゴシック";

// The preview window of a paper: prea4, preb4 or preb5.
enum class PreviewWindowKind { A4, B4, B5 };

enum class SheetOrientation { AsChosenInTheDialog, Landscape };

// Draws one sheet of a paper from the settings, in millimetres, on the printer page or on the
// preview picture alike.
using SheetDrawing = void (*)(plat::Surface& surface, const SheetSettings& settings);

struct SheetChoice {
  PaperChoice paper;
  int paperCode;
  SheetOrientation orientation;
  PreviewWindowKind preview;
  SheetDrawing draw;
};

const SheetChoice& sheetChoiceFor(PaperChoice paper);

// Sets the surface to millimetres and the sheet font (plain, as every sheet starts), then draws
// the chosen sheet.
void drawSheet(plat::Surface& surface, const SheetSettings& settings);

// Prints the chosen sheet as one job on the printer as the printer dialog left it (copies,
// orientation): the B4 papers turned landscape, the paper's size set, then the drawing. Any
// error discards the job.
plat::PrintResult printSheet(plat::Printer& printer, const SheetSettings& settings);

}  // namespace manuscript
