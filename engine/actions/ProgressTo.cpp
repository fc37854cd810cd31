/*
 * Moves a progress timer's percentage linearly from a value sampled at the start to a settable end
 * value.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
  return makeAutoreleased<ProgressTo>(duration, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  if (!timer)
    LOG_NOTE("ProgressTo runs on a node that is not a progress timer");
  // Sampled on each start, so a reused action continues from what the timer shows. The 0 for other
  // nodes is never applied, because update checks the type again.
  start_ = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float progress) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
    timer->setPercentage(start_ + (end_ - start_) * progress);
  }
}

}  // namespace engine
