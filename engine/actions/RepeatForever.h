// Runs a finite action again and again; never done (stop it, or the target's actions). The
// time left over when a round ends starts the next round. Retains the repeated action. GL
// thread only.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
 public:
  // Null for a null action (logged).
  static RepeatForever* create(ActionInterval* action);

  explicit RepeatForever(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
