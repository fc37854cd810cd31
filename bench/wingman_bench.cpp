// The wingmen's frame: wingmen of the player's character thinking and moving against N enemies
// and 5N bullets in view (the crowded battle of support/CrowdedBattle.h), N = 100 and 200. One
// iteration is one follow interval (30 frames), so it holds one decision of the follower: the
// search for an enemy ahead walks the enemies once.
//
// The wingmen: a follower (the follow decorator of row 1 around the plain wingman 330).
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanMove.h"
#include "Model/Base/ClassFactory.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/CrowdedBattle.h"

namespace {

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAnInterval = 30;
constexpr int kPlainWingman = 330;
constexpr int kFollowRow = 1;

// The decorator of that class and row around `inner`; null when it cannot be made.
template <class Decorator>
engine::RefPtr<WingmanBase> wrap(WingmanBase* inner, int row) {
  engine::RefPtr<Decorator> decorator =
      ClassFactory::getInstance()->getClassByName<Decorator>(Decorator::CLAZZ);
  if (!inner || !decorator || !decorator->setWingman(inner, row))
    return nullptr;
  return decorator;
}

engine::RefPtr<WingmanBase> follower(UserRole* role) {
  engine::RefPtr<WingmanBase> base = WingmanBase::create(kPlainWingman, 0, role);
  return wrap<WingmanMove>(base.get(), kFollowRow);
}

// One frame of the wingmen, as the character drives them.
void step(const std::vector<engine::RefPtr<WingmanBase>>& wingmen) {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen) {
    wingman->move(kFrame);
    wingman->AI(kFrame);
  }
}

void BM_WingmenFrame(benchmark::State& state) {
  crowded_battle::Battle battle(static_cast<int>(state.range(0)), 0);
  bench_support::require(battle.ready(), "set up the crowded battle");
  UserRole* role = UserRole::inBattle();
  bench_support::require(role != nullptr, "find the character");
  const std::vector<engine::RefPtr<WingmanBase>> wingmen = {follower(role)};
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen)
    bench_support::require(wingman != nullptr, "make the wingmen");
  engine::AutoreleasePool::getInstance()->clear();
  // Warm-up: a battle frame takes the enemies into the battle's lists, and the wingmen reach
  // their places and their steady round of decisions.
  crowded_battle::Battle::frame(kFrame);
  for (int i = 0; i < 4 * kFramesAnInterval; ++i) step(wingmen);
  // The follower's search walks the enemies only when it finds one ahead.
  const auto* follow = static_cast<const WingmanMove*>(wingmen.front().get());
  bench_support::require(!follow->getNoEnemyAhead(), "find an enemy ahead of the follower");
  const long before = counting_new::allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < kFramesAnInterval; ++i) step(wingmen);
  }
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_WingmenFrame)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"wingmen frame t(200) / t(100)", "BM_WingmenFrame/200", "BM_WingmenFrame/100", 2.1, true},
  });
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("wingman"); });
}
