// How an enemy thinks: its anger, how often it re-decides, which behaviour runs next, when it
// notices its target and when it loses it again.
//
// Anger grows by dt x angerRecover x (2 + 1.5 x the share of health lost): always while the
// enemy battles, only up to kCalmAngerCap while it is calm, never above kMostAnger. Activity is
// activeDegree + (100 - activeDegree) / 100 x anger, kept in 0..100, and the enemy thinks its
// behaviours over every 5.01 - 0.5 x sqrt(activity) seconds (5.01 s calm, 0.01 s at full
// activity). Anger spent below 0 by a behaviour therefore slows the enemy down instead of
// making it think every frame.
#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"

namespace {

constexpr float kMostAnger = 100.0f;
// A calm enemy's anger grows only up to this, and at kCalmAngerShare of the battling rate.
constexpr float kCalmAngerCap = 30.0f;
constexpr float kCalmAngerShare = 0.3f;
constexpr float kAngerBase = 2.0f;
constexpr float kAngerPerHealthLost = 1.5f;
constexpr float kMostActivity = 100.0f;
// The decision interval: kSlowestThought - kThoughtPerActivity x sqrt(activity) seconds.
constexpr float kSlowestThought = 5.01f;
constexpr float kThoughtPerActivity = 0.5f;
// The activity behaviours read follows the real one in steps of more than this.
constexpr float kActivityStep = 10.0f;
// Out of sight for longer than this in total, the enemy stops battling.
constexpr float kLostSeconds = 5.0f;
// The target cannot be noticed while it uses this kind of big skill.
constexpr int kUnseenBigSkill = 1;
constexpr int kSurprisePriority = 4;
constexpr int kSurpriseLevel = 4;
// While a priority above this plays (entry, surprise, death), no behaviour is chosen.
constexpr int kHighestChoosablePriority = 2;
constexpr const char* kStaggerMovement = "unattack";

[[nodiscard]] bool alive(const RoleBaseSprite* role) {
  return role && !role->getDeadth();
}

// Kept in 0..100, so that its square root below is always a number.
[[nodiscard]] float activityOf(int activeDegree, float anger) {
  const float degree = static_cast<float>(activeDegree);
  const float activity = degree + (kMostActivity - degree) / kMostActivity * anger;
  return std::clamp(activity, 0.0f, kMostActivity);
}

[[nodiscard]] float decisionInterval(float activity) {
  return kSlowestThought - kThoughtPerActivity * std::sqrt(activity);
}

// Unless its row forbids turning, the enemy faces its target.
void faceTarget(Enemy& enemy) {
  if (enemy.getEnemyInfo()->getBanTurn() == 0)
    enemy.setScaleX(enemy.getUserDist().x < 0.0f ? -1.0f : 1.0f);
}

// The first notice of a life: the running behaviour ends, the enemy stands, turns to its
// target and plays its surprise.
void playSurprise(Enemy& enemy) {
  if (EnemyAction* running = enemy.getCurrentAction())
    running->onActionEnd();
  enemy.setState(0);
  faceTarget(enemy);
  enemy.setSurprised(true);
  // Refused only while a death plays, which ends the life anyway.
  (void)enemy.playAnimation(enemy.getEnemyInfo()->getJingYaAnm(), kSurprisePriority,
                            kSurpriseLevel);
}

}  // namespace

void Enemy::AI(float dt) {
  GameService* battle = GameService::getInstance();
  if (!battle->isInVisibleRange(getBoundingBox(), true)) {
    setVisible(false);
    return;
  }
  if (!dead_)
    setVisible(true);
  gainAnger(dt);
  const float activity = activityOf(activeDegree_, anger_);
  aiTime_ += dt;
  if (std::abs(activeFloat_ - activity) > kActivityStep)
    activeFloat_ = activity;
  if (dead_)
    anger_ = 0.0f;
  if (aiTime_ < decisionInterval(activity))
    return;
  if (!alive(attTarget_.get()))
    attTarget_ = findTarget();
  const float gathered = aiTime_;
  eachAction(false, [gathered](EnemyAction& action) { action.AI(gathered); });
  aiTime_ = 0.0f;
  if (currentAction_ && currentAction_->getActioning() && animationPriority_ != 0)
    return;
  if (animationPriority_ > kHighestChoosablePriority)
    return;
  (void)tryChangeAction();  // nothing to start is an ordinary outcome of a decision
}

