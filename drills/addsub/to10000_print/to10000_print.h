#pragma once
// The print settings of the sheets with numbers up to 10000, shared by the addition program
// add10k and the subtraction program sub10k: 15 numbered problems written in columns on the
// grid with work boxes, or 20 mental problems in two columns.

#include "drills/framework/sheets/print_handlers.h"

namespace drill::to10000 {

enum class SheetKind { Written, Mental };

PrintSettings printSettings(SheetKind kind, Guard guard);

}  // namespace drill::to10000
