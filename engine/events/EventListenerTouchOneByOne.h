// A listener that sees touches one at a time. `onTouchBegan` (required) answers whether the
// listener claims the touch; only claimants receive the touch's moved, ended and cancelled
// calls. With swallowing on, a touch this listener claimed reaches no later listener. GL
// thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  using TouchCallback = std::function<void(Touch*, Event*)>;

  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  TouchCallback onTouchMoved;
  TouchCallback onTouchEnded;
  TouchCallback onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "") {}

  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;
};

}  // namespace engine
