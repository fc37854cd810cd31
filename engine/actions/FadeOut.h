// Fades the target to full transparency (0). GL thread only.
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
