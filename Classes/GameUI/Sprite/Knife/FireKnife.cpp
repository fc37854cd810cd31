/*
 * Gives the flame blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/FireKnife.h"

FireKnife* FireKnife::create(UserRole* holder) {
  return createKind<FireKnife>(holder);
}

bool FireKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
