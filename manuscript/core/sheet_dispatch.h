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

// What the print and preview buttons say while the B4 landscape sheets cannot be drawn yet.
inline constexpr const char* kB4NotAvailableMessage =
    "B4/A4定型とB4/A4横の原稿用紙は、まだ印刷もプレビューもできません。B5縦かA4縦を選んでください。";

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
  SheetDrawing draw = nullptr;  // none while the paper's layout is not built yet
};

const SheetChoice& sheetChoiceFor(PaperChoice paper);

// True when the chosen paper's sheet can be printed and previewed.
bool sheetAvailable(const SheetSettings& settings);

// Sets the surface to millimetres and the sheet font (plain, as every sheet starts), then draws
// the chosen sheet. Throws std::logic_error for a paper without a drawing.
void drawSheet(plat::Surface& surface, const SheetSettings& settings);

// Prints the chosen sheet as one job on the printer as the printer dialog left it (copies,
// orientation): the B4 papers turned landscape, the paper's size set, then the drawing. Any
// error discards the job; a paper without a drawing prints nothing.
plat::PrintResult printSheet(plat::Printer& printer, const SheetSettings& settings);

}  // namespace manuscript
