// Moves the target along a cubic Bezier curve from where it stands when the action starts,
// through the pull of two control points, to the end position (all in the parent's space).
// GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

struct ccBezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
};

class BezierTo : public ActionInterval {
 public:
  static BezierTo* create(float duration, const ccBezierConfig& config);

  BezierTo(float duration, const ccBezierConfig& config)
      : ActionInterval(duration), config_(config) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  ccBezierConfig config_;
  Vec2 start_;
};

}  // namespace engine
