#include "GameUI/Presenter/SpritePools.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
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
  BulletBaseSprite::initPool(bullets);
}

void SpritePools::releasePools() {
  Enemy::releasePool();
  DropElementSprite::releasePool();
  // The bullets still waiting out their end go back first, so none stays out of the pool.
  EndedBullets::getInstance().destroyAll();
  BulletBaseSprite::releasePool();
}

void SpritePools::putBack(engine::Node* sprite) {
  if (!sprite)
    return;
  if (auto* enemy = dynamic_cast<Enemy*>(sprite)) {
    // Its whole life ends, not only its place: a target, gun or behaviour it kept would hold
    // another actor of the battle (a healer its ally) past the battle's end.
    Enemy::destroy(enemy);
  } else if (auto* element = dynamic_cast<DropElementSprite*>(sprite)) {
    element->removeFromParent();
    DropElementSprite::putDropToPool(element);
  } else if (auto* bullet = dynamic_cast<BulletBaseSprite*>(sprite)) {
    bullet->destroy(0.0f);
  } else {
    sprite->removeFromParent();
  }
}

bool SpritePools::isIdle(const engine::Node* node) const {
  if (const auto* enemy = dynamic_cast<const Enemy*>(node))
    return Enemy::pool().isIdle(enemy);
  if (const auto* element = dynamic_cast<const DropElementSprite*>(node))
    return DropElementSprite::_objecPool->isIdle(element);
  if (const auto* bullet = dynamic_cast<const BulletBaseSprite*>(node))
    return BulletBaseSprite::_objecPool->isIdle(bullet);
  return false;
}
