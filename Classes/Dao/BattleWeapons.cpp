/*
 * Static calls go to the registered battle; without one the buff is empty and a refill does
 * nothing.
 */
#include "Dao/BattleWeapons.h"

std::optional<int> BattleWeapons::buffOfHeldGun(int gunId, int buffId) {
  BattleWeapons* battle = registered();
  return battle ? battle->heldGunBuff(gunId, buffId) : std::nullopt;
}

void BattleWeapons::refill() {
  if (BattleWeapons* battle = registered())
    battle->refillRoleGuns();
}
