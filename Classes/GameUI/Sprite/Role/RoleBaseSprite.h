// The base of the battle's characters: the player's character, the enemies and the allied
// character. It answers a character's attack for every weapon kind as its own attack raised by
// buff 1 in percent.
//
// Ownership: a node of the battle, reference counted. GL thread only.
#pragma once

#include "GameUI/Sprite/OwnerSpriteBase.h"

class RoleBaseSprite : public OwnerSpriteBase {
 public:
  // Buff 1 raises a character's attack by its value in percent.
  static constexpr int kAttackBuff = 1;

  using OwnerSpriteBase::getAtt;
  // att x (1 + buff 1 / 100), in double precision, cut toward zero; the weapon kind is not used.
  int getAtt(AttackNature::WeaponType type) override;

 protected:
  RoleBaseSprite() = default;
};
