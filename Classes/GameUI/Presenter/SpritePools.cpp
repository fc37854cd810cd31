#include "GameUI/Presenter/SpritePools.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "engine/scene/Node.h"

SpritePools* SpritePools::getInstance() {
  static SpritePools* instance = new SpritePools();
  return instance;
}

void SpritePools::initPools(const Counts& enemies, const Counts& drops, const Counts& bullets) {
  Enemy::initPool(enemies);
  dropCounts_ = drops;
  bulletCounts_ = bullets;
}

void SpritePools::releasePools() {
  Enemy::releasePool();
}

void SpritePools::putBack(engine::Node* sprite) {
  if (!sprite)
    return;
  if (auto* enemy = dynamic_cast<Enemy*>(sprite))
    enemy->returnToPool();
  else
    sprite->removeFromParent();
}
