// The wingmen's frame: wingmen of the player's character thinking and moving against N enemies
// and 5N bullets in view (the crowded battle of support/CrowdedBattle.h), N = 100 and 200. One
// iteration is one follow interval (30 frames), so it holds one decision of the follower: the
// search for an enemy ahead walks the enemies once.
//
// The wingmen: a follower (the follow decorator of row 1 around the plain wingman 330), a
// striker (the same follower with the melee of row 1 around it: it strikes with its attack
// movement's bodies whenever an enemy is ahead) and an orbiter (the orbit of row 1 around the
// plain wingman: it circles the character hitting what its bodies meet, and is asked about each
// of the 5N bullets every frame, as the battle asks it about enemy bullets). The pictures
// advance with every frame, as the armature ticker moves them. Sound effects are off: the desktop
// audio stand-in records every start, which a bench iteration never lets end, so each strike would
// add an allocation.
//
// Every frame then runs what a battle runs besides: the director's loop, with the battle's frame
// that the battle's loading scheduled on it (the bullets' flight, the debris falling back into
// its pool), the running actions (such as the floating numbers' lives) and the other timers,
// over a running scene that holds the battle's layers, so that the enemies' hit feedback lives
// and ends as on screen. The battle's frame runs once a frame, as in a battle: run by hand as
// well, the debris would fall and the bullets fly twice as fast. Only the
// wingmen's steps are timed (their hits and the feedback those make included); the battle's
// frame has a benchmark of its own.
//
// Targets: t(2N) / t(N) <= 2.1; no heap allocation in a steady frame, the battle's frame and
// loop included (the "allocs" counter, counted by the replaced allocation functions of this
// program, reads 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanAttack.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanMove.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanSurround.h"
#include "Model/Base/ClassFactory.h"
#include "Service/Game/SoundService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/CrowdedBattle.h"
#include "support/HitFeedbackBattle.h"

namespace {

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAnInterval = 30;
// The first 15 seconds of a battle: the wingmen reach their places and their round of
// decisions, and what grows with the first crowded seconds (the orbiter's record of enemies hit,
// the running actions) reaches its size. The floating numbers, the flashes and the room for the
// debris are made when the battle starts. A piece of blood that lands falls and fades within
// two seconds; one thrown past the ground's edge falls much longer, which is why the blood is
// made before the run.
constexpr int kWarmUpIntervals = 30;
constexpr int kPlainWingman = 330;
constexpr int kFollowRow = 1;
constexpr int kStrikeRow = 1;
constexpr int kOrbitRow = 1;
constexpr int kToughHealth = 1000000000;
// The blood debris "beiji_xue_1" and "beiji_xue_2", and the pieces of each made before the run.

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

engine::RefPtr<WingmanBase> striker(UserRole* role) {
  engine::RefPtr<WingmanBase> follow = follower(role);
  return wrap<WingmanAttack>(follow.get(), kStrikeRow);
}

engine::RefPtr<WingmanBase> orbiter(UserRole* role) {
  engine::RefPtr<WingmanBase> base = WingmanBase::create(kPlainWingman, 0, role);
  return wrap<WingmanSurround>(base.get(), kOrbitRow);
}

// Every enemy of the battle outlasts the run: a steady frame hits the same enemies again and
// again instead of killing them off one by one.
void toughenEnemies() {
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    if (auto* enemy = dynamic_cast<Enemy*>(node)) {
      enemy->setMaxHp(kToughHealth);
      enemy->setHp(kToughHealth);
    }
  }
}

// The battle's question to the orbiter about every bullet in flight.
void askAboutBullets(WingmanSurround& orbiting) {
  const BulletList& bullets = GameService::getInstance()->getMoves();
  for (std::ptrdiff_t i = 0; i < bullets.size(); ++i) {
    if (BattleBullet* bullet = bullets.face<BattleBullet>(i))
      benchmark::DoNotOptimize(orbiting.resists(*bullet));
  }
}

// One frame of the wingmen, as the character and the armature ticker drive them, then the
// director's loop with the battle's frame; answers the seconds the wingmen's steps took.
double step(const std::vector<engine::RefPtr<WingmanBase>>& wingmen) {
  const auto start = std::chrono::steady_clock::now();
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen) {
    wingman->getWingman()->getMain()->advance(kFrame);
    wingman->move(kFrame);
    wingman->AI(kFrame);
    if (auto* orbiting = dynamic_cast<WingmanSurround*>(wingman.get()))
      askAboutBullets(*orbiting);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  engine::Director::getInstance()->mainLoop(kFrame);
  return seconds.count();
}

void BM_WingmenFrame(benchmark::State& state) {
  crowded_battle::Battle battle(static_cast<int>(state.range(0)), 0);
  bench_support::require(battle.ready(), "set up the crowded battle");
  const hit_feedback::BattleScreen screen;
  hit_feedback::fillBloodPool();
  UserRole* role = UserRole::inBattle();
  bench_support::require(role != nullptr, "find the character");
  SoundService::effectMute = false;
  const std::vector<engine::RefPtr<WingmanBase>> wingmen = {follower(role), striker(role),
                                                            orbiter(role)};
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen)
    bench_support::require(wingman != nullptr, "make the wingmen");
  engine::AutoreleasePool::getInstance()->clear();
  // Warm-up: a battle frame takes the enemies into the battle's lists, the wingmen reach their
  // places and their steady round of decisions, and the hit feedback's pools their sizes.
  crowded_battle::Battle::frame(kFrame);
  toughenEnemies();
  for (int i = 0; i < kWarmUpIntervals * kFramesAnInterval; ++i) step(wingmen);
  // The follower's search walks the enemies only when it finds one ahead.
  const auto* follow = static_cast<const WingmanMove*>(wingmen.front().get());
  bench_support::require(!follow->getNoEnemyAhead(), "find an enemy ahead of the follower");
  const long before = counting_new::allocations.load();
  for (auto _ : state) {
    double seconds = 0;
    for (int i = 0; i < kFramesAnInterval; ++i) seconds += step(wingmen);
    state.SetIterationTime(seconds);
  }
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  SoundService::effectMute = true;
}
BENCHMARK(BM_WingmenFrame)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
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
