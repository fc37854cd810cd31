#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

class Plain : public engine::Ref {};

// One frame's worth of short-lived objects handed to the pool and drained.
void BM_AutoreleaseDrain(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) (new Plain())->autorelease();
    engine::AutoreleasePool::getInstance()->clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutoreleaseDrain)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
