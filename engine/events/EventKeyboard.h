// A key pressed or released. `KeyCode::KEY_BACK` has the value 6: the game compares key codes
// with 6 to recognise the back key, so that value is fixed; the other values are this
// engine's own. GL thread only.
#pragma once

#include "engine/events/Event.h"

namespace engine {

enum class KeyCode : int {
  KEY_NONE = 0,
  KEY_BACK = 6,
  KEY_ESCAPE = KEY_BACK,
  KEY_MENU = 7,
  KEY_ENTER = 8,
  KEY_SPACE = 9,
  KEY_LEFT_ARROW = 10,
  KEY_RIGHT_ARROW = 11,
  KEY_UP_ARROW = 12,
  KEY_DOWN_ARROW = 13,
};

class EventKeyboard : public Event {
 public:
  using KeyCode = engine::KeyCode;

  EventKeyboard(KeyCode keyCode, bool pressed)
      : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}

  KeyCode getKeyCode() const { return keyCode_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode keyCode_;
  bool pressed_;
};

}  // namespace engine
