// The laser gun (gun 141): its beam (`LaserBullet`) leaves from the muzzle at the aim angle.
// A shot moves the beam there and puts it on the map layer, with no shot event, no count and no
// attack movement; the charge starts with a shot and shows the beam's charge, its release fires
// the beam (see LaserBullet.h).
//
// Ownership: as `BeamGun`. GL thread only.
#pragma once

#include "GameUI/Sprite/Gun/BeamGun.h"

class LeiShe : public BeamGun {
 public:
  static constexpr int kGunId = 141;
  static constexpr int kZOrder = 200;

  // A new laser gun, not set up yet, autoreleased.
  [[nodiscard]] static LeiShe* create();
  void attack(float angle) override;
  void xuliStart(float angle) override;
  void xuliEnd(float angle) override;

 protected:
  LeiShe();
  [[nodiscard]] bool init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) override;
};
