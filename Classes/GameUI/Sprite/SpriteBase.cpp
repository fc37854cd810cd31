/*
 * Pairs each construction with an entry in the live-object register and each destruction with its
 * removal, and computes the battle's hit box.
 */
#include "GameUI/Sprite/SpriteBase.h"

#include "Service/Trigger/TriggerService.h"
#include "Util/CheckMemory.h"

SpriteBase::SpriteBase() {
  renewLife();
  CheckMemory::getInstance()->addObj(this);
}

SpriteBase::~SpriteBase() {
  CheckMemory::getInstance()->delObj(this);
}

void SpriteBase::playAnimation(const std::string& /*name*/) {}

SpriteBase* SpriteBase::getTargetByName(const std::string& name) {
  return dynamic_cast<SpriteBase*>(TriggerService::getInstance()->getObjByName(name));
}

engine::Rect SpriteBase::getBoundingBox() const {
  // With position (100, 100) and anchor (20, 30) in points, the box starts at (80, 70).
  engine::Vec2 corner = getPosition();
  if (!isIgnoreAnchorPointForPosition())
    corner -= getAnchorPointInPoints();
  return engine::Rect(corner, getContentSize());
}
