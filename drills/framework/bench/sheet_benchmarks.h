#pragma once
// Benchmarks of making sheets: the first sheet of a window in a process (its walk, when it
// has one, included) and the sheets after it. Registered once per window, from one loop.

#include <benchmark/benchmark.h>

#include <string>

#include "drills/framework/core/sheet_definition.h"

namespace drill::bench {

// Registers "first-sheet/<name>" and "later-sheets/<name>" for one sheet; `sheetSpec` must
// outlive the run. Each reports how the sheet is drawn in its label.
void registerSheetBenchmarks(const std::string& name, const SheetSpec& sheetSpec);

}  // namespace drill::bench
