#pragma once
// What showing a program's main window costs beyond the widgets themselves: the window made
// and shown until its first paint, set against a bare dialog of plain Qt widgets with the same
// kinds, places, texts, fonts and colours, both in one run.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <functional>
#include <memory>

namespace plat::bench {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Each iteration makes the window with `makeWindow`, shows it and lets it paint, closes it,
// then does the same with the bare dialog, built from a description of the window taken once
// (a picture of the window's own paint stands in for each widget of a class of its own, and a
// tool button shows the window's own icon, loaded already). The
// iteration's time is the program's window; the counters give the bare dialog's time
// ("bare_ms") and the ratio of the two sums ("vs_bare"). Register with ->UseManualTime().
void showAgainstBareDialog(benchmark::State& state, const WindowMaker& makeWindow);

}  // namespace plat::bench
