// The ordinary gun: every gun but the laser and the flame thrower. Its shots leave from the
// muzzle itself (the launch template's offsets 0) as the bullet of its volley row, and its
// spent cases fly from (-55, -55) beside the muzzle.
//
// Ownership: as `BaseGunSprite`. GL thread only.
#pragma once

#include "GameUI/Sprite/Gun/BaseGunSprite.h"

class NormalGun : public BaseGunSprite {
 public:
  // Where the spent cases leave, beside the muzzle.
  static constexpr float kShellOffset = -55.0f;

  // A new gun of that `GunInfo` id, not set up yet, autoreleased.
  [[nodiscard]] static NormalGun* create(int gunId);

 protected:
  explicit NormalGun(int gunId) : BaseGunSprite(gunId) {}
  [[nodiscard]] bool init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) override;
};
