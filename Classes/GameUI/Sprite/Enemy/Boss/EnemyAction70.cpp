/*
 * Strengthens the enemies around its owner. AI states a fixed wish while another enemy is near,
 * actionStart hands out both buffs in one pass as the movement begins, and animationEvent passes
 * the armature's events on so that the action can end.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction70.h"

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/BuffHelper.h"

IMPLEMENT_CLASS(EnemyAction70)

namespace {

constexpr int kWanted = 111;
constexpr float kAttackRange = 200.0f;

}  // namespace

bool EnemyAction70::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  // This range is wider than kReach, which decides who counts as near: an enemy 180 away lies
  // inside the 200 but outside the 150, so it neither prompts the buff nor receives it.
  setAttackRange(kAttackRange);
  return true;
}

void EnemyAction70::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  boss_action_steps::stateWhenReady(
      *this,
      [owner] {
        // The owner is at no distance from itself, so without this test it would meet the
        // condition alone.
        return boss_action_steps::anyEnemyWithin(*owner, kReach,
                                                 [owner](Enemy& other) { return &other != owner; });
      },
      [] { return kWanted; });
}

bool EnemyAction70::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, [](Enemy& owner) {
    boss_action_steps::eachEnemyWithin(owner, kReach, [&owner](Enemy& other) {
      BuffHelper* buffs = other.getBuffHelper();
      if (&other == &owner || !buffs)
        return;
      buffs->addShortBuff(kAttackBuff, kAttackBonus, kSeconds);
      buffs->addShortBuff(kSpeedBuff, kSpeedBonus, kSeconds);
    });
  });
}

void EnemyAction70::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& /*movementId*/) {
  boss_action_steps::endOnCompletion(*this, type, false);
}
