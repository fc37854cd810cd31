// An enemy's death, once a life: the death sound (100 ms apart across all enemies), the death
// movement by cause, its drops, its soldiers taken along, game event 300 with the kill's tasks,
// achievements and score, its badges and shapes gone; then, when the death movement ends, the
// boss end and the fade: out of the battle's lists, its main armature fading out over
// kFadeSeconds, then hidden, and back to the pool kPoolAfterSeconds later.
//
// The waits hold the handle of the life they were started in: a wait whose life ended
// meanwhile (the battle torn down, the enemy reused) does nothing. An enemy without a death
// movement to play ends its death in the next frame.
#include <cstdint>
#include <vector>

#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/ActorRef.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/StatisticsService.h"
#include "Service/Game/TaskService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameClock.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

constexpr int64_t kDeathSoundGapMillis = 100;
constexpr int kDeathPriority = 5;
constexpr int kDeathLevel = 5;
constexpr const char* kFireArmature = "fire";
// The burning body's flames cover the main armature's width at this share of their own.
constexpr float kFireWidthShare = 0.618f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kPoolAfterSeconds = 10.0f;
constexpr float kBossEndSeconds = 3.5f;
// The kill's score on an endless level: score x (20 x level + 20) / 100.
constexpr int kEndlessScoreStep = 20;
constexpr int kBossAchievement = 12;
constexpr int kKnifeKillAchievement = 1;
constexpr int kGunKillAchievement = 2;
constexpr int kBossReturnTask = 4;
// The tutorial steps an enemy's death moves on.
constexpr int kTutorialGuide = 1;
constexpr int kTutorialSteps[] = {6, 16, 24};
constexpr int kEnemySide = -1;

void runKillTasks(AttackNature::WeaponType weaponType) {
  TaskService* tasks = TaskService::getInstance();
  if (weaponType == AttackNature::WEAPON_KNIFE) {
    tasks->checkTask(EM_TASK_KILL_KIND_2, 1);
    tasks->checkTask(EM_TASK_KILL, 1);
    PlayerAchievementDao::getInstance()->checkAchievement(kKnifeKillAchievement, false);
  } else if (weaponType == AttackNature::WEAPON_GUN) {
    tasks->checkTask(EM_TASK_KILL_KIND_1, 1);
    tasks->checkTask(EM_TASK_KILL, 1);
    PlayerAchievementDao::getInstance()->checkAchievement(kGunKillAchievement, false);
  }
}

void addScore(int score) {
  GameService* battle = GameService::getInstance();
  const CrossInfo* stage = battle->getCrossInfo();
  if (stage && stage->getCrossType() == CROSS_TYPE_ENDLESS) {
    const int64_t raised = static_cast<int64_t>(score) *
                           (kEndlessScoreStep * battle->getEndlessNum() + kEndlessScoreStep) / 100;
    battle->setScore(static_cast<int>(battle->getScore() + raised));
    battle->refScore();
  } else {
    battle->setScore(battle->getScore() + score);
  }
}

// The live list's nodes of that class, held: a death or an end may change the list.
template <class T, class List>
[[nodiscard]] std::vector<engine::RefPtr<T>> heldCopy(const List& list) {
  std::vector<engine::RefPtr<T>> held;
  for (engine::Node* node : list) {
    if (auto* typed = dynamic_cast<T*>(node))
      held.emplace_back(typed);
  }
  return held;
}

// Every bullet in flight ends.
void endFlyingBullets() {
  for (const engine::RefPtr<BulletBaseSprite>& bullet :
       heldCopy<BulletBaseSprite>(GameService::getInstance()->getMoves()))
    bullet->onReach();
}

void moveTutorialOn() {
  GuideService* guide = GuideService::getInstance();
  for (const int step : kTutorialSteps) {
    if (guide->isGuiding(kTutorialGuide, step)) {
      guide->nextGuide(0.0f);
      return;
    }
  }
}

// Runs `step` after `seconds` unless the life it was started in has ended.
void afterInLife(Enemy& enemy, float seconds, void (Enemy::*step)()) {
  const ActorRef life(&enemy);
  enemy.runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                           engine::CallFunc::create([life, step] {
                                             if (auto* alive = dynamic_cast<Enemy*>(life.get()))
                                               (alive->*step)();
                                           })));
}

}  // namespace

void Enemy::onDead() {
  if (dead_)
    return;
  const int64_t now = GameClock::currentMillis();
  if (now - deadSoundTime > kDeathSoundGapMillis) {
    deadSoundTime = now;
    SoundService::getInstance()->playEffect(enemyInfo_->getDeadSound(), false);
  }
  reset(0);
  GameService* battle = GameService::getInstance();
  if (isShouWei_)
    battle->setShouWeiNum(battle->getShouWeiNum() - 1);
  const bool playing = playDeathAnimation();
  dead_ = true;
  RoleBaseSprite::setState(0);
  dropProps();
  removeExtraArmature();
  tellStateHook(EnemyStateEvent::DIED);
  takeSoldiersAlong();
  reportKill();
  if (jingYingBadge_ || shouWeiBadge_)
    battle->setShowGoalTip(false);
  removeBadges();
  currentAction_ = nullptr;
  RoleBaseSprite::setState(0);
  if (battle->getIsPortal())
    StatisticsService::getInstance()->setHiddenKillEnemy(
        StatisticsService::getInstance()->getHiddenKillEnemy() + 1);
  leaveShapes();
  if (PropertiesService::getInstance()->getIntDataForKey(kAlternateContentKey) == 1)
    setVisible(false);
  // Without a death movement the death ends in the next frame, after the killing hit's burst.
  if (!playing)
    afterInLife(*this, 0.0f, &Enemy::endDeathMovement);
}

