// Runs an interval action along an easing curve: the inner action gets `curve(progress)`
// instead of the plain progress, so it starts slowly (in), ends slowly (out), or both, while
// taking the same time. Curves, for progress t from 0 to 1:
// - sine in: 1 - cos(t * pi / 2); sine out: sin(t * pi / 2);
// - in (rate r): t^r; out (rate r): t^(1 / r);
// - elastic out (period p): 2^(-10 t) * sin((t - p / 4) * 2 pi / p) + 1, which overshoots the
//   end and swings back to it a few times, faster for a smaller period.
// Retains the inner action. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  enum class Curve { SINE_IN, SINE_OUT, IN, OUT, ELASTIC_OUT };

  // Each answers null for a null action (logged).
  static ActionEase* createSineIn(ActionInterval* action);
  static ActionEase* createSineOut(ActionInterval* action);
  static ActionEase* createIn(ActionInterval* action, float rate);
  static ActionEase* createOut(ActionInterval* action, float rate);
  // A period of 0 or less takes the usual 0.3.
  static ActionEase* createElasticOut(ActionInterval* action, float period);

  ActionEase(ActionInterval* action, Curve curve, float rate);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

  // The eased progress of the curve at t (for the elastic curve the rate is the period).
  static float ease(Curve curve, float rate, float t);

 private:
  static ActionEase* create(ActionInterval* action, Curve curve, float rate);

  RefPtr<ActionInterval> inner_;
  Curve curve_;
  float rate_;
};

}  // namespace engine
