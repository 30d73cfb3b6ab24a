#pragma once
// How the print button of every word-list printer prints: through the printer dialog, a
// cancelled dialog counted as a failure and told with the one message of these printers
// (as are a list not loaded and a list too short, by the job), a printer's own failure told
// as it is.

#include <functional>

#include "platform/print/print_job.h"
#include "platform/ui/sheet_output.h"
#include "wordlist/core/sheet_lines.h"

namespace wordlist {

inline plat::ui::SheetOutput wordListPrint(std::function<plat::PrintResult(plat::Printer&)> job) {
  return {.job = std::move(job), .cancelledMessage = kNoDataOrCancelledMessage};
}

}  // namespace wordlist
