// Moves the target by an offset from where it stands when the action starts. GL thread only.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& offset);

  MoveBy(float duration, const Vec2& offset) : ActionInterval(duration), offset_(offset) {}
  // The offset of the next run (a reused action moves by a new offset each time).
  void setOffset(const Vec2& offset) { offset_ = offset; }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Vec2 offset_;
  Vec2 start_;
};

}  // namespace engine
