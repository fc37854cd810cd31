/*
 * Marches the enemy in one fixed direction until it is blocked or has left its target behind, then
 * turns it into another enemy. actionStart plays the start movement, animationEvent follows a
 * completed movement with the next, and move ends the march loop by requesting the end movement.
 * The transform movement comes after that, and its completion triggers the change.
 */
#include "GameUI/Sprite/Enemy/EnemyActionOneWayPatrol.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Service/DataBase/Finders/EnemyOneWayPatrolInfoFinder.h"

IMPLEMENT_CLASS(EnemyActionOneWayPatrol)

bool EnemyActionOneWayPatrol::init(int actionId) {
  // Without a record init fails and create returns null, which is why the other methods use
  // oneWayInfo_ unchecked.
  oneWayInfo_ = enemy_walk::readRecord<EnemyOneWayPatrolInfoFinder>(actionId);
  setActionValue(kValue);
  return oneWayInfo_ != nullptr;
}

// Replaces the base version, so no cooldown is counted down here and the value set in init stays.
void EnemyActionOneWayPatrol::AI(float /*dt*/) {}

bool EnemyActionOneWayPatrol::actionStart() {
  Enemy* owner = getOwner();
  // Requested first, so a refusal costs no anger and starts no cooldown. At priority 0 the owner
  // may still choose another behaviour during the march.
  if (!owner || !owner->playAnimation(oneWayInfo_->getStartAnmName(), kLoopPriority, kLoopLevel))
    return false;
  owner->setState(oneWayInfo_->getDirection());
  lastX_ = owner->getMidX();
  return EnemyAction::actionStart();
}

bool EnemyActionOneWayPatrol::owningMovementIs(const std::string& name) const {
  engine::Armature* armature = getOwner() ? getOwner()->getArmature() : nullptr;
  return armature && armature->getAnimation()->getCurrentMovementID() == name;
}

void EnemyActionOneWayPatrol::move(float /*dt*/) {
  Enemy* owner = getOwner();
  if (!owner || !getActioning() || !owningMovementIs(oneWayInfo_->getAnmName()))
    return;
  const float x = owner->getMidX();
  const float dx = owner->getUserDist().x;
  const int direction = oneWayInfo_->getDirection();
  // An x unchanged since the last march step means blocked. The distance test is strict and
  // depends on the direction: were kPassedDistance 100, direction 1 would stop at dx 101 but not
  // at 100, and direction 2 at -101.
  const bool blocked = x == lastX_;
  const bool passed =
      (direction == 1 && dx > kPassedDistance) || (direction == 2 && dx < -kPassedDistance);
  if (blocked || passed) {
    owner->setState(0);
    (void)owner->playAnimation(oneWayInfo_->getEndAnmName(), kLoopPriority,
                               kLoopLevel);  // refused only while a higher movement plays
  }
  lastX_ = x;
}

void EnemyActionOneWayPatrol::animationEvent(engine::Armature* /*armature*/,
                                             engine::MovementEventType type,
                                             const std::string& movementId) {
  Enemy* owner = getOwner();
  if (!owner || type != engine::MovementEventType::COMPLETE)
    return;
  if (movementId == oneWayInfo_->getStartAnmName()) {
    (void)owner->playAnimation(oneWayInfo_->getAnmName(), kLoopPriority,
                               kLoopLevel);  // the march loop; a strike may hold it off
  } else if (movementId == oneWayInfo_->getEndAnmName()) {
    (void)owner->playAnimation(oneWayInfo_->getTransformAnmName(), kActionPriority,
                               kActionLevel);  // refused only for a dead owner
  } else if (movementId == oneWayInfo_->getTransformAnmName()) {
    owner->transform(oneWayInfo_->getTransformEnemyId());
  }
}

void EnemyActionOneWayPatrol::onFrameEvent(engine::Bone* bone, const std::string& event,
                                           int /*originFrame*/, int /*currentFrame*/) {
  // An event without the bullet word counts as a contact, whether or not it holds kContactEvent.
  if (event.find(kBulletEvent) == std::string::npos)
    contactHit(bone);
}

void EnemyActionOneWayPatrol::loadTex() {
  // A kind or a bullet that cannot be preloaded is logged by its loader and loads when used.
  (void)Enemy::loadTex(oneWayInfo_->getTransformEnemyId());
  (void)BulletBaseSprite::loadById(oneWayInfo_->getFiredBulletsInfo()->getBulletId());
}
