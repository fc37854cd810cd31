// The set-up of an enemy's life: the placement it is spawned for, the start of the life in its
// fixed order, its entry, its badges and the look of its ended status buffs.
#include <algorithm>

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/Terrain.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr int kEnemySide = -1;
constexpr float kSpeedDivisor = 10.0f;
constexpr float kStartAngerRecover = 1.5f;
constexpr float kStartAnger = 10.0f;
constexpr int kStartHitRate = 1000;
constexpr int kFullActivity = 100;
constexpr int kPercent = 100;
// Player buffs that strengthen the enemies: attack and health, in percent.
constexpr int kEnemyAttackBuff = 23;
constexpr int kEnemyHealthBuff = 24;
// Buffs an enemy takes at the map's end: walking speed and attack, 20 % each.
constexpr int kMapEndBuffValue = 20;
// Elites: every 10th walking life on a poison stage, every 15th on a gust stage.
constexpr int kPoisonEliteEvery = 10;
constexpr int kGustEliteEvery = 15;
constexpr int kPoisonEliteStyle = 2;
constexpr int kGustEliteStyle = 1;
// Placement types that show a badge.
constexpr int kElitePlacement = 10;
constexpr int kGuardPlacement = 20;
constexpr const char* kEliteBadge = "FKtongji";
constexpr const char* kGuardBadge = "FKshouwei";
constexpr const char* kBadgeFolder = "enemy";
constexpr const char* kBossMusic = "bj_BOSS";
// The developer label of competition stages.
constexpr const char* kDebugPvpKey = "debug_pvp";
constexpr int kDebugLabelFontSize = 20;
const engine::Size kDebugLabelSize(400, 30);
const engine::Vec2 kDebugLabelPoint(500, 250);
constexpr int kDebugLabelZOrder = 1000;

[[nodiscard]] bool hasStage(const CrossInfo* stage) {
  return stage && stage->getId() != -1;
}

[[nodiscard]] int crossTypeOf(const CrossInfo* stage) {
  return hasStage(stage) ? stage->getCrossType() : 0;
}

[[nodiscard]] int playerBuff(int buffId) {
  const BattleRole* player = GameService::getInstance()->getUserRole();
  const BuffHelper* buffs = player ? player->getBuffHelper() : nullptr;
  return buffs ? buffs->getBuffValue(buffId) : 0;
}

// The value raised by the percentage, cut toward zero; never below 1 for health.
[[nodiscard]] int raisedBy(int value, int percent) {
  return static_cast<int>(static_cast<float>(value) *
                          (static_cast<float>(percent) / kPercent + 1.0f));
}

}  // namespace

// ---- the placement ----

void Enemy::initEnemyInfo(EnemyMapInfo* placement) {
  // A pooled enemy's badges belong to its last life.
  removeBadges();
  setBirthPoint(engine::Vec2(placement->getX(), placement->getY()));
  // Every life starts from the stored row, so an earlier placement's overrides never carry on.
  if (EnemyInfo* stored = findKind(enemyId_))
    enemyInfo_->copyWiteOther(stored);
  overrideFromPlacement(placement->getDict());
  end_ = placement->getIsEnd();
  if (placement->getOfficer() != 0)
    officer_ = placement->getOfficer();
  if (placement->getSoldier() != 0)
    soldier_ = placement->getSoldier();
  if (placement->getForceMove() != 0)
    forceMove_ = placement->getForceMove();
  if (placement->getType() == kElitePlacement)
    setJingYing(0);
  if (placement->getType() == kGuardPlacement)
    setShouWei(0);
  else
    isShouWei_ = false;
  mapInfo_ = placement;
  addHpProp_ = placement->getAddHpProp() != 0;
}

void Enemy::overrideFromPlacement(const engine::ValueMap& properties) {
  for (const auto& [name, condition] : enemyInfo_->getReflectMap()) {
    if (name == "id" || name == "name")
      continue;
    const auto value = properties.find(name);
    if (value == properties.end())
      continue;
    switch (condition->getType()) {
      case DataType::INT:
        condition->getValue<int>() = value->second.asInt();
        break;
      case DataType::FLOAT:
        condition->getValue<float>() = value->second.asFloat();
        break;
      case DataType::STRING:
        condition->getValue<std::string>() = value->second.asString();
        break;
      default:
        break;
    }
  }
}

void Enemy::setBirthPoint(const engine::Vec2& point) {
  birthPoint_ = point;
  setX(point.x);
  setY(point.y);
}

// ---- a new life ----

void Enemy::resetState() {
  reset(0);
  actions_.clear();
  getBuffHelper()->deleteAllBuff();
  stateHook_ = nullptr;
  setMoveSpeed(static_cast<float>(enemyInfo_->getSpeed()) / kSpeedDivisor);
  activeDegree_ = enemyInfo_->getActiveDegree();
  attTarget_ = findTarget();
  restoreLifeFields();
  placeInFrontOfThePlayer();
  showLifeBadges();
  scaleToStage();
  strengthenByPlayerBuffs();
  addToEnemyArray();
  RoleBaseSprite::setState(0);
  playBossMusic();
  makeActions();
  showHpBg();
  dispatchWithPlacement(GameEventTypes::kEnemyReset);
  joinShapes();
  setPosition(getX(), getY());
  previousPosition_ = getPosition();
  appear(enemyInfo_->getAppear());
  showDebugLabel();
}

