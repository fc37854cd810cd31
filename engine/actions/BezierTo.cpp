/*
 * Evaluates the curve for x and y separately at each step, from the start point noted when the
 * action starts.
 */
#include "engine/actions/BezierTo.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

float cubicBezier(float start, float control1, float control2, float end, float t) {
  float u = 1.0f - t;
  // The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 1 only
  // the end is left, so the move finishes exactly there.
  return u * u * u * start + 3.0f * u * u * t * control1 + 3.0f * u * t * t * control2 +
         t * t * t * end;
}

}  // namespace

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config) {
  return makeAutoreleased<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void BezierTo::update(float progress) {
  Node* target = getTarget();
  if (!target)
    return;
  const ccBezierConfig& c = config_;
  target->setPosition(
      cubicBezier(start_.x, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, progress),
      cubicBezier(start_.y, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, progress));
}

}  // namespace engine
