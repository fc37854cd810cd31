#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <algorithm>
#include <limits>

int RoleBaseSprite::getAtt(AttackNature::WeaponType /*type*/) {
  const double raised = getAtt() * (1.0 + buffValue(kAttackBuff) / 100.0);
  // Kept inside the integer range: a huge buff saturates instead of overflowing.
  return static_cast<int>(std::clamp(raised, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

int RoleBaseSprite::buffValue(int buffId) const {
  const BuffHelper* buffs = getBuffHelper();
  return buffs ? buffs->getBuffValue(buffId) : 0;
}

TerrainContact RoleBaseSprite::getTerrainContact() const {
  TerrainContact contact;
  contact.box = getShapeBoundingBox();
  contact.directionY = getDirectionY();
  contact.collidingTypeX = getCollidingTypeX();
  contact.collidingTypeY = getCollidingTypeY();
  contact.nowOnShape = getNowOnShape();
  return contact;
}

void RoleBaseSprite::setTerrainContact(const TerrainContact& contact) {
  setCollidingTypeX(contact.collidingTypeX);
  setCollidingTypeY(contact.collidingTypeY);
  if (contact.nowOnShape != getNowOnShape())
    setNowOnShape(contact.nowOnShape);
}
