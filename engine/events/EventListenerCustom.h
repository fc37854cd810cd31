// A listener of the custom events of one name. GL thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
 public:
  using CustomCallback = std::function<void(EventCustom*)>;

  static EventListenerCustom* create(const std::string& eventName, CustomCallback callback);

  bool checkAvailable() const override { return static_cast<bool>(callback_); }

 private:
  friend class EventDispatcher;
  void invoke(EventCustom* event) const { callback_(event); }
  EventListenerCustom(const std::string& eventName, CustomCallback callback);

  CustomCallback callback_;
};

}  // namespace engine
