// A full-window node that screens derive from: content size the window size when it is made,
// anchored at its centre, positioned by its lower-left corner. The touch and keyboard switches
// are recorded for the screens that read them; they register no listener (screens register
// their own listeners with the director's event dispatcher). GL thread only.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  CREATE_FUNC(Layer)

  bool init() override;

  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
  bool isKeyboardEnabled() const { return keyboardEnabled_; }

 protected:
  Layer() = default;

 private:
  bool touchEnabled_ = false;
  bool keyboardEnabled_ = false;
};

}  // namespace engine
