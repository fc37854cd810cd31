// The guns that drive one persistent bullet of their own instead of raising shot events: the
// laser gun `LeiShe` with its beam and the flame thrower `Thuoyan` with its flame. The gun makes
// its bullet by the bullet's class name at set-up, resets it from its launch template, keeps it
// hidden in the battle's list of bullets to move, and shows it from its shots. Such a gun has no
// muzzle flash. Leaving a map section keeps the bullet alive off its parent; the next section
// puts it back on the map layer and into the list.
//
// Ownership: as `BaseGunSprite`; the gun holds its bullet. GL thread only.
#pragma once

#include <string>
#include <utility>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "engine/base/RefPtr.h"

class BeamGun : public BaseGunSprite {
 public:
  [[nodiscard]] BulletBaseSprite* getBullet() const { return bullet_.get(); }
  void resetSpark() override {}
  void destroy(bool final) override;
  void initWithNextCross() override;

 protected:
  BeamGun(int gunId, std::string bulletClass)
      : BaseGunSprite(gunId), bulletClass_(std::move(bulletClass)) {}
  // The base set-up, then the kind's template (made for the holder) and its bullet; false
  // (logged) when the bullet cannot be made.
  [[nodiscard]] bool setUpBullet(engine::RefPtr<BulletVO> shot, int zOrder);
  // Puts the bullet on the map layer unless it is on one.
  void showOnMap();

 private:
  std::string bulletClass_;
  engine::RefPtr<BulletBaseSprite> bullet_;
};
