/*
 * Gives the shadow blade's picture and weapon numbers to the shared set-up.
 */
#include "GameUI/Sprite/Knife/ShadowKnife.h"

ShadowKnife* ShadowKnife::create(UserRole* holder) {
  return createKind<ShadowKnife>(holder);
}

bool ShadowKnife::init(UserRole* holder) {
  return initKind(holder, kImageNumber, kWeaponId);
}
