/*
 * Drives an enemy's idle movement: the thinking step sets the wish value, the start plays the
 * movement with its sound, and completion ends the action. The start reads waitInfo_ unchecked, so
 * init must have succeeded.
 */
#include "GameUI/Sprite/Enemy/Support/EnemyActionWait.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyWaitInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"

IMPLEMENT_CLASS(EnemyActionWait)

bool EnemyActionWait::init(int actionId) {
  setActionValue(-10);
  waitInfo_ = enemy_action_steps::readParameters<EnemyWaitInfoFinder>(actionId, CLAZZ.c_str());
  return waitInfo_ != nullptr;
}

void EnemyActionWait::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  const bool idle =
      owner && isReady() && !owner->isAlert() && enemy_action_steps::isOnScreen(*owner);
  // Worked out afresh on each step, so the wish falls back to -10 at the first step after the
  // owner becomes alert or leaves the screen.
  setActionValue(idle ? 90 + static_cast<int>(GameRandom::next() % 10) : -10);
}

bool EnemyActionWait::actionStart() {
  Enemy* owner = getOwner();
  // When the movement cannot be played, neither state nor sound is touched.
  if (!owner || !owner->playAnimation(waitInfo_->getWaitAnm(), kActionPriority, kActionLevel))
    return false;
  owner->setState(0);
  (void)SoundService::getInstance()->playEffect(waitInfo_->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionWait::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                     const std::string& /*movementId*/) {
  if (type == engine::MovementEventType::COMPLETE)
    onActionEnd();
}
