// One enemy route query (A*) on a stage-sized section: a ground of several pieces with gaps
// and steps, some 50 ledges at three heights above it and a few walls, about 8000 units long.
// The kind jumps and double-jumps; its graph is built once, outside the timed loop. Each query
// goes from the stage's left part to a ledge near its right end.
#include <benchmark/benchmark.h>

#include <string>

#include "Service/Game/PathFindService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kGoalLand = 100;

engine::RefPtr<Terrain> stage() {
  engine::RefPtr<Terrain> terrain = Terrain::create();
  int id = 1;
  auto add = [&](float x, float y, float width, float height) {
    terrain->addShape(CollisionShape::create(id++, x, y, width, height, CollisionShape::kBox, 0));
  };
  // Ground pieces 900 long with 100-unit gaps, every other one a step higher.
  for (int i = 0; i < 9; ++i) add(1000.0f * i, i % 2 ? 40.0f : 0.0f, 900, 50);
  // Ledges at three heights, staggered.
  for (int i = 0; i < 48; ++i) {
    const float x = 170.0f * i + 60.0f;
    const float y = 160.0f + 110.0f * (i % 3);
    add(x, y, 120.0f + 10.0f * (i % 4), 20);
  }
  // Walls standing on some ground pieces.
  for (int i = 1; i < 9; i += 3) add(1000.0f * i + 450.0f, 90, 30, 120);
  terrain->addShape(CollisionShape::create(kGoalLand, 7600, 380, 200, 20, CollisionShape::kBox, 0));
  engine::AutoreleasePool::getInstance()->clear();
  return terrain;
}

void BM_PathQuery(benchmark::State& state) {
  GameRandom::seed(5);
  engine::RefPtr<Terrain> terrain = stage();
  PathWalker walker;
  walker.kind = 2001;
  walker.speed = 30;
  walker.canJump = true;
  walker.canDoubleJump = true;
  walker.bodyHeight = 80;
  PathFindService* finder = PathFindService::getInstance();
  finder->readMap(walker, *terrain);
  bool found = false;
  for (auto _ : state) {
    engine::RefPtr<Path> step = finder->pathFind(walker, *terrain, 1, 200, kGoalLand, 100);
    found = step != nullptr;
    benchmark::DoNotOptimize(step);
  }
  bench_support::require(found, "a route across the stage");
  finder->destroy();
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({});
  return bench_support::runBenchmarks(argc, argv, reporter, [] { return std::string(); });
}
