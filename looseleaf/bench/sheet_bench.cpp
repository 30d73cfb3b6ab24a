// The densest loose-leaf sheets at a pitch of 1 mm, drawn through the recorder, onto a preview
// picture and into a PDF file: plain ruled paper (kind 1: over two hundred rules and a tick
// every millimetre) and vertical ruled paper (kind 7: 150 rules of 1 mm segments, the printed
// sheet stroking the left rule again in each of its passes). The argument is the kind.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "looseleaf/core/sheet.h"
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

void BM_RecordedSheet(benchmark::State& state) {
  const auto request = densestSheet(state);
  for (auto _ : state) {
    auto recording = std::make_shared<plat::Recording>();
    plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
    looseleaf::drawSheet(surface, request, DrawTarget::Printer);
    benchmark::DoNotOptimize(recording->ops.size());
  }
}
BENCHMARK(BM_RecordedSheet)->Arg(1)->Arg(7);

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
BENCHMARK(BM_PreviewPicture)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_PdfSheet(benchmark::State& state) {
  const auto request = densestSheet(state);
  const auto path = std::filesystem::temp_directory_path() / "looseleaf_bench.pdf";
  for (auto _ : state) {
    plat::setBackendOverride([&](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
    const auto result = looseleaf::printSheet(plat::printer(), request);
    benchmark::DoNotOptimize(result.printed());
  }
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfSheet)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
