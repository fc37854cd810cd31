/*
 * Walks the battle's enemies once and keeps the nearest one that is alive, visible and within the
 * visible range, measuring between box centres.
 */
#include "NearestEnemy.h"

#include <limits>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/GameService.h"

namespace {

float squaredDistance(const engine::Rect& a, const engine::Rect& b) {
  // The root is left out because only the order of distances counts: centres 3 and 4 apart give
  // 25, not 5.
  const float dx = a.getMidX() - b.getMidX();
  const float dy = a.getMidY() - b.getMidY();
  return dx * dx + dy * dy;
}

}  // namespace

Enemy* nearestVisibleEnemy(const engine::Rect& from) {
  GameService* battle = GameService::getInstance();
  Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (engine::Node* node : battle->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    if (!enemy || enemy->isDead() || !enemy->isVisible() ||
        !battle->isInVisibleRange(enemy->getBoundingBox(), false))
      continue;
    const float distance = squaredDistance(enemy->getBoundingBox(), from);
    // The comparison is strict, so of two equally near enemies the earlier in the list stays
    // chosen.
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}
