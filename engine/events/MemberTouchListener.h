// `addMemberTouchListener(owner)`: creates a swallowing one-by-one touch listener whose calls
// go to the owner's `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and `onTouchCancelled`
// member functions, and registers it with the event dispatcher at the owner's scene-graph
// priority. The answered listener is retained for the owner, which releases it when it goes.
// GL thread only.
#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

template <typename Owner>
EventListenerTouchOneByOne* addMemberTouchListener(Owner* owner) {
  EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
  listener->retain();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [owner](Touch* touch, Event* event) {
    return owner->onTouchBegan(touch, event);
  };
  listener->onTouchMoved = [owner](Touch* touch, Event* event) {
    owner->onTouchMoved(touch, event);
  };
  listener->onTouchEnded = [owner](Touch* touch, Event* event) {
    owner->onTouchEnded(touch, event);
  };
  listener->onTouchCancelled = [owner](Touch* touch, Event* event) {
    owner->onTouchCancelled(touch, event);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                        owner);
  return listener;
}

}  // namespace engine
