/*
 * Walks the owner left or right in a direction picked once per start, and ends the walk at the
 * edge of its range, on a pause or when progress stops. AI only sets how much the walk is wanted;
 * actionStart picks the direction and opens a progress window, and move then tests the end
 * conditions. The owner's forceMove is shared state: it overrides range and alertness, and
 * checkProgress writes the remaining distance back to it.
 */
#include "GameUI/Sprite/Enemy/EnemyActionPatrol.h"

#include <cmath>
#include <cstdlib>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Service/DataBase/Finders/EnemyPatrolInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Util/GameRandom.h"

IMPLEMENT_CLASS(EnemyActionPatrol)

bool EnemyActionPatrol::init(int actionId) {
  patrolInfo_ = enemy_walk::readRecord<EnemyPatrolInfoFinder>(actionId);
  setActionValue(kPatrolValue);
  return patrolInfo_ != nullptr;
}

void EnemyActionPatrol::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  // A forced walk skips the ready and alert tests, so neither a cooldown nor a noticed target
  // lowers its value.
  if (owner->getForceMove() != 0)
    setActionValue(kForcedValue);
  else
    setActionValue(isReady() && !owner->isAlert() ? kPatrolValue : 0);
}

int EnemyActionPatrol::startDirection(Enemy& owner) const {
  if (owner.getForceMove() != 0)
    return owner.getForceMove() > 0 ? 2 : 1;
  const float birthX = owner.getBirthPoint().x;
  const float x = owner.getMidX();
  // Beyond half the radius it heads back, nearer in the side is random. With radius 100 and birth
  // x 500, an owner at 560 is 60 out, more than 50, so it goes left.
  if (std::fabs(birthX - x) > 0.5f * static_cast<float>(patrolInfo_->getRangeRadius()))
    return birthX > x ? 2 : 1;
  return static_cast<int>(GameRandom::next() % 2) + 1;
}

bool EnemyActionPatrol::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->playAnimation(patrolInfo_->getAnimationName(), kLoopPriority, kLoopLevel))
    return false;
  owner->setState(startDirection(*owner));
  // Each walk measures from where it starts: a forced walk spends only what it walked.
  lastX_ = owner->getMidX();
  stuckTime_ = 0.0f;
  return EnemyAction::actionStart();
}

void EnemyActionPatrol::move(float dt) {
  Enemy* owner = getOwner();
  if (!owner)
    return;
  if (!getActioning() || GameService::getInstance()->getPause()) {
    onActionEnd();
    return;
  }
  if (owner->getForceMove() == 0) {
    const float birthX = owner->getBirthPoint().x;
    const float radius = static_cast<float>(patrolInfo_->getRangeRadius());
    const float x = owner->getMidX();
    // Past the edge of its round it ends; the window below still counts this frame.
    if (owner->getState() == 1 ? x < birthX - radius : x > birthX + radius)
      onActionEnd();
  }
  stuckTime_ += dt;
  if (stuckTime_ > kStuckSeconds)
    checkProgress(*owner);
}

void EnemyActionPatrol::checkProgress(Enemy& owner) {
  const float x = owner.getMidX();
  // The signed sum serves both directions: 50 walked from 100 to 112 leaves 38, and -50 walked
  // from 100 to 88 leaves -38.
  if (owner.getForceMove() != 0)
    owner.setForceMove(static_cast<int>(static_cast<float>(owner.getForceMove()) + lastX_ - x));
  const bool blocked = std::fabs(x - lastX_) < kStuckDistance;
  const bool spent = owner.getForceMove() != 0 && std::abs(owner.getForceMove()) <= 1;
  if (blocked || spent) {
    owner.setForceMove(0);
    onActionEnd();
  }
  stuckTime_ = 0.0f;
  // Updated last, because the distance spent and the blocked test both need the window's starting
  // x.
  lastX_ = x;
}

void EnemyActionPatrol::onFrameEvent(engine::Bone* bone, const std::string& event,
                                     int /*originFrame*/, int /*currentFrame*/) {
  if (event.find(kContactEvent) != std::string::npos)
    contactHit(bone);
}
