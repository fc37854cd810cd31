/*
 * Drives queued loading steps from a repeating scheduler callback, with two independent flags:
 * `running_` guards the schedule and `loaded_` the end callback. A progress report can therefore
 * end loading while steps are still scheduled.
 */
#include "Service/Game/BattleLoadQueue.h"

#include <utility>

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

const char* const kTickKey = "loadTexFunc";

}  // namespace

BattleLoadQueue::BattleLoadQueue(std::function<void()> onLoaded, engine::Scheduler* scheduler)
    : onLoaded_(std::move(onLoaded)),
      scheduler_(scheduler != nullptr ? scheduler
                                      : engine::Director::getInstance()->getScheduler()),
      self_(std::make_shared<BattleLoadQueue*>(this)) {}

BattleLoadQueue::~BattleLoadQueue() {
  stop();
}

void BattleLoadQueue::push(Step step) {
  steps_.push_back(std::move(step));
}

void BattleLoadQueue::start() {
  if (running_)
    return;
  running_ = true;
  scheduler_->schedule([this](float dt) { loadTexFunc(dt); }, this, 0.0f,
                       engine::Scheduler::REPEAT_FOREVER, 0.0f, false, kTickKey);
}

void BattleLoadQueue::loadTexFunc(float /*dt*/) {
  if (steps_.empty()) {
    // Unscheduling comes first, since `dataLoaded` may destroy this queue.
    stop();
    dataLoaded(100.0f);
    return;
  }
  // Moved out before it runs, so a step that pushes more steps cannot disturb the function being
  // executed.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  if (step)
    step();
}

void BattleLoadQueue::dataLoaded(float progress) {
  if (progress < 1.0f || loaded_)
    return;
  // Set before the callback, so a report made from inside it returns early.
  loaded_ = true;
  // Last: the callback may destroy this queue.
  if (onLoaded_)
    onLoaded_();
}

engine::ArmatureDataManager::ProgressCallback BattleLoadQueue::progressCallback() {
  std::weak_ptr<BattleLoadQueue*> weak = self_;
  // Capturing `self_` itself would keep the pointer cell alive and leave a dangling queue pointer
  // in it.
  return [weak](float progress) {
    if (auto self = weak.lock())
      (*self)->dataLoaded(progress);
  };
}

void BattleLoadQueue::stop() {
  if (!running_)
    return;
  running_ = false;
  scheduler_->unschedule(kTickKey, this);
}
