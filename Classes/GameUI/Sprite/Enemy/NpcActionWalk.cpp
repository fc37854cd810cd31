/*
 * Starts by playing the walking loop and setting state 2, then has AI choose between states 1 and
 * 2 from the distance to the target.
 */
#include "GameUI/Sprite/Enemy/NpcActionWalk.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Service/DataBase/Finders/EnemyWalkInfoFinder.h"

IMPLEMENT_CLASS(NpcActionWalk)

bool NpcActionWalk::init(int actionId) {
  walkInfo_ = enemy_walk::readRecord<EnemyWalkInfoFinder>(actionId);
  setActionValue(kValue);
  return walkInfo_ != nullptr;
}

void NpcActionWalk::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner || owner->getState() == 0)
    return;
  const float dx = owner->getUserDist().x;
  // From -700 to 0 neither test holds and the state stays: at -300 a walk goes on as it was, at
  // -701 it turns left.
  if (dx < -kTurnBackDistance)
    owner->setState(1);
  if (dx > 0.0f)
    owner->setState(2);
}

bool NpcActionWalk::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->playAnimation(walkInfo_->getAnimationName(), kLoopPriority, kLoopLevel))
    return false;
  owner->setState(2);
  return EnemyAction::actionStart();
}
