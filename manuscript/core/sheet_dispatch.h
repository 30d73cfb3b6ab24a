#pragma once
// From the window's settings to one sheet: which drawing the paper takes, on which paper size
// and orientation it prints, in which preview window it shows, and printing it as one job.

#include <string>

#include "manuscript/core/portrait_sheet.h"
#include "manuscript/core/sheet_settings.h"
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

struct SheetChoice {
  PaperChoice paper;
  int paperCode;
  SheetOrientation orientation;
  PreviewWindowKind preview;
  const PortraitPaper* portrait;  // the sheet's drawing; null while the paper has none yet
};

const SheetChoice& sheetChoiceFor(PaperChoice paper);

// True when the chosen paper's sheet can be printed and previewed.
bool sheetAvailable(const SheetSettings& settings);

// Sets the surface to millimetres and the sheet font (plain, as every sheet starts), then draws
// the chosen sheet. Throws std::logic_error for a paper without a drawing.
void drawSheet(plat::Surface& surface, const SheetSettings& settings);

// What the printer dialog returned.
struct PrinterRequest {
  int copies = 1;
  plat::Orientation orientation = plat::Orientation::Portrait;
};

struct SheetPrintResult {
  enum class Kind { Printed, NotAvailable, Failed };
  Kind kind = Kind::Printed;
  std::string message;  // for the user, unless printed
  bool printed() const { return kind == Kind::Printed; }
};

// Prints the chosen sheet as one job: copies and orientation from the dialog (the B4 papers
// always landscape), the paper's size, then the drawing. Any error discards the job.
SheetPrintResult printSheet(plat::Printer& printer, const SheetSettings& settings, const PrinterRequest& request);

}  // namespace manuscript
