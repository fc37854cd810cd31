/*
 * Fires by rewriting the launch template and resetting the single beam from it. Charging runs that
 * same shot first and then starts the beam's own charge, while the release is simply passed on to
 * the beam.
 */
#include "GameUI/Sprite/Gun/LeiShe.h"

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/LaserBullet.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Util/TimeUtil.h"

LeiShe* LeiShe::create() {
  auto* gun = new LeiShe();
  gun->autorelease();
  return gun;
}

LeiShe::LeiShe() : BeamGun(kGunId, LaserBullet::CLAZZ) {}

bool LeiShe::init(RoleBaseSprite* owner, int skinId, int star, bool /*secondGun*/) {
  // Without an owner the null template still counts as success, and the gun is left with no beam.
  return BaseGunSprite::init(owner, skinId, star, false) &&
         setUpBullet(owner ? BulletVO::createLaserTemplate(owner) : nullptr, kZOrder);
}

void LeiShe::attack(float angle) {
  setLastShotTime(TimeUtil::currentTimeMillis());
  BulletVO* shot = getBulletVo();
  auto* laser = static_cast<LaserBullet*>(getBullet());
  if (!shot || !laser)
    return;
  const engine::Vec2 muzzle = getAttPoint(angle);
  shot->setStartX(muzzle.x);
  shot->setStartY(muzzle.y);
  shot->setAngle(angle);
  // Must follow the three setters, since the beam is reset from the values they put in the
  // template.
  laser->resetState(*shot);
  showOnMap();
}

void LeiShe::xuliStart(float angle) {
  attack(angle);
  if (auto* laser = static_cast<LaserBullet*>(getBullet())) {
    laser->xuliStart();
    laser->setVisible(true);
  }
}

void LeiShe::xuliEnd(float /*angle*/) {
  if (auto* laser = static_cast<LaserBullet*>(getBullet()))
    laser->xuliEnd();
}
