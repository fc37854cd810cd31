// How an enemy thinks and moves in the frame. For now it stands: its behaviour step does
// nothing and its movement step only keeps the node on its logical position.
#include "GameUI/Sprite/Enemy/Enemy.h"

void Enemy::AI(float /*dt*/) {}

void Enemy::onSoftPause() {
  if (enemyInfo_->getEnemyType() == 0)
    setState(0);
}

void Enemy::move(float /*dt*/) {
  setPosition(getX(), getY());
}

bool Enemy::isInSight() {
  return false;
}

bool Enemy::isAlert() {
  return false;
}

bool Enemy::playAnimation(const std::string& /*name*/, int /*priority*/, int /*level*/) {
  return false;
}

void Enemy::playAnimation(const std::string& name) {
  (void)playAnimation(name, 4, 4);  // a refused request leaves the current movement playing
}

void Enemy::setState(int state) {
  RoleBaseSprite::setState(state);
}

void Enemy::jump() {
  RoleBaseSprite::jump();
}

void Enemy::jumpEnd() {
  RoleBaseSprite::jumpEnd();
}

void Enemy::setCollidingTypeY(int collidingTypeY) {
  RoleBaseSprite::setCollidingTypeY(collidingTypeY);
}

bool Enemy::repulsed(float force, float rigidity) {
  return RoleBaseSprite::repulsed(force, rigidity);
}
