// A developer scene that puts a character together from parts: on a white layer the body
// armature "max" plays its first movement at (400, 240), and each part armature
// ("armature/test/max_*") plays its movement and hangs on the body's bone for it as the bone's
// second display, shown in place of the bone's own picture. A part or bone the package lacks is
// left out (logged). GL thread only.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
class Armature;
}

class TestLayer : public engine::LayerColor {
 public:
  static constexpr int kBodyZOrder = 30;

  // The number is not used; null when the layer cannot be made.
  [[nodiscard]] static TestLayer* create(int number);
  bool init() override;

 protected:
  TestLayer() = default;

 private:
  void hangPart(engine::Armature* body, const char* part, int movement, const char* boneName);
};
