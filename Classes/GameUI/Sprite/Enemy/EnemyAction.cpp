/*
 * Gives enemy behaviours their shared groundwork: being built from a configuration row, the
 * cooldown and anger bookkeeping, the return to waiting and the contact hits. The hooks for
 * movement, events, pausing and preloading are empty, so a subclass overrides just those it needs.
 * isReady reads the cooldown and anger, while actionStart changes both without asking isReady, so
 * the check has to come first. Owner and row may be null, hence the guards.
 */
#include "GameUI/Sprite/Enemy/EnemyAction.h"

#include <algorithm>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Base/ClassFactory.h"
#include "Service/Game/GameService.h"

EnemyAction* EnemyAction::create(EnemyHaveActionInfo* row, Enemy* owner) {
  if (!row)
    return nullptr;
  // An unregistered name is a configuration error the enemy skips quietly.
  auto* action =
      ClassFactory::getInstance()->getClassByName<EnemyAction>(row->getEnemyActionName());
  if (!action)
    return nullptr;
  // Row and owner are set before init, so an override of init can already read them, though it may
  // find the owner null.
  action->setHaveActionInfo(row);
  action->setOwner(owner);
  if (!action->init(row->getActionId()))
    return nullptr;  // autoreleased: the pool frees it
  return action;
}

EnemyAction::~EnemyAction() = default;

void EnemyAction::move(float /*dt*/) {}

void EnemyAction::AI(float dt) {
  // The owner thinks at intervals, so dt can be whole seconds: with 0.3 left and a dt of 5.01 the
  // result is 0, not -4.71.
  cdTime_ = std::max(0.0f, cdTime_ - dt);
}

bool EnemyAction::isReady() {
  if (cdTime_ > 0.0f || !owner_ || !haveActionInfo_)
    return false;
  return owner_->getAnger() >= static_cast<float>(haveActionInfo_->getNeedAnger());
}

bool EnemyAction::actionStart() {
  // The price has no lower limit and is separate from the anger needed: a row needing 20 and
  // costing 50, started at 30, leaves -20.
  if (owner_ && haveActionInfo_)
    owner_->setAnger(owner_->getAnger() - static_cast<float>(haveActionInfo_->getConsumeAnger()));
  cdTime_ = haveActionInfo_ ? haveActionInfo_->getCdTime() : 0.0f;
  actioning_ = true;
  return true;
}

void EnemyAction::onActionEnd() {
  // Cleared before the owner check, so a behaviour without an owner stops too.
  actioning_ = false;
  if (!owner_)
    return;
  owner_->setState(0);
  EnemyInfo* info = owner_->getEnemyInfo();
  // Refused while something of higher level plays; the wait then follows that movement's end.
  (void)owner_->playAnimation(info ? info->getWaitAnmName() : std::string(), kWaitPriority,
                              kWaitLevel);
}

void EnemyAction::onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                               int /*originFrame*/, int /*currentFrame*/) {}

void EnemyAction::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType /*type*/,
                                 const std::string& /*movementId*/) {}

void EnemyAction::onPlayAnimation(const std::string& /*name*/) {}

void EnemyAction::pause() {}

void EnemyAction::resume() {}

void EnemyAction::loadTex() {}

bool EnemyAction::init(int /*actionId*/) {
  return true;
}

float EnemyAction::getOwnerPos() const {
  return owner_ ? owner_->getMidX() : 0.0f;
}

// 0 is also a possible position, so the result alone does not reveal a missing target.
float EnemyAction::getUserPos() const {
  RoleBaseSprite* target = owner_ ? owner_->getAttTarget() : nullptr;
  return target ? target->getX() + target->getContentSize().width / 2.0f : 0.0f;
}

namespace {

// Knocks the character back with the owner's force, then hits it with the owner's gun attack.
void hitRole(Enemy& owner, RoleBaseSprite& role) {
  (void)role.repulsed(owner.getAttRep(), 0.0f);  // a character already thrown harder keeps that
  role.underAttack(owner.getAtt(AttackNature::WEAPON_GUN), &owner, AttackNature(), 0, 0, 0.0f);
}

}  // namespace

void EnemyAction::contactHitPlayer(engine::Bone* bone) {
  if (!owner_ || !bone)
    return;
  auto* player = dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  if (player && owner_->collisionCheckWithBoneAndRole(bone, player))
    hitRole(*owner_, *player);
}

void EnemyAction::contactHit(engine::Bone* bone) {
  if (!owner_ || !bone)
    return;
  contactHitPlayer(bone);
  GameService* battle = GameService::getInstance();
  auto* player = dynamic_cast<RoleBaseSprite*>(battle->getUserRoleNode());
  // contactHitPlayer has already tested the player, so the comparison below keeps one event from
  // hitting a target that is the player twice. Without a player the target is still tested.
  RoleBaseSprite* target = owner_->getAttTarget();
  if (target && target != player && owner_->collisionCheckWithBoneAndRole(bone, target))
    hitRole(*owner_, *target);
  const int attack = owner_->getAtt(AttackNature::WEAPON_GUN);
  battle->getObstacles().forEach<BattleActor>([&](engine::Node& node, BattleActor&) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(&node);
    if (obstacle && owner_->collisionCheckWithBoneAndObstacles(bone, obstacle))
      obstacle->underAttack(attack, owner_, AttackNature(), 0, 0, 0.0f);
  });
}
