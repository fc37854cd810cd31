// The player's character's step (`UserRole::move`, then the autorelease pool's drain that ends a
// frame of the director's loop) with N enemies on screen (support/CrowdedBattle.h), for N = 100
// and 200: the character stands on stage 11's ground at the view's left and its gun aims at
// enemies, so every step tests each enemy for contact and as a target (with a sight line through
// the terrain for each nearer candidate). The view's scale keeps the enemies' spacing at every N.
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady step (the "allocs" counter, counted
// by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContact.h"
#include "Util/GameClock.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/CrowdedBattle.h"

namespace {

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr float kStep = 1.0f / 60.0f;
// Stage 11's ground top, where the character stands.
constexpr float kGroundY = 63.0f;

void step(UserRole& role) {
  role.move(kStep);
  engine::AutoreleasePool::getInstance()->clear();
}

void BM_RoleStep(benchmark::State& state) {
  crowded_battle::Battle battle(static_cast<int>(state.range(0)), 0);
  bench_support::require(battle.ready(), "set up the crowded battle");
  UserRole* role = UserRole::inBattle();
  bench_support::require(role && role->getGun() && role->getGun()->getGunInfo(),
                         "give the battle its character with a gun");
  role->getGun()->getGunInfo()->setAimNeed(1);
  // The enemies join the live list as a frame would let them.
  GameService* game = GameService::getInstance();
  game->getEnemys().takeAll(game->getAddEnemys());
  bench_support::require(game->getEnemys().size() == state.range(0), "list the enemies");
  role->setX(40.0f);
  role->setY(kGroundY);
  role->setCollidingTypeY(TerrainContact::kStanding);
  // Warm-up steps bring every scratch to its steady size, over a second's heal tick.
  for (int i = 0; i < 70; ++i) step(*role);
  const long before = counting_new::allocations.load();
  for (auto _ : state) step(*role);
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_RoleStep)
    ->Args({100})
    ->Args({200})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  GameClock::setFixedMillis(1000000);
  bench_support::RatioReporter reporter({
      {"role step t(200) / t(100)", "BM_RoleStep/200", "BM_RoleStep/100", 2.1, true},
  });
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("role_step"); });
}
