/*
 * Interpolates opacity linearly between the value read at the start and the end value.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
  Node* target = getTarget();
  if (!target)
    return;
  // Computed in floats, as the difference may be negative: from 200 to 0 at progress 0.25 gives
  // 150. Rounding to the nearest keeps 254.6 from being cut to 254.
  float value = static_cast<float>(start_) +
                (static_cast<float>(end_) - static_cast<float>(start_)) * progress;
  target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace engine
