// An action without duration: its one step applies it (`update(1)`) and it is done. GL
// thread only.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() : FiniteTimeAction(0.0f) {}

 private:
  bool done_ = false;
};

}  // namespace engine
