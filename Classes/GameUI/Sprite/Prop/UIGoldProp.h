// The coin of the heads-up display: "FKqian_fg" playing its movement 3 at scale 1.0, at a
// fifth of its speed (UIProp.h).
//
// Ownership: autoreleased from `create`. GL thread only.
#pragma once

#include "GameUI/Sprite/Prop/UIProp.h"

class UIGoldProp : public UIProp {
 public:
  static constexpr const char* kArmature = "FKqian_fg";
  static constexpr int kMovement = 3;
  static constexpr float kScale = 1.0f;
  static constexpr float kSpeed = 0.2f;

  // A new one, autoreleased; it shows nothing when the package lacks the armature (noted).
  [[nodiscard]] static UIGoldProp* create();

 protected:
  UIGoldProp() = default;
};
