// Shakes its target about the place it stood when the action started: every step puts the
// target at that place moved by up to `strength` points on each axis, the offsets swinging to
// and fro kSwingsPerSecond times a second (x and y out of step), and the end puts it back on
// the place exactly. The offsets follow the elapsed time only, so a run replays the same way.
// GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class Shake : public ActionInterval {
 public:
  static constexpr float kSwingsPerSecond = 20.0f;

  // A negative strength shakes as its size.
  static Shake* create(float duration, float strength);

  Shake(float duration, float strength);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

  // The offset from the place `seconds` into a shake of that strength.
  static Vec2 offsetAt(float seconds, float strength);

 private:
  float strength_;
  Vec2 place_;
};

}  // namespace engine
