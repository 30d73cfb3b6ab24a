// What a whole write costs the program that waits for it: a word list of a few kilobytes
// replaced again and again, synced (what the user saved) and unsynced (what a click makes
// again). The file lies in the temporary folder ($TMPDIR), so that another file system (a
// mounted image) can be measured by pointing TMPDIR there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/files/atomic_write.h"

namespace {

void BM_ReplaceFile(benchmark::State& state, plat::Durability durability) {
  const auto folder = std::filesystem::temp_directory_path() / "plovana-bench-whole-file";
  std::filesystem::create_directories(folder);
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    if (!plat::replaceFile(folder / "kanji.dat", bytes, durability)) state.SkipWithError("the write failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_ReplaceFile, Synced, plat::Durability::Synced)->Arg(2 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceFile, Unsynced, plat::Durability::Unsynced)->Arg(2 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
