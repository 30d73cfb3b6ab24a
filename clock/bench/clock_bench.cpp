// Making a sheet's six times (the slowest choice: every minute from half past, each minute
// drawn at least twice) and printing the sheet with its answer page to the recorder and to PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "clock/core/clock_sheet.h"
#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/time/clock.h"

namespace {

using namespace clocks;

ClockSheet sampleSheet() {
  plat::Random random(42);
  return {.problems = makeClockProblems({.range = MinuteRange::FromHalfPast}, [&random] { return random.next(); }),
          .grade = GradeWords::Grade2,
          .paper = plat::ScaledPaper::A4,
          .answerPage = AnswerPage::Printed};
}

void BM_MakeClockProblems(benchmark::State& state) {
  plat::Random random(1);
  const UnitRandom next = [&random] { return random.next(); };
  for (auto _ : state) benchmark::DoNotOptimize(makeClockProblems({.range = MinuteRange::FromHalfPast}, next));
}
BENCHMARK(BM_MakeClockProblems);

void BM_SheetToRecorder(benchmark::State& state) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::Printer printer;
  const ClockSheet sheet = sampleSheet();
  for (auto _ : state) {
    printClockSheet(printer, sheet);
    printer.endDoc();
    recording->clear();
  }
  plat::setBackendOverride({});
}
BENCHMARK(BM_SheetToRecorder)->Unit(benchmark::kMillisecond);

void BM_SheetToPdf(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "plovana-bench-clock.pdf";
  plat::setBackendOverride([path](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
  plat::Printer printer;
  const ClockSheet sheet = sampleSheet();
  for (auto _ : state) {
    printClockSheet(printer, sheet);
    printer.endDoc();
  }
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_SheetToPdf)->Unit(benchmark::kMillisecond);

// The same sheet through the PDF folder, against the bare replay of what it draws.
void BM_SheetToPdfAgainstBareReplay(benchmark::State& state) {
  const ClockSheet sheet = sampleSheet();
  plat::bench::printAgainstBareReplay(
      state, [&sheet](plat::Printer& printer) { return plat::printJob(printer, [&sheet](plat::Printer& p) { printClockSheet(p, sheet); }); });
}
BENCHMARK(BM_SheetToPdfAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
