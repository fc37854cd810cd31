// Changes the target's opacity from its value when the action starts to a value (0 to 255).
// FadeIn and FadeOut are the fades to 255 and to 0. GL thread only.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);

  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

}  // namespace engine
