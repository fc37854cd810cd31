#include "GameUI/Sprite/Prop/UIGoldProp.h"

UIGoldProp* UIGoldProp::create() {
  auto* shown = new UIGoldProp();
  shown->autorelease();
  // Without the armature it is an empty node: the caller shows it all the same.
  (void)shown->setArmature(kArmature, kMovement, kScale, kSpeed);
  return shown;
}
