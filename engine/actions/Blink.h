// Blinks the target a number of times over the duration: each blink is hidden for the first
// half of its slice and shown for the second. When the action stops, early or at its end, the
// target gets back the visibility it had when the action started. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int blinks);

  Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks < 1 ? 1 : blinks) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  int blinks_;
  bool originalVisible_ = true;
};

}  // namespace engine
