// Moves a progress timer's percentage from one value to another, whatever it showed before.
// On a target that is not a ProgressTimer it does nothing (logged at start). GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

  ProgressFromTo(float duration, float fromPercentage, float toPercentage)
      : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float from_;
  float to_;
};

}  // namespace engine
