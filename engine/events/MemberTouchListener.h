// `addMemberTouchListener(owner)`: creates a swallowing one-by-one touch listener whose calls
// go to the owner's `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and `onTouchCancelled`
// member functions, and registers it with the event dispatcher at the owner's scene-graph
// priority. The answered handle holds the listener for the owner.
// GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

template <typename Owner>
RefPtr<EventListenerTouchOneByOne> addMemberTouchListener(Owner* owner) {
  RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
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
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener.get(), owner);
  return listener;
}

}  // namespace engine
