/*
 * Registers one listener per control with the engine's dispatcher and finds a tracked touch again
 * in an event's list. The whole vector goes to the handler unfiltered, through a bare pointer the
 * lambdas copy, so the handler must stay alive while the listener is registered.
 */
#include "GameUI/Layer/Battle/StickTouches.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/scene/Director.h"

engine::EventListener* StickTouches::listen(engine::Node* node, Handler* handler) {
  engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [handler](const std::vector<engine::Touch*>& touches, engine::Event*) {
    handler->onTouchesBegan(touches);
  };
  listener->onTouchesMoved = [handler](const std::vector<engine::Touch*>& touches, engine::Event*) {
    handler->onTouchesMoved(touches);
  };
  const auto end = [handler](const std::vector<engine::Touch*>& touches, engine::Event*) {
    handler->onTouchesEnded(touches);
  };
  listener->onTouchesEnded = end;
  listener->onTouchesCancelled = end;
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, node);
  return listener;
}

void StickTouches::stopListening(engine::EventListener* listener) {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

engine::Touch* StickTouches::find(const std::vector<engine::Touch*>& touches, int id) {
  // Leaving before the loop means a control that tracks nothing gets null, whatever ids the list
  // holds.
  if (id == kNoTouch)
    return nullptr;
  for (engine::Touch* touch : touches) {
    if (touch->getID() == id)
      return touch;
  }
  return nullptr;
}
