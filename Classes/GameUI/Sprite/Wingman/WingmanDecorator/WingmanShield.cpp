/*
 * Runs a shield cycle from `AI`: the skill advances, a running shield is timed, and a cast is
 * tried when an enemy is near. The cast only starts the movement; a frame event later sets the
 * character's shielding flag, and `timeShield` counts only while that flag is set. `setWingman`
 * has to succeed first, because the skill gets its cooldown and action there.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanShield.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"
#include "Service/DataBase/Finders/WingmanShieldInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "engine/armature/ArmatureAnimation.h"

IMPLEMENT_CLASS(WingmanShield)

WingmanShield::WingmanShield() = default;

bool WingmanShield::initInfo() {
  info_ = readRow<WingmanShieldInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanShield::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  skill_.setSkill(info_->getCdTime(), [this] { return shield(); });
  if (UserRole* role = owner())
    makeShieldEffect(*role);
  return true;
}

void WingmanShield::makeShieldEffect(UserRole& role) {
  effect_ = makeEffect(info_->getShieldName());
  if (!effect_)
    return;
  effect_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  effect_->getAnimation()->playWithIndex(0);
  effect_->setVisible(false);
  const engine::Size size = role.getContentSize();
  wingman_effect::addTo(role, effect_.get(), kEffectZOrder,
                        engine::Vec2(size.width / 2.0f, size.height / 2.0f));
  scaleToHeight(*effect_, size.height);
}

void WingmanShield::AI(float dt) {
  WingmanDecorator::AI(dt);
  skill_.AI(dt);
  UserRole* role = owner();
  if (!role)
    return;
  // Read before `timeShield` can clear the flag, so the step that ends a shield does not also
  // cast.
  const bool wasShielding = role->getShielding();
  timeShield(*role, dt);
  if (!wasShielding && role->isAreThereEnemy(kReachX, kReachY))
    (void)skill_.useSkill();  // a cast that could not start waits for the next step
}

void WingmanShield::timeShield(UserRole& role, float dt) {
  if (!role.getShielding())
    return;
  // Seconds become milliseconds here: with a duration of 3000, the shield ends in the first step
  // whose total passes 3000.
  shieldTimer_ += dt * 1000.0f;
  if (shieldTimer_ <= static_cast<float>(info_->getDurationTime()))
    return;
  role.setShielding(false);
  wingman_effect::setShown(effect_.get(), false);
  shieldTimer_ = 0.0f;
}

bool WingmanShield::shield() {
  if (!playAction(info_->getAnimationName()))
    return false;
  (void)SoundService::getInstance()->playEffect(kCastSound, false);  // fire and forget
  // Whichever frame event arrives raises the shield; a further one sets the same state again
  // without restarting the timer.
  getWingman()->setFrameEventHandler([this](engine::Bone* /*bone*/, const std::string& /*event*/) {
    if (UserRole* role = owner())
      role->setShielding(true);
    wingman_effect::setShown(effect_.get(), true);
  });
  return true;
}

void WingmanShield::destroy() {
  WingmanDecorator::destroy();
  wingman_effect::remove(effect_.get());
}
