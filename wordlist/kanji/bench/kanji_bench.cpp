// The kanji printer's slowest work: shuffling a word list in its folder, and drawing a sheet
// with its answer page onto the recorder and into a PDF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "platform/bench/print_against_bare_replay.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/text/text_file.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/kanji/core/kanji_print.h"

namespace {
namespace fs = std::filesystem;

fs::path benchFolder() {
  const fs::path folder = fs::temp_directory_path() / "kanji-bench";
  fs::create_directories(folder);
  std::vector<std::string> lines{"漢字テスト", "▽読みを書きましょう。", "なまえ"};
  for (int i = 1; i <= 10; ++i) lines.push_back("しつもん" + std::to_string(i));
  for (int i = 1; i <= 10; ++i) lines.push_back("答え" + std::to_string(i));
  plat::writeCp932Lines(folder / "list.dat", lines);
  plat::writeCp932Lines(folder / "kkwo.da1", lines);
  return folder;
}

void ShuffleWordList(benchmark::State& state) {
  const fs::path folder = benchFolder();
  const wordlist::WorkingFileNames names{.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};
  for (auto _ : state) benchmark::DoNotOptimize(wordlist::shuffleWordList(folder, "list.dat", names, wordlist::shuffleRandom()));
}
BENCHMARK(ShuffleWordList);

// The longest print: the upper two-column sheet, its practice squares and a read-and-write page.
kanji::KanjiPrintRequest request(const fs::path& folder) {
  return {.sheet = kanji::KanjiSheet::Upper2, .paper = plat::ScaledPaper::A4,
          .answers = kanji::KanjiAnswerMode::ReadWrite,
          .practiceSquares = true, .workingCopy = folder / "kkwo.da1"};
}

void PrintSheetToRecorder(benchmark::State& state) {
  const fs::path folder = benchFolder();
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  for (auto _ : state) {
    recording->clear();
    benchmark::DoNotOptimize(kanji::printKanjiSheets(request(folder), plat::printer()));
  }
  plat::setBackendOverride({});
}
BENCHMARK(PrintSheetToRecorder);

void PrintSheetToPdf(benchmark::State& state) {
  const fs::path folder = benchFolder();
  plat::setBackendOverride([folder](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(folder / "sheet.pdf"); });
  for (auto _ : state) benchmark::DoNotOptimize(kanji::printKanjiSheets(request(folder), plat::printer()));
  plat::setBackendOverride({});
}
BENCHMARK(PrintSheetToPdf)->Unit(benchmark::kMillisecond);

// The same sheet through the PDF folder, against the bare replay of what it draws.
void PrintSheetToPdfAgainstBareReplay(benchmark::State& state) {
  const fs::path folder = benchFolder();
  plat::bench::printAgainstBareReplay(
      state, [&folder](plat::Printer& printer) { return kanji::printKanjiSheets(request(folder), printer); });
}
BENCHMARK(PrintSheetToPdfAgainstBareReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
