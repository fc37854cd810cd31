/*
 * Sets the position from the saved start at each step, replacing whatever position the target was
 * given in between: from x 20 to 100, progress 0.25 gives 40.
 */
#include "engine/actions/MoveTo.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return makeAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float progress) {
  if (Node* target = getTarget())
    target->setPosition(start_ + (end_ - start_) * progress);
}

}  // namespace engine
