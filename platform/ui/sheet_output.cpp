/*
 * Runs one print of a sheet from start to end: a sheet that cannot be printed is refused with its
 * message before any dialog, a cancelled dialog says cancelledMessage or nothing, and otherwise
 * the dialog's copies and orientation go to the shared printer before the job runs, whose failure
 * message is shown.
 */
#include "platform/ui/sheet_output.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

namespace plat::ui {
namespace {

void tell(const std::string& message, QWidget* parent) {
  showMessage(QString::fromStdString(message), MessageButtons::Ok, parent);
}

}  // namespace

PrintResult printWithDialog(const SheetOutput& output, QWidget* dialogParent) {
  if (output.notAvailable) {
    tell(*output.notAvailable, dialogParent);
    return PrintResult::notAvailable(*output.notAvailable);
  }
  const std::optional<PrinterChoice> choice = choosePrinter(dialogParent);
  if (!choice) {
    if (!output.cancelledMessage.empty()) tell(output.cancelledMessage, dialogParent);
    return PrintResult::cancelled();
  }
  Printer& p = printer();
  p.setCopies(choice->copies);
  p.setOrientation(choice->orientation);
  // An empty job counts as a failure with kCouldNotPrintMessage, which is then shown like any
  // job's own failure.
  PrintResult result = output.job ? output.job(p) : PrintResult::failed(kCouldNotPrintMessage);
  if (result.printed()) return result;
  tell(result.message, dialogParent);
  return result;
}

}  // namespace plat::ui
