// An enemy that can carry a gun, as competition opponents do: made and set up for a placement
// the way the pool makes one, its gun handed in by the test.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Config/EnemyMapInfo.h"

namespace enemy_testing {

class ArmedEnemy : public Enemy {
 public:
  // A new enemy of the kind set up for the placement, autoreleased; null when the kind cannot
  // be made.
  [[nodiscard]] static ArmedEnemy* make(int kind, EnemyMapInfo* placement) {
    auto* enemy = new ArmedEnemy();
    if (!enemy->init(getClassNameById(kind))) {
      delete enemy;
      return nullptr;
    }
    enemy->autorelease();
    enemy->initEnemyInfo(placement);
    enemy->resetState();
    return enemy;
  }
  using RoleBaseSprite::setGun;
};

}  // namespace enemy_testing
