// The battle's pools over the sprite classes: the enemy counts fill the enemy pool
// (`Enemy::initPool`, at most Enemy::kMostIdlePerKind idle enemies of a kind); the drop counts
// fill the drop pool (`DropElementSprite::initPool`, no cap) for every name the drop pool can
// make (`isDropElementName`), the names of kinds it cannot make yet being kept unfilled; the
// bullet counts are kept, unfilled, as the wanted counts of the bullet pool. A sprite let go of
// goes back to its pool when it has one (an enemy, a drop element), else it is only taken off
// the scene.
//
// One process-wide instance, never destroyed; the start-up registers it as the battle's pools.
// GL thread only.
#pragma once

#include "Service/Game/BattlePools.h"

class SpritePools : public BattlePools {
 public:
  [[nodiscard]] static SpritePools* getInstance();

  void initPools(const Counts& enemies, const Counts& drops, const Counts& bullets) override;
  void releasePools() override;
  void putBack(engine::Node* sprite) override;
  [[nodiscard]] bool isIdle(const engine::Node* node) const override;

  // The wanted counts of the drop pool, as the last `initPools` gave them.
  const Counts& getDropCounts() const { return dropCounts_; }

 private:
  SpritePools() = default;

  Counts dropCounts_;
};
