// Growth of the engine's per-object operations. Each benchmark performs one operation on each
// of N objects while all N exist, at N = 1000, 2000, 4000 and 8000, so that t(2N) / t(N) reads
// in one run: about 2 when an operation costs the same whatever the number of objects, about
// 4 when each one walks all the others. Target: starting and stopping N actions, t(2N) / t(N)
// <= 2.1 for N = 2000, 4000 and 8000.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/BenchSupport.h"

namespace {

engine::Director* director() {
  return engine::Director::getInstance();
}

// A running root with `count` children, built and torn down outside the timed region.
class Crowd {
 public:
  explicit Crowd(benchmark::State& state) : Crowd(static_cast<int>(state.range(0))) {}
  explicit Crowd(int count) : count_(count) {
    root_ = engine::Node::create();
    root_->retain();
    root_->onEnter();
    for (int i = 0; i < count_; ++i) {
      engine::Node* node = engine::Node::create();
      root_->addChild(node);
      nodes_.push_back(node);
    }
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~Crowd() {
    root_->removeAllChildrenWithCleanup(true);
    root_->onExit();
    root_->cleanup();
    root_->release();
    engine::AutoreleasePool::getInstance()->clear();
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  const std::vector<engine::Node*>& nodes() const { return nodes_; }

  void runActions() {
    for (engine::Node* node : nodes_) node->runAction(repeatingMove());
  }
  void addListeners() {
    for (engine::Node* node : nodes_) {
      auto* listener = engine::EventListenerTouchOneByOne::create();
      listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
      director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
  }
  void scheduleWork() {
    for (engine::Node* node : nodes_) {
      node->schedule([](float) {}, 0.5f, "tick");
      node->scheduleUpdate();
    }
  }

  static engine::Action* repeatingMove() {
    return engine::RepeatForever::create(engine::MoveBy::create(1.0f, engine::Vec2(10, 0)));
  }

 private:
  int count_;
  engine::Node* root_ = nullptr;
  std::vector<engine::Node*> nodes_;
};

void scalingArgs(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);
}

// Scheduling a timer on each of N targets.
void BM_ScheduleTimers(benchmark::State& state) {
  std::vector<int> targets(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Scheduler scheduler;
      state.ResumeTiming();
      for (int& target : targets) scheduler.schedule([](float) {}, &target, 0.5f, false, "tick");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScheduleTimers)->Apply(scalingArgs);

// Starting an action on each of N nodes.
void BM_StartActions(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Crowd crowd(state);
      std::vector<engine::Action*> actions;
      for (std::size_t i = 0; i < crowd.nodes().size(); ++i) {
        actions.push_back(Crowd::repeatingMove());
      }
      state.ResumeTiming();
      for (std::size_t i = 0; i < actions.size(); ++i) crowd.nodes()[i]->runAction(actions[i]);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartActions)->Apply(scalingArgs);

// Stopping the actions of each of N nodes.
void BM_StopActions(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Crowd crowd(state);
      crowd.runActions();
      engine::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
      for (engine::Node* node : crowd.nodes()) node->stopAllActions();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StopActions)->Apply(scalingArgs);

// Starting N actions, four on each of N / 4 nodes, then stopping every other one by itself and
// the rest with all of their nodes' actions; the same action objects every round. The ratios
// take the fastest of five repetitions, so that a moment of load elsewhere on the machine does
// not decide them.
void BM_StartAndStopActions(benchmark::State& state) {
  constexpr int kActionsPerNode = 4;
  const auto count = static_cast<std::size_t>(state.range(0));
  Crowd crowd(static_cast<int>(count) / kActionsPerNode);
  const std::vector<engine::Node*>& nodes = crowd.nodes();
  std::vector<engine::RefPtr<engine::Action>> actions;
  for (std::size_t i = 0; i < count; ++i) actions.emplace_back(Crowd::repeatingMove());
  engine::AutoreleasePool::getInstance()->clear();
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) nodes[i % nodes.size()]->runAction(actions[i].get());
    for (std::size_t i = 0; i < count; i += 2)
      nodes[i % nodes.size()]->stopAction(actions[i].get());
    for (engine::Node* node : nodes) node->stopAllActions();
  }
}
BENCHMARK(BM_StartAndStopActions)->Apply(scalingArgs)->Repetitions(5);

// Pausing and resuming each of N nodes that have a touch listener.
void BM_PauseAndResumeNodes(benchmark::State& state) {
  Crowd crowd(state);
  crowd.addListeners();
  engine::AutoreleasePool::getInstance()->clear();
  for (auto _ : state) {
    for (engine::Node* node : crowd.nodes()) {
      node->pause();
      node->resume();
    }
  }
}
BENCHMARK(BM_PauseAndResumeNodes)->Apply(scalingArgs);

// Removing the listeners of each of N nodes.
void BM_RemoveListenersOfTargets(benchmark::State& state) {
  engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Crowd crowd(state);
      crowd.addListeners();
      engine::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
      for (engine::Node* node : crowd.nodes()) dispatcher->removeEventListenersForTarget(node);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveListenersOfTargets)->Apply(scalingArgs);

// Removing the notification observers of each of N targets, as every dying node does.
void BM_RemoveObserversOfTargets(benchmark::State& state) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Crowd crowd(state);
      for (engine::Node* node : crowd.nodes())
        center->addObserver(
            node, [](engine::Ref*) {}, "update_diamond_gold", nullptr);
      engine::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
      for (engine::Node* node : crowd.nodes()) center->removeAllObservers(node);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveObserversOfTargets)->Apply(scalingArgs);

// Cleaning up each of N nodes that have a timer, a per-frame update and a running action.
void BM_CleanUpNodes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Crowd crowd(state);
      crowd.scheduleWork();
      crowd.runActions();
      engine::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
      for (engine::Node* node : crowd.nodes()) node->cleanup();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CleanUpNodes)->Apply(scalingArgs);

// One frame of the director with N nodes, each with a timer, an update and a running action.
void BM_FrameOfABusyScene(benchmark::State& state) {
  Crowd crowd(state);
  crowd.scheduleWork();
  crowd.runActions();
  engine::AutoreleasePool::getInstance()->clear();
  for (auto _ : state) director()->mainLoop(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfABusyScene)->Apply(scalingArgs);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"start and stop t(4000) / t(2000)", "BM_StartAndStopActions/4000",
        "BM_StartAndStopActions/2000", 2.1, true},
       {"start and stop t(8000) / t(4000)", "BM_StartAndStopActions/8000",
        "BM_StartAndStopActions/4000", 2.1, true}});
  // Nothing on disk: the engine needs no writable folder.
  return bench_support::runBenchmarks(argc, argv, reporter, [] { return std::string(); });
}
