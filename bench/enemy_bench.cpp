// The enemies' frame: N enemies of a kind that walks to and fro and strikes when ready (the
// test behaviours of support/TestEnemyActions.h) on stage 11's ground, all in view, thinking
// and moving through the battle's frame; N = 100 and 200. Each enemy thinks over and moves on
// its own, so the work should grow as N does.
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/GameService.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/EnemyCrowd.h"
#include "support/MapBattle.h"
#include "support/TestEnemyActions.h"

namespace {

using enemy_crowd::EnemyCrowd;

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr int kTestKind = 9001;

void BM_EnemyFrame(benchmark::State& state) {
  EnemyCrowd crowd(kTestKind, static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the enemy crowd");
  // Warm-up frames bring every enemy into the battle's lists and its behaviours to their
  // steady round of walking and striking.
  for (int i = 0; i < 120; ++i) EnemyCrowd::frame();
  const long before = counting_new::allocations.load();
  for (auto _ : state) EnemyCrowd::frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_EnemyFrame)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"enemy frame t(200) / t(100)", "BM_EnemyFrame/200", "BM_EnemyFrame/100", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter, [] {
    const std::string folder = bench_support::openPackageDataBases("enemy");
    bench_support::require(enemy_testing::addTestEnemyKind(kTestKind), "add the test enemy kind");
    return folder;
  });
}
