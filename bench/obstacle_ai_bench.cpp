// The obstacles' behaviour for one frame (support/ObstacleField.h): N obstacles in a row over
// stage 11's terrain, each with a range (every tenth a conveyor whose node moves every frame,
// the first one carrying the character), and 20 enemies among them; N = 100 and 200. Each
// obstacle looks at the character, the friendly character and the 20 enemies, so the work
// should grow as N does.
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/ObstacleField.h"

namespace {

// The ratios take the fastest of many short repetitions: on a shared machine the slow ones are
// the ones another program interrupted.
constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;

void BM_ObstacleAI(benchmark::State& state) {
  obstacle_field::Field field(static_cast<int>(state.range(0)));
  bench_support::require(field.ready(), "set up the obstacle field");
  // Warm-up frames raise the arrivals and bring every membership to its steady size.
  for (int i = 0; i < 10; ++i) field.frame();
  const long before = counting_new::allocations.load();
  for (auto _ : state) field.frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_ObstacleAI)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"obstacle AI t(200) / t(100)", "BM_ObstacleAI/200", "BM_ObstacleAI/100", 2.1, true},
  });
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("obstacle_ai"); });
}
