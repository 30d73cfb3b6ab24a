// Rendering a typical full drill page (title, name box, 40 lines, 15 dotted boxes) to PDF
// and to the recorder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"

namespace {

// Draws the page without ending the document, so printJob can run it as a job of its own; drawPage
// adds endDoc for the benchmarks that drive the printer directly.
void drawPageBody(plat::Printer& p) {
  p.setFontSize(19);
  p.setCurrentX(38);
  p.setCurrentY(26);
  p.printLine("かけ算の筆算");
  p.setFontSize(12);
  p.setCurrentX(38);
  p.setCurrentY(34);
  p.printLine("◇筆算になおしてかけ算をしましょう。");
  p.setDrawWidth(6);
  p.line(35, 24, 180, 24);
  p.line(35, 24, 35, 40);
  p.line(180, 24, 180, 40);
  p.line(35, 40, 180, 40);
  p.setFontSize(14);
  // Two columns of 20 lines each: the first column at x 35 and the second at x 115, both starting
  // again at y 50, which makes the page's 40 lines.
  for (int column = 0; column < 2; ++column) {
    p.setCurrentY(50);
    for (int i = 0; i < 20; ++i) {
      p.setCurrentX(35 + 80 * column);
      p.printLine(" ( 12 ) 2300000000 ＋ 1400000000 ");
      p.printLine();
    }
  }
  p.setDrawWidth(1);
  p.setDrawStyle(plat::LineStyle::Dotted);
  // Fifteen dotted boxes in 5 rows of 3, each 45 mm wide and 28 mm tall, set 50 mm apart across
  // and 40 mm apart down.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) p.box(35 + 50 * c, 52 + 40 * r, 80 + 50 * c, 80 + 40 * r);
  // The same printer draws every iteration, so the solid style is set back here and each pass
  // starts as the first one did.
  p.setDrawStyle(plat::LineStyle::Solid);
}

void drawPage(plat::Printer& p) {
  drawPageBody(p);
  p.endDoc();
}

void BM_PageToRecorder(benchmark::State& state) {
  auto recording = std::make_shared<plat::Recording>();
  // Jobs go into the shared recording. The override is cleared after the loop so that later
  // benchmarks pick their own back end.
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::Printer p;
  for (auto _ : state) {
    drawPage(p);
    // Emptied after each page so the recording does not grow across iterations and each pass does
    // the same work.
    recording->clear();
  }
  plat::setBackendOverride({});
}
BENCHMARK(BM_PageToRecorder)->Unit(benchmark::kMillisecond);

void BM_PageToPdf(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "plovana-bench-page.pdf";
  // Every iteration writes the same temporary file, which is removed once the run ends.
  plat::setBackendOverride([path](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(path); });
  plat::Printer p;
  for (auto _ : state) drawPage(p);
  plat::setBackendOverride({});
  std::filesystem::remove(path);
}
BENCHMARK(BM_PageToPdf)->Unit(benchmark::kMillisecond);

// The same page through the PDF folder, against the bare replay of what it draws.
void BM_PageToPdfAgainstBareReplay(benchmark::State& state) {
  // printJob runs drawPageBody as a whole job, the way a window starts one.
  plat::bench::printAgainstBareReplay(state, [](plat::Printer& p) { return plat::printJob(p, drawPageBody); });
}
BENCHMARK(BM_PageToPdfAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
