/*
 * Bends the progress of an inner interval action along a curve. The public factories share one
 * private create, which refuses a null action, and the wrapper takes over the inner duration.
 * Start and stop are passed on to the inner action, and each update hands it the eased value.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"

namespace engine {

namespace {
constexpr float kHalfPi = 1.57079632679f;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kDefaultElasticPeriod = 0.3f;
}  // namespace

ActionEase* ActionEase::createSineIn(ActionInterval* action) {
  return create(action, Curve::SINE_IN, 1.0f);
}

ActionEase* ActionEase::createSineOut(ActionInterval* action) {
  return create(action, Curve::SINE_OUT, 1.0f);
}

ActionEase* ActionEase::createIn(ActionInterval* action, float rate) {
  return create(action, Curve::IN, rate);
}

ActionEase* ActionEase::createOut(ActionInterval* action, float rate) {
  return create(action, Curve::OUT, rate);
}

ActionEase* ActionEase::createElasticOut(ActionInterval* action, float period) {
  return create(action, Curve::ELASTIC_OUT, period > 0.0f ? period : kDefaultElasticPeriod);
}

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, float rate) {
  if (!action) {
    LOG_NOTE("no action to ease");
    return nullptr;
  }
  return makeAutoreleased<ActionEase>(action, curve, rate);
}

// The duration is read through the pointer, so action must not be null here; create checks that
// first.
ActionEase::ActionEase(ActionInterval* action, Curve curve, float rate)
    : ActionInterval(action->getDuration()), inner_(action), curve_(curve), rate_(rate) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(float progress) {
  inner_->update(ease(curve_, rate_, progress));
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

float ActionEase::ease(Curve curve, float rate, float t) {
  // Both ends are exact, so that a repeated move comes back to where it began.
  if (t <= 0.0f || t >= 1.0f)
    return t <= 0.0f ? 0.0f : 1.0f;
  switch (curve) {
    case Curve::SINE_IN:
      return 1.0f - std::cos(t * kHalfPi);
    case Curve::SINE_OUT:
      return std::sin(t * kHalfPi);
    case Curve::IN:
      return std::pow(t, rate);
    case Curve::OUT:
      // Rate 2 turns 0.25 into 0.5. A rate of 0 would divide by zero, so it and negative rates
      // stay linear.
      return rate > 0.0f ? std::pow(t, 1.0f / rate) : t;
    case Curve::ELASTIC_OUT:
      // With period 0.3, t = 0.15 gives 2^-1.5 * sin(pi / 2) + 1, about 1.35, so the inner update
      // receives progress above 1.
      return std::pow(2.0f, -10.0f * t) * std::sin((t - rate / 4.0f) * kTwoPi / rate) + 1.0f;
  }
  return t;
}

}  // namespace engine
