// Does nothing for its duration: the pause between the parts of a sequence. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);

  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
