// The main of the suite's benchmarks: an offscreen Qt application (fonts, painting; with
// PLOVANA_BENCH_WIDGETS one that shows windows) for the whole run, then every registered
// benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>

#ifdef PLOVANA_BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BenchApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
