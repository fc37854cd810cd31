// The level scripts' hot path: one event dispatched against N triggers of its type, each with
// a condition (the cost grows with N, t(200)/t(100) <= 2.1), a condition evaluated against
// building it anew (a condition is built once: evaluating it is at least 10 times faster), and
// the heap allocations of a steady dispatch, which must be none.
//
// This program replaces the global allocation functions with counting ones (over malloc and
// free), so that it can count the allocations of a dispatch.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "Model/Base/ClassRegistration.h"
#include "Model/Base/ReflectBase.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/ConditionLambda.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/TriggerDispatchMeasure.h"

namespace {

constexpr GameEventType kBenchEvent = 9500;
// The condition of every bench trigger, with two numbers that differ from trigger to trigger.
constexpr const char* kCondition = "hp <= %d && id != %d || time / 60 * 60 = time";

// The most allocations per dispatch any run of BM_Dispatch measured.
double worstAllocationsPerDispatch = 0;

class BenchEnemy : public engine::Node, public ReflectBase {
 public:
  BenchEnemy() {
    setProperty("id", DataType::INT, &id);
    setProperty("hp", DataType::INT, &hp);
  }
  IntEnc id = 1002;
  IntEnc hp = 3;
};

}  // namespace

// Counts its runs. Registered by name, so outside the unnamed namespace.
class BenchCountAction : public TriggerAction {
  DECLARE_CLASS(BenchCountAction)
 public:
  void exec(GameEvent*) override { ++runs; }
  static long runs;
};
long BenchCountAction::runs = 0;
IMPLEMENT_CLASS(BenchCountAction)

namespace {

std::string conditionOf(int index) {
  char text[96];
  std::snprintf(text, sizeof text, kCondition, index % 7, 1000 + index);
  return text;
}

// Registers `count` triggers of their own event type; answers that type.
GameEventType registerTriggers(int count) {
  static GameEventType nextType = kBenchEvent;
  const GameEventType type = nextType++;
  for (int i = 0; i < count; ++i) {
    auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    row->setId(900000 + i);
    row->setEventType(type);
    row->setConditionLambda(conditionOf(i));
    row->setActionName(BenchCountAction::CLAZZ);
    row->setCount(1);
    row->setTargetId(-1);
    row->setPriority(i % 3);
    TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  }
  engine::AutoreleasePool::getInstance()->clear();
  return type;
}

void BM_Dispatch(benchmark::State& state) {
  const GameEventType type = registerTriggers(static_cast<int>(state.range(0)));
  engine::RefPtr<BenchEnemy> enemy = engine::makeRef<BenchEnemy>();
  const double perDispatch = bench_support::timeDispatches(state, type, enemy.get());
  if (perDispatch > worstAllocationsPerDispatch)
    worstAllocationsPerDispatch = perDispatch;
}
BENCHMARK(BM_Dispatch)->Arg(100)->Arg(200)->Repetitions(3);

void BM_BuildCondition(benchmark::State& state) {
  const std::string text = conditionOf(5);
  for (auto _ : state) {
    engine::RefPtr<ConditionLambda> condition = ConditionLambda::create(text);
    benchmark::DoNotOptimize(condition.get());
    engine::AutoreleasePool::getInstance()->clear();
  }
}
BENCHMARK(BM_BuildCondition)->Repetitions(3);

void BM_EvaluateCondition(benchmark::State& state) {
  engine::RefPtr<ConditionLambda> condition = ConditionLambda::create(conditionOf(5));
  engine::RefPtr<BenchEnemy> enemy = engine::makeRef<BenchEnemy>();
  IntEnc time(61);
  engine::RefPtr<GameEvent> event = GameEvent::create(kBenchEvent, enemy.get());
  event->addData("time", Condition::create(DataType::INT, &time, ""));
  for (auto _ : state) benchmark::DoNotOptimize(condition->check(event.get()));
  event->giveBack();
}
BENCHMARK(BM_EvaluateCondition)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"dispatch t(200) / t(100)", "BM_Dispatch/200", "BM_Dispatch/100", 2.1, true},
      {"build / evaluate a condition", "BM_BuildCondition", "BM_EvaluateCondition", 10.0, false},
  });
  const int status = bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("triggers"); });
  std::printf("%-40s %8.2f (target <= 0.0): %s\n", "heap allocations per dispatch",
              worstAllocationsPerDispatch, worstAllocationsPerDispatch <= 0.0 ? "met" : "NOT MET");
  return status;
}