RoleBaseSprite* Enemy::findTarget() const {
  GameService* battle = GameService::getInstance();
  if (auto* ally = dynamic_cast<RoleBaseSprite*>(battle->getNpc()))
    return ally;
  return dynamic_cast<RoleBaseSprite*>(battle->getUserRoleNode());
}

void Enemy::restoreLifeFields() {
  setAy(0.0f);
  officer_ = 0;
  soldier_ = 0;
  forceMove_ = 0;
  onIntoBattle_ = nullptr;
  landing_ = false;
  setSpeedOffset(0.0f);
  lostTime_ = 0.0f;
  angerRecover_ = kStartAngerRecover;
  anger_ = kStartAnger;
  hurtPercentage_ = 0.0f;
  setIndex(++nowIndex);
  battling_ = false;
  setDtype(kEnemySide);
  setVisible(true);
  setCollidingTypeX(0);
  RoleBaseSprite::setCollidingTypeY(0);
  setOpacity(255);
  if (engine::Armature* armature = getArmature())
    armature->setOpacity(255);
  setScaleX(-1.0f);
  setRotation(0.0f);
  level_ = 1;
  flyBodyLevel_ = 0;
  flyBodyAngle_ = 0.0f;
  // What the last life left behind: it must neither ignore hits nor keep its choices.
  dead_ = false;
  inBattle_ = true;
  animationPriority_ = 0;
  currentAction_ = nullptr;
  bossEnded_ = false;
  surprised_ = false;
  burnDamage_ = 0;
  loopStartFrame_ = 0.0f;
  deathLevel_ = 0;
  aiTime_ = 0.0f;
  secondTimer_ = 0.0f;
  activeFloat_ = 0.0f;
  // An aim of 0 points right: it is the aim of an enemy facing right, so that one facing left
  // turns it to 180 at its first step instead of starting aimed behind itself.
  aimAngle_ = 0.0f;
  recoilOffset_ = 0.0f;
  lastAimFacing_ = 1.0f;
  underNature_ = AttackNature();
  stopAllActions();
}

void Enemy::placeInFrontOfThePlayer() {
  const engine::Node* player = GameService::getInstance()->getUserRoleNode();
  setLocalZOrder((player ? player->getLocalZOrder() : 0) + enemyInfo_->getOffsetZOrder());
  setAttDirection(getScaleX() > 0 ? 0.0f : 180.0f);
}

void Enemy::showLifeBadges() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  const bool walks = enemyInfo_->getisFly() == 0;
  const int crossType = crossTypeOf(stage);
  if ((crossType == CROSS_TYPE_POISON && getIndex() % kPoisonEliteEvery == 0 && walks) ||
      addHpProp_)
    setJingYing(kPoisonEliteStyle);
  else if (crossType == CROSS_TYPE_GUST && getIndex() % kGustEliteEvery == 0 && walks)
    setJingYing(kGustEliteStyle);
}

void Enemy::scaleToStage() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  int hp = enemyInfo_->getHp();
  if (hasStage(stage)) {
    hp = static_cast<int>(static_cast<float>(hp) * static_cast<float>(stage->getHpCoefficient()) /
                          kPercent);
    setAtt(static_cast<int>(
        static_cast<float>(enemyInfo_->getAtt() * stage->getAttackCoefficient()) / kPercent));
    activeDegree_ = static_cast<int>(
        static_cast<float>(activeDegree_) +
        static_cast<float>(stage->getActiveCoefficient() * (kFullActivity - activeDegree_)) /
            kPercent);
    level_ = stage->getEnemyLevel();
  } else {
    setAtt(enemyInfo_->getAtt());
  }
  // Health divides anger, shares and bars: a life never starts below 1.
  hp = std::max(1, hp);
  setHp(hp);
  baseHp_ = hp;
  setHitRate(kStartHitRate);
  setDodge(0);
}

void Enemy::strengthenByPlayerBuffs() {
  setAtt(raisedBy(getAtt(AttackNature::WEAPON_GUN), playerBuff(kEnemyAttackBuff)));
  const int hp = std::max(1, raisedBy(getHp(), playerBuff(kEnemyHealthBuff)));
  setHp(hp);
  setMaxHp(hp);
  activeFloat_ = static_cast<float>(activeDegree_);
}

void Enemy::playBossMusic() const {
  if (isBoss())
    SoundService::getInstance()->playBackgroundMusic(kBossMusic, true);
}

