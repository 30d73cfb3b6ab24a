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

// What a cancelled printer dialog does: nothing at all, or the word-list printers' way, which
// count the cancel as a failure and say their failure message.
enum class CancelledDialog { Silent, SaysFailure };

struct SheetOutput {
  // Said before any dialog when the sheet cannot be printed now (a kind not built yet, no
  // sheet made); none: the sheet can be printed.
  std::optional<std::string> notAvailable;
  // The program's job(s) on the printer that the dialog has set up.
  std::function<PrintResult(Printer&)> job;
  CancelledDialog cancelled = CancelledDialog::Silent;
  // Empty: a failure says its own message ("印刷できませんでした。" and why); else every
  // failure, and a cancel that SaysFailure, says this one message.
  std::string everyFailure;
  // What a cancel that SaysFailure says when it is set (else everyFailure), so that the other
  // failures may keep their own messages.
  std::string cancelledMessage;
};

// Prints `output` with the printer dialog over `dialogParent`, tells the user what went wrong
// in a message box over it, and returns what happened.
PrintResult printWithDialog(const SheetOutput& output, QWidget* dialogParent);

}  // namespace plat::ui
