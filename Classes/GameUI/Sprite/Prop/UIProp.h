// An armature holder for the heads-up display: a battle sprite that shows one armature of
// "armature/ui" centred on its origin, at a scale and an animation speed. `UIGoldProp` (the coin
// a gold effect flies) and `UIDiamondProp` are its two kinds.
//
// Ownership: autoreleased from `create`; the maker adds it to a parent. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"

namespace engine {
class Armature;
}  // namespace engine

class UIProp : public SpriteBase {
 public:
  // Nothing to preload: the display's armatures are loaded on first use.
  static void loadTex() {}

  // Replaces what it shows by the armature `name`, scaled and centred on the origin, playing
  // the movement `index` at `speed`; the content size is the armature's box x the scale. False
  // (noted) when the package has no such armature: it then shows nothing.
  [[nodiscard]] bool setArmature(const std::string& name, int index, float scale, float speed);
  // The armature shown, or null.
  [[nodiscard]] engine::Armature* getArmature() const { return armature_; }

 protected:
  UIProp() = default;

 private:
  engine::Armature* armature_ = nullptr;  // a child
};
