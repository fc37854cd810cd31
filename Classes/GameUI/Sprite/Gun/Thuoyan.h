// The flame thrower (gun 122): each shot plays its volley row's sound and starts a burst of
// its flame (`FireBullet`), which burns at the muzzle (see FireBullet.h); it raises no shot
// event.
//
// Ownership: as `BeamGun`. GL thread only.
#pragma once

#include "GameUI/Sprite/Gun/BeamGun.h"

class Thuoyan : public BeamGun {
 public:
  static constexpr int kGunId = 122;
  static constexpr int kZOrder = 200;

  // A new flame thrower, not set up yet, autoreleased.
  [[nodiscard]] static Thuoyan* create();
  void attack(float angle) override;

 protected:
  Thuoyan();
  [[nodiscard]] bool init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) override;
};
