// The steady dispatch the trigger benchmarks time: one event of a type, from a target, with the
// data "time" 61, dispatched through the registered triggers and the frame's autorelease pool
// drained after it, as the battle's frame does.
#pragma once

#include <benchmark/benchmark.h>

#include "Model/Base/Condition.h"
#include "Model/Base/IntEnc.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/AllocationCount.h"

namespace bench_support {

// Times one dispatch per iteration after a first one that lets pools and buffers grow; answers
// the heap allocations per dispatch, also reported as the counter "allocs/dispatch".
inline double timeDispatches(benchmark::State& state, GameEventType type, engine::Node* target) {
  IntEnc time(61);
  engine::RefPtr<Condition> timeDatum = Condition::create(DataType::INT, &time, "");
  TriggerService* service = TriggerService::getInstance();
  auto dispatchOne = [&] {
    GameEvent* event = GameEvent::create(type, target);
    event->addData("time", timeDatum.get());
    service->dispatchEvent(event);
    engine::AutoreleasePool::getInstance()->clear();  // the end of the frame
  };
  dispatchOne();
  const long before = counting_new::allocations.load();
  for (auto _ : state) dispatchOne();
  const double perDispatch = static_cast<double>(counting_new::allocations.load() - before) /
                             static_cast<double>(state.iterations());
  state.counters["allocs/dispatch"] = perDispatch;
  return perDispatch;
}

}  // namespace bench_support