bool Enemy::playDeathAnimation() {
  const AttackNature::WeaponType weapon = underNature_.getWeaponType();
  if (buffValue(kBurningBuff) != 0 && !enemyInfo_->getFireDeadAnm().empty() &&
      playAnimation(enemyInfo_->getFireDeadAnm(), kDeathPriority, kDeathLevel)) {
    showBurningBody();
    return true;
  }
  if (weapon == AttackNature::WEAPON_KNIFE && !enemyInfo_->getKnifeDeadAnm().empty())
    return playAnimation(enemyInfo_->getKnifeDeadAnm(), kDeathPriority, kDeathLevel);
  if (weapon == AttackNature::WEAPON_GRENADE && !enemyInfo_->getGrenadeDeadAnm().empty())
    return playAnimation(enemyInfo_->getGrenadeDeadAnm(), kDeathPriority, kDeathLevel);
  return playAnimation(enemyInfo_->getGunDeadAnm(), kDeathPriority, kDeathLevel);
}

void Enemy::showBurningBody() {
  engine::Armature* main = getArmature();
  if (!main || !engine::ArmatureDataManager::getInstance()->hasArmatureData(kFireArmature))
    return;  // a package without the flames burns without them
  fireDeathArmature_ = engine::Armature::create(kFireArmature);
  engine::Armature* flames = fireDeathArmature_.get();
  flames->setPosition(main->getPosition());
  const float width = flames->getContentSize().width;
  if (width > 0.0f)
    flames->setScale(main->getContentSize().width / (width * kFireWidthShare));
  flames->getAnimation()->setSpeedScale(main->getAnimation()->getSpeedScale());
  flames->getAnimation()->playWithIndex(0);
  addChild(flames, main->getLocalZOrder());
}

void Enemy::removeExtraArmature() {
  if (!extraArmature_)
    return;
  extraArmature_->removeFromParent();
  extraArmature_ = nullptr;
}

void Enemy::takeSoldiersAlong() {
  if (officer_ == 0)
    return;
  for (const engine::RefPtr<Enemy>& soldier :
       heldCopy<Enemy>(GameService::getInstance()->getEnemys())) {
    if (soldier.get() != this && !soldier->isDead() && soldier->getSoldier() == officer_)
      soldier->onDead();
  }
}

void Enemy::reportKill() {
  GameService* battle = GameService::getInstance();
  if (battle->getIswin() || battle->getIsPortal())
    return;
  engine::Armature* main = getArmature();
  std::string movement = main ? main->getAnimation()->getCurrentMovementID() : "";
  engine::ValueMap placement = mapInfo_ ? mapInfo_->getDict() : engine::ValueMap();
  GameEvent* death = GameEvent::create(GameEventTypes::kEnemyDead, this);
  death->addData("movementId", Condition::create(DataType::STRING, &movement, ""));
  death->addData("valueMap", GameEvent::valueMapDatum(&placement));
  TriggerService::getInstance()->dispatchEvent(death);
  runKillTasks(underNature_.getWeaponType());
  addScore(enemyInfo_->getScore());
}

void Enemy::endDeathMovement() {
  if (isBoss() && !bossEnded_) {
    bossEnded_ = true;
    // The boss's bar goes with its death.
    if (BattleScreen* screen = GameService::getInstance()->getBattleScreen())
      screen->removeBossHpBar();
    if (!anotherLiveBoss())
      endLastBoss();
  }
  if (getDtype() != kEnemySide) {
    setVisible(false);
    return;
  }
  GameService* battle = GameService::getInstance();
  // The body fades where it fell, then is hidden until it goes back to the pool.
  if (engine::Armature* main = getArmature()) {
    main->runAction(engine::FadeOut::create(kFadeSeconds));
    afterInLife(*this, kFadeSeconds, &Enemy::hideFaded);
  } else {
    setVisible(false);
  }
  afterInLife(*this, kFadeSeconds + kPoolAfterSeconds, &Enemy::finishDeath);
  const CrossInfo* stage = battle->getCrossInfo();
  if (isBoss() &&
      (battle->getIsPortal() || (stage && stage->getCrossType() == CROSS_TYPE_ENDLESS))) {
    GameService::getInstance()->countDown();
    afterInLife(*this, kBossEndSeconds, &Enemy::endBoss);
  }
  battle->getRemoveArray().pushBack(this);
  if (getScaleMapNode())
    battle->removeScaleMapGround(getScaleMapNode());
  moveTutorialOn();
}

bool Enemy::anotherLiveBoss() const {
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    const auto* other = dynamic_cast<const Enemy*>(node);
    if (other && other != this && other->isBoss() && !other->isDead())
      return true;
  }
  return false;
}

void Enemy::endLastBoss() {
  endFlyingBullets();
  GameService::getInstance()->countDown();
  PlayerAchievementDao::getInstance()->checkAchievement(kBossAchievement, true);
  PlayerReturnTaskDao::getInstance()->checkReturnTask(kBossReturnTask);
  TaskService::getInstance()->checkTask(EM_TASK_FRAME_EVENT, 1);
  afterInLife(*this, kBossEndSeconds, &Enemy::endBoss);
}

void Enemy::endBoss() {
  bossDeadWait(kBossEndSeconds);
}

void Enemy::bossDeadWait(float /*delay*/) {
  TriggerService::getInstance()->dispatchEvent(
      GameEvent::create(GameEventTypes::kBossDeathOver, this));
  GameService* battle = GameService::getInstance();
  if (battle->getIsPortal())
    StatisticsService::getInstance()->hiddenWin();
  if (battle->isEndlessLevel())
    battle->nextLCross(-1);
}

void Enemy::hideFaded() {
  setVisible(false);
}

void Enemy::finishDeath() {
  destroy(this);
}
