#include "GameUI/Sprite/Enemy/Enemy.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "GameUI/Sprite/SpritePool.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyClassName.h"
#include "Model/Config/GunInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr const char* kArmatureFolder = "role";
// Enemies fight on this side (the player's side is 1).
constexpr int kEnemySide = -1;

// The kind id a class name CLAZZ + id names, or 0 when it names none.
int kindIdOf(std::string_view className) {
  const std::string_view prefix = Enemy::CLAZZ;
  if (className.substr(0, prefix.size()) != prefix)
    return 0;
  const std::string_view digits = className.substr(prefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

}  // namespace

int64_t Enemy::deadSoundTime = 0;
int64_t Enemy::underAttackSoundTime = 0;

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

Enemy* Enemy::create(const std::string& className) {
  auto* enemy = new Enemy();
  if (!enemy->init(className)) {
    LOG_WARNING("%s names no enemy kind; no enemy made", className.c_str());
    delete enemy;
    return nullptr;
  }
  enemy->endLife();  // idle in the pool until it is handed out
  enemy->autorelease();
  return enemy;
}

Enemy* Enemy::create(EnemyMapInfo* placement) {
  if (!placement)
    return nullptr;
  if (PropertiesService::getInstance()->getIntDataForKey(kAlternateContentKey) == 1)
    placement->setId(alternateEnemyId(placement->getId()));
  if (placement->getId() == 0)
    return nullptr;
  Enemy* enemy = takeSpriteFromPool(pool(), getClassNameById(placement->getId()));
  if (!enemy)
    return nullptr;
  enemy->mapInfo_ = placement;
  enemy->dispatchWithPlacement(GameEventTypes::kEnemyCreated);
  enemy->initEnemyInfo(placement);
  enemy->resetState();
  return enemy;
}

int Enemy::alternateEnemyId(int enemyId) {
  static constexpr int kKeptIds[] = {10, 30, 40, 50, 80, 100, 2001, 2002};
  if (enemyId > kLastAlternateId ||
      std::find(std::begin(kKeptIds), std::end(kKeptIds), enemyId) != std::end(kKeptIds))
    return enemyId;
  return enemyId == 4010 || enemyId == 3030 ? 1070 : 10;
}

bool Enemy::init(const std::string& className) {
  const int kindId = kindIdOf(className);
  // A kind without a row has nothing to show or do.
  EnemyInfo* stored = kindId == 0 ? nullptr : findKind(kindId);
  if (!stored)
    return false;
  enemyId_ = kindId;
  // The enemy's own copy: a placement's overrides change only this enemy.
  setEnemyInfo(engine::makeAutoreleased<EnemyInfo>());
  enemyInfo_->copyWiteOther(stored);
  (void)loadTex(kindId);  // a kind without an armature stands as a box
  setName(className);
  if (!showKind())
    return false;
  actionInfos_.clear();
  for (ModelBase* row :
       DataBaseService::getInstance()->findByPropetry("EnemyHaveActionInfo", "enemyId", kindId)) {
    if (auto* actionInfo = dynamic_cast<EnemyHaveActionInfo*>(row))
      actionInfos_.pushBack(actionInfo);
  }
  bindArmatureEvents();
  getBuffHelper()->setChangeCallback([this](int buffId) {
    if (getBuffHelper()->getBuffValue(buffId) == 0 &&
        (buffId == kFrozenBuff || buffId == kSlowedBuff || buffId == kBurningBuff))
      reset(buffId);
  });
  setGun(nullptr);
  setPropertys();
  prepareHitFlash();
  return true;
}

bool Enemy::showKind() {
  const std::string& resName = enemyInfo_->getResName();
  if (ActorDisplay::loadArmature(kArmatureFolder, resName))
    return RoleBaseSprite::init(resName);
  // A kind the package has no armature for stands as a labelled box nothing can hit.
  ActorDisplay::fill(this, ActorDisplay::createLabelledBox(
                               getName(), engine::Size(kDefaultWidth, kDefaultHeight)));
  return true;
}

void Enemy::bindArmatureEvents() {
  engine::Armature* armature = getArmature();
  if (!armature)
    return;
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        animationEvent(source, type, id);
      });
  armature->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
}

void Enemy::setPropertys() {
  // Its health and state, as the level scripts' conditions and assignments read them.
  reflectRoleFields();
  setProperty("id", DataType::INT, &enemyId_);
  setProperty("info", DataType::MODEL, &infoRecord_, "EnemyInfo");
  setProperty("underNature", DataType::MODEL, &underNatureView_, ReflectBase::kReflectedView);
}

std::string Enemy::getClassNameById(int enemyId) {
  return enemyClassNameOf(enemyId);
}

std::string Enemy::getClassName() const {
  return getClassNameById(enemyId_);
}

EnemyInfo* Enemy::findKind(int enemyId) {
  return EnemyInfoFinder::byId(enemyId).record();
}

void Enemy::setEnemyInfo(EnemyInfo* info) {
  enemyInfo_ = info;
  infoRecord_ = info;
}

