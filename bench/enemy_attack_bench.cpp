// The enemies' attacks: N enemies of a kind that strikes (EnemyActionAttack), charges
// (EnemyActionMoveAttack), fires volleys (EnemyActionBulletAttack) and turns an aimed turret
// (EnemyActionAimGun) on stage 11's map, all in view, thinking and moving through the battle's
// frame; N = 100 and 200. Each enemy aims, chooses and strikes on its own, so the work should
// grow as N does.
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, reads 0).
#include <benchmark/benchmark.h>

#include "GameUI/Sprite/Enemy/Attack/EnemyActionAimGun.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionMoveAttack.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/EnemyCrowd.h"
#include "support/MapBattle.h"
#include "support/TestEnemyActions.h"

namespace {

using enemy_crowd::EnemyCrowd;

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr int kAttackingKind = 9003;

void BM_EnemyAttackFrame(benchmark::State& state) {
  EnemyCrowd crowd(kAttackingKind, static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the attacking crowd");
  // Warm-up frames bring every enemy into the battle's lists and its behaviours to their
  // steady round of aiming, striking, charging and firing.
  for (int i = 0; i < 240; ++i) EnemyCrowd::frame();
  const long before = counting_new::allocations.load();
  for (auto _ : state) EnemyCrowd::frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_EnemyAttackFrame)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

// The kind's parameter rows (id 0, the rows' actionId) and behaviour rows.
bool addAttackingKind() {
  DataBaseService* database = DataBaseService::getInstance();
  const char* parameters[] = {
      "INSERT OR REPLACE INTO EnemyAttackInfo (id, frontRange, backRange, yRange, attPercentage, "
      "animationName, sound) VALUES (0, 120, 0, 100, 100, 'shoot', '')",
      "INSERT OR REPLACE INTO EnemyMoveAttackInfo (id, moveSpeed, startAnmName, loopAnmName, "
      "loopTime, endAnmName, count) VALUES (0, 6, 'shoot', 'walk', 0.5, '', 2)",
      "INSERT OR REPLACE INTO EnemyBulletAttackInfo (id, firedBulletsInfo_id, frontRange, "
      "backRange, yRange, attPercentage, animationName, sound) "
      "VALUES (0, 1, 600, 0, 200, 100, 'shoot', '')",
      "INSERT OR REPLACE INTO EnemyAimGunInfo (id, armatureName, boneName, waitAnm, attackAnm, "
      "offsetX, offsetY, firedBulletsInfo_id, direction) "
      "VALUES (0, 'enemy_gun', 'hand', 'gun_wait', 'gun_attack', 20, 0, 5, 2)",
  };
  for (const char* sql : parameters) {
    if (!database->execSql(sql, {}, true, false))
      return false;
  }
  return enemy_testing::addTestEnemyKind(kAttackingKind,
                                         {{EnemyActionAttack::CLAZZ.c_str(), 0, 0, 1.0},
                                          {EnemyActionMoveAttack::CLAZZ.c_str(), 0, 0, 3.0},
                                          {EnemyActionBulletAttack::CLAZZ.c_str(), 0, 0, 1.5},
                                          {EnemyActionAimGun::CLAZZ.c_str(), 0, 0, 1.0}});
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"attacking enemies' frame t(200) / t(100)", "BM_EnemyAttackFrame/200",
       "BM_EnemyAttackFrame/100", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter, [] {
    const std::string folder = bench_support::openPackageDataBases("enemy-attack");
    bench_support::require(addAttackingKind(), "add the attacking enemy kind");
    return folder;
  });
}
