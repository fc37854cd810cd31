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
  // Interval callbacks.
  std::string key;
  SEL_SCHEDULE selector = nullptr;
  float interval = 0;
  float untilDue = 0;
  float sinceLastCall = 0;
  unsigned int repeat = 0;
  unsigned int calls = 0;
  bool removed = false;

  bool matches(const void* otherTarget, const std::string& otherKey,
               SEL_SCHEDULE otherSelector) const {
    return !removed && target == otherTarget && key == otherKey && selector == otherSelector;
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

void Scheduler::runUpdates(float dt) {
  std::vector<EntryPtr> snapshot = updates_;
  for (const EntryPtr& entry : snapshot) {
    if (entry->removed || isTargetPaused(entry->target))
      continue;
    entry->callback(dt);
  }
}

void Scheduler::runTimers(float dt) {
  std::vector<EntryPtr> snapshot = timers_;
  for (const EntryPtr& entry : snapshot) {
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
      removeEntry(entry);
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
  auto entry = std::make_shared<Entry>();
  entry->target = target;
  entry->priority = priority;
  entry->callback = std::move(callback);
  auto position = std::upper_bound(
      updates_.begin(), updates_.end(), priority,
      [](int value, const EntryPtr& existing) { return value < existing->priority; });
  updates_.insert(position, std::move(entry));
  if (paused)
    pauseTarget(target);
}

void Scheduler::unscheduleUpdate(void* target) {
  for (const EntryPtr& entry : updates_) {
    if (!entry->removed && entry->target == target)
      removeEntry(entry);
  }
  if (!updating_)
    purgeRemoved();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  return std::any_of(updates_.begin(), updates_.end(), [target](const EntryPtr& entry) {
    return !entry->removed && entry->target == target;
  });
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
  if (!target || !callback || key.empty()) {
    LOG_NOTE("Scheduler::schedule needs a target, a callback and a key ('%s')", key.c_str());
    return;
  }
  auto entry = std::make_shared<Entry>();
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
  auto entry = std::make_shared<Entry>();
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
  EntryPtr existing = findTimer(entry->target, entry->key, entry->selector);
  if (existing)
    existing->interval = entry->interval;
  else
    timers_.push_back(std::move(entry));
  if (paused)
    pauseTarget(target);
}

Scheduler::EntryPtr Scheduler::findTimer(const void* target, const std::string& key,
                                         SEL_SCHEDULE selector) const {
  for (const EntryPtr& entry : timers_) {
    if (entry->matches(target, key, selector))
      return entry;
  }
  return nullptr;
}

void Scheduler::unschedule(const std::string& key, void* target) {
  if (EntryPtr entry = findTimer(target, key, nullptr))
    removeEntry(entry);
  if (!updating_)
    purgeRemoved();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
  if (!selector)
    return;
  if (EntryPtr entry = findTimer(target, std::string(), selector))
    removeEntry(entry);
  if (!updating_)
    purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  for (const EntryPtr& entry : timers_) {
    if (!entry->removed && entry->target == target)
      removeEntry(entry);
  }
  unscheduleUpdate(target);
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
  return pausedTargets_.count(target) != 0;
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

void Scheduler::removeEntry(const EntryPtr& entry) {
  entry->removed = true;
}

void Scheduler::purgeRemoved() {
  auto isRemoved = [](const EntryPtr& entry) { return entry->removed; };
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isRemoved), updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isRemoved), timers_.end());
}

}  // namespace engine
