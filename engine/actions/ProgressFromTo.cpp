/*
 * Drives a progress timer's percentage linearly between two fixed values; neither is read from the
 * timer, so a second run covers the same range.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return makeAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!dynamic_cast<ProgressTimer*>(target)) {
    LOG_NOTE("ProgressFromTo runs on a node that is not a progress timer");
  }
}

void ProgressFromTo::update(float progress) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
    // From 20 to 80, a progress of 0.25 gives 20 + 60 * 0.25 = 35.
    timer->setPercentage(from_ + (to_ - from_) * progress);
  }
}

}  // namespace engine
