/*
 * Derives visibility from the progress alone, so a skipped step cannot upset the rhythm.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) {
  return makeAutoreleased<Blink>(duration, blinks);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float progress) {
  Node* target = getTarget();
  if (!target)
    return;
  float slice = 1.0f / static_cast<float>(blinks_);
  float inSlice = std::fmod(progress, slice);
  // With 2 blinks a slice is 0.5: progress 0.6 lies 0.1 into its slice and hides, 0.8 lies 0.3 in
  // and shows. Progress 1 is handled apart because its remainder could fall in a hidden half.
  target->setVisible(progress >= 1.0f ? originalVisible_ : inSlice >= slice / 2.0f);
}

void Blink::stop() {
  if (Node* target = getTarget())
    target->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace engine
