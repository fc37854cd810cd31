/*
 * Gives the dragon blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/DragonKnife.h"

DragonKnife* DragonKnife::create(UserRole* holder) {
  return createKind<DragonKnife>(holder);
}

bool DragonKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
