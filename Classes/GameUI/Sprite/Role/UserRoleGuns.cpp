/*
 * Appends to the character's gun list and searches it from the front, so the first match wins.
 */
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Data/PlayerWeapons.h"

void UserRole::addGun(BaseGunSprite* gun) {
  // The searches below dereference entries unchecked, so null stays out.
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

PlayerWeapons* UserRole::getPlayerWeapons(int id) const {
  for (const engine::RefPtr<BaseGunSprite>& gun : guns_) {
    PlayerWeapons* row = gun->getPlayerWeapon();
    // Compares the row's own id, not getGunId(); a gun without a row is skipped.
    if (row && row->getId() == id)
      return row;
  }
  return nullptr;
}
