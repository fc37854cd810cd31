#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Frame times add up in floats; a call due within this margin runs in this frame rather than
// one frame late because of rounding.
constexpr float kDueTolerance = 1e-4f;

float nonNegative(float seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace

struct Scheduler::Entry {
  void* target = nullptr;
  SchedulerFunc callback;
  // Per-frame updates.
  int priority = 0;
  std::uint64_t firstUpdate = 0;
  // Interval callbacks.
  std::string key;
  SEL_SCHEDULE selector = nullptr;
  float interval = 0;
  float untilDue = 0;
  float sinceLastCall = 0;
  unsigned int repeat = 0;
  unsigned int calls = 0;
  bool removed = false;

  bool matches(const std::string& otherKey, SEL_SCHEDULE otherSelector) const {
    return key == otherKey && selector == otherSelector;
  }
  bool isLastCall() const { return repeat != REPEAT_FOREVER && calls >= repeat; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
  if (updating_) {
    LOG_NOTE("Scheduler::update called from inside an update; ignored");
    return;
  }
  runQueuedFunctions();
  float scaled = nonNegative(dt) * timeScale_;
  ++updateNumber_;
  updating_ = true;
  runUpdates(scaled);
  runTimers(scaled);
  updating_ = false;
  purgeRemoved();
}

void Scheduler::runQueuedFunctions() {
  std::vector<std::function<void()>> functions;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    functions.swap(queuedFunctions_);
  }
  for (std::function<void()>& function : functions) {
    if (function)
      function();
  }
}

// Walks the lists in place, by index, since callbacks may add entries (new updates wait for
// the next update by their number) and nothing leaves the lists before the walk ends.
void Scheduler::runUpdates(float dt) {
  for (auto& priorityAndEntries : updates_) {
    std::vector<EntryPtr>& entries = priorityAndEntries.second;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Entry* entry = entries[i].get();
      if (entry->removed || entry->firstUpdate > updateNumber_ || isTargetPaused(entry->target))
        continue;
      entry->callback(dt);
    }
  }
}

// The timers there when the walk starts; those added meanwhile wait for the next update.
void Scheduler::runTimers(float dt) {
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* entry = timers_[i].get();
    if (entry->removed || isTargetPaused(entry->target))
      continue;
    entry->sinceLastCall += dt;
    entry->untilDue -= dt;
    if (entry->untilDue > kDueTolerance)
      continue;
    float elapsed = entry->sinceLastCall;
    entry->sinceLastCall = 0;
    entry->untilDue = std::max(entry->untilDue + entry->interval, 0.0f);
    // Decided before the call, so that a callback that schedules its own key again gets a
    // fresh entry instead of losing it to this one's removal.
    if (entry->isLastCall())
      unscheduleTimer(entry);
    ++entry->calls;
    entry->callback(elapsed);
  }
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc callback) {
  if (!target || !callback) {
    LOG_NOTE("Scheduler::scheduleUpdate needs a target and a callback");
    return;
  }
  unscheduleUpdate(target);
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->priority = priority;
  entry->firstUpdate = updating_ ? updateNumber_ + 1 : 0;
  entry->callback = std::move(callback);
  work_[target].update = entry.get();
  updates_[priority].push_back(std::move(entry));
  ++liveEntries_;
  if (paused)
    pauseTarget(target);
}