bool Enemy::isBoss() const {
  return enemyInfo_ && enemyInfo_->getEnemyType() == kBossType;
}

void Enemy::tellStateHook(EnemyStateEvent event) const {
  if (stateHook_)
    stateHook_(event);
}

void Enemy::addToEnemyArray() {
  GameService::getInstance()->getAddEnemys().pushBack(this);
}

// ---- the pool ----

ObjecPool<Enemy>& Enemy::pool() {
  // Never destroyed: its enemies are nodes, which must not outlive the engine at exit.
  static auto* enemies =
      new ObjecPool<Enemy>(static_cast<Enemy* (*)(const std::string&)>(&Enemy::create));
  return *enemies;
}

void Enemy::initPool(const std::map<std::string, int>& counts) {
  std::map<std::string, int> capped = counts;
  for (auto& [name, count] : capped) count = std::min(count, kMostIdlePerKind);
  pool().setWantedCounts(std::move(capped));
  initPool();
}

void Enemy::initPool() {
  pool().initPool();
}

void Enemy::releasePool() {
  pool().releasePool();
}

void Enemy::putEnemyToPool(Enemy* enemy) {
  putSpriteToPool(pool(), enemy);
}

void Enemy::destroy(engine::Node* node) {
  auto* enemy = dynamic_cast<Enemy*>(node);
  if (!enemy)
    return;
  // Kept alive while it leaves: its parent may hold the last reference.
  const engine::RefPtr<Enemy> kept(enemy);
  enemy->leaveShapes();
  enemy->removeBadges();
  // The next life must not find this life's gun, target or ground.
  enemy->setGun(nullptr);
  enemy->attTarget_ = nullptr;
  enemy->forgetTerrainShapes();
  // Its behaviours end with this life, and their pieces (a turret, a wheel, an extra armature,
  // particles in flight) leave the scene with them: none stays behind or calls back.
  enemy->stateHook_ = nullptr;
  enemy->currentAction_ = nullptr;
  enemy->actions_.clear();
  enemy->returnToPool();
}

void Enemy::leaveBattle() {
  // The removal list holds it until the next flush takes it out of the live list.
  GameService::getInstance()->getRemoveArray().pushBack(this);
  destroy(this);
}

void Enemy::returnToPool() {
  inBattle_ = false;
  removeFromParent();
  if (getDtype() == kEnemySide)
    putEnemyToPool(this);
}

void Enemy::cleanup() {
  RoleBaseSprite::cleanup();
  if (dead_ && inBattle_)
    destroy(this);
}

// ---- hits ----

bool Enemy::collisionCheck(const BulletContact& contact) {
  return !isDead() && RoleBaseSprite::collisionCheck(contact);
}

// ---- figures ----

namespace {

// A competition opponent's gun attack is its attack per second of its gun's interval scaled by
// the gun's power coefficient: by this for a grenade, by that for a knife.
constexpr float kGrenadeGunFactor = 3.0f;
constexpr float kKnifeGunFactor = 0.35f;
constexpr float kMillisPerSecond = 1000.0f;

}  // namespace

int Enemy::getAtt(AttackNature::WeaponType type) {
  const GunInfo* gunInfo = getGun() ? GunInfoFinder::byId(getGun()->getGunId()).record() : nullptr;
  // Without a gun, or a gun without an interval, there is nothing to scale by.
  if (!gunInfo || gunInfo->getAttInterval() <= 0)
    return RoleBaseSprite::getAtt(type);
  float factor = 0.0f;
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (type == AttackNature::WEAPON_GRENADE && stage && stage->getCrossType() == CROSS_TYPE_PVP)
    factor = kGrenadeGunFactor;
  else if (type == AttackNature::WEAPON_KNIFE)
    factor = kKnifeGunFactor;
  else
    return RoleBaseSprite::getAtt(type);
  const float perSecond = static_cast<float>(getAtt()) /
                          (static_cast<float>(gunInfo->getAttInterval()) / kMillisPerSecond);
  return static_cast<int>(perSecond * static_cast<float>(gunInfo->getZdlCoef()) * factor);
}

float Enemy::getPosX() const {
  return getPositionX() + getContentSize().width / 2.0f;
}

float Enemy::getMidX() const {
  return getPosX();
}

engine::Vec2 Enemy::getUserDist() const {
  const RoleBaseSprite* target = getAttTarget();
  if (!target)
    return engine::Vec2();
  const engine::Vec2 middle =
      getPosition() + engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
  const engine::Vec2 targetMiddle =
      engine::Vec2(target->getX(), target->getY()) +
      engine::Vec2(target->getContentSize().width / 2.0f, target->getContentSize().height / 2.0f);
  return targetMiddle - middle;
}

void Enemy::showHpBg() {
  // A boss's health is shown on the battle screen.
  if (!isBoss())
    RoleBaseSprite::showHpBg();
}

void Enemy::pause() {
  RoleBaseSprite::pause();
  for (EnemyAction* action : actions_) action->pause();
}

void Enemy::resume() {
  RoleBaseSprite::resume();
  for (EnemyAction* action : actions_) action->resume();
}
