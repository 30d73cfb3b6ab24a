#include "platform/ui/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstdlib>

#include "platform/print/printer.h"
#include "platform/ui/font_dialog.h"

namespace plat::ui {
namespace {
std::function<std::optional<PrinterChoice>()>& printerHook() {
  static std::function<std::optional<PrinterChoice>()> hook;
  return hook;
}
std::function<std::optional<FontChoice>(const FontSpec&)>& fontHook() {
  static std::function<std::optional<FontChoice>(const FontSpec&)> hook;
  return hook;
}
}  // namespace

void setPrinterDialogHook(std::function<std::optional<PrinterChoice>()> hook) { printerHook() = std::move(hook); }
void setFontDialogHook(std::function<std::optional<FontChoice>(const FontSpec&)> hook) {
  fontHook() = std::move(hook);
}

std::optional<PrinterChoice> choosePrinter(QWidget* parent) {
  if (printerHook()) return printerHook()();
  const char* pdfDir = std::getenv("PLOVANA_PDF_DIR");
  if (pdfDir && *pdfDir) return PrinterChoice{};
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrinterChoice choice;
  choice.copies = printer.copyCount();
  choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                                    : Orientation::Portrait;
  return choice;
}

std::optional<FontChoice> chooseFont(const FontSpec& initial, QWidget* parent) {
  if (fontHook()) return fontHook()(initial);
  FontDialog dialog(initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

std::optional<PrinterFont> choosePrinterFont(Printer& printer, const FontSpec& initial, QWidget* parent) {
  const std::optional<FontChoice> choice = chooseFont(initial, parent);
  if (!choice) return std::nullopt;
  const PrinterFont chosen{.font = choice->font, .colour = choice->colour.value_or(Rgb{})};
  printer.setFont(chosen.font);
  printer.setForeColour(chosen.colour);
  return chosen;
}

}  // namespace plat::ui
