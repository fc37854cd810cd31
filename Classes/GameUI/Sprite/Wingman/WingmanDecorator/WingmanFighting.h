// What the fighting wingman behaviours share: their figures as attackers (side 1, knock-back
// 5, rigidity 6), their attack int(base + level x growth), and the walks over the battle's
// obstacles and enemies that their hit boxes are tested against.
//
// The walks read the battle's lists as they are; a visitor must not add to or take from those
// lists (a hit that kills queues the change). Nothing here allocates. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/GameService.h"
#include "engine/base/Geometry.h"

namespace wingman_fighting {

constexpr int kPlayerSide = 1;
constexpr float kKnockBack = 5.0f;
constexpr float kRigidity = 6.0f;

// Gives a fighting behaviour its figures as an attacker.
void becomeFighter(OwnerSpriteBase& fighter);

// int(base + level x growth).
int grown(int base, float growth, int level);

// Hands every obstacle of the battle to `visit`, in list order.
template <class Visit>
void forEachObstacle(Visit&& visit) {
  for (engine::Node* node : GameService::getInstance()->getObstacles()) {
    if (auto* obstacle = dynamic_cast<ObstaclesBase*>(node))
      visit(*obstacle);
  }
}

// Hands every enemy of the battle to `visit`, in list order.
template <class Visit>
void forEachEnemy(Visit&& visit) {
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    if (auto* enemy = dynamic_cast<Enemy*>(node))
      visit(*enemy);
  }
}

// Whether the enemy's bodies meet the unturned box (only while it lies in the visible range).
[[nodiscard]] inline bool meets(Enemy& enemy, const engine::Rect& box) {
  return enemy.collisionCheck(box, 0.0f, engine::Vec2(0.0f, 0.0f));
}

}  // namespace wingman_fighting
