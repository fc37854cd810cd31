// The enemies' movement: N enemies of a kind that keeps its distance (EnemyActionWalk),
// patrols (EnemyActionPatrol) and follows the character across platforms (EnemyActionPathFind)
// on stage 11's map, all in view, thinking and moving through the battle's frame; N = 100 and
// 200. Each enemy plans and walks on its own, so the work should grow as N does. A second
// benchmark times one planning of a route (`computeTarget`).
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionPathFind.h"
#include "GameUI/Sprite/Enemy/EnemyActionPatrol.h"
#include "GameUI/Sprite/Enemy/EnemyActionWalk.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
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
constexpr int kMovingKind = 9002;

void BM_EnemyMovementFrame(benchmark::State& state) {
  EnemyCrowd crowd(kMovingKind, static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the moving crowd");
  // Warm-up frames bring every enemy into the battle's lists, its graph built and its
  // behaviours to their steady round of walking, patrolling and following.
  for (int i = 0; i < 120; ++i) EnemyCrowd::frame();
  const long before = counting_new::allocations.load();
  for (auto _ : state) EnemyCrowd::frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_EnemyMovementFrame)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

// One planning of a route from an enemy on the ground to the character.
void BM_RoutePlanning(benchmark::State& state) {
  EnemyCrowd crowd(kMovingKind, 1);
  bench_support::require(crowd.ready(), "set up one enemy");
  for (int i = 0; i < 30; ++i) EnemyCrowd::frame();
  EnemyActionPathFind* follower = nullptr;
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    for (EnemyAction* action : enemy ? enemy->getActions() : engine::Vector<EnemyAction*>()) {
      if (auto* found = dynamic_cast<EnemyActionPathFind*>(action))
        follower = found;
    }
  }
  bench_support::require(follower != nullptr, "find the follower");
  for (auto _ : state) benchmark::DoNotOptimize(follower->computeTarget());
}
BENCHMARK(BM_RoutePlanning)->Unit(benchmark::kMicrosecond);

// The kind's parameter rows (id 0, the rows' actionId) and behaviour rows.
bool addMovingKind() {
  DataBaseService* database = DataBaseService::getInstance();
  const char* parameters[] = {
      "INSERT OR REPLACE INTO EnemyWalkInfo (id, animationName) VALUES (0, 'walk')",
      "INSERT OR REPLACE INTO EnemyPatrolInfo (id, rangeRadius, animationName) "
      "VALUES (0, 200, 'walk')",
      "INSERT OR REPLACE INTO EnemyPathFindInfo (id, walkAnm, randInterval) VALUES (0, 'walk', 5)",
  };
  for (const char* sql : parameters) {
    if (!database->execSql(sql, {}, true, false))
      return false;
  }
  return enemy_testing::addTestEnemyKind(kMovingKind,
                                         {{EnemyActionWalk::CLAZZ.c_str(), 0, 0, 0.0},
                                          {EnemyActionPatrol::CLAZZ.c_str(), 0, 0, 0.0},
                                          {EnemyActionPathFind::CLAZZ.c_str(), 0, 0, 0.0}});
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"moving enemies' frame t(200) / t(100)", "BM_EnemyMovementFrame/200",
       "BM_EnemyMovementFrame/100", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter, [] {
    const std::string folder = bench_support::openPackageDataBases("enemy-movement");
    bench_support::require(addMovingKind(), "add the moving enemy kind");
    return folder;
  });
}
