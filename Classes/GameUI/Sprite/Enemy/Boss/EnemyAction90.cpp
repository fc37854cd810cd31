/*
 * Heals hurt enemies around its owner. AI states a fixed wish while one is near and actionStart
 * only begins the movement; the healing is done in onFrameEvent, so a movement with three frame
 * events heals up to three times before animationEvent ends the action.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction90.h"

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"

IMPLEMENT_CLASS(EnemyAction90)

namespace {

constexpr int kWanted = 111;

[[nodiscard]] bool isHurt(const Enemy& enemy) {
  // Full health does not count as hurt.
  return enemy.getHp() < enemy.getMaxHp();
}

}  // namespace

bool EnemyAction90::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  setAttackRange(kReach);
  return true;
}

void EnemyAction90::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  boss_action_steps::stateWhenReady(
      *this, [owner] { return boss_action_steps::anyEnemyWithin(*owner, kReach, isHurt); },
      [] { return kWanted; });
}

bool EnemyAction90::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, [](Enemy&) {});
}

void EnemyAction90::onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                                 int /*originFrame*/, int /*currentFrame*/) {
  Enemy* owner = getOwner();
  // A frame event that arrives while the action is not running heals nobody.
  if (!owner || !getActioning())
    return;
  boss_action_steps::eachEnemyWithin(*owner, kReach, [](Enemy& enemy) {
    // Health is tested again at each event, so an enemy filled by an earlier one is skipped. The
    // cast drops the fraction: a maximum of 255 gives 25.
    if (isHurt(enemy))
      enemy.addHP(static_cast<int>(enemy.getMaxHp() * kHealShare));
  });
}

void EnemyAction90::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& /*movementId*/) {
  boss_action_steps::endOnCompletion(*this, type, false);
}
