/*
 * Completes the base set-up with the launch template's values and the spent-case offset.
 */
#include "GameUI/Sprite/Gun/NormalGun.h"

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunInfo.h"

NormalGun* NormalGun::create(int gunId) {
  auto* gun = new NormalGun(gunId);
  gun->autorelease();
  return gun;
}

bool NormalGun::init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) {
  if (!BaseGunSprite::init(owner, skinId, star, secondGun))
    return false;
  if (BulletVO* shot = getBulletVo()) {
    shot->setOffsetX(0.0f);
    shot->setOffsetY(0.0f);
    shot->setBulletId(getGunInfo()->getFiredBulletsInfo()->getBulletId());
  }
  // The offset is scaled by the attack direction's cosine and sine: at 0 degrees a case starts at
  // muzzle x - 55 with y unchanged.
  setShellOffset(engine::Vec2(kShellOffset, kShellOffset));
  return true;
}
