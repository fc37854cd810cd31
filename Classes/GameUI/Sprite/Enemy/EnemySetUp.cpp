// The set-up of an enemy's life: the placement it is spawned for and the start of the life.
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/Game/GameService.h"

namespace {

constexpr int kEnemySide = -1;

}  // namespace

void Enemy::initEnemyInfo(EnemyMapInfo* placement) {
  mapInfo_ = placement;
  setBirthPoint(engine::Vec2(placement->getX(), placement->getY()));
  end_ = placement->getIsEnd();
}

void Enemy::setBirthPoint(const engine::Vec2& point) {
  birthPoint_ = point;
  setX(point.x);
  setY(point.y);
}

void Enemy::resetState() {
  setMaxHp(enemyInfo_->getHp());
  setHp(enemyInfo_->getHp());
  dead_ = false;
  inBattle_ = true;
  RoleBaseSprite::setState(0);
  setIndex(++nowIndex);
  setDtype(kEnemySide);
  setVisible(true);
  setPosition(getX(), getY());
  addToEnemyArray();
}
