/*
 * Slows enemies through a skill with a cooldown. AI ages the skill and tries it while the owner
 * has an enemy in reach; the cast then installs a frame event handler that applies the slowing.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanDeceleration.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"
#include "Service/DataBase/Finders/WingmanDecelerationInfoFinder.h"

IMPLEMENT_CLASS(WingmanDeceleration)

WingmanDeceleration::WingmanDeceleration() = default;

bool WingmanDeceleration::initInfo() {
  info_ = readRow<WingmanDecelerationInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanDeceleration::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  // The cooldown comes from the row, so this follows the base call that reads it.
  skill_.setSkill(info_->getCdTime(), [this] { return deceleration(); });
  return true;
}

void WingmanDeceleration::AI(float dt) {
  WingmanDecorator::AI(dt);
  skill_.AI(dt);
  const UserRole* role = owner();
  // Reach only decides whether to cast; the handler set by the cast slows enemies at any distance.
  if (role && role->isAreThereEnemy(kReachX, kReachY))
    (void)skill_.useSkill();  // a cast that could not start waits for the next step
}

bool WingmanDeceleration::deceleration() {
  // Returning false before the handler is set keeps the skill ready for another try.
  if (!playAction(info_->getAnimationName()))
    return false;
  getWingman()->setFrameEventHandler([](engine::Bone* /*bone*/, const std::string& /*event*/) {
    wingman_fighting::forEachEnemy(
        [](Enemy& enemy) { enemy.deceleration(kSlowSeconds, kSlowSpeed); });
  });
  return true;
}
