// The collision tests the battle runs every frame: the rotated-rectangle overlap (plain and
// rotated) and the segment test against the slope shapes.
#include <benchmark/benchmark.h>

#include "Util/OrientedBoundingBox.h"
#include "Util/UtilMath.h"

namespace {

using engine::Rect;
using engine::Vec2;

void BM_OverlapUnrotated(benchmark::State& state) {
  Rect first(0, 0, 40, 80);
  Rect second(30, 10, 40, 80);
  Vec2 centre(0.5f, 0.5f);
  for (auto _ : state) {
    // The drift varies the input: the boxes overlap from x = 30 until x reaches 40, about 10,000
    // passes on, and later passes time separate boxes.
    second.origin.x += 0.001f;
    benchmark::DoNotOptimize(
        OrientedBoundingBox::IsNodeOverlapsToNode(first, 0, centre, second, 0, centre));
  }
}
BENCHMARK(BM_OverlapUnrotated);

void BM_OverlapRotated(benchmark::State& state) {
  Rect first(0, 0, 40, 80);
  Rect second(30, 10, 40, 80);
  Vec2 centre(0.5f, 0.5f);
  float angle = 0.0f;
  for (auto _ : state) {
    // Only the first box turns, so the two orientations differ.
    angle += 0.5f;
    benchmark::DoNotOptimize(
        OrientedBoundingBox::IsNodeOverlapsToNode(first, angle, centre, second, 0, centre));
  }
}
BENCHMARK(BM_OverlapRotated);

void BM_SegmentAgainstSlope(benchmark::State& state) {
  Rect slope(100, 0, 200, 100);
  // The segment enters the slope's box through its left edge at (100, 50) and ends inside.
  Vec2 from(50, 20);
  Vec2 to(150, 80);
  int mode = 0;
  for (auto _ : state) {
    // Modes run 1, 2, 0, so the reported time averages all three.
    mode = (mode + 1) % 3;
    benchmark::DoNotOptimize(UtilMath::intersectWithRectOrRT(from, to, slope, mode));
  }
}
BENCHMARK(BM_SegmentAgainstSlope);

}  // namespace

// The tests need no database or battle, so the library's own main suffices.
BENCHMARK_MAIN();
