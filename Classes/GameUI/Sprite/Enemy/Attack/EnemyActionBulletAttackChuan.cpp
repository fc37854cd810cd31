/*
 * Replaces the choice, start and end of its base while keeping the base's record, frame events and
 * preload. AI calls EnemyAction directly, so the base's volleyValue and mayAct take no part.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttackChuan.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"

IMPLEMENT_CLASS(EnemyActionBulletAttackChuan)

bool EnemyActionBulletAttackChuan::targetInReach() const {
  // Height is not compared, and both limits are exclusive: with a front range of 300, 299 is in
  // reach and 300 is not. A dx of exactly 0 matches neither side.
  const float dx = getOwner()->getUserDist().x;
  const EnemyBulletAttackInfo& info = *getBulletAttackInfo();
  return (dx > 0.0f && static_cast<float>(info.getFrontRange()) > dx) ||
         (dx < 0.0f && static_cast<float>(info.getBackRange()) > -dx);
}

void EnemyActionBulletAttackChuan::AI(float dt) {
  EnemyAction::AI(dt);
  if (!getOwner())
    return;
  setActionValue(isReady() && targetInReach() ? 90 + static_cast<int>(GameRandom::next() % 10) : 0);
}

bool EnemyActionBulletAttackChuan::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->playAnimation(getBulletAttackInfo()->getAnimationName(), kActionPriority,
                                      kActionLevel))
    return false;
  (void)SoundService::getInstance()->playEffect(getBulletAttackInfo()->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionBulletAttackChuan::onActionEnd() {
  // Cleared before the owner check, so the action ends even without an owner.
  setActioning(false);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  EnemyInfo* info = owner->getEnemyInfo();
  // Refused while something of higher level plays; the wait then follows that movement's end.
  (void)owner->playAnimation(info ? info->getWaitAnmName() : std::string(), kWaitPriority,
                             kWaitLevel);
}