void Scheduler::unscheduleUpdate(void* target) {
  auto found = work_.find(target);
  if (found == work_.end() || !found->second.update)
    return;
  Entry* entry = found->second.update;
  found->second.update = nullptr;
  forgetTargetIfIdle(target);
  removeEntry(entry);
  purgeRemovedIfMostlyRemoved();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  auto found = work_.find(target);
  return found != work_.end() && found->second.update;
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
  if (!target || !callback || key.empty()) {
    LOG_NOTE("Scheduler::schedule needs a target, a callback and a key ('%s')", key.c_str());
    return;
  }
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->callback = std::move(callback);
  entry->key = key;
  addTimer(std::move(entry), interval, repeat, delay, paused);
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, bool paused,
                         const std::string& key) {
  schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::scheduleOnce(SchedulerFunc callback, void* target, float delay,
                             const std::string& key) {
  schedule(std::move(callback), target, 0, 0, delay, false, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
  if (!target || !selector) {
    LOG_NOTE("Scheduler::schedule needs a target and a selector");
    return;
  }
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->selector = selector;
  entry->callback = [target, selector](float dt) { (target->*selector)(dt); };
  addTimer(std::move(entry), interval, repeat, delay, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
  schedule(selector, target, interval, REPEAT_FOREVER, 0, paused);
}

void Scheduler::addTimer(EntryPtr entry, float interval, unsigned int repeat, float delay,
                         bool paused) {
  entry->interval = nonNegative(interval);
  entry->repeat = repeat;
  entry->untilDue = delay > 0 ? nonNegative(delay) : entry->interval;
  void* target = entry->target;
  if (Entry* existing = findTimer(target, entry->key, entry->selector)) {
    existing->interval = entry->interval;
  } else {
    work_[target].timers.push_back(entry.get());
    timers_.push_back(std::move(entry));
    ++liveEntries_;
  }
  if (paused)
    pauseTarget(target);
}

Scheduler::Entry* Scheduler::findTimer(const void* target, const std::string& key,
                                       SEL_SCHEDULE selector) const {
  auto found = work_.find(target);
  if (found == work_.end())
    return nullptr;
  for (Entry* entry : found->second.timers) {
    if (entry->matches(key, selector))
      return entry;
  }
  return nullptr;
}

void Scheduler::unscheduleTimer(Entry* entry) {
  std::vector<Entry*>& timers = work_[entry->target].timers;
  timers.erase(std::find(timers.begin(), timers.end(), entry));
  forgetTargetIfIdle(entry->target);
  removeEntry(entry);
}

void Scheduler::unschedule(const std::string& key, void* target) {
  if (Entry* entry = findTimer(target, key, nullptr))
    unscheduleTimer(entry);
  purgeRemovedIfMostlyRemoved();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
  if (!selector)
    return;
  if (Entry* entry = findTimer(target, std::string(), selector))
    unscheduleTimer(entry);
  purgeRemovedIfMostlyRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  auto found = work_.find(target);
  if (found == work_.end())
    return;
  TargetWork work = std::move(found->second);
  work_.erase(found);
  for (Entry* entry : work.timers) removeEntry(entry);
  if (work.update)
    removeEntry(work.update);
  purgeRemovedIfMostlyRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
  return selector && findTimer(target, std::string(), selector) != nullptr;
}

void Scheduler::pauseTarget(void* target) {
  if (target)
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(void* target) {
  pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
  return pausedTargets_.contains(target);
}

void Scheduler::setTimeScale(float scale) {
  timeScale_ = nonNegative(scale);
}

void Scheduler::performFunctionInGLThread(std::function<void()> function) {
  if (!function)
    return;
  std::lock_guard<std::mutex> lock(queueMutex_);
  queuedFunctions_.push_back(std::move(function));
}

void Scheduler::forgetTargetIfIdle(const void* target) {
  auto found = work_.find(target);
  if (found != work_.end() && !found->second.update && found->second.timers.empty())
    work_.erase(found);
}

void Scheduler::removeEntry(Entry* entry) {
  entry->removed = true;
  --liveEntries_;
  ++removedEntries_;
  // Outside an update no callback runs, so its captures go now; during one the callback may be
  // the one running, and goes with the purge after the update.
  if (!updating_) {
    SchedulerFunc dropped = std::move(entry->callback);
    entry->callback = nullptr;
  }
}

void Scheduler::purgeRemovedIfMostlyRemoved() {
  if (!updating_ && removedEntries_ > liveEntries_)
    purgeRemoved();
}

// The lists are made whole before any removed callback is destroyed: a callback's captures
// may reach the scheduler again as they go (their removals wait for a later purge).
void Scheduler::purgeRemoved() {
  if (removedEntries_ == 0 || purging_)
    return;
  purging_ = true;
  // An emptied priority keeps its list: there are few priorities, and freeing a large list
  // mid-game makes the allocator sort all its free memory.
  for (auto& priorityAndEntries : updates_) compact(priorityAndEntries.second);
  compact(timers_);
  removedEntries_ = 0;
  for (EntryPtr& entry : purged_) entry.reset();
  purged_.clear();
  purging_ = false;
}

void Scheduler::compact(std::vector<EntryPtr>& entries) {
  auto kept = entries.begin();
  for (EntryPtr& entry : entries) {
    if (entry->removed) {
      purged_.push_back(std::move(entry));
    } else {
      *kept++ = std::move(entry);
    }
  }
  entries.erase(kept, entries.end());
}

}  // namespace engine
