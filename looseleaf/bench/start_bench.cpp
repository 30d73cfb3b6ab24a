// linolet's main window made and shown, against a bare dialog of the same widgets.
#include <benchmark/benchmark.h>

#include "looseleaf/windows/leaf_main.h"
#include "platform/bench/show_against_bare_dialog.h"

namespace {

void BM_MainWindowShownAgainstBareDialog(benchmark::State& state) {
  plat::bench::showAgainstBareDialog(state, [] { return std::make_unique<looseleaf::LeafMain>(); });
}
BENCHMARK(BM_MainWindowShownAgainstBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
