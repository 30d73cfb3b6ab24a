// The slowest loose-leaf sheet, plain ruled paper at a pitch of 1 mm (over two hundred rules
// and a tick every millimetre), drawn through the recorder, onto a preview picture and into a
// PDF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "looseleaf/core/sheet.h"
#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/image_backend.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recorder.h"

namespace {

using looseleaf::DrawTarget;

looseleaf::SheetRequest densestSheet() {
  return looseleaf::SheetRequest{.settings = {.pitchMm = 1, .binding = looseleaf::Binding::Left,
                                              .logoText = "Linolet"}};
}

void BM_RecordedSheet(benchmark::State& state) {
  const auto request = densestSheet();
  for (auto _ : state) {
    auto recording = std::make_shared<plat::Recording>();
    plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
    looseleaf::drawSheet(surface, request, DrawTarget::Printer);
    benchmark::DoNotOptimize(recording->ops.size());
  }
}
BENCHMARK(BM_RecordedSheet);

void BM_PreviewPicture(benchmark::State& state) {
  const auto request = densestSheet();
  for (auto _ : state) {
    QImage image = plat::ImageBackend::blankPage(204, 292, 96);
    {
      plat::Surface surface(std::make_unique<plat::ImageBackend>(image, 96));
      looseleaf::drawSheet(surface, request, DrawTarget::Preview);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PreviewPicture)->Unit(benchmark::kMillisecond);

void BM_PdfSheet(benchmark::State& state) {
  const auto request = densestSheet();
  const auto path = std::filesystem::temp_directory_path() / "looseleaf_bench.pdf";
  for (auto _ : state) {
    plat::setBackendOverride([&](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
    const auto result = looseleaf::printSheet(plat::printer(), request);
    benchmark::DoNotOptimize(result.printed());
  }
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfSheet)->Unit(benchmark::kMillisecond);

// The same sheet through the PDF folder, against the bare replay of what it draws.
void BM_PdfSheetAgainstBareReplay(benchmark::State& state) {
  const auto request = densestSheet();
  plat::bench::printAgainstBareReplay(state,
                                      [&request](plat::Printer& printer) { return looseleaf::printSheet(printer, request); });
}
BENCHMARK(BM_PdfSheetAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
