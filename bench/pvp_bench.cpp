// Speed of the PVP ladder's periodic reshuffle (`PVPDao::updatePVPRank`: the former places, a
// fresh rating for every opponent, the bounded moves and the attack) on the packaged ladder of
// 10,000 opponents and on a generated one of 20,000, with the ratio of the two printed at the end
// of the run (target t(20k) / t(10k) <= 2.1: the reshuffle's cost grows with the ladder, with
// no scan per row). Each is repeated and the ratio taken from the fastest repetition of each, so
// that the other work of a shared machine disturbs it less.
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"

namespace {

using bench_support::require;

constexpr int kPackagedOpponents = 10000;
constexpr int kLargeOpponents = 20000;
constexpr int kRepetitions = 5;

DataBaseService* service() {
  return DataBaseService::getInstance();
}

int opponentCount() {
  return service()->findByAggregate("SELECT count(*) FROM Rank WHERE id != 1", false, true);
}

// A fresh writable folder with the packaged databases, the arena open and the player rated
// mid-ladder; answers the folder.
std::string prepareDataBases() {
  const std::string folder = bench_support::openPackageDataBases("pvp");
  require(GameClock::setFixedFromText("2024-03-05 12:00:00"), "fix the clock");
  GameRandom::seed(1);
  require(service()->execSql("UPDATE Rank SET score = 3000 WHERE id = 1", false, false, true),
          "the player's power");
  require(DictionaryDao::getInstance()->setValue(1, PVPDao::kOpenKey, true), "open the arena");
  // Its first use seeds the ladder, outside the timed part.
  static_cast<void>(PVPDao::getInstance());
  return folder;
}

void reshuffle(benchmark::State& state, int opponents) {
  if (opponentCount() != opponents)
    bench_support::replaceOpponents(opponents, GRIMWARDEN_LADDER_SEED, true);
  for (auto _ : state) {
    require(PVPDao::getInstance()->updatePVPRank(), "reshuffle");
    engine::AutoreleasePool::getInstance()->clear();
  }
  state.SetItemsProcessed(state.iterations() * opponents);
}

void BM_ReshuffleLadder10k(benchmark::State& state) {
  reshuffle(state, kPackagedOpponents);
}
BENCHMARK(BM_ReshuffleLadder10k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void BM_ReshuffleLadder20k(benchmark::State& state) {
  reshuffle(state, kLargeOpponents);
}
BENCHMARK(BM_ReshuffleLadder20k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"reshuffle t(20k) / t(10k)", "BM_ReshuffleLadder20k", "BM_ReshuffleLadder10k", 2.1, true}});
  return bench_support::runBenchmarks(argc, argv, reporter, prepareDataBases);
}
