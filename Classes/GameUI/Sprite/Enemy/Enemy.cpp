#include "GameUI/Sprite/Enemy/Enemy.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Element/DebrisBurst.h"
#include "GameUI/Sprite/SpritePool.h"
#include "Model/Config/EnemyClassName.h"
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kArmatureFolder = "role";
// Enemies fight on this side (the player's side is 1).
constexpr int kEnemySide = -1;
// A hit throws one piece of debris, and one more for every this many percent of the maximum
// health it took; a kill of a flesh enemy throws kKillBloodPieces of blood besides its body
// parts, at most at kStrongestThrow.
constexpr int kPercentABloodPiece = 5;
constexpr int kKillBloodPieces = 3;
constexpr int kStrongestThrow = 5;

// The start of every enemy class name (`getClassNameById`).
constexpr std::string_view kClassNamePrefix = "Enemy_";

// The kind id a class name "Enemy_<id>" names, or 0 when it names none.
int kindIdOf(std::string_view className) {
  if (className.substr(0, kClassNamePrefix.size()) != kClassNamePrefix)
    return 0;
  const std::string_view digits = className.substr(kClassNamePrefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

}  // namespace

Enemy* Enemy::create(const std::string& className) {
  const int kindId = kindIdOf(className);
  auto* enemy = new Enemy();
  if (kindId == 0 || !enemy->init(kindId)) {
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

bool Enemy::init(int kindId) {
  EnemyInfo* info = findKind(kindId);
  if (!info)
    return false;
  info_ = info;
  kindId_ = kindId;
  setProperty("id", DataType::INT, &kindId_);
  setName(getClassNameById(kindId));
  setAtt(info->getAtt());
  setHitRate(info->getHitRate());
  setDodge(info->getDodge());
  showKind();
  return true;
}

void Enemy::showKind() {
  if (engine::Armature* armature = ActorDisplay::createArmature(
          kArmatureFolder, info_->getResName(), info_->getWaitAnmName())) {
    setArmature(armature);
    ActorDisplay::fill(this, armature);
  } else {
    ActorDisplay::fill(this, ActorDisplay::createLabelledBox(
                                 getName(), engine::Size(kDefaultWidth, kDefaultHeight)));
  }
}

void Enemy::initEnemyInfo(EnemyMapInfo* placement) {
  placement_ = placement;
  setX(placement->getX());
  setY(placement->getY());
  setOrigin(engine::Vec2(getX(), getY()));
}

void Enemy::resetState() {
  hp_ = info_->getHp();
  maxHp_ = hp_;
  dead_ = false;
  inBattle_ = true;
  state_ = 0;
  setIndex(++nowIndex);
  setDtype(kEnemySide);
  setVisible(true);
  setPosition(getX(), getY());
  addToEnemyArray();
}

void Enemy::addToEnemyArray() {
  GameService::getInstance()->getAddEnemys().pushBack(this);
}

std::string Enemy::getClassNameById(int enemyId) {
  return enemyClassNameOf(enemyId);
}

std::string Enemy::getClassName() const {
  return getClassNameById(kindId_);
}

EnemyInfo* Enemy::findKind(int enemyId) {
  return EnemyInfoFinder::byId(enemyId).record();
}

bool Enemy::loadTex(int enemyId) {
  if (loadedKinds().count(enemyId) != 0)
    return true;
  EnemyInfo* info = findKind(enemyId);
  if (!info) {
    LOG_WARNING("enemy %d has no EnemyInfo row; nothing to preload", enemyId);
    return false;
  }
  // A kind the package has no armature for is shown as a box.
  (void)ActorDisplay::loadArmature(kArmatureFolder, info->getResName());
  loadedKinds().insert(enemyId);
  return true;
}

void Enemy::deletedAllTex() {
  loadedKinds().clear();
}

std::set<int>& Enemy::loadedKinds() {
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

// ---- the frame ----

void Enemy::AI(float /*dt*/) {}

void Enemy::onSoftPause() {
  if (info_->getEnemyType() == 0)
    state_ = 0;
}

void Enemy::move(float /*dt*/) {
  setPosition(getX(), getY());
}

bool Enemy::collisionCheck(const BulletContact& contact) {
  return !isDead() && contact.bulletNode.isVisible() &&
         contact.bulletBox.intersectsRect(contact.fighterBox);
}

void Enemy::underAttack(int damage, OwnerSpriteBase* /*attacker*/, const AttackNature& nature,
                        int bombBodyLevel, int flyBodyLevel, float angle) {
  if (dead_)
    return;
  if (damage < hp_) {
    hp_ -= damage;
    throwHitDebris(damage, nature);
    return;
  }
  hp_ = 0;
  dead_ = true;
  throwKillDebris(damage, nature, bombBodyLevel, flyBodyLevel, angle);
  onDead();
}

void Enemy::throwHitDebris(int dealt, const AttackNature& nature) const {
  const engine::Rect box = getBoundingBox();
  const int percent =
      maxHp_ > 0 ? static_cast<int>(std::min<int64_t>(100, int64_t{dealt} * 100 / maxHp_)) : 100;
  engine::Vec2 point = nature.getHitPoint();
  if (point == engine::Vec2())
    point = engine::Vec2(box.getMidX(), box.getMidY() - DebrisBurst::kBelowMiddle);
  // A living enemy throws at the weakest strength; the kill sets its own.
  DebrisBurst::showBloodCell(info_->getBodyType(), percent / kPercentABloodPiece + 1, point, box,
                             0);
}

void Enemy::throwKillDebris(int dealt, const AttackNature& nature, int bombBodyLevel,
                            int flyBodyLevel, float angle) const {
  if (info_->getEnemyType() != 0 || info_->getBodyType() != DebrisBurst::FLESH ||
      nature.getNatureType() == AttackNature::NATURE_FIRE || nature.getIsAcrossCutting())
    return;
  // A blow of the whole health or more throws two levels harder.
  const int deathLevel = std::min(kStrongestThrow, bombBodyLevel + (dealt >= maxHp_ ? 2 : 0));
  const engine::Rect box = getBoundingBox();
  if (isVisible())
    DebrisBurst::showElementMove(box, box, kindId_, info_->getBodyCount(), deathLevel, flyBodyLevel,
                                 angle);
  DebrisBurst::showBloodCell(DebrisBurst::FLESH, kKillBloodPieces,
                             engine::Vec2(box.getMinX(), box.getMidY() - DebrisBurst::kBelowMiddle),
                             box, deathLevel);
}

void Enemy::onDead() {
  dropProps();
  leaveBattle();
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
