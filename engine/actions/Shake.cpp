/*
 * Displaces the target around a place sampled at the start, using two sine waves of the elapsed
 * time. Each offset is added to that place and not to the current position, so offsets do not pile
 * up, and a position set by other code during the run is overwritten.
 */
#include "engine/actions/Shake.h"

#include <cmath>

#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// y swings at a rate of its own, so the shake draws no straight line.
constexpr float kVerticalRatio = 1.37f;
}  // namespace

Shake* Shake::create(float duration, float strength) {
  return makeAutoreleased<Shake>(duration, strength);
}

Shake::Shake(float duration, float strength)
    : ActionInterval(duration), strength_(std::fabs(strength)) {}

void Shake::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  place_ = target->getPosition();
}

void Shake::update(float progress) {
  Node* target = getTarget();
  if (!target)
    return;
  // The sines need not be zero at the end, so the place itself is set.
  if (progress >= 1.0f) {
    target->setPosition(place_);
    return;
  }
  target->setPosition(place_ + offsetAt(progress * getDuration(), strength_));
}

void Shake::stop() {
  if (Node* target = getTarget())
    target->setPosition(place_);
  ActionInterval::stop();
}

Vec2 Shake::offsetAt(float seconds, float strength) {
  // At 0.0125 s the phase is a quarter turn (0.0125 * 20 = 0.25), so x stands at full strength.
  const float phase = seconds * kSwingsPerSecond * kTwoPi;
  return Vec2(strength * std::sin(phase), strength * std::sin(phase * kVerticalRatio));
}

}  // namespace engine
