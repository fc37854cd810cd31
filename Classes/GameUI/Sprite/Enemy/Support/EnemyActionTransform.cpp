#include "GameUI/Sprite/Enemy/Support/EnemyActionTransform.h"

#include <cstdint>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyTransformInfoFinder.h"
#include "Service/Game/SoundService.h"

IMPLEMENT_CLASS(EnemyActionTransform)

bool EnemyActionTransform::init(int actionId) {
  setActionValue(-10);
  transformInfo_ =
      enemy_action_steps::readParameters<EnemyTransformInfoFinder>(actionId, CLAZZ.c_str());
  return transformInfo_ != nullptr;
}

bool EnemyActionTransform::isLowEnough() const {
  const Enemy* owner = getOwner();
  // In 64 bits: a large maximum health times the percentage stays exact.
  const std::int64_t limit =
      static_cast<std::int64_t>(owner->getMaxHp()) * transformInfo_->getHpLimit();
  return static_cast<double>(owner->getHp()) <= static_cast<double>(limit) / 100.0;
}

void EnemyActionTransform::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  const bool wants = owner && isReady() && owner->isAlert() && isLowEnough();
  setActionValue(wants ? kWantsToTransform : -10);
}

bool EnemyActionTransform::actionStart() {
  Enemy* owner = getOwner();
  if (!owner ||
      !owner->playAnimation(transformInfo_->getAnimationName(), kActionPriority, kActionLevel))
    return false;
  owner->setState(0);
  (void)SoundService::getInstance()->playEffect(transformInfo_->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionTransform::animationEvent(engine::Armature* /*armature*/,
                                          engine::MovementEventType type,
                                          const std::string& /*movementId*/) {
  Enemy* owner = getOwner();
  if (!owner || (type != engine::MovementEventType::COMPLETE &&
                 type != engine::MovementEventType::LOOP_COMPLETE))
    return;
  // The transform ends the owner's life and with it the list that holds this behaviour: keep
  // it and the owner alive for the rest of this call, and stand the owner only when it is still the
  // one in the battle (the new kind could not be made).
  const engine::RefPtr<EnemyActionTransform> self(this);
  const engine::RefPtr<Enemy> keptOwner(owner);
  owner->transform(transformInfo_->getTransformEnemyId());
  if (owner->isInBattle() && !owner->isDead())
    onActionEnd();
  else
    setActioning(false);
}

void EnemyActionTransform::loadTex() {
  if (transformInfo_ && !Enemy::loadTex(transformInfo_->getTransformEnemyId()))
    LOG_WARNING("EnemyActionTransform: enemy %d cannot be preloaded",
                transformInfo_->getTransformEnemyId());
}
