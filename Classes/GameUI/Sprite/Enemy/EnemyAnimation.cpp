// What an enemy plays and how it turns: animation requests by (priority, level), state changes
// with their facing, jumps, the landing of an entry drop, the stagger and knock-back of a push,
// and the sight line's size.
//
// Priorities of the movement playing: 0 normal (walks and behaviours' loops), up to 2 a
// behaviour's action, 3 a stagger, 4 the entry and the surprise, 5 the death. A request whose
// level is below the priority playing is refused.
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

// Buff 17 makes an enemy immune to knock-back; buff 110 freezes it (no state change).
constexpr int kUnpushableBuff = 17;
constexpr int kStaggerPriority = 3;
// A push staggers when rigidityRes x the push level reaches this.
constexpr float kStaggerThreshold = 48.0f;
constexpr int kHighestPushablePriority = 2;
constexpr int kWaitLevel = 4;
constexpr const char* kGunBone = "qiang";

}  // namespace

bool Enemy::playAnimation(const std::string& name, int priority, int level) {
  if (dead_ || name.empty() || level < animationPriority_)
    return false;
  animationPriority_ = priority;
  engine::Armature* main = getArmature();
  if (!main)
    return false;
  if (main->getAnimation()->getCurrentMovementID() == name)
    return true;
  if (getGun()) {
    if (engine::Bone* gunBone = main->getBone(kGunBone))
      gunBone->changeDisplayWithIndex(0, true);
  }
  main->getAnimation()->play(name);
  eachAction(true, [&name](EnemyAction& action) { action.onPlayAnimation(name); });
  tellStateHook(EnemyStateEvent::ANIMATION_STARTED);
  return true;
}

void Enemy::playAnimation(const std::string& name) {
  (void)playAnimation(name, 4, 4);  // a refused request leaves the current movement playing
}

void Enemy::setState(int state) {
  if (state == getState() || buffValue(kFrozenBuff) != 0)
    return;
  RoleBaseSprite::setState(state);
  tellStateHook(state != 0 ? EnemyStateEvent::MOVED : EnemyStateEvent::STOOD);
  if (enemyInfo_->getBanTurn() != 0)
    return;
  if (state == 1)
    setScaleX(-1.0f);
  else if (state == 2)
    setScaleX(1.0f);
}

void Enemy::jump() {
  const std::string& second = enemyInfo_->getJump2Anm();
  const std::string& first = enemyInfo_->getJumpAnm();
  // Refused requests (a death playing) leave the jump without its movement.
  if (getJumping() && !second.empty())
    (void)playAnimation(second, 0, kWaitLevel);
  else if (!first.empty())
    (void)playAnimation(first, 0, kWaitLevel);
  RoleBaseSprite::jump();
}

void Enemy::jumpEnd() {
  (void)playAnimation(enemyInfo_->getWaitAnmName(), 0, kWaitLevel);
}

void Enemy::setCollidingTypeY(int collidingTypeY) {
  RoleBaseSprite::setCollidingTypeY(collidingTypeY);
  if (collidingTypeY != TerrainContact::kStanding || !landing_)
    return;
  landing_ = false;
  tellStateHook(EnemyStateEvent::LANDED);
  TriggerService::getInstance()->dispatchEvent(
      GameEvent::create(GameEventTypes::kEnemyLanded, this));
}

bool Enemy::repulsed(float force, float level) {
  if (buffValue(kUnpushableBuff) != 0 || getHp() <= 0 ||
      animationPriority_ > kHighestPushablePriority)
    return false;
  if (animationPriority_ == 0 &&
      static_cast<float>(enemyInfo_->getRigidityRes()) * level >= kStaggerThreshold) {
    if (currentAction_)
      currentAction_->onActionEnd();
    else
      setState(0);
    // The stagger plays at priority 0 so that the next decision can end it; refused only
    // while the surprise or an entry plays.
    (void)playAnimation(enemyInfo_->getUnattackAnm(), 0, kStaggerPriority);
    if (force > 0.0f)
      setScaleX(-1.0f);
    else if (force < 0.0f)
      setScaleX(1.0f);
  }
  return RoleBaseSprite::repulsed(force * static_cast<float>(enemyInfo_->getFightoffRes()) / 100.0f,
                                  0.0f);
}

void Enemy::reSetSightLineSize() {
  engine::Armature* line = sightLine_.get();
  if (!line)
    return;
  const engine::Size size = line->getContentSize();
  if (size.width <= 0.0f || size.height <= 0.0f)
    return;
  line->setScaleX(static_cast<float>(enemyInfo_->getWarnRep()) / size.width);
  line->setScaleY(static_cast<float>(enemyInfo_->getWarnRepY()) / size.height);
}

void Enemy::resetWarnRep() {
  const EnemyInfo* stored = EnemyInfoFinder::byId(enemyId_).record();
  if (!stored)
    return;
  enemyInfo_->setWarnRep(stored->getWarnRep());
  enemyInfo_->setWarnRepY(stored->getWarnRepY());
}
