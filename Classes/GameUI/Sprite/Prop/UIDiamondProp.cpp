#include "GameUI/Sprite/Prop/UIDiamondProp.h"

UIDiamondProp* UIDiamondProp::create() {
  auto* shown = new UIDiamondProp();
  shown->autorelease();
  // Without the armature it is an empty node: the caller shows it all the same.
  (void)shown->setArmature(kArmature, kMovement, kScale, kSpeed);
  return shown;
}
