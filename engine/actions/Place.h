// Puts the target at a position at once. GL thread only.
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);

  explicit Place(const Vec2& position) : position_(position) {}
  void update(float progress) override;

 private:
  Vec2 position_;
};

}  // namespace engine
