// Who takes part in one hit on an enemy besides the enemy: the player's character (null outside
// a battle), its buff table, the buff table of its weapon of the hit (its gun in hand for a gun
// hit, its knife for a knife hit, none otherwise), whether the attacker is the player and
// whether the hit is the player's gun hit. The hit's buff reads go through it; a missing table
// reads 0. A value made for one hit. GL thread only.
#pragma once

#include "Model/Data/AttackNature.h"

class BuffHelper;
class OwnerSpriteBase;
class UserRole;

struct EnemyHitParties {
  EnemyHitParties(const OwnerSpriteBase* attacker, AttackNature::WeaponType type);

  // The value of the buff in the table; 0 without one.
  [[nodiscard]] static int buffOf(const BuffHelper* buffs, int buffId);
  [[nodiscard]] int playerBuff(int buffId) const { return buffOf(playerBuffs, buffId); }
  [[nodiscard]] int weaponBuff(int buffId) const { return buffOf(weapon, buffId); }
  // The player's and its weapon's values together.
  [[nodiscard]] int both(int buffId) const { return playerBuff(buffId) + weaponBuff(buffId); }

  UserRole* player = nullptr;
  const BuffHelper* playerBuffs = nullptr;
  const BuffHelper* weapon = nullptr;
  bool byPlayer = false;
  bool playerGun = false;
};
