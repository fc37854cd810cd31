// Scales the target from its scale when the action starts to a scale (one for both axes, or
// one per axis). GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);

  ScaleTo(float duration, float scaleX, float scaleY)
      : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  float endX_;
  float endY_;
  float startX_ = 1.0f;
  float startY_ = 1.0f;
};

}  // namespace engine
