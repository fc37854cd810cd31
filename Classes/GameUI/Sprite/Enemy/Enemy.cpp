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
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"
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
  if (!placement || placement->getId() == 0)
    return nullptr;
  Enemy* enemy = takeSpriteFromPool(pool(), getClassNameById(placement->getId()));
  if (!enemy)
    return nullptr;
  enemy->initEnemyInfo(placement);
  enemy->resetState();
  return enemy;
}

bool Enemy::init(const std::string& className) {
  const int kindId = kindIdOf(className);
  EnemyInfo* info = kindId == 0 ? nullptr : findKind(kindId);
  if (!info)
    return false;
  enemyInfo_ = info;
  enemyId_ = kindId;
  setProperty("id", DataType::INT, &enemyId_);
  setName(getClassNameById(kindId));
  setAtt(info->getAtt());
  setHitRate(info->getHitRate());
  setDodge(info->getDodge());
  if (engine::Armature* armature = ActorDisplay::createArmature(kArmatureFolder, info->getResName(),
                                                                info->getWaitAnmName())) {
    setArmature(armature);
    ActorDisplay::fill(this, armature);
  } else {
    ActorDisplay::fill(this, ActorDisplay::createLabelledBox(
                                 getName(), engine::Size(kDefaultWidth, kDefaultHeight)));
  }
  return true;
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

// ---- preloading ----

bool Enemy::loadTex(int enemyId) {
  if (!loadedEnemys().insert(enemyId).second)
    return true;
  EnemyInfo* info = findKind(enemyId);
  if (!info) {
    LOG_WARNING("enemy %d has no EnemyInfo row; nothing to preload", enemyId);
    return false;
  }
  // A kind the package has no armature for is shown as a box.
  (void)ActorDisplay::loadArmature(kArmatureFolder, info->getResName());
  return true;
}

void Enemy::loadTex(const engine::ValueVector& /*mapObjects*/) {}

void Enemy::deletedAllTex() {
  loadedEnemys().clear();
}

std::set<int>& Enemy::loadedEnemys() {
  static std::set<int> kinds;
  return kinds;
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
  if (auto* enemy = dynamic_cast<Enemy*>(node))
    enemy->returnToPool();
}

void Enemy::leaveBattle() {
  // The removal list holds it until the next flush takes it out of the live list.
  GameService::getInstance()->getRemoveArray().pushBack(this);
  returnToPool();
}

void Enemy::returnToPool() {
  inBattle_ = false;
  removeFromParent();
  if (getDtype() == kEnemySide)
    putEnemyToPool(this);
}

// ---- hits ----

bool Enemy::collisionCheck(const BulletContact& contact) {
  return !isDead() && contact.bulletNode.isVisible() &&
         contact.bulletBox.intersectsRect(contact.fighterBox);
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
  GunInfo* gunInfo = getGun() ? getGun()->getGunInfo() : nullptr;
  // Without a gun, or a gun without an interval, there is nothing to scale by.
  if (!gunInfo || gunInfo->getAttInterval() <= 0)
    return getAtt();
  float factor = 0.0f;
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (type == AttackNature::WEAPON_GRENADE && stage && stage->getCrossType() == CROSS_TYPE_PVP)
    factor = kGrenadeGunFactor;
  else if (type == AttackNature::WEAPON_KNIFE)
    factor = kKnifeGunFactor;
  else
    return getAtt();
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
