// A named event with an address of user data the sender chose (not owned). GL thread only.
#pragma once

#include <string>

#include "engine/events/Event.h"

namespace engine {

class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), name_(eventName) {}

  const std::string& getEventName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string name_;
  void* userData_ = nullptr;
};

}  // namespace engine
