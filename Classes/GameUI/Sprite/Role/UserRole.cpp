#include "GameUI/Sprite/Role/UserRole.h"

#include "GameUI/Sprite/Gun/BaseGunSprite.h"

UserRole* UserRole::create() {
  auto* role = new UserRole();
  role->autorelease();
  return role;
}

void UserRole::addGun(BaseGunSprite* gun) {
  if (gun)
    addChild(gun);
}

BaseGunSprite* UserRole::getGunbyId(int gunId) const {
  for (engine::Node* child : getChildren()) {
    auto* gun = dynamic_cast<BaseGunSprite*>(child);
    if (gun && gun->getGunId() == gunId)
      return gun;
  }
  return nullptr;
}

void UserRole::resetBullet() {
  for (engine::Node* child : getChildren()) {
    if (auto* gun = dynamic_cast<BaseGunSprite*>(child))
      gun->addBulletNum(kRefillBullets);
  }
}

void UserRole::poisonAttack(int damage) {
  hp_ = damage >= hp_ ? 0 : hp_ - damage;
}

void UserRole::move(float /*dt*/) {}
