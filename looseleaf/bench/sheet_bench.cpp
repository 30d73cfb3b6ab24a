// The slowest loose-leaf sheets, all at a pitch of 1 mm on A4: plain ruled paper (over two
// hundred rules and a tick every millimetre), vertical ruled paper (150 rules of 1 mm segments,
// the printed sheet stroking the left rule again in each of its passes) and every grid paper
// (up to a quarter of a million strokes), drawn through the recorder, onto a preview picture
// and into a PDF file. The argument is the paper kind.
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

looseleaf::SheetRequest densestSheet(const benchmark::State& state) {
  return looseleaf::SheetRequest{.settings = {.paperType = static_cast<int>(state.range(0)),
                                              .pitchMm = 1,
                                              .binding = looseleaf::Binding::Left,
                                              .logoText = "Linolet"}};
}

void everyKindDrawn(benchmark::internal::Benchmark* bench) {
  bench->ArgName("kind");
  for (const int kind : {1, 7, 11, 12, 13, 14, 15, 16, 17, 18, 23, 24}) bench->Arg(kind);
}

void BM_RecordedSheet(benchmark::State& state) {
  const auto request = densestSheet(state);
  size_t ops = 0;
  for (auto _ : state) {
    auto recording = std::make_shared<plat::Recording>();
    plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
    looseleaf::drawSheet(surface, request, DrawTarget::Printer);
    ops = recording->ops.size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_RecordedSheet)->Apply(everyKindDrawn)->Unit(benchmark::kMillisecond);

void BM_PreviewPicture(benchmark::State& state) {
  const auto request = densestSheet(state);
  for (auto _ : state) {
    QImage image = plat::ImageBackend::blankPage(204, 292, 96);
    {
      plat::Surface surface(std::make_unique<plat::ImageBackend>(image, 96));
      looseleaf::drawSheet(surface, request, DrawTarget::Preview);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PreviewPicture)->Apply(everyKindDrawn)->Unit(benchmark::kMillisecond);

void BM_PdfSheet(benchmark::State& state) {
  const auto request = densestSheet(state);
  const auto path = std::filesystem::temp_directory_path() / "looseleaf_bench.pdf";
  for (auto _ : state) {
    plat::setBackendOverride([&](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
    const auto result = looseleaf::printSheet(plat::printer(), request);
    if (!result.printed()) state.SkipWithError(result.message.c_str());
  }
  plat::setBackendOverride({});
  if (std::filesystem::exists(path)) {
    state.counters["pdfKiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
  }
}
BENCHMARK(BM_PdfSheet)->Apply(everyKindDrawn)->Unit(benchmark::kMillisecond);

// The same sheets through the PDF folder, against the bare replay of what they draw.
void BM_PdfSheetAgainstBareReplay(benchmark::State& state) {
  const auto request = densestSheet(state);
  plat::bench::printAgainstBareReplay(state,
                                      [&request](plat::Printer& printer) { return looseleaf::printSheet(printer, request); });
}
BENCHMARK(BM_PdfSheetAgainstBareReplay)->Apply(everyKindDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
