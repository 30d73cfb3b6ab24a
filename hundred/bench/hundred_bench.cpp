// Making the slowest hundred-problem sheets (the kinds that accept fewest draws), writing the
// problem file by its protocol, and rendering the two pages to the recorder and to PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "hundred/core/hundred_file.h"
#include "hundred/core/hundred_print.h"
#include "hundred/core/hundred_sheet.h"
#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recorder.h"
#include "platform/testing/temp_folder.h"

namespace {

using namespace hundred;

void BM_MakeSheet(benchmark::State& state, const char* button) {
  const HundredKind& kind = *kindByButton(button);
  uint32_t seed = 0;
  for (auto _ : state) {
    plat::Random random(seed++ % 6000);
    benchmark::DoNotOptimize(makeHundredProblems(kind, random));
  }
}
// Fewest accepted draws: 288 of 10000 and 576 of 10000, with the repeat test.
BENCHMARK_CAPTURE(BM_MakeSheet, Command3, "Command3");
BENCHMARK_CAPTURE(BM_MakeSheet, Command8, "Command8");
BENCHMARK_CAPTURE(BM_MakeSheet, Command21, "Command21");

void BM_WriteProblemFile(benchmark::State& state) {
  plat::testkit::TempFolder folder;
  plat::Random random(742);
  const HundredKind& kind = *kindByButton("Command21");
  const auto lines = hundredSheetLines(kind, makeHundredProblems(kind, random), EqualsSign::With);
  for (auto _ : state) writeHundredProblemFile(folder.path(), lines);
}
BENCHMARK(BM_WriteProblemFile)->Unit(benchmark::kMillisecond);

// A kind button's sheet (made and written) in a folder of 20,000 other files, as a clean run
// leaves it and with the 99 side files of a stopped sheet left: the two should cost the same.
void BM_KindButtonSheetInAFolderOf20000Files(benchmark::State& state, bool sideFilesLeft) {
  plat::testkit::TempFolder folder;
  for (int i = 0; i < 20000; ++i) plat::testkit::writeBytes(folder / ("pupil" + std::to_string(i) + ".dat"), "");
  const HundredKind& kind = *kindByButton("Command21");
  uint32_t seed = 0;
  for (auto _ : state) {
    if (sideFilesLeft) {
      state.PauseTiming();
      for (int i = 2; i <= kLastSideFile; ++i) plat::testkit::writeBytes(folder / kHundredScratchFileNames(i), "");
      state.ResumeTiming();
    }
    plat::Random random(seed++ % 6000);
    writeHundredProblemFile(folder.path(), hundredSheetLines(kind, makeHundredProblems(kind, random), EqualsSign::With));
  }
}
BENCHMARK_CAPTURE(BM_KindButtonSheetInAFolderOf20000Files, clean, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KindButtonSheetInAFolderOf20000Files, after_a_stopped_sheet, true)->Unit(benchmark::kMillisecond);

void printWithAnswers(benchmark::State& state, const plat::BackendFactory& factory) {
  plat::testkit::TempFolder folder;
  plat::Random random(742);
  const HundredKind& kind = *kindByButton("Command21");
  writeHundredProblemFile(folder.path(), hundredSheetLines(kind, makeHundredProblems(kind, random), EqualsSign::With));
  plat::setBackendOverride(factory);
  plat::Printer printer;
  for (auto _ : state) {
    printHundred({.mode = HundredPrintMode::WithAnswers, .scale = 1, .heading = KindGroup::Division},
                 folder / "kwo.txt", printer);
  }
  plat::setBackendOverride({});
}

void BM_PrintWithAnswersToRecorder(benchmark::State& state) {
  auto recording = std::make_shared<plat::Recording>();
  auto record = plat::recorderFactory(recording);
  printWithAnswers(state, [recording, record](const plat::JobInfo& info) {
    recording->clear();
    return record(info);
  });
}
BENCHMARK(BM_PrintWithAnswersToRecorder)->Unit(benchmark::kMillisecond);

void BM_PrintWithAnswersToPdf(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "plovana-bench-hundred.pdf";
  printWithAnswers(state, [path](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
  std::filesystem::remove(path);
}
BENCHMARK(BM_PrintWithAnswersToPdf)->Unit(benchmark::kMillisecond);

// The same two pages through the PDF folder, against the bare replay of what they draw.
void BM_PrintWithAnswersToPdfAgainstBareReplay(benchmark::State& state) {
  plat::testkit::TempFolder folder;
  plat::Random random(742);
  const HundredKind& kind = *kindByButton("Command21");
  writeHundredProblemFile(folder.path(), hundredSheetLines(kind, makeHundredProblems(kind, random), EqualsSign::With));
  plat::bench::printAgainstBareReplay(state, [&folder](plat::Printer& printer) {
    return printHundred({.mode = HundredPrintMode::WithAnswers, .scale = 1, .heading = KindGroup::Division},
                        folder / "kwo.txt", printer);
  });
}
BENCHMARK(BM_PrintWithAnswersToPdfAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
