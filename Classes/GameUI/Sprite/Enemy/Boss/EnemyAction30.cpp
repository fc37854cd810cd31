/*
 * Holds a timed guard whose length is kept by a buff, not by a timer of its own. AI states the
 * wish to run, actionStart puts the buff on, and move polls it and ends the action once its value
 * reads zero.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction30.h"

#include <cmath>

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/Game/BuffHelper.h"

IMPLEMENT_CLASS(EnemyAction30)

bool EnemyAction30::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  return true;
}

void EnemyAction30::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  // Only the horizontal gap counts, on either side: a target 350 to the left gives -350, and 350
  // is within 400.
  boss_action_steps::stateWhenReady(
      *this, [owner] { return std::fabs(owner->getUserDist().x) <= kReach; },
      [] { return boss_action_steps::spreadValue(90, 10); });
}

bool EnemyAction30::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, [](Enemy& owner) {
    enemy_action_steps::faceTarget(owner);
    if (BuffHelper* buffs = owner.getBuffHelper())
      buffs->addShortBuff(kGuardBuff, 1, kGuardSeconds);
  });
}

void EnemyAction30::move(float /*dt*/) {
  Enemy* owner = getOwner();
  if (!owner || !getActioning())
    return;
  const BuffHelper* buffs = owner->getBuffHelper();
  // An owner without a buff helper ends at once, since no buff could ever run out for it.
  if (!buffs || buffs->getBuffValue(kGuardBuff) == 0)
    onActionEnd();
}
