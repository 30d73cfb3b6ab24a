// Benchmarks of making the sheets of the test fixtures that accept few of their draws: the
// first sheet (its walk included) and the sheets after it, with the early rules that the
// fixtures declare and, for comparison, with their rules alone; and sheets drawn again with
// the early rules, as a sheet too large to walk is drawn.
#include <benchmark/benchmark.h>

#include <deque>

#include "drills/framework/bench/sheet_benchmarks.h"
#include "drills/framework/core/generator.h"
#include "drills/framework/core/problem_draw.h"
#include "drills/framework/tests/support/fraction_sheet_fixtures.h"

namespace {

void drawnAgain(benchmark::State& state, const drill::SheetSpec* sheetSpec) {
  const drill::WalkBudget budget = drill::walkBudget();
  drill::setWalkBudget({});  // no walk fits
  drill::clearWalks();
  uint32_t seed = 0;
  for (auto _ : state) {
    plat::Random random(seed++);
    benchmark::DoNotOptimize(drill::generateSheet(*sheetSpec, random));
  }
  drill::setWalkBudget(budget);
  drill::clearWalks();
}

}  // namespace

int main(int argc, char** argv) {
  std::deque<drill::SheetSpec> rulesOnly;  // kept in place for the registered benchmarks
  for (const auto& fixture : drill::fixtures::fractionFixtureSheets()) {
    drill::bench::registerSheetBenchmarks(fixture.name, fixture.sheet);
    benchmark::RegisterBenchmark(("drawn-again/" + fixture.name).c_str(), drawnAgain, &fixture.sheet)
        ->Unit(benchmark::kMillisecond);
    rulesOnly.push_back(drill::fixtures::withoutEarlyRules(fixture.sheet));
    drill::bench::registerSheetBenchmarks(fixture.name + "-rules-only", rulesOnly.back());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
