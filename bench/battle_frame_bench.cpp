// One battle frame (`GameService::gameLogic`, then the autorelease pool's drain that ends a frame
// of the director's loop) with everything on screen (support/CrowdedBattle.h): N enemies standing
// in a lattice over the visible range, 5N bullets of the player flying through it, over stage 11's
// terrain, and M obstacles off screen; for N = 100, 200, 400 and M = 0, 100. The view's scale keeps
// the lattice's spacing at every N (N = 200 is the game's own scale, 0.8): the hits per bullet stay
// the same, so the frame's work should grow as N does. With a fixed scale the crowd would thicken,
// every bullet would meet more enemies, and the hits themselves would grow as N squared.
//
// Targets: t(2N) / t(N) <= 2.1; the 100 obstacles off screen add at most 10 %; the N = 200
// frame far inside the 16.7 ms a frame has (goal under 0.5 ms); no heap allocation in a steady
// frame (the "allocs" counter, counted by the replaced allocation functions of this program,
// reads 0), with the clock standing still and with the clock running a frame's time per frame
// (16 ms a frame: the stage clock ticks about every 60 frames).
//
// The HUD case (`BM_HudFrame`) runs the director's loop over the real battle screen instead
// (support/HudBattle.h): the heads-up display's per-frame work (the bars, counters, dial, goal
// and poison panels, the joystick and fire button's steps, the boss bar) on a map of bare
// ground. Target: no heap allocation in a steady frame (its "allocs" counter reads 0).
#include <benchmark/benchmark.h>

#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/CrowdedBattle.h"
#include "support/HudBattle.h"

namespace {

// The ratios take the fastest of many short repetitions: on a shared machine the slow ones are
// the ones another program interrupted.
constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr int kFrameMillis = 16;

// Runs the frames of `state` over a crowded battle of the state's (N, M), moving the clock by
// `clockStep` ms before each frame; counts the allocations and the hits per frame.
void runFrames(benchmark::State& state, int clockStep) {
  crowded_battle::Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench_support::require(battle.ready(), "set up the crowded battle");
  // Warm-up frames bring every list and scratch to its steady size, over a second's tick.
  for (int i = 0; i < 70; ++i) {
    GameClock::advanceMillis(clockStep);
    crowded_battle::Battle::frame(1.0f / 60.0f);
  }
  const long hitsBefore = battle.hits();
  const long before = counting_new::allocations.load();
  for (auto _ : state) {
    GameClock::advanceMillis(clockStep);
    crowded_battle::Battle::frame(1.0f / 60.0f);
  }
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  state.counters["hits"] = benchmark::Counter(static_cast<double>(battle.hits() - hitsBefore),
                                              benchmark::Counter::kAvgIterations);
}

void BM_BattleFrame(benchmark::State& state) {
  runFrames(state, 0);
}
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{100, 200, 400}, {0, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

void BM_BattleFrameClockRunning(benchmark::State& state) {
  runFrames(state, kFrameMillis);
}
BENCHMARK(BM_BattleFrameClockRunning)
    ->Args({200, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

void BM_HudFrame(benchmark::State& state) {
  hud_battle::Battle battle(engine::FileUtils::getInstance()->getWritablePath());
  bench_support::require(battle.ready(), "set up the battle screen");
  // Warm-up frames bring the display's actions and labels to their steady state.
  for (int i = 0; i < 60; ++i) battle.frame();
  const long before = counting_new::allocations.load();
  for (auto _ : state) battle.frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond)->MinTime(kSecondsARepetition);

}  // namespace

int main(int argc, char** argv) {
  // A fixed clock, moved only by the runs that let it run.
  GameClock::setFixedMillis(1000000);
  bench_support::RatioReporter reporter({
      {"frame t(200) / t(100)", "BM_BattleFrame/200/0", "BM_BattleFrame/100/0", 2.1, true},
      {"frame t(400) / t(200)", "BM_BattleFrame/400/0", "BM_BattleFrame/200/0", 2.1, true},
      {"100 obstacles off screen, N = 200", "BM_BattleFrame/200/100", "BM_BattleFrame/200/0", 1.1,
       true},
      {"100 obstacles off screen, N = 400", "BM_BattleFrame/400/100", "BM_BattleFrame/400/0", 1.1,
       true},
  });
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("battle_frame"); });
}
