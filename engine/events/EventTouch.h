// A touch event: the phase and the touches it concerns (not owned; the dispatcher keeps them
// alive during the delivery). GL thread only.
#pragma once

#include <utility>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}

  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

}  // namespace engine
