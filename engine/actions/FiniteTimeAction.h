// An action with a known duration in seconds (0 for instant actions): the kind that
// sequences and spawns are made of. GL thread only.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}

 private:
  float duration_;
};

}  // namespace engine
