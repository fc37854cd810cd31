/*
 * Measures a touch's horizontal travel from its start and answers with one step once it is long
 * enough; listen separately wires a caller's touch handlers to a node.
 */
#include "GameUI/Layer/Weapon/SwipeTracker.h"

#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

SwipeTracker::Step SwipeTracker::move(float x) {
  if (startX_ == 0.0f)
    return kNone;
  const float moved = x - startX_;
  if (moved < kDistance && moved > -kDistance)
    return kNone;
  // Clearing the start keeps later moves of the same touch from stepping again. From 300, reaching
  // 200 gives kNext and reaching 400 gives kPrevious.
  startX_ = 0.0f;
  return moved > 0.0f ? kPrevious : kNext;
}

engine::EventListenerTouchOneByOne* SwipeTracker::listen(
    engine::Node* node, bool swallow, std::function<bool(engine::Touch*, engine::Event*)> began,
    std::function<void(engine::Touch*, engine::Event*)> moved,
    std::function<void(engine::Touch*, engine::Event*)> ended) {
  engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(swallow);
  touches->onTouchBegan = std::move(began);
  touches->onTouchMoved = std::move(moved);
  touches->onTouchEnded = std::move(ended);
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touches, node);
  return touches;
}
