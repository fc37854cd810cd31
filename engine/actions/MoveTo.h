// Moves the target in a straight line from where it stands when the action starts to a
// position. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);

  MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Vec2 end_;
  Vec2 start_;
};

}  // namespace engine
