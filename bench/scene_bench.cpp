#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// One tap on a screen of `range(0)` nodes, every tenth of them with a touch listener that
// declines the touch, so that the tap walks the whole list.
void BM_TapThroughAScreen(benchmark::State& state) {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  engine::Node* root = engine::Node::create();
  root->retain();
  root->onEnter();
  for (int i = 0; i < state.range(0); ++i) {
    engine::Node* node = engine::Node::create();
    root->addChild(node, i % 7);
    if (i % 10 != 0)
      continue;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  }
  engine::AutoreleasePool::getInstance()->clear();
  for (auto _ : state) {
    dispatcher->dispatchTouchBegan(1, engine::Vec2(10, 10));
    dispatcher->dispatchTouchEnded(1, engine::Vec2(10, 10));
  }
  root->onExit();
  root->release();
}
BENCHMARK(BM_TapThroughAScreen)->Arg(200)->Arg(2000);

// One frame of the scheduler with `range(0)` repeating timers.
void BM_SchedulerFrame(benchmark::State& state) {
  engine::Scheduler scheduler;
  int ticks = 0;
  std::vector<int> targets(static_cast<std::size_t>(state.range(0)));
  for (int& target : targets) {
    scheduler.schedule([&ticks](float) { ++ticks; }, &target, 0.5f, false, "tick");
  }
  for (auto _ : state) scheduler.update(1.0f / 60);
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
