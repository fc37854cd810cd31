/*
 * Makes all-at-once touch listeners, autoreleased and without callbacks; one becomes available
 * when any of its four callbacks is set.
 */
#include "engine/events/EventListenerTouchAllAtOnce.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* listener = new EventListenerTouchAllAtOnce();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchAllAtOnce::checkAvailable() const {
  return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

}  // namespace engine
