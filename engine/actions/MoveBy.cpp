/*
 * Sets the position from the saved start at each step, so errors do not add up: from x 20 with
 * offset 100, progress 0.25 gives 45.
 */
#include "engine/actions/MoveBy.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
  return makeAutoreleased<MoveBy>(duration, offset);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float progress) {
  if (Node* target = getTarget())
    target->setPosition(start_ + offset_ * progress);
}

}  // namespace engine
