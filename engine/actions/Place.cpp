/*
 * Sets the target's position to the stored one on update, whatever the progress; without a target
 * nothing happens.
 */
#include "engine/actions/Place.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
  return makeAutoreleased<Place>(position);
}

void Place::update(float) {
  if (Node* target = getTarget())
    target->setPosition(position_);
}

}  // namespace engine
