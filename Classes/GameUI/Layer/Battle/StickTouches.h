// The touches of a stick-like control (the joystick, the fire button): an all-at-once listener
// of the control's node that claims no touch, so every control sees every touch and takes only
// those in its own area, and the one touch a control tracks among those of an event.
#pragma once

#include <vector>

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace StickTouches {

// The id of no touch.
constexpr int kNoTouch = -1;

// What a control does with the touches of an event.
class Handler {
 public:
  virtual ~Handler() = default;
  virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches) = 0;
  virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches) = 0;
  virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches) = 0;
};

// Registers a listener for the node that hands its touches to the handler (the control, which
// outlives its listener); a touch the system cancels ends as a lifted one does, so that a
// control never keeps a touch whose end it missed. Answers the listener, which leaves the
// dispatcher with the node or by `stopListening`.
[[nodiscard]] engine::EventListener* listen(engine::Node* node, Handler* handler);
void stopListening(engine::EventListener* listener);
// The touch of that id among these, or null (always for kNoTouch).
[[nodiscard]] engine::Touch* find(const std::vector<engine::Touch*>& touches, int id);

}  // namespace StickTouches
