/*
 * Turns elapsed seconds into a progress from 0 to 1 for the subclass's `update`, counting a
 * negative dt as 0.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0f;
  stepped_ = false;
}

void ActionInterval::step(float dt) {
  elapsed_ += std::max(dt, 0.0f);
  stepped_ = true;
  float duration = getDuration();
  update(duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f);
}

bool ActionInterval::isDone() const {
  // Without `stepped_` an action of duration 0 would read as done before its one step had applied
  // it.
  return stepped_ && elapsed_ >= getDuration();
}

}  // namespace engine
