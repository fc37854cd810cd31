/*
 * Interpolates the target's scale linearly and separately on each axis, from values sampled at the
 * start to fixed end values.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Sampled here and not at creation, so that scaling done by earlier actions counts.
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  if (Node* target = getTarget()) {
    // An axis going from 1 to 3 stands at 2 when the progress is 0.5.
    target->setScale(startX_ + (endX_ - startX_) * progress,
                     startY_ + (endY_ - startY_) * progress);
  }
}

}  // namespace engine
