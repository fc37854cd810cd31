// A developer scene that tries a caller-given shader on plain colour layers: a full-screen
// green layer (tag 9999, z-order 100000) meant to be painted by a fragment shader at
// (0.49, 0.5, 0.57) with alpha 0.5, and two 200 x 200 blue layers at (200, 200) and (250, 150).
// The headless renderer cannot run shader text, so the layers draw with the default colour
// rule (a note says so). GL thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

class CColorSpriteScene : public engine::Scene {
 public:
  static constexpr int kOverlayTag = 9999;
  static constexpr int kOverlayZOrder = 100000;
  static constexpr const char* kOverlayFragmentSource =
      "void main() { gl_FragColor = vec4(0.49, 0.5, 0.57, 0.5); }";

  CREATE_FUNC(CColorSpriteScene)
  bool init() override;
  // Makes this scene the running one in place of the current one.
  void Run();
  // A blue colour layer at the position; the fragment source and the caption are not used.
  void CreateSprite(const std::string& fragmentSource, const std::string& caption,
                    const engine::Vec2& position);

 protected:
  CColorSpriteScene() = default;
};
