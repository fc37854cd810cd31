// The frame clock's work list: per-frame updates and interval callbacks of targets.
//
// Targets are plain addresses (usually an engine::Ref or a node); the scheduler never owns
// or retains them, so whoever schedules work on a target unschedules it before the target
// dies (Node does this in its destructor).
//
// Each `update(dt)` first runs the functions queued by `performFunctionInGLThread`, then
// scales dt by the time scale and runs, in this order, the per-frame updates by priority
// (lower first, equal priorities in the order they were scheduled; `PRIORITY_SYSTEM` is the
// lowest) and then the interval callbacks in the order they were scheduled.
//
// Interval callbacks are keyed by (target, key), the key being a text or a member selector.
// One runs for the first time after its delay (or, without delay, after its interval), then
// every interval, at most once per update; it gets the time since its previous call (for the
// first call, since it was scheduled). `repeat` counts the calls after the first: 0 is a
// one-shot, `REPEAT_FOREVER` never ends. An interval of 0 runs every update. Scheduling a key
// that is already scheduled keeps the pending call with its remaining time and callback and
// only takes the new interval, as engines do; unschedule first to start over.
//
// Work scheduled during an update waits for the next update, with one exception: an interval
// callback scheduled by a per-frame update joins the same update's interval callbacks, which
// run after the per-frame updates. Work unscheduled during an update (its own or another's) is
// not called again, not even later in the same update.
// A paused target keeps its work but none of it runs; the pause belongs to the target, so work
// scheduled later for it waits too, until `resumeTarget`.
//
// Per-frame systems (the action manager, armatures) register a per-frame update with
// `PRIORITY_SYSTEM` and ask `isTargetPaused` for the nodes they drive, so that pausing a node
// pauses its actions as well.
//
// Thread: GL thread only, except `performFunctionInGLThread`, which any thread may call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/PointerSet.h"
#include "engine/base/Ref.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;
using SEL_SCHEDULE = void (Ref::*)(float);

// A member function `void T::f(float)` of a Ref subclass as a scheduler selector.
#define SCHEDULE_SELECTOR(SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&SELECTOR)

class Scheduler {
 public:
  static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max();
  static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Advances every scheduled callback by dt seconds (times the time scale).
  void update(float dt);

  // A per-frame update of the target; a second call for the same target replaces the first.
  // `paused` true pauses the target (as `pauseTarget`).
  void scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc callback);
  template <typename T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    scheduleUpdate(static_cast<void*>(target), priority, paused,
                   [target](float dt) { target->update(dt); });
  }
  void unscheduleUpdate(void* target);
  bool isUpdateScheduled(const void* target) const;

  void schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat,
                float delay, bool paused, const std::string& key);
  void schedule(SchedulerFunc callback, void* target, float interval, bool paused,
                const std::string& key);
  // One call after the delay.
  void scheduleOnce(SchedulerFunc callback, void* target, float delay, const std::string& key);
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                float delay, bool paused);
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

  void unschedule(const std::string& key, void* target);
  void unschedule(SEL_SCHEDULE selector, Ref* target);
  // Every interval callback and the per-frame update of the target.
  void unscheduleAllForTarget(void* target);

  bool isScheduled(const std::string& key, const void* target) const;
  bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Factor applied to every dt handed to `update`; 1 is real time. Negative values count as 0.
  void setTimeScale(float scale);
  float getTimeScale() const { return timeScale_; }

  // Queues a function for the start of the next `update`, on the thread that runs it.
  // Thread-safe; functions queued while the queue runs wait for the following update.
  void performFunctionInGLThread(std::function<void()> function);

 private:
  struct Entry;
  using EntryPtr = std::unique_ptr<Entry>;
  // The live work of one target, for the lookups by target.
  struct TargetWork {
    Entry* update = nullptr;
    std::vector<Entry*> timers;  // in arrival order
  };

  void runQueuedFunctions();
  void runUpdates(float dt);
  void runTimers(float dt);
  // Sets the entry's interval, repeat count and first delay and adds it; a timer already there
  // for the same target and key (or selector) only takes the new interval. `paused` pauses the
  // target.
  void addTimer(EntryPtr entry, float interval, unsigned int repeat, float delay, bool paused);
  Entry* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
  void unscheduleTimer(Entry* entry);
  // Marks the entry removed; it leaves the lists at the next purge.
  void removeEntry(Entry* entry);
  void forgetTargetIfIdle(const void* target);
  void purgeRemovedIfMostlyRemoved();
  void purgeRemoved();
  void compact(std::vector<EntryPtr>& entries);

  // Every list keeps removed entries until a purge: after each update, and outside updates
  // once they outnumber the live ones, so that unscheduling costs the same at any size.
  std::map<int, std::vector<EntryPtr>> updates_;  // by priority, each in arrival order
  std::vector<EntryPtr> timers_;                  // in arrival order
  std::unordered_map<const void*, TargetWork> work_;
  // Every node that leaves the scene is paused here: a flat set, so that leaving and entering
  // allocate nothing.
  PointerSet pausedTargets_;
  std::size_t liveEntries_ = 0;
  std::size_t removedEntries_ = 0;
  // Removed entries on their way out, kept as a member so that a purge allocates nothing.
  std::vector<EntryPtr> purged_;
  bool purging_ = false;
  // Counts the updates; a per-frame update added during update n first runs in update n + 1.
  std::uint64_t updateNumber_ = 0;
  float timeScale_ = 1.0f;
  bool updating_ = false;

  std::mutex queueMutex_;
  std::vector<std::function<void()>> queuedFunctions_;
};

}  // namespace engine
