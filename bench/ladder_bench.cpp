// Speed of the power list around the player (`RankDao::findByOrder`: the player's place, the
// top ten, the ten rows above the player and the ten below) on a ladder of 10,000 opponents
// and of 20,000, both made by the package's generator and seed, with a new player (power 0) at
// the bottom, where counting the place costs the most. The ratio t(20k) / t(10k) is printed
// at the end of the run: each query walks an index, so the list grows at most with the number
// of rows (target <= 2.1); a scan per row would show as about 4.
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>

#include <string>

#include "Dao/RankDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kSmallLadder = 10000;
constexpr int kLargeLadder = 20000;

// The opponents replaced by `count` generated ones and the player set to power 0; nothing is
// done when the ladder has that many already.
void useLadder(int count) {
  static int current = -1;
  if (current == count)
    return;
  bench_support::replaceOpponents(count, GRIMWARDEN_LADDER_SEED, false);
  bench_support::require(
      DataBaseService::getInstance()->execSql(
          "UPDATE Rank SET score = 0, endlessScore = 0 WHERE id = 1", false, false, true),
      "set the player's power");
  current = count;
}

void BM_PowerListAroundThePlayer(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  useLadder(count);
  bench_support::require(RankDao::getInstance()->findByOrder().size() == 21 &&
                             RankDao::getInstance()->findMyRank() == count + 1,
                         "the player at the bottom of the ladder");
  for (auto _ : state) {
    benchmark::DoNotOptimize(RankDao::getInstance()->findByOrder());
    engine::AutoreleasePool::getInstance()->clear();
  }
}
BENCHMARK(BM_PowerListAroundThePlayer)
    ->Arg(kSmallLadder)
    ->Arg(kLargeLadder)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"power list t(20k) / t(10k)", "BM_PowerListAroundThePlayer/" + std::to_string(kLargeLadder),
        "BM_PowerListAroundThePlayer/" + std::to_string(kSmallLadder), 2.1, true}});
  return bench_support::runBenchmarks(argc, argv, reporter,
                                      [] { return bench_support::openPackageDataBases("ladder"); });
}
