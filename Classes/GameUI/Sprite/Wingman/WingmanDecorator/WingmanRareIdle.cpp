/*
 * Counts calm time in `move` and passes to the roll in `playSpecialWait` once it exceeds the row's
 * interval. The count restarts after each roll, whether or not the animation was played.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanRareIdle.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/Finders/WingmanSpecialWaitInfoFinder.h"
#include "Util/UtilMath.h"

IMPLEMENT_CLASS(WingmanSpecialWait)

bool WingmanSpecialWait::initInfo() {
  info_ = readRow<WingmanSpecialWaitInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

void WingmanSpecialWait::move(float dt) {
  WingmanDecorator::move(dt);
  UserRole* role = owner();
  if (!role)
    return;
  if (role->isAreThereEnemy(kCalmWidth, kCalmHeight)) {
    waitTimer_ = 0.0f;
    return;
  }
  waitTimer_ += dt * 1000.0f;
  if (waitTimer_ > static_cast<float>(info_->getTestingInterval())) {
    playSpecialWait();
    waitTimer_ = 0.0f;
  }
}

void WingmanSpecialWait::playSpecialWait() {
  // A higher `waitChance` makes the idle rarer: at 70, a roll of 71 plays it and 70 does not.
  if (UtilMath::getRandNumber(100, 0) > info_->getWaitChance()) {
    // Refused while an action plays; the next wait tries again.
    (void)getWingman()->playAnimation(info_->getAnimationName(), kSpecialPriority, kIdlePriority);
  }
}
