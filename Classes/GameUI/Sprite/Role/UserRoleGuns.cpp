#include <algorithm>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/PlayerService.h"
#include "engine/armature/Bone.h"

namespace {

// The damage factor of a critical hit.
constexpr float kCritDamage = 2.0f;

}  // namespace

void UserRole::addGun(BaseGunSprite* gun) {
  if (gun)
    guns_.emplace_back(gun);
}

BaseGunSprite* UserRole::getGunbyId(int gunId) const {
  for (const engine::RefPtr<BaseGunSprite>& gun : guns_) {
    if (gun->getGunId() == gunId)
      return gun.get();
  }
  return nullptr;
}

void UserRole::resetBullet() {
  for (const engine::RefPtr<BaseGunSprite>& gun : guns_) gun->addBulletNum(kRefillBullets);
}

void UserRole::changeGun(int gunId) {
  if (getGun())
    return;
  const auto held = [gunId](const engine::RefPtr<BaseGunSprite>& gun) {
    return gun->getGunId() == gunId;
  };
  const auto match = std::find_if(guns_.begin(), guns_.end(), held);
  gunIndex_ = match == guns_.end() ? 0 : static_cast<int>(match - guns_.begin());
  if (tryId_ != 0) {
    const auto tried = [](const engine::RefPtr<BaseGunSprite>& gun) {
      return gun->getGunId() == tryId_;
    };
    guns_.erase(std::remove_if(guns_.begin(), guns_.end(), tried), guns_.end());
  }
  if (guns_.empty())
    return;
  const int shown = gunIndex_ % static_cast<int>(guns_.size());
  setGun(guns_[static_cast<std::size_t>(shown)].get());
  if (engine::Bone* bone = getGunBone())
    bone->changeDisplayWithIndex(shown, true);
  PlayerService::getInstance()->setCurrnetWeapon(getGun()->getGunId());
  tryBulletNum_ = -1;
  tryId_ = 0;
  resetHurt();
  playMainByIndex(kIdleMovement);
  setCritDamage(kCritDamage);
}
