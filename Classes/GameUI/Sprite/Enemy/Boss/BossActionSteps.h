// Steps the numbered boss and special behaviours share: the value they state while ready, the
// start of their main movement, and the enemies of the battle horizontally near their owner.
#pragma once

#include <cmath>
#include <string>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/Game/GameService.h"
#include "Util/GameRandom.h"
#include "engine/armature/ArmatureAnimation.h"

namespace boss_action_steps {

// What a behaviour that cannot run now states.
constexpr int kNotNow = -10;

// `base` plus a draw of 0 to spread - 1.
[[nodiscard]] inline int spreadValue(int base, int spread) {
  return base + static_cast<int>(GameRandom::next() % spread);
}

// The value of a behaviour that counts its cooldown and wants to run only when ready: kNotNow
// while not ready; when ready and `wanted` holds, `value()`; otherwise the value stays as it
// was. Call after the base `AI`.
template <class Wanted, class Value>
void stateWhenReady(EnemyAction& action, const Wanted& wanted, const Value& value) {
  if (!action.isReady())
    action.setActionValue(kNotNow);
  else if (wanted())
    action.setActionValue(value());
}

// Requests the behaviour's main movement at the action's (priority, level); false when the
// owner refused it.
[[nodiscard]] inline bool playMain(Enemy& owner, const std::string& movement) {
  return owner.playAnimation(movement, EnemyAction::kActionPriority, EnemyAction::kActionLevel);
}

// The start the behaviours share: the main movement, the owner standing, what the behaviour
// adds (`effects` with the owner), then the base start (the anger paid, the cooldown, running).
// False, with nothing done, without an owner or when the owner refused the movement.
template <class Effects>
[[nodiscard]] bool standAndStart(EnemyAction& action, const std::string& movement,
                                 const Effects& effects) {
  Enemy* owner = action.getOwner();
  if (!owner || !playMain(*owner, movement))
    return false;
  owner->setState(0);
  effects(*owner);
  return action.EnemyAction::actionStart();
}

// Ends a running behaviour when its movement completes, or (`orLoops`) also when it loops.
inline void endOnCompletion(EnemyAction& action, engine::MovementEventType type, bool orLoops) {
  if (type == engine::MovementEventType::COMPLETE ||
      (orLoops && type == engine::MovementEventType::LOOP_COMPLETE))
    action.onActionEnd();
}

// Runs `call` on every living enemy of the battle whose middle lies at most `reach` from the
// owner's middle horizontally, the owner included when it is among them.
template <class Call>
void eachEnemyWithin(const Enemy& owner, float reach, const Call& call) {
  const float middle = owner.getMidX();
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    if (enemy && !enemy->isDead() && std::fabs(enemy->getMidX() - middle) <= reach)
      call(*enemy);
  }
}

// Whether some enemy that eachEnemyWithin visits makes `test` true.
template <class Test>
[[nodiscard]] bool anyEnemyWithin(const Enemy& owner, float reach, const Test& test) {
  bool found = false;
  eachEnemyWithin(owner, reach, [&](Enemy& enemy) { found = found || test(enemy); });
  return found;
}

}  // namespace boss_action_steps
