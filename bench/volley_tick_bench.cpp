// The level scripts' volleys waiting to fire: one frame's tick of N volley actions, each
// holding 10 bullets whose delays have not run out. The cost grows with N (t(200)/t(100) <=
// 2.1), and a steady tick makes no heap allocation.
//
// This program replaces the global allocation functions with counting ones (over malloc and
// free), so that it can count the allocations of a tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Action/FiredBullets.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "engine/base/RefPtr.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"

namespace {

constexpr int kBulletsPerAction = 10;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no bullet leaves while the benchmark runs.
constexpr int kLongDelayMillis = 1 << 30;

// The most allocations per tick any run of BM_VolleyTick measured.
double worstAllocationsPerTick = 0;

void BM_VolleyTick(benchmark::State& state) {
  std::vector<engine::RefPtr<FiredBullets>> actions;
  for (int i = 0; i < state.range(0); ++i) {
    auto action = engine::makeRef<FiredBullets>();
    for (int b = 0; b < kBulletsPerAction; ++b)
      action->getPending().queue(engine::makeRef<BulletVO>(), kLongDelayMillis + b);
    actions.push_back(action);
  }
  auto tick = [&actions] {
    for (const engine::RefPtr<FiredBullets>& action : actions) action->move(kFrame);
  };
  tick();
  const long before = counting_new::allocations.load();
  for (auto _ : state) tick();
  const double perTick = static_cast<double>(counting_new::allocations.load() - before) /
                         static_cast<double>(state.iterations());
  state.counters["allocs/tick"] = perTick;
  if (perTick > worstAllocationsPerTick)
    worstAllocationsPerTick = perTick;
}
BENCHMARK(BM_VolleyTick)->Arg(100)->Arg(200)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"volley tick t(200) / t(100)", "BM_VolleyTick/200", "BM_VolleyTick/100", 2.1, true},
  });
  const int status = bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("volleys"); });
  std::printf("%-40s %8.2f (target <= 0.0): %s\n", "heap allocations per tick",
              worstAllocationsPerTick, worstAllocationsPerTick <= 0.0 ? "met" : "NOT MET");
  return status;
}
