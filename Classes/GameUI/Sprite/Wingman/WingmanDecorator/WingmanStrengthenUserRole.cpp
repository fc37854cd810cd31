/*
 * Gives the character a buff from `setWingman`: once the base has accepted the wingman, the amount
 * is worked out from the row and the wingman's level and passed to the character's buff helper.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanStrengthenUserRole.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"
#include "Service/DataBase/Finders/BuffUpgradeInfoFinder.h"

IMPLEMENT_CLASS(WingmanStrengthenUserRole)

WingmanStrengthenUserRole::WingmanStrengthenUserRole() = default;

bool WingmanStrengthenUserRole::initInfo() {
  info_ = readRow<BuffUpgradeInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanStrengthenUserRole::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  UserRole* role = owner();
  BuffHelper* buffs = role ? role->getBuffHelper() : nullptr;
  // Without a character or a buff helper the join still succeeds; no buff is added.
  if (buffs)
    buffs->addBuff(info_->getBuffId(), getBuffValue());
  return true;
}

int WingmanStrengthenUserRole::getBuffValue() {
  return wingman_fighting::grown(info_->getBaseValue(), info_->getGrowValue(), wingmanLevel());
}
