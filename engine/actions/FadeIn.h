// Fades the target to full opacity (255). GL thread only.
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
