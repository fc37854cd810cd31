// Orbits the camera around the target for a card-turn effect: over the duration the camera's
// angle off the target's front moves from `angleZ` by `deltaAngleZ` and the direction of the
// turn from `angleX` by `deltaAngleX` (degrees); the target shows the view through
// `Node::setCameraOrbit`. The radius values are kept for the callers' sake: the stand-in draws
// without perspective, so the distance changes nothing on the screen. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class OrbitCamera : public ActionInterval {
 public:
  [[nodiscard]] static OrbitCamera* create(float duration, float radius, float deltaRadius,
                                           float angleZ, float deltaAngleZ, float angleX,
                                           float deltaAngleX);

  OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
              float angleX, float deltaAngleX);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

  float getRadius() const { return radius_; }
  float getDeltaRadius() const { return deltaRadius_; }

 private:
  float radius_;
  float deltaRadius_;
  float angleZ_;
  float deltaAngleZ_;
  float angleX_;
  float deltaAngleX_;
};

}  // namespace engine
