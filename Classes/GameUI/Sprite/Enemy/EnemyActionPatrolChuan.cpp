/*
 * Drives the owner in a direction picked at the start, and decides in its thinking step whether to
 * stop or turn. actionStart stores the position that AI compares with the next one, while the
 * target's signed distance tells whether it has been passed. The wheel follows through the owner's
 * state hook, so the setState calls here also change what the wheel plays.
 */
#include "GameUI/Sprite/Enemy/EnemyActionPatrolChuan.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyStateEvent.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Service/DataBase/Finders/EnemyPatrolChuanInfoFinder.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(EnemyActionPatrolChuan)

bool EnemyActionPatrolChuan::init(int actionId) {
  chuanInfo_ = enemy_walk::readRecord<EnemyPatrolChuanInfoFinder>(actionId);
  if (!chuanInfo_)
    return false;
  setActionValue(kValue);
  // Only a missing record fails init; a wheel that cannot be mounted leaves the behaviour usable.
  if (Enemy* owner = getOwner())
    mountWheel(*owner);
  return true;
}

void EnemyActionPatrolChuan::mountWheel(Enemy& owner) {
  engine::RefPtr<engine::Armature> wheel(
      ActorDisplay::createArmature(kWheelFolder, kWheelName, ""));
  // Mounting comes before the hook is set, so a failure leaves the owner's hook untouched.
  if (!wheel_.mount(owner.getArmature(), kWheelName, wheel.get())) {
    LOG_WARNING("the vehicle's wheel %s does not load; it drives without one", kWheelName);
    return;
  }
  // The hook holds the wheel, not the behaviour; the owner clears it at its next life.
  owner.setStateHook([wheel](EnemyStateEvent event) {
    if (event == EnemyStateEvent::STOOD)
      wheel->getAnimation()->play("wait_1_1");
    else if (event == EnemyStateEvent::MOVED)
      wheel->getAnimation()->play("move_1_1");
    else if (event == EnemyStateEvent::DIED)
      wheel->getAnimation()->play("dead_1_1");
  });
}

void EnemyActionPatrolChuan::AI(float /*dt*/) {
  Enemy* owner = getOwner();
  if (!owner || owner->isDead())
    return;
  const float dx = owner->getUserDist().x;
  const float x = owner->getMidX();
  const int state = owner->getState();
  // The sign of dx must oppose the driving direction: going right, a target at dx -360 is passed,
  // while one at 360 is still ahead.
  const bool passed = (state == 2 && dx < -kPassedDistance) || (state == 1 && dx > kPassedDistance);
  if (passed || x == lastX_) {
    EnemyInfo* info = owner->getEnemyInfo();
    // The wait movement is requested first, because the owner may stop only if it is accepted.
    if (info && owner->playAnimation(info->getWaitAnmName(), kLoopPriority, kLoopLevel)) {
      setActioning(false);
      owner->setState(0);
    } else {
      owner->setState(state == 2 ? 1 : 2);
    }
  }
  // Stored on each completed pass, since an x equal to the previous one counts as blocked.
  lastX_ = x;
}

bool EnemyActionPatrolChuan::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->playAnimation(chuanInfo_->getWalkAnmName(), kLoopPriority, kLoopLevel))
    return false;
  owner->setState(owner->getUserDist().x < 0.0f ? 1 : 2);
  lastX_ = owner->getMidX();
  return EnemyAction::actionStart();
}
