#include "drills/framework/bench/sheet_benchmarks.h"

#include "drills/framework/core/generator.h"
#include "drills/framework/core/problem_draw.h"

namespace drill::bench {
namespace {

// How the sheet was drawn: from its admitted draws (how many, over how many keys, and how many
// operand values the walk tried to find them) or again.
std::string methodLabel(const SheetSpec& sheetSpec) {
  const auto draws = walkedDrawsOf(sheetSpec);
  if (!draws) return "drawn again";
  return "walked: " + std::to_string(draws->drawCount()) + " draws, " + std::to_string(draws->keyCount()) + " keys, " +
         std::to_string(draws->valuesTried()) + " tried";
}

void firstSheet(benchmark::State& state, const SheetSpec* sheetSpec) {
  uint32_t seed = 0;
  for (auto _ : state) {
    clearWalks();
    plat::Random random(seed++);
    benchmark::DoNotOptimize(generateSheet(*sheetSpec, random));
  }
  state.SetLabel(methodLabel(*sheetSpec));
}

void laterSheets(benchmark::State& state, const SheetSpec* sheetSpec) {
  plat::Random first(0);
  generateSheet(*sheetSpec, first);  // the walk, if any, before the timing
  uint32_t seed = 1;
  for (auto _ : state) {
    plat::Random random(seed++);
    benchmark::DoNotOptimize(generateSheet(*sheetSpec, random));
  }
  state.SetLabel(methodLabel(*sheetSpec));
}

}  // namespace

void registerSheetBenchmarks(const std::string& name, const SheetSpec& sheetSpec) {
  benchmark::RegisterBenchmark(("first-sheet/" + name).c_str(), firstSheet, &sheetSpec)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("later-sheets/" + name).c_str(), laterSheets, &sheetSpec)->Unit(benchmark::kMillisecond);
}

}  // namespace drill::bench
