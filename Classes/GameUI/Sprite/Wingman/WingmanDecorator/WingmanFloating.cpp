/*
 * Ties one effect to the character's fall: `setWingman` hangs it on the character and installs two
 * hooks, `onDroping` shows it and `onDropEnd` hides it. The hooks hold a bare pointer to this
 * decorator, so `destroy` has to run before the decorator goes, or the character would call into a
 * dead object.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFloating.h"

#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanOwnerHook.h"
#include "Service/DataBase/Finders/WingmanFloatingInfoFinder.h"
#include "engine/armature/ArmatureAnimation.h"

IMPLEMENT_CLASS(WingmanFloating)

namespace {

using FallHook = wingman_owner_hook::MemberHook<WingmanFloating, &WingmanFloating::onDroping>;
using LandingHook = wingman_owner_hook::MemberHook<WingmanFloating, &WingmanFloating::onDropEnd>;

}  // namespace

WingmanFloating::WingmanFloating() = default;

bool WingmanFloating::initInfo() {
  info_ = readRow<WingmanFloatingInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanFloating::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  UserRole* role = owner();
  // Without a character there is nothing to catch, yet the wrapping itself succeeded.
  if (!role)
    return true;
  effect_ = makeEffect(info_->getGxResources());
  wingman_effect::addTo(*role, effect_.get(), 0,
                        engine::Vec2(role->getContentSize().width / 2.0f, 0.0f));
  // Started once here; the two hooks only switch visibility and do not restart it.
  if (effect_)
    effect_->getAnimation()->playWithIndex(0);
  wingman_effect::setShown(effect_.get(), false);
  role->setOnDroping(FallHook{this});
  role->setOnDropEnd(LandingHook{this});
  return true;
}

bool WingmanFloating::onDroping() {
  (void)playAction(info_->getAnimationName());  // a running action keeps its movement
  wingman_effect::setShown(effect_.get(), true);
  return true;
}

bool WingmanFloating::onDropEnd() {
  wingman_effect::setShown(effect_.get(), false);
  return true;
}

void WingmanFloating::destroy() {
  WingmanDecorator::destroy();
  // The effect is the character's child, not the wingman's, so it has to be taken off separately,
  // and before the return for a missing character.
  wingman_effect::remove(effect_.get());
  UserRole* role = owner();
  if (!role)
    return;
  wingman_owner_hook::takeAway(*role, &UserRole::getOnDroping, &UserRole::setOnDroping,
                               FallHook{this});
  wingman_owner_hook::takeAway(*role, &UserRole::getOnDropEnd, &UserRole::setOnDropEnd,
                               LandingHook{this});
}
