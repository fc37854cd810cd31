// A finite action that runs over its duration: every step adds dt to the elapsed time and
// applies `update(elapsed / duration)`, clamped to 1, so an action of d seconds is done after
// steps adding up to d (a duration of 0 is done after one step). GL thread only.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

 private:
  float elapsed_ = 0.0f;
  bool stepped_ = false;
};

}  // namespace engine
