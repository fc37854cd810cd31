/*
 * Each shot plays the volley row's sound, stamps the shot time and starts the single flame,
 * without raising a shot event or touching the launch template.
 */
#include "GameUI/Sprite/Gun/Thuoyan.h"

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/FireBullet.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/SoundService.h"
#include "Util/TimeUtil.h"

Thuoyan* Thuoyan::create() {
  auto* gun = new Thuoyan();
  gun->autorelease();
  return gun;
}

Thuoyan::Thuoyan() : BeamGun(kGunId, FireBullet::CLAZZ) {}

bool Thuoyan::init(RoleBaseSprite* owner, int skinId, int star, bool /*secondGun*/) {
  return BaseGunSprite::init(owner, skinId, star, false) &&
         setUpBullet(owner ? BulletVO::createFlameTemplate(owner) : nullptr, kZOrder);
}

void Thuoyan::attack(float /*angle*/) {
  const std::string& sound = getGunInfo()->getFiredBulletsInfo()->getSound();
  if (!sound.empty())
    SoundService::getInstance()->playEffect(sound, false);
  // BaseGunSprite::attack is not called, so the time is stamped here; canAttack measures the fire
  // interval from it.
  setLastShotTime(TimeUtil::currentTimeMillis());
  // Null for a gun set up without an owner.
  if (auto* flame = static_cast<FireBullet*>(getBullet())) {
    showOnMap();
    flame->startFire();
  }
}
