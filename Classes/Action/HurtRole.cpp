/*
 * Looks up attacker, victim, trigger and row in that order, each only if the one before was found,
 * then passes one hit to the victim.
 */
#include "Action/HurtRole.h"

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Config/HurtRoleInfo.h"
#include "Model/Data/AttackNature.h"

float HurtRole::directionOf(const OwnerSpriteBase& victim, const OwnerSpriteBase& attacker) {
  // Equal middles count as not to the right, so they give 180.
  return victim.getBoundingBox().getMidX() > attacker.getBoundingBox().getMidX() ? 0.0f : 180.0f;
}

void HurtRole::exec(GameEvent* event) {
  auto* attacker = getEventTarget<OwnerSpriteBase>(event, name());
  auto* victim = attacker ? getEventObject<OwnerSpriteBase>(event, "triggerRole", name()) : nullptr;
  TriggerInfo* trigger = victim ? getTriggerInfo(event) : nullptr;
  auto* row = trigger ? getStoredRow<HurtRoleInfo>(trigger->getActionId()) : nullptr;
  if (!row)
    return;
  AttackNature nature;
  nature.setNatureType(static_cast<AttackNature::NatureType>(row->getNatureType()));
  nature.setWeaponType(static_cast<AttackNature::WeaponType>(row->getWeaponType()));
  // The gun attack sets the damage whatever weapon type the row names; the row shapes only the
  // hit's nature.
  const int damage = attacker->getAtt(AttackNature::WEAPON_GUN);
  victim->underAttack(damage, attacker, nature, 0, 0, directionOf(*victim, *attacker));
}
