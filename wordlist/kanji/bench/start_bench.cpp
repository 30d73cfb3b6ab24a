// glyphet's main window made and shown, against a bare dialog of the same widgets.
#include <benchmark/benchmark.h>

#include "platform/bench/show_against_bare_dialog.h"
#include "wordlist/kanji/windows/kanji_main.h"

namespace {

void BM_MainWindowShownAgainstBareDialog(benchmark::State& state) {
  plat::bench::showAgainstBareDialog(state, [] { return std::unique_ptr<QWidget>(kanji::makeKanjiMainWindow()); });
}
BENCHMARK(BM_MainWindowShownAgainstBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
