// A listener of key presses and releases. Key events are not swallowed: every keyboard
// listener of a running node receives them, visible or not, unless one stops the event.
// Needs at least one callback. GL thread only.
#pragma once

#include <functional>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
 public:
  using KeyCallback = std::function<void(KeyCode, Event*)>;

  static EventListenerKeyboard* create();

  KeyCallback onKeyPressed;
  KeyCallback onKeyReleased;

  bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

 private:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD, "") {}
};

}  // namespace engine
