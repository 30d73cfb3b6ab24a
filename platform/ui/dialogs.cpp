/*
 * Wraps the system printer dialog and the suite's font dialog behind plain functions that tests
 * can answer instead of a user. Each entry point first checks its hook, kept in a function-local
 * static, and opens a real dialog only while that hook is empty. choosePrinterFont runs chooseFont
 * and, only when it returns a choice, applies the font and colour to the printer.
 */
#include "platform/ui/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstdlib>

#include "platform/print/printer.h"
#include "platform/ui/font_dialog.h"

namespace plat::ui {
namespace {
// A function-local static exists from its first use, whichever file calls it first; it stays empty
// until a test sets it.
std::function<std::optional<PrinterChoice>()>& printerHook() {
  static std::function<std::optional<PrinterChoice>()> hook;
  return hook;
}
std::function<std::optional<ChosenFont>(const FontSpec&)>& fontHook() {
  static std::function<std::optional<ChosenFont>(const FontSpec&)> hook;
  return hook;
}
}  // namespace

void setPrinterDialogHook(std::function<std::optional<PrinterChoice>()> hook) { printerHook() = std::move(hook); }
void setFontDialogHook(std::function<std::optional<ChosenFont>(const FontSpec&)> hook) {
  fontHook() = std::move(hook);
}

std::optional<PrinterChoice> choosePrinter(QWidget* parent) {
  // A set hook answers before anything else, including the PDF directory check.
  if (printerHook()) return printerHook()();
  const char* pdfDir = std::getenv("PLOVANA_PDF_DIR");
  // An empty PLOVANA_PDF_DIR counts as unset. A set one yields the struct defaults, one copy in
  // portrait, without opening a dialog.
  if (pdfDir && *pdfDir) return PrinterChoice{};
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrinterChoice choice;
  choice.copies = printer.copyCount();
  // Only the copy count and the orientation leave the dialog; every other setting goes away with
  // the local QPrinter.
  choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                                    : Orientation::Portrait;
  return choice;
}

std::optional<ChosenFont> chooseFont(const FontSpec& initial, QWidget* parent) {
  if (fontHook()) return fontHook()(initial);
  FontDialog dialog(initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

std::optional<ChosenFont> choosePrinterFont(Printer& printer, const FontSpec& initial, QWidget* parent) {
  const std::optional<ChosenFont> chosen = chooseFont(initial, parent);
  // On cancel the printer keeps its font and colour.
  if (!chosen) return std::nullopt;
  printer.setFont(chosen->font);
  printer.setForeColour(chosen->colour);
  return chosen;
}

}  // namespace plat::ui
