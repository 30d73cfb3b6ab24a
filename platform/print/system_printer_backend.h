#pragma once
// Jobs to the system's default printer through Qt's print support.

#include "platform/print/printer.h"

namespace plat {

// Makes the system printer the destination of jobs when no PDF folder is set.
void installSystemPrinterBackend();

}  // namespace plat
