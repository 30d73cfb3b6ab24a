// The densest two-page manuscript sheet, custom cells of 1 mm (106 columns of 202 cells a page,
// over 21,000 cell rules on each), printed through the recorder and into a PDF file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "looseleaf/core/two_page_manuscript.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recorder.h"

namespace {


const looseleaf::TwoPageManuscript kDensest = looseleaf::customManuscript(1, plat::LineStyle::Dotted, 1, "Linolet");

void BM_RecordedTwoPageManuscript(benchmark::State& state) {
  for (auto _ : state) {
    auto recording = std::make_shared<plat::Recording>();
    plat::setBackendOverride(plat::recorderFactory(recording));
    const auto result = looseleaf::printTwoPageManuscript(plat::printer(), kDensest, std::nullopt);
    benchmark::DoNotOptimize(result.printed());
    benchmark::DoNotOptimize(recording->ops.size());
  }
  plat::setBackendOverride({});
}
BENCHMARK(BM_RecordedTwoPageManuscript)->Unit(benchmark::kMillisecond);

void BM_PdfTwoPageManuscript(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "looseleaf_manuscript_bench.pdf";
  for (auto _ : state) {
    plat::setBackendOverride([&](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
    const auto result = looseleaf::printTwoPageManuscript(plat::printer(), kDensest, std::nullopt);
    benchmark::DoNotOptimize(result.printed());
  }
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfTwoPageManuscript)->Unit(benchmark::kMillisecond);

}  // namespace
