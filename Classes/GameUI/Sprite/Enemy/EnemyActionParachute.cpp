#include "GameUI/Sprite/Enemy/EnemyActionParachute.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyStateEvent.h"

IMPLEMENT_CLASS(EnemyActionParachute)

bool EnemyActionParachute::init(int /*actionId*/) {
  Enemy* owner = getOwner();
  if (!owner)
    return true;
  owner->setLanding(true);
  owner->setAy(kFallAcceleration);
  // The owner clears its hook at its next life, when this behaviour goes too.
  owner->setStateHook([this, owner](EnemyStateEvent event) {
    if (event != EnemyStateEvent::LANDED)
      return;
    setActionValue(kLandedValue);
    owner->setState(0);
    (void)owner->tryChangeAction();  // none started: it tries again at its next thinking step
  });
  return true;
}

void EnemyActionParachute::AI(float /*dt*/) {
  Enemy* owner = getOwner();
  if (!owner || owner->isDead())
    return;
  owner->setAy(kFallAcceleration);
  if (!getActioning())
    owner->setState(owner->getScaleX() == -1.0f ? 1 : 2);
}

bool EnemyActionParachute::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->playAnimation(kCloseMovement, kActionPriority, kActionLevel))
    return false;
  owner->setState(0);
  return EnemyAction::actionStart();
}

void EnemyActionParachute::animationEvent(engine::Armature* /*armature*/,
                                          engine::MovementEventType type,
                                          const std::string& /*movementId*/) {
  Enemy* owner = getOwner();
  if (!owner || !getActioning())
    return;
  if (type != engine::MovementEventType::COMPLETE &&
      type != engine::MovementEventType::LOOP_COMPLETE)
    return;
  // Ended before the transform: the new enemy replaces the owner, and this behaviour goes
  // with the owner's life.
  onActionEnd();
  owner->transform(kLandedEnemyId);
}

void EnemyActionParachute::loadTex() {
  (void)Enemy::loadTex(kLandedEnemyId);  // logged by the loader; the kind loads when made
}
