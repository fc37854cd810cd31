/*
 * Forwards time to one inner action and restarts it on the same target whenever it is done,
 * carrying surplus time into the new round.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) {
    LOG_NOTE("nothing to repeat");
    return nullptr;
  }
  return makeAutoreleased<RepeatForever>(action);
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // Read after the inner step, whose effect may have stopped this action; a restart would then
  // revive it.
  Node* target = getTarget();
  if (!target || !inner_->isDone())
    return;
  // Taken before the restart, while the finished round's time still stands: 1.05 s of a 1 s round
  // leaves 0.05 s.
  float leftOver = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target);
  // One restart per frame: a round shorter than a frame does not loop within the frame.
  if (leftOver > 0.0f && inner_->getDuration() > 0.0f)
    inner_->step(leftOver);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine
