// The densest manuscript sheets (A4 portrait at 5 mm cells: 3675 cell lines; the B4 spread at
// 5 mm: 5166) printed to the recorder and to PDF and drawn as a preview picture, and opening a
// record file of more than 100 records.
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

struct DensestSheet {
  manuscript::PaperChoice paper;
  double previewWidthMm, previewHeightMm;  // the preview picture
};
constexpr DensestSheet kDensest[] = {
    {.paper = manuscript::PaperChoice::PortraitA4, .previewWidthMm = 208, .previewHeightMm = 292},
    {.paper = manuscript::PaperChoice::LandscapeB4, .previewWidthMm = 374, .previewHeightMm = 255},
};

// The sheet of row `state.range(0)` at the smallest cell side, labelled with its paper.
manuscript::SheetSettings densestSheet(benchmark::State& state) {
  const DensestSheet& sheet = kDensest[state.range(0)];
  state.SetLabel(sheet.paper == manuscript::PaperChoice::PortraitA4 ? "A4 portrait 5 mm" : "B4 spread 5 mm");
  manuscript::SheetSettings s;
  s.paper = sheet.paper;
  s.preset = manuscript::PresetCount::None;
  s.pitchMm = 5;
  s.binding = sheet.paper == manuscript::PaperChoice::PortraitA4 ? manuscript::BindingShift::Standard
                                                                 : manuscript::BindingShift::None;
  return s;
}

void BM_DensestSheetToRecorder(benchmark::State& state) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  const auto settings = densestSheet(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(manuscript::printSheet(plat::printer(), settings));
    recording->clear();
  }
  plat::setBackendOverride({});
}
BENCHMARK(BM_DensestSheetToRecorder)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_DensestSheetToPdf(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "manuscript-bench-sheet.pdf";
  plat::setBackendOverride([path](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
  const auto settings = densestSheet(state);
  for (auto _ : state) benchmark::DoNotOptimize(manuscript::printSheet(plat::printer(), settings));
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_DensestSheetToPdf)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_DensestSheetPreview(benchmark::State& state) {
  const auto settings = densestSheet(state);
  const DensestSheet& sheet = kDensest[state.range(0)];
  for (auto _ : state) {
    QImage image = plat::ImageBackend::blankPage(sheet.previewWidthMm, sheet.previewHeightMm, 96);
    plat::Surface picture(std::make_unique<plat::ImageBackend>(image, 96));
    manuscript::drawSheet(picture, settings);
  }
}
BENCHMARK(BM_DensestSheetPreview)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_OpenRecordFileOfMoreThanAHundred(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "manuscript-bench-records";
  std::filesystem::create_directories(folder);
  std::string text;
  for (int r = 0; r < 150; ++r) text += "\"第\",\"一\",\"小\",\"学\",\"校\",\"\",\"\",\"　\"\r\n";
  plat::writeCp932Text(folder / manuscript::kSchoolNameRecords.fileName, text);
  // Opening writes nothing, so nothing is asked.
  manuscript::RecordBook book(manuscript::kSchoolNameRecords, folder, [](const std::vector<std::string>&) { return false; });
  for (auto _ : state) benchmark::DoNotOptimize(book.open());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenRecordFileOfMoreThanAHundred)->Unit(benchmark::kMicrosecond);

// The same sheets through the PDF folder, against the bare replay of what they draw.
void BM_DensestSheetToPdfAgainstBareReplay(benchmark::State& state) {
  const auto settings = densestSheet(state);
  plat::bench::printAgainstBareReplay(state,
                                      [&settings](plat::Printer& printer) { return manuscript::printSheet(printer, settings); });
}
BENCHMARK(BM_DensestSheetToPdfAgainstBareReplay)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
