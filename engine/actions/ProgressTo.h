// Moves a progress timer's percentage from its value when the action starts to a value. On
// a target that is not a ProgressTimer it does nothing (logged at start). GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);

  ProgressTo(float duration, float percentage) : ActionInterval(duration), end_(percentage) {}
  // The percentage of the next run (a reused action moves to a new value each time).
  void setPercentage(float percentage) { end_ = percentage; }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float end_;
  float start_ = 0.0f;
};

}  // namespace engine
