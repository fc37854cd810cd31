/*
 * Turns the target's camera by moving two angles linearly over the duration. Each update works
 * from the fixed start angles and the progress, not from the previous frame, so rounding errors do
 * not build up; the radius pair is stored but has no part in the result.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
  return makeAutoreleased<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                       deltaAngleX);
}

OrbitCamera::OrbitCamera(float duration, float radius, float deltaRadius, float angleZ,
                         float deltaAngleZ, float angleX, float deltaAngleX)
    : ActionInterval(duration),
      radius_(radius),
      deltaRadius_(deltaRadius),
      angleZ_(angleZ),
      deltaAngleZ_(deltaAngleZ),
      angleX_(angleX),
      deltaAngleX_(deltaAngleX) {}

void OrbitCamera::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Applies the start angles at once instead of waiting for the first step; update reads
  // getTarget, so the base call comes first.
  update(0.0f);
}

void OrbitCamera::update(float progress) {
  if (Node* target = getTarget())
    target->setCameraOrbit(angleZ_ + deltaAngleZ_ * progress, angleX_ + deltaAngleX_ * progress);
}

}  // namespace engine
