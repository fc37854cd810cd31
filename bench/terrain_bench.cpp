// The terrain contact of one character for one step, against a section of N shapes (boxes and
// slopes in a row, the character standing on one of them), at N = 100 and 200: the resolution
// walks every shape once, so t(200) / t(100) reads about 2.
#include <benchmark/benchmark.h>

#include <string>

#include "Service/Game/Terrain.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kRepetitions = 5;

// N shapes side by side, every third a slope, at varying heights.
engine::RefPtr<Terrain> section(int count) {
  engine::RefPtr<Terrain> terrain = Terrain::create();
  for (int i = 0; i < count; ++i) {
    const int type = i % 3 == 2 ? CollisionShape::kSlopeHighRight : CollisionShape::kBox;
    terrain->addShape(CollisionShape::create(i, 200.0f * i, 40.0f * (i % 5), 180, 100, type, 1));
  }
  engine::AutoreleasePool::getInstance()->clear();
  return terrain;
}

void BM_ResolveContact(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::RefPtr<Terrain> terrain = section(count);
  TerrainContact role;
  // A box near the middle (every third shape from the first is one), feet just into its top.
  const int standOn = count / 2 - (count / 2) % 3;
  const float standX = 200.0f * standOn + 60.0f;
  const float standY = 40.0f * (standOn % 5) + 100.0f - 5.0f;
  for (auto _ : state) {
    role.box = engine::Rect(standX, standY, 40, 80);
    role.directionY = TerrainContact::kFalling;
    terrain->resolveContact(role);
    benchmark::DoNotOptimize(role.collidingTypeY);
  }
  bench_support::require(role.collidingTypeY == TerrainContact::kStanding, "stands on a box");
}
BENCHMARK(BM_ResolveContact)->Arg(100)->Arg(200)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"contact t(200) / t(100)", "BM_ResolveContact/200", "BM_ResolveContact/100", 2.1, true}});
  return bench_support::runBenchmarks(argc, argv, reporter, [] { return std::string(); });
}
