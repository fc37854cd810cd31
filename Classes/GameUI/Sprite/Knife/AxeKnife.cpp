/*
 * Gives the axe's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/AxeKnife.h"

AxeKnife* AxeKnife::create(UserRole* holder) {
  return createKind<AxeKnife>(holder);
}

bool AxeKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
