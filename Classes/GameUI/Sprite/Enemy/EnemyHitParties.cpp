/*
 * Resolves the player's buff tables once per hit, so later reads are plain lookups.
 */
#include "GameUI/Sprite/Enemy/EnemyHitParties.h"

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BuffHelper.h"

EnemyHitParties::EnemyHitParties(const OwnerSpriteBase* attacker, AttackNature::WeaponType type)
    : player(UserRole::inBattle()) {
  // Without this return, a null attacker would equal the null player and count as the player's
  // hit.
  if (!player)
    return;
  playerBuffs = player->getBuffHelper();
  // Chosen by hit type alone, so it is set even when another attacker strikes.
  if (type == AttackNature::WEAPON_GUN && player->getGun())
    weapon = player->getGun()->getBuffHelper();
  else if (type == AttackNature::WEAPON_KNIFE && player->getKnife())
    weapon = player->getKnife()->getBuffHelper();
  byPlayer = attacker == player;
  playerGun = byPlayer && type == AttackNature::WEAPON_GUN;
}

int EnemyHitParties::buffOf(const BuffHelper* buffs, int buffId) {
  return buffs ? buffs->getBuffValue(buffId) : 0;
}
