/*
 * Lets the weapon rules reach the role in battle, looking it up afresh on each call.
 */
#include "GameUI/Presenter/RoleWeapons.h"

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"

RoleWeapons* RoleWeapons::getInstance() {
  static RoleWeapons* instance = new RoleWeapons();
  return instance;
}

std::optional<int> RoleWeapons::heldGunBuff(int gunId, int buffId) {
  UserRole* role = UserRole::inBattle();
  BaseGunSprite* held = role ? role->getGunbyId(gunId) : nullptr;
  // No role in battle and a gun the role does not hold both answer nullopt, which stays distinct
  // from a buff value of 0.
  if (!held)
    return std::nullopt;
  return held->getBuffHelper()->getBuffValue(buffId);
}

void RoleWeapons::refillRoleGuns() {
  GameService* game = GameService::getInstance();
  UserRole* role = UserRole::inBattle();
  if (game->getGameing() && role)
    role->resetBullet();
  // The flag is cleared even when no refill took place.
  game->setIsMianFei(false);
}
