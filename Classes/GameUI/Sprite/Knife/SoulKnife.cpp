/*
 * Gives the soul blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/SoulKnife.h"

SoulKnife* SoulKnife::create(UserRole* holder) {
  return createKind<SoulKnife>(holder);
}

bool SoulKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
