// The one-second tick of the level scripts with actions that run: event 10003 dispatched
// through N triggers whose conditions pass, each running its action (the stage's target
// count, the task, achievement, star and ally marks). The cost grows with N (t(200)/t(100) <=
// 2.1), and a steady tick makes no heap allocation.
//
// This program replaces the global allocation functions with counting ones (over malloc and
// free), so that it can count the allocations of a dispatch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Action/InertActions.h"
#include "Action/StageFlowActions.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/RegisterSevice.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/TriggerDispatchMeasure.h"

namespace {

constexpr GameEventType kSecondTick = 10003;
constexpr const char* kActions[] = {ChangeTarget::CLAZZ, TaskNumAdd::CLAZZ,
                                    AchievementNumAdd::CLAZZ, AddStarAction::CLAZZ, IsNpc::CLAZZ};

// The most allocations per dispatch any run of BM_SecondTickActions measured.
double worstAllocationsPerDispatch = 0;

// Registers `count` more triggers of the one-second tick, each running an action; they stay
// for the process, as the general triggers do.
void addTriggers(int count) {
  static int nextId = 910000;
  for (int i = 0; i < count; ++i) {
    auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    row->setId(nextId++);
    row->setEventType(kSecondTick);
    row->setConditionLambda("time > 0 && time != 30");
    row->setActionName(kActions[i % (sizeof kActions / sizeof kActions[0])]);
    row->setActionId(0);
    row->setCount(1);
    row->setTargetId(-1);
    row->setPriority(0);
    TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  }
  engine::AutoreleasePool::getInstance()->clear();
}

void BM_SecondTickActions(benchmark::State& state) {
  // The runs of one size follow each other: the first tops the list up to its size.
  static int registered = 0;
  const int wanted = static_cast<int>(state.range(0));
  if (registered > wanted) {
    state.SkipWithError("sizes must be run smallest first");
    return;
  }
  addTriggers(wanted - registered);
  registered = wanted;
  const double perDispatch = bench_support::timeDispatches(state, kSecondTick, nullptr);
  if (perDispatch > worstAllocationsPerDispatch)
    worstAllocationsPerDispatch = perDispatch;
}
BENCHMARK(BM_SecondTickActions)->Arg(100)->Arg(200)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({
      {"second tick with actions t(200) / t(100)", "BM_SecondTickActions/200",
       "BM_SecondTickActions/100", 2.1, true},
  });
  const int status = bench_support::runBenchmarks(argc, argv, reporter, [] {
    // The seams are registered with the databases; the actions need the registry's names.
    std::string folder = bench_support::openPackageDataBases("trigger-actions");
    RegisterSevice::getInstance()->registerClass();
    return folder;
  });
  std::printf("%-40s %8.2f (target <= 0.0): %s\n", "heap allocations per dispatch",
              worstAllocationsPerDispatch, worstAllocationsPerDispatch <= 0.0 ? "met" : "NOT MET");
  return status;
}
