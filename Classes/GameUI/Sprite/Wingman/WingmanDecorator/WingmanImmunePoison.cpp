/*
 * Runs two things side by side: a hook that answers each poisoning at once, and a timed cast
 * driven by `AI`. `setWingman` gives the skill its action and, in battle, installs the hook; `AI`
 * then alternates between waiting for the skill and letting the immunity time run out. The two
 * share no state: `onPoisoning` does not look at `immuneActive_`.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanImmunePoison.h"

#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanOwnerHook.h"
#include "Service/DataBase/Finders/WingmanImmunePoisonInfoFinder.h"

IMPLEMENT_CLASS(WingmanImmunePoison)

namespace {

using Hook = wingman_owner_hook::MemberHook<WingmanImmunePoison, &WingmanImmunePoison::onPoisoning>;

}  // namespace

WingmanImmunePoison::WingmanImmunePoison() = default;

bool WingmanImmunePoison::initInfo() {
  info_ = readRow<WingmanImmunePoisonInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanImmunePoison::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  // Set before the owner check, so the skill has its action on screens too; there `AI` returns
  // before casting.
  skill_.setSkill(info_->getCdTime(), [this] { return immunePoison(); });
  UserRole* role = owner();
  if (!role)
    return true;
  WingmanBase& wingman = *getWingman();
  effect_ = makeEffect(info_->getGxResources());
  wingman_effect::setShown(effect_.get(), false);
  const engine::Rect area = wingman.getBoundingBox();
  wingman_effect::addTo(
      wingman, effect_.get(), 0,
      engine::Vec2(area.size.width / 2.0f + kEffectRight, area.size.height / 2.0f - kEffectDrop));
  role->setOnPoisoning(Hook{this});
  return true;
}

void WingmanImmunePoison::AI(float dt) {
  WingmanDecorator::AI(dt);
  skill_.AI(dt);
  if (!owner())
    return;
  if (immuneActive_) {
    // `dt` is in seconds and the row in ms: steps of 0.016 add 16 each, so a duration of 3000 is
    // passed on the 188th step, at 3008.
    immuneTimer_ += dt * 1000.0f;
    if (immuneTimer_ > static_cast<float>(info_->getDurationTime())) {
      immuneActive_ = false;
      immuneTimer_ = 0.0f;
    }
  }
  // Tested after the timer, so the step that ends an immunity may already cast the next one.
  if (!immuneActive_)
    (void)skill_.useSkill();  // a cast that could not start waits for the next step
}

bool WingmanImmunePoison::immunePoison() {
  // A refused movement must not start the immunity, so the flag is set only once the movement
  // runs.
  if (!playAction(info_->getAnimationName()))
    return false;
  immuneActive_ = true;
  return true;
}

bool WingmanImmunePoison::onPoisoning() {
  wingman_effect::restartFirstMovement(effect_.get());
  wingman_effect::setShown(effect_.get(), true);
  return true;
}

void WingmanImmunePoison::destroy() {
  WingmanDecorator::destroy();
  if (UserRole* role = owner())
    wingman_owner_hook::takeAway(*role, &UserRole::getOnPoisoning, &UserRole::setOnPoisoning,
                                 Hook{this});
}
