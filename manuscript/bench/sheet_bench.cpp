// The densest manuscript sheet (A4, 5 mm cells: 3675 cell lines) printed to the recorder and to
// PDF and drawn as a preview picture, and opening a record file of more than 100 records.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "manuscript/core/record_book.h"
#include "manuscript/core/sheet_dispatch.h"
#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/image_backend.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recorder.h"
#include "platform/text/text_file.h"

namespace {

manuscript::SheetSettings densestSheet() {
  manuscript::SheetSettings s;
  s.paper = manuscript::PaperChoice::PortraitA4;
  s.preset = manuscript::PresetCount::None;
  s.pitchMm = 5;
  s.binding = manuscript::BindingShift::Standard;
  return s;
}

void BM_DensestSheetToRecorder(benchmark::State& state) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  const auto settings = densestSheet();
  for (auto _ : state) {
    benchmark::DoNotOptimize(manuscript::printSheet(plat::printer(), settings));
    recording->clear();
  }
  plat::setBackendOverride({});
}
BENCHMARK(BM_DensestSheetToRecorder)->Unit(benchmark::kMillisecond);

void BM_DensestSheetToPdf(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "manuscript-bench-sheet.pdf";
  plat::setBackendOverride([path](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
  const auto settings = densestSheet();
  for (auto _ : state) benchmark::DoNotOptimize(manuscript::printSheet(plat::printer(), settings));
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_DensestSheetToPdf)->Unit(benchmark::kMillisecond);

void BM_DensestSheetPreview(benchmark::State& state) {
  const auto settings = densestSheet();
  for (auto _ : state) {
    QImage image = plat::ImageBackend::blankPage(208, 292, 96);
    plat::Surface picture(std::make_unique<plat::ImageBackend>(image, 96));
    manuscript::drawSheet(picture, settings);
  }
}
BENCHMARK(BM_DensestSheetPreview)->Unit(benchmark::kMillisecond);

void BM_OpenRecordFileOfMoreThanAHundred(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "manuscript-bench-records";
  std::filesystem::create_directories(folder);
  std::string text;
  for (int r = 0; r < 150; ++r) text += "\"第\",\"一\",\"小\",\"学\",\"校\",\"\",\"\",\"　\"\r\n";
  plat::writeCp932Text(folder / manuscript::kSchoolNameRecords.fileName, text);
  manuscript::RecordBook book(manuscript::kSchoolNameRecords, folder);
  for (auto _ : state) benchmark::DoNotOptimize(book.open());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenRecordFileOfMoreThanAHundred)->Unit(benchmark::kMicrosecond);

// The same sheet through the PDF folder, against the bare replay of what it draws.
void BM_DensestSheetToPdfAgainstBareReplay(benchmark::State& state) {
  const auto settings = densestSheet();
  plat::bench::printAgainstBareReplay(state,
                                      [&settings](plat::Printer& printer) { return manuscript::printSheet(printer, settings); });
}
BENCHMARK(BM_DensestSheetToPdfAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
