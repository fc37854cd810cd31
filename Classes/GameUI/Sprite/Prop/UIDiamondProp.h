// The diamond of the heads-up display: "FKzhuan_fg" playing its movement 0 at scale 0.5, at a
// fifth of its speed (UIProp.h).
//
// Ownership: autoreleased from `create`. GL thread only.
#pragma once

#include "GameUI/Sprite/Prop/UIProp.h"

class UIDiamondProp : public UIProp {
 public:
  static constexpr const char* kArmature = "FKzhuan_fg";
  static constexpr int kMovement = 0;
  static constexpr float kScale = 0.5f;
  static constexpr float kSpeed = 0.2f;

  // A new one, autoreleased; it shows nothing when the package lacks the armature (noted).
  [[nodiscard]] static UIDiamondProp* create();

 protected:
  UIDiamondProp() = default;
};
