#pragma once
// The one way a window prints a sheet: the printer dialog, the copies and orientation it
// returns given to the process's printer, then the program's job, which sets what else it
// needs (paper, font) and prints through plat::printJob; and one message for what went wrong.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace plat::ui {

struct SheetOutput {
  // Said before any dialog when the sheet cannot be printed now (no sheet made yet); none: the
  // sheet can be printed.
  std::optional<std::string> notAvailable;
  // The program's job(s) on the printer that the dialog has set up.
  std::function<PrintResult(Printer&)> job;
  // What a cancelled printer dialog says: empty, nothing at all; the word-list printers count
  // a cancel as a failure and say their failure message. Every other failure says the job's
  // own message ("印刷できませんでした。" and why, or the area's).
  std::string cancelledMessage;
};

// Prints `output` with the printer dialog over `dialogParent`, tells the user what went wrong
// in a message box over it, and returns what happened.
PrintResult printWithDialog(const SheetOutput& output, QWidget* dialogParent);

}  // namespace plat::ui
