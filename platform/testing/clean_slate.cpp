/*
 * Keeps the added reset steps in a function-local list, made on first use so adding works from any
 * static initializer, and runs them after the platform's own resets.
 */
#include "platform/testing/clean_slate.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/files/fault_injection.h"
#include "platform/files/file_system.h"
#include "platform/print/printer.h"
#include "platform/time/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

namespace plat::testkit {
namespace {

std::vector<CleanSlate::ResetStep>& addedSteps() {
  static std::vector<CleanSlate::ResetStep> steps;
  return steps;
}

}  // namespace

void CleanSlate::addResetStep(ResetStep step) {
  auto& steps = addedSteps();
  // A step already in the list is not added again but still runs now, so each reset runs it once
  // however often it was added.
  if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
  step();
}

void CleanSlate::reset() {
  ui::setMessageHook({});
  ui::setProgramTitle({});
  ui::setPrinterDialogHook({});
  ui::setFontDialogHook({});
  setTimeOfDaySource({});
  setProgramFolder({});
  setFileFaultHook({});
  setBackendOverride({});
  // A test never prints on a real printer, also after one started a program's set-up.
  setSystemPrinterBackend({});
  unsetenv("PLOVANA_PDF_DIR");
  unsetenv("PLOVANA_PRINT_LOG");
  printer().restoreStartingState();
  // Added steps run last, in the order they were first added.
  for (const ResetStep step : addedSteps()) step();
}

}  // namespace plat::testkit
