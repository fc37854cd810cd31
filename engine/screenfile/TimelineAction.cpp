/*
 * Passes each frame's time to the animation manager while the action has a target, and reports
 * back to the manager when stopped.
 */
#include "engine/screenfile/TimelineAction.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace engine {

TimelineAction* TimelineAction::create(CCBAnimationManager* manager) {
  // No action is made without a manager, as step and stop use it unchecked.
  return manager ? makeAutoreleased<TimelineAction>(manager) : nullptr;
}

TimelineAction::TimelineAction(CCBAnimationManager* manager) : manager_(manager) {}

TimelineAction::~TimelineAction() = default;

void TimelineAction::step(float dt) {
  if (getTarget())
    manager_->advance(dt);
}

void TimelineAction::stop() {
  Action::stop();
  manager_->onRunnerStopped(this);
}

}  // namespace engine
