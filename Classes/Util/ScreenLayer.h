// The root layer of a screen file as the screen factories (`ScreenFileFactory`, `SceneFactory`)
// hand it out: the factory gives it the file's animation manager and then runs its after-load
// hook, and every screen layer carries the tag 5000. A file whose root is not one gives no
// screen. GameUI's screen base (`CCBLayer`) implements it, so the factories read screens
// without knowing the screens.
//
// Reference counted like every node. GL thread only.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class CCBAnimationManager;
class Node;
}  // namespace engine

class ScreenLayer : public engine::Layer {
 public:
  static constexpr int kLayerTag = 5000;

  // Holds the animation manager of the screen file the layer was read from.
  virtual void setCCBAnimationManager(engine::CCBAnimationManager* manager) = 0;
  // Called once by the factory right after the animation manager is stored.
  virtual void setAnimationManagerAfter() {}
  // The node bound under a member name of the screen file (where the tutorial finds its
  // targets); null when there is none.
  [[nodiscard]] virtual engine::Node* getNodeFromMap(const std::string& name) const = 0;

 protected:
  ScreenLayer() = default;
};
