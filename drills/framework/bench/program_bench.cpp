// Benchmarks of one drill program: making the first sheet of every window (its walk
// included) and the sheets after it, and printing a sheet in each mode to the recorder and
// to PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "drills/framework/bench/sheet_benchmarks.h"
#include "drills/framework/core/generator.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/problem_file/problem_file.h"
#include "platform/bench/print_against_bare_replay.h"
#include "platform/files/file_system.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"

namespace {
namespace fs = std::filesystem;

// Where the benchmark's print jobs go.
enum class Output { Recorder, Pdf };

// Generates one sheet with seed 1 and writes its problem file once, outside the timed loop. It
// routes print jobs to the chosen backend, so each iteration times only runPrintAction reading
// that file and printing.
void print(benchmark::State& state, const drill::WorksheetWindow* window, drill::PrintMode mode, Output output) {
  // The process id in the folder name keeps concurrent benchmark processes from sharing files.
  const fs::path folder = fs::temp_directory_path() / ("plovana-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  plat::Random random(1);
  const auto sheet = drill::generateSheet(window->sheet, random);
  drill::writeProblemFile(folder, sheet.answerPart, sheet.problemPart);
  auto recording = std::make_shared<plat::Recording>();
  const fs::path pdfPath = folder / "sheet.pdf";
  if (output == Output::Pdf) {
    // Every job gets a new PdfBackend on the same path, so each iteration writes over the previous
    // PDF.
    plat::setBackendOverride([pdfPath](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(pdfPath); });
  } else {
    plat::setBackendOverride(plat::recorderFactory(recording));
  }
  plat::Printer printer;
  for (auto _ : state) {
    const plat::PrintResult result = drill::runPrintAction(mode, window->print, folder / drill::kProblemFileName, printer);
    if (!result.printed()) {
      state.SkipWithError(result.message.c_str());  // a print that failed measures nothing
      break;
    }
    // Clearing the recording keeps it from growing across iterations.
    recording->clear();
  }
  // Resetting the override keeps later benchmarks in this process from printing into this one's
  // backend.
  plat::setBackendOverride({});
  fs::remove_all(folder);
}

// The same sheet through the PDF folder, against the bare replay of what it draws.
void printAgainstBareReplay(benchmark::State& state, const drill::WorksheetWindow* window, drill::PrintMode mode) {
  const fs::path folder = fs::temp_directory_path() / ("plovana-bench-sheet-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  plat::Random random(1);
  const auto sheet = drill::generateSheet(window->sheet, random);
  drill::writeProblemFile(folder, sheet.answerPart, sheet.problemPart);
  // Registered with UseManualTime, so the reported time is whatever this helper sets, not the
  // loop's wall time.
  plat::bench::printAgainstBareReplay(state, [&](plat::Printer& printer) {
    return drill::runPrintAction(mode, window->print, folder / drill::kProblemFileName, printer);
  });
  fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 leaves an existing QT_QPA_PLATFORM untouched; the variable must be set before
  // QGuiApplication is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const drill::DrillProgram& program = drill::thisDrillProgram();
  for (const auto& window : program.windows) drill::bench::registerSheetBenchmarks(window.name, window.sheet);
  const std::pair<drill::PrintMode, const char*> modes[] = {{drill::PrintMode::ProblemSheet, "sheet"},
                                                           {drill::PrintMode::AnswersOnSeparateSheet, "separate"},
                                                           {drill::PrintMode::AnswersAtBottom, "bottom"}};
  // Only the first window is printed; program.windows must not be empty.
  const drill::WorksheetWindow* first = &program.windows.front();
  for (const auto& [mode, name] : modes) {
    benchmark::RegisterBenchmark((std::string("print-recorder/") + name).c_str(), print, first, mode, Output::Recorder)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("print-pdf/") + name).c_str(), print, first, mode, Output::Pdf)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("print-pdf-vs-bare/") + name).c_str(), printAgainstBareReplay, first, mode)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
