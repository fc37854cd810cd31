#include "GameUI/Sprite/Enemy/EnemyActionWalk.h"

#include <cmath>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Service/DataBase/Finders/EnemyWalkInfoFinder.h"

IMPLEMENT_CLASS(EnemyActionWalk)

namespace {

// Far enough from and near enough to the target: a walk stops here.
bool insideStopBand(float d, float range) {
  return d > 0.25f * range && d < 0.7f * range;
}

}  // namespace

bool EnemyActionWalk::init(int actionId) {
  walkInfo_ = enemy_walk::readRecord<EnemyWalkInfoFinder>(actionId);
  return walkInfo_ != nullptr;
}

void EnemyActionWalk::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner) {
    setActionValue(0);
    return;
  }
  const double range = owner->getCurAttackRange();
  const double d = std::fabs(owner->getUserDist().x);
  const bool outOfBand = d >= 0.75 * range || d <= 0.3 * range;
  setActionValue(isReady() && owner->isAlert() && outOfBand ? 10 : 0);
}

bool EnemyActionWalk::actionStart() {
  Enemy* owner = getOwner();
  if (!owner)
    return false;
  const float range = owner->getCurAttackRange();
  const float dx = owner->getUserDist().x;
  // Refused where the first step would end it again (the band `move` stops in).
  if (insideStopBand(std::fabs(dx), range))
    return false;
  if (!owner->playAnimation(walkInfo_->getAnimationName(), kLoopPriority, kLoopLevel))
    return false;
  // Towards the target when far, away from it when near.
  const bool far = std::fabs(dx) > 0.5f * range;
  const bool right = dx > 0.0f;
  owner->setState(far == right ? 2 : 1);
  return EnemyAction::actionStart();
}

void EnemyActionWalk::move(float dt) {
  Enemy* owner = getOwner();
  if (!owner)
    return;
  const float range = owner->getCurAttackRange();
  const float d = std::fabs(owner->getUserDist().x);
  if (insideStopBand(d, range) || owner->getState() == 0) {
    onActionEnd();
    return;
  }
  stuckTime_ += dt;
  if (stuckTime_ <= kStuckSeconds)
    return;
  if (std::fabs(owner->getMidX() - lastX_) < kStuckDistance)
    enemy_walk::reverse(*owner);
  stuckTime_ = 0.0f;
  lastX_ = owner->getMidX();
}
