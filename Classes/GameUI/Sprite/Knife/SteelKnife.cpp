/*
 * Gives the steel blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/SteelKnife.h"

SteelKnife* SteelKnife::create(UserRole* holder) {
  return createKind<SteelKnife>(holder);
}

bool SteelKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
