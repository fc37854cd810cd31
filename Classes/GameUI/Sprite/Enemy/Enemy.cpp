#include "GameUI/Sprite/Enemy/Enemy.h"

#include <algorithm>

#include "GameUI/Sprite/ActorDisplay.h"
#include "Model/Config/EnemyClassName.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kArmatureFolder = "role";
// Enemies fight on this side (the player's side is 1).
constexpr int kEnemySide = -1;

int& spriteIndexCounter() {
  static int counter = 0;
  return counter;
}

}  // namespace

Enemy* Enemy::create(EnemyMapInfo* placement) {
  if (!placement)
    return nullptr;
  EnemyInfo* info = findKind(placement->getId());
  if (!info) {
    LOG_WARNING("enemy %d has no EnemyInfo row; not spawned", placement->getId());
    return nullptr;
  }
  auto* enemy = new Enemy(placement, info);
  enemy->autorelease();
  GameService::getInstance()->getAddEnemys().pushBack(enemy);
  return enemy;
}

Enemy::Enemy(EnemyMapInfo* placement, EnemyInfo* info)
    : placement_(placement),
      info_(info),
      kindId_(info->getId()),
      hp_(info->getHp()),
      maxHp_(info->getHp()) {
  setProperty("id", DataType::INT, &kindId_);
  setName(getClassNameById(info->getId()));
  setIndex(++spriteIndexCounter());
  setDtype(kEnemySide);
  setAtt(info->getAtt());
  setHitRate(info->getHitRate());
  setDodge(info->getDodge());
  setX(placement->getX());
  setY(placement->getY());
  setOrigin(engine::Vec2(getX(), getY()));
  setPosition(getX(), getY());
  showKind();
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

std::string Enemy::getClassNameById(int enemyId) {
  return enemyClassNameOf(enemyId);
}

EnemyInfo* Enemy::findKind(int enemyId) {
  auto* info = dynamic_cast<EnemyInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      EnemyInfo::CLAZZ, "id", enemyId, nullptr, true));
  return info && info->getId() == enemyId ? info : nullptr;
}

bool Enemy::loadTex(int enemyId) {
  EnemyInfo* info = findKind(enemyId);
  if (!info) {
    LOG_WARNING("enemy %d has no EnemyInfo row; nothing to preload", enemyId);
    return false;
  }
  // A kind the package has no armature for is shown as a box.
  (void)ActorDisplay::loadArmature(kArmatureFolder, info->getResName());
  return true;
}

void Enemy::resetSpriteIndex() {
  spriteIndexCounter() = 0;
}

void Enemy::AI(float /*dt*/) {}

void Enemy::onSoftPause() {
  if (info_->getEnemyType() == 0)
    state_ = 0;
}

void Enemy::move(float /*dt*/) {
  setPosition(getX(), getY());
}

bool Enemy::collisionCheck(BattleBullet& bullet) {
  const auto* node = dynamic_cast<const engine::Node*>(&bullet);
  return !isDead() && node && node->isVisible() &&
         node->getBoundingBox().intersectsRect(getBoundingBox());
}

void Enemy::underAttack(int damage, OwnerSpriteBase* /*attacker*/, const AttackNature& /*nature*/,
                        int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) {
  if (dead_)
    return;
  if (damage < hp_) {
    hp_ -= damage;
    return;
  }
  hp_ = 0;
  dead_ = true;
  leaveBattle();
}

void Enemy::leaveBattle() {
  // The removal list holds it until the next flush takes it out of the live list.
  GameService::getInstance()->getRemoveArray().pushBack(this);
  removeFromParent();
}
