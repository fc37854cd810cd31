/*
 * Makes its owner a one-hit runner: the constant wish from init lets it be picked, and actionStart
 * sets movement, state, facing and health before the base start.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction2002.h"

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"

IMPLEMENT_CLASS(EnemyAction2002)

namespace {

constexpr int kWalkingLeft = 1;

}  // namespace

bool EnemyAction2002::init(int /*actionId*/) {
  setActionValue(kStartValue);
  return true;
}

bool EnemyAction2002::actionStart() {
  Enemy* owner = getOwner();
  // Returning here leaves the owner's state, facing and health as they were.
  if (!owner || !boss_action_steps::playMain(*owner, kMovement))
    return false;
  owner->setState(kWalkingLeft);
  owner->setScaleX(-1.0f);
  owner->setMaxHp(1);
  owner->setHp(1);
  return EnemyAction::actionStart();
}
