/*
 * Drives the owner's own gun, by two routes: AI fires as soon as its checks pass, and actionStart
 * fires when called from outside.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyActionGunAttack.h"

#include <cmath>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"

IMPLEMENT_CLASS(EnemyActionGunAttack)

bool EnemyActionGunAttack::init(int /*actionId*/) {
  setActionValue(-10);
  setAttackRange(kReach);
  return true;
}

bool EnemyActionGunAttack::targetInRange() const {
  const Enemy* owner = getOwner();
  const engine::Vec2 d = owner->getUserDist();
  const EnemyInfo* info = owner->getEnemyInfo();
  // Without an info record the height is 0, so only a target at exactly the owner's level counts.
  const float height = info ? static_cast<float>(info->getWarnRepY()) : 0.0f;
  return std::fabs(d.y) <= height && std::fabs(d.x) <= kFiringDistance;
}

void EnemyActionGunAttack::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  if (!enemy_action_steps::mayAct(*this, *owner)) {
    setActionValue(kNotNow);
    return;
  }
  // A target out of range or a gun that cannot fire gives 0; kNotNow is kept for an owner that may
  // not act.
  if (!targetInRange() || !owner->canGunAttack()) {
    setActionValue(0);
    return;
  }
  (void)EnemyAction::actionStart();  // the base start always succeeds
  owner->gunAttack();
}

bool EnemyActionGunAttack::actionStart() {
  Enemy* owner = getOwner();
  // Asked before the base start, so a refusal begins no action.
  if (!owner || !owner->canGunAttack())
    return false;
  (void)EnemyAction::actionStart();  // the base start always succeeds
  owner->gunAttack();
  onActionEnd();
  return true;
}
