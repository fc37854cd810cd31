// A touch event: the phase and the touches it concerns. Neither the touches nor their list are
// owned: the dispatcher keeps both alive during the delivery, and reuses the list from one
// event to the next so that a touch move allocates nothing. GL thread only.
#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  // The list must outlive the event.
  EventTouch(EventCode code, const std::vector<Touch*>& touches)
      : Event(Type::TOUCH), code_(code), touches_(&touches) {}

  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return *touches_; }

 private:
  EventCode code_;
  const std::vector<Touch*>* touches_;
};

}  // namespace engine
