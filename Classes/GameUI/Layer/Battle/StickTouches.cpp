#include "GameUI/Layer/Battle/StickTouches.h"

#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/scene/Director.h"

engine::EventListener* StickTouches::listen(engine::Node* node, Handler began, Handler moved,
                                            Handler ended) {
  engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [began = std::move(began)](const std::vector<engine::Touch*>& touches,
                                                        engine::Event*) { began(touches); };
  listener->onTouchesMoved = [moved = std::move(moved)](const std::vector<engine::Touch*>& touches,
                                                        engine::Event*) { moved(touches); };
  const auto end = [ended = std::move(ended)](const std::vector<engine::Touch*>& touches,
                                              engine::Event*) { ended(touches); };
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
  if (id == kNoTouch)
    return nullptr;
  for (engine::Touch* touch : touches) {
    if (touch->getID() == id)
      return touch;
  }
  return nullptr;
}
