// The action that drives a running timeline: run on the screen file's root, it hands every
// frame's time to its animation manager, and tells the manager when it is stopped (by the
// manager, or because the root was cleaned up). Never done by itself. Retains the manager
// while it runs. GL thread only.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class CCBAnimationManager;

class TimelineAction : public Action {
 public:
  static TimelineAction* create(CCBAnimationManager* manager);

  explicit TimelineAction(CCBAnimationManager* manager);
  ~TimelineAction() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  RefPtr<CCBAnimationManager> manager_;
};

}  // namespace engine