void Enemy::gainAnger(float dt) {
  const float lost =
      1.0f - static_cast<float>(getHp()) / static_cast<float>(std::max(1, getMaxHp()));
  const float rate = dt * angerRecover_ * (kAngerBase + kAngerPerHealthLost * lost);
  if (isAlert())
    anger_ += rate;
  else if (anger_ < kCalmAngerCap)
    anger_ += kCalmAngerShare * rate;
  anger_ = std::min(anger_, kMostAnger);
}

bool Enemy::tryChangeAction() {
  if (GameService::getInstance()->getPause())
    return false;
  const engine::Armature* main = getArmature();
  if (main &&
      main->getAnimation()->getCurrentMovementID().find(kStaggerMovement) != std::string::npos)
    return false;
  EnemyAction* best = nullptr;
  for (EnemyAction* action : actions_) {
    if (!best || (action->getActionValue() > best->getActionValue() && !action->getIsStatic()))
      best = action;
  }
  if (best && best->getActionValue() > 0 && best != currentAction_.get() && best->actionStart()) {
    currentAction_ = best;
    return true;
  }
  if (currentAction_ && !currentAction_->getActioning())
    currentAction_ = nullptr;
  return false;
}

bool Enemy::isInSight() {
  const RoleBaseSprite* target = attTarget_.get();
  if (!target)
    return false;
  const float width = static_cast<float>(enemyInfo_->getWarnRep());
  const float halfHeight = static_cast<float>(enemyInfo_->getWarnRepY());
  const engine::Size size = getContentSize();
  engine::Rect sight(getX() + size.width / 2.0f,
                     getY() + size.height * (enemyInfo_->getSightPos() - 0.5f) - halfHeight, width,
                     2.0f * halfHeight);
  if (getScaleX() < 0.0f)
    sight.origin.x -= width;
  return sight.intersectsRect(target->getBoundingBox());
}

bool Enemy::isAlert() {
  const RoleBaseSprite* target = attTarget_.get();
  if (target && target->getBigSkillType() == kUnseenBigSkill)
    return false;
  if (!battling_ && !isInSight()) {
    setBattling(false);
    return false;
  }
  if (!battling_ && !surprised_ && !enemyInfo_->getJingYaAnm().empty())
    playSurprise(*this);
  setBattling(true);
  return true;
}

void Enemy::setBattling(bool battling) {
  if (battling && !battling_) {
    battling_ = true;
    if (onIntoBattle_)
      onIntoBattle_(this);
    TriggerService::getInstance()->dispatchEvent(
        GameEvent::create(GameEventTypes::kEnemyBattling, this));
  }
  battling_ = battling;
}

void Enemy::lostTarget(float seconds) {
  lostTime_ += seconds;
  if (lostTime_ <= kLostSeconds)
    return;
  setBattling(false);
  lostTime_ = 0.0f;
}

float Enemy::getCurAttackRange() const {
  float widestWanted = 0.0f;
  bool anyWanted = false;
  float narrowest = 0.0f;
  for (const EnemyAction* action : actions_) {
    const float range = action->getAttackRange();
    if (action->getActionValue() > 0) {
      widestWanted = anyWanted ? std::max(widestWanted, range) : range;
      anyWanted = true;
    }
    if (range > 0.0f && (narrowest == 0.0f || range < narrowest))
      narrowest = range;
  }
  return anyWanted ? widestWanted : narrowest;
}
