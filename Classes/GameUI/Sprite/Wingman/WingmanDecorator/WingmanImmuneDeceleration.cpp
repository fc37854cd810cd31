/*
 * Answers the character's slowing hook for as long as the decorator is installed: `setWingman`
 * puts the effect on the wingman and hands the character a hook, and each call of that hook
 * replays the effect and reports the slow-down as cancelled. The hook keeps a bare pointer to this
 * decorator, so `destroy` has to run before the decorator goes.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanImmuneDeceleration.h"

#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanOwnerHook.h"
#include "Service/DataBase/Finders/WingmanImmuneDecelerationInfoFinder.h"

IMPLEMENT_CLASS(WingmanImmuneDeceleration)

namespace {

using Hook = wingman_owner_hook::MemberHook<WingmanImmuneDeceleration,
                                            &WingmanImmuneDeceleration::onDecelerationing>;

}  // namespace

WingmanImmuneDeceleration::WingmanImmuneDeceleration() = default;

bool WingmanImmuneDeceleration::initInfo() {
  info_ = readRow<WingmanImmuneDecelerationInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanImmuneDeceleration::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  UserRole* role = owner();
  if (!role)
    return true;
  WingmanBase& wingman = *getWingman();
  effect_ = makeEffect(info_->getGxResources());
  // Half the box on each axis, then lowered: a box of 100 x 80 puts the effect at (50, 28).
  const engine::Rect area = wingman.getBoundingBox();
  wingman_effect::addTo(
      wingman, effect_.get(), 0,
      engine::Vec2(area.size.width / 2.0f, area.size.height / 2.0f - kEffectDrop));
  role->setOnDecelerationing(Hook{this});
  return true;
}

bool WingmanImmuneDeceleration::onDecelerationing() {
  wingman_effect::restartFirstMovement(effect_.get());
  // The answer does not depend on the effect, so the guard also holds when the effect did not
  // load.
  return true;
}

void WingmanImmuneDeceleration::destroy() {
  WingmanDecorator::destroy();
  if (UserRole* role = owner())
    wingman_owner_hook::takeAway(*role, &UserRole::getOnDecelerationing,
                                 &UserRole::setOnDecelerationing, Hook{this});
}
