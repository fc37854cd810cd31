#include "GameUI/Sprite/SpriteBase.h"

#include <utility>

#include "Util/CheckMemory.h"

SpriteBase::SpriteBase() {
  CheckMemory::getInstance()->addObj(this);
}

SpriteBase::~SpriteBase() {
  CheckMemory::getInstance()->delObj(this);
}

void SpriteBase::playAnimation(const std::string& /*name*/) {}

SpriteBase* SpriteBase::getTargetByName(const std::string& name) {
  const TargetLookup& lookup = targetLookup();
  return lookup ? lookup(name) : nullptr;
}

engine::Rect SpriteBase::getBoundingBox() const {
  engine::Vec2 corner = getPosition();
  if (!isIgnoreAnchorPointForPosition())
    corner -= getAnchorPointInPoints();
  return engine::Rect(corner, getContentSize());
}

void SpriteBase::setTargetLookup(TargetLookup lookup) {
  targetLookup() = std::move(lookup);
}

SpriteBase::TargetLookup& SpriteBase::targetLookup() {
  static TargetLookup lookup;
  return lookup;
}
