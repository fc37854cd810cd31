#include "GameUI/Sprite/Gun/BaseGunSprite.h"

#include "Service/Game/BuffHelper.h"

BaseGunSprite* BaseGunSprite::create(int gunId) {
  auto* gun = new BaseGunSprite(gunId);
  gun->autorelease();
  return gun;
}

BaseGunSprite::BaseGunSprite(int gunId) : gunId_(gunId), buffHelper_(BuffHelper::create()) {}

BaseGunSprite::~BaseGunSprite() = default;