void Enemy::makeActions() {
  for (EnemyHaveActionInfo* row : actionInfos_) {
    if (level_ < row->getNeedLevel())
      continue;
    // An unregistered class name is a configuration error: that row makes no behaviour.
    if (EnemyAction* action = EnemyAction::create(row, this))
      actions_.pushBack(action);
  }
}

void Enemy::dispatchWithPlacement(int eventType) {
  engine::ValueMap properties = mapInfo_ ? mapInfo_->getDict() : engine::ValueMap();
  GameEvent* event = GameEvent::create(eventType, this);
  event->addData("valueMap", GameEvent::valueMapDatum(&properties));
  TriggerService::getInstance()->dispatchEvent(event);
}

// ---- own shapes ----

void Enemy::joinShapes() {
  leaveShapes();
  setInitCollision(false);
  Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!terrain)
    return;
  for (CollisionShape* shape : getCollisionShapes()) terrain->addShape(shape);
}

void Enemy::leaveShapes() {
  GameService* battle = GameService::getInstance();
  // Only shapes that were built belong to the battle; building them now would add new ones.
  if (getInitCollision()) {
    for (CollisionShape* shape : getCollisionShapes()) battle->getRemoveArray().pushBack(shape);
  }
  forgetCollisionShapes();
  setInitCollision(false);
}

// ---- entry, badges, status looks ----

void Enemy::appear(int style) {
  RoleBaseSprite::setState(0);
  if (enemyInfo_->getBanTurn() == 0)
    setScaleX(getUserDist().x < 0 ? -1.0f : 1.0f);
  if (GameService::getInstance()->getMapEnd() != 0) {
    activeDegree_ = kFullActivity;
    getBuffHelper()->addBuff(kSpeedBuff, kMapEndBuffValue);
    getBuffHelper()->addBuff(kAttackBuff, kMapEndBuffValue);
  }
  // The entry and the wait are requests like any other: a refused one leaves what plays.
  if (style != 0)
    (void)playAnimation("appear_" + std::to_string(style == 1 ? 2 : style), 4, 4);
  else
    (void)playAnimation(enemyInfo_->getWaitAnmName(), 0, 4);
  (void)SoundService::getInstance()->playEffect(enemyInfo_->getBellowSound(), false);
}

engine::Armature* Enemy::makeBadge(const char* armatureName, int style) {
  engine::Armature* badge = ActorDisplay::createArmature(kBadgeFolder, armatureName, "");
  if (!badge)
    return nullptr;
  addChild(badge);
  badge->getAnimation()->playWithIndex(style);
  badge->setPosition(getContentSize().width / 2.0f - badge->getContentSize().width / 2.0f,
                     getContentSize().height);
  return badge;
}

void Enemy::setJingYing(int style) {
  setScaleX(-1.0f);
  if (jingYingBadge_)
    jingYingBadge_->removeFromParent();
  jingYingBadge_ = makeBadge(kEliteBadge, style);
}

void Enemy::setShouWei(int style) {
  setScaleX(-1.0f);
  if (shouWeiBadge_)
    shouWeiBadge_->removeFromParent();
  shouWeiBadge_ = makeBadge(kGuardBadge, style);
  if (shouWeiBadge_)
    shouWeiBadge_->setVisible(true);
  isShouWei_ = true;
}

void Enemy::removeBadges() {
  for (engine::RefPtr<engine::Armature>* badge : {&jingYingBadge_, &shouWeiBadge_}) {
    if (*badge)
      (*badge)->removeFromParent();
    *badge = nullptr;
  }
}

void Enemy::reset(int buffId) {
  if (buffId == 0 || buffId == kFrozenBuff || buffId == kSlowedBuff) {
    if (engine::Armature* armature = getArmature()) {
      armature->setColor(engine::Color3B(255, 255, 255));
      armature->getAnimation()->setSpeedScale(1.0f);
    }
    setMoveSpeed(static_cast<float>(enemyInfo_->getSpeed()) / kSpeedDivisor);
  }
  // The burning look ends with the burn.
  if ((buffId == 0 || buffId == kBurningBuff) && fireParticle_)
    fireParticle_->setVisible(false);
}

// ---- the developer label ----

void Enemy::showDebugLabel() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (PropertiesService::getInstance()->getIntDataForKey(kDebugPvpKey) == 0 ||
      crossTypeOf(stage) != CROSS_TYPE_PVP)
    return;
  if (debugLabel_)
    debugLabel_->removeFromParent();
  const std::string text = "enemy: Hp = " + std::to_string(baseHp_) +
                           " ,att = " + std::to_string(getAtt(AttackNature::WEAPON_GRENADE));
  debugLabel_ = engine::Label::createWithSystemFont(
      text, DictionaryDao::getInstance()->findInfoStringValue("FONTSNAME0"), kDebugLabelFontSize,
      kDebugLabelSize);
  if (!debugLabel_)
    return;
  debugLabel_->setColor(engine::Color3B(0, 255, 0));
  debugLabel_->setPosition(kDebugLabelPoint);
  GameService::getInstance()->addChildToScene(debugLabel_.get(), kDebugLabelZOrder);
}
