#include "GameUI/Presenter/SpritePools.h"

#include "GameUI/Sprite/Element/DropElementCreator.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "engine/scene/Node.h"

namespace {

// The counts of the names the drop pool can make.
BattlePools::Counts dropCountsToFill(const BattlePools::Counts& drops) {
  BattlePools::Counts fill;
  for (const auto& [name, count] : drops) {
    if (isDropElementName(name))
      fill.emplace(name, count);
  }
  return fill;
}

}  // namespace

SpritePools* SpritePools::getInstance() {
  static SpritePools* instance = new SpritePools();
  return instance;
}

void SpritePools::initPools(const Counts& enemies, const Counts& drops, const Counts& bullets) {
  Enemy::initPool(enemies);
  DropElementSprite::initPool(dropCountsToFill(drops));
  dropCounts_ = drops;
  bulletCounts_ = bullets;
}

void SpritePools::releasePools() {
  Enemy::releasePool();
  DropElementSprite::releasePool();
}

void SpritePools::putBack(engine::Node* sprite) {
  if (!sprite)
    return;
  if (auto* enemy = dynamic_cast<Enemy*>(sprite)) {
    enemy->returnToPool();
  } else if (auto* element = dynamic_cast<DropElementSprite*>(sprite)) {
    element->removeFromParent();
    DropElementSprite::putDropToPool(element);
  } else {
    sprite->removeFromParent();
  }
}
