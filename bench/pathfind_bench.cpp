// One enemy route query (A*), answering the first step:
// - on a stage-sized section: a ground of several pieces with gaps and steps, some 50 ledges at
//   three heights above it and a few walls, about 8000 units long; each query goes from the
//   stage's left part to a ledge near its right end;
// - on the sample package's stage 11 map, read through the battle's level map into its terrain;
//   each query goes from the ground right of the hill up to the high ledge near the map's end.
// The kind jumps and double-jumps; its graph is built once, outside the timed loop. Runs on its
// own temporary writable folder with the built sample package (the map reader reads the
// enemies' rows).
#include <benchmark/benchmark.h>

#include <string>

#include "Model/Config/EnemyInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PathFindService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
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

// The shapes of stage 11's map: 1 is the ground, 6 the high ledge at x 2400.
constexpr int kStageElevenGround = 1;
constexpr int kStageElevenHighLedge = 6;
// The grunt: it jumps and double-jumps.
constexpr int kGruntKind = 1001;

void BM_PathQueryStageEleven(benchmark::State& state) {
  GameRandom::seed(5);
  GameService* game = GameService::getInstance();
  engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create("map/map_11.tmx"));
  bench_support::require(map && game->initMapData(map.get()), "read the stage 11 map");
  const Terrain& terrain = *game->getTerrain();
  auto* grunt = static_cast<EnemyInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      EnemyInfo::CLAZZ, "id", kGruntKind, nullptr, true));
  bench_support::require(grunt->getId() == kGruntKind, "read the grunt's row");
  const PathWalker walker = PathWalker::of(*grunt, 80);
  PathFindService* finder = PathFindService::getInstance();
  finder->readMap(walker, terrain);
  engine::AutoreleasePool::getInstance()->clear();
  bool found = false;
  for (auto _ : state) {
    engine::RefPtr<Path> step =
        finder->pathFind(walker, terrain, kStageElevenGround, 1700, kStageElevenHighLedge, 96);
    found = step != nullptr;
    benchmark::DoNotOptimize(step);
  }
  bench_support::require(found, "a route across stage 11");
  finder->destroy();
}
BENCHMARK(BM_PathQueryStageEleven)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({});
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("pathfind"); });
}
