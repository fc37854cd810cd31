/*
 * Gives the frost blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/IceKnife.h"

IceKnife* IceKnife::create(UserRole* holder) {
  return createKind<IceKnife>(holder);
}

bool IceKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
