// centrel's main window made and shown, against a bare dialog of the same widgets.
#include <benchmark/benchmark.h>

#include "hundred/windows/hyakukwomain.h"
#include "platform/bench/show_against_bare_dialog.h"

namespace {

void BM_MainWindowShownAgainstBareDialog(benchmark::State& state) {
  plat::bench::showAgainstBareDialog(state, [] { return std::make_unique<hundred::HyakuKwoMain>(); });
}
BENCHMARK(BM_MainWindowShownAgainstBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
