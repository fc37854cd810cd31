#include "GameUI/Sprite/Enemy/Enemy.h"

#include "Model/Config/EnemyClassName.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {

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
  auto* enemy = new Enemy(placement, info, ++spriteIndexCounter());
  enemy->autorelease();
  return enemy;
}

Enemy::Enemy(EnemyMapInfo* placement, EnemyInfo* info, int index)
    : placement_(placement), info_(info), index_(index) {
  setName(getClassNameById(info->getId()));
  setPosition(placement->getX(), placement->getY());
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
  if (findKind(enemyId))
    return true;
  LOG_WARNING("enemy %d has no EnemyInfo row; nothing to preload", enemyId);
  return false;
}

void Enemy::resetSpriteIndex() {
  spriteIndexCounter() = 0;
}
