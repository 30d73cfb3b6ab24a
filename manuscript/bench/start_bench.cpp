// quadrel's main window made and shown, against a bare dialog of the same widgets.
#include <benchmark/benchmark.h>

#include "manuscript/windows/genmain.h"
#include "platform/bench/show_against_bare_dialog.h"
#include "platform/testing/temp_folder.h"

namespace {

void BM_MainWindowShownAgainstBareDialog(benchmark::State& state) {
  const plat::testkit::TempFolder folder;  // no record files yet
  plat::bench::showAgainstBareDialog(state, [&folder] { return std::make_unique<manuscript::Genmain>(folder.path()); });
}
BENCHMARK(BM_MainWindowShownAgainstBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
