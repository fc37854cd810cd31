#include "GameUI/Presenter/MapBattleActors.h"

#include <algorithm>

MapBattleActors::MapBattleActors(engine::Node* mapLayer) : mapLayer_(mapLayer) {}

std::optional<int> MapBattleActors::spawnEnemy(EnemyMapInfo* placement) {
  Enemy* enemy = Enemy::create(placement);
  if (!enemy)
    return std::nullopt;
  enemies_.emplace_back(enemy);
  if (mapLayer_)
    mapLayer_->addChild(enemy);
  return enemy->getIndex();
}

bool MapBattleActors::isEnemyAlive(int spriteIndex) const {
  return std::any_of(enemies_.begin(), enemies_.end(),
                     [spriteIndex](const auto& enemy) { return enemy->getIndex() == spriteIndex; });
}

int MapBattleActors::countEnemiesAtStop(int stop) const {
  return static_cast<int>(
      std::count_if(enemies_.begin(), enemies_.end(),
                    [stop](const auto& enemy) { return enemy->getEnd() == stop; }));
}

bool MapBattleActors::placeObstacle(int obstacleId, const engine::ValueMap& properties) {
  ObstaclesBase* obstacle = ObstaclesBase::createById(obstacleId, properties);
  if (!obstacle)
    return false;
  obstacles_.emplace_back(obstacle);
  if (mapLayer_)
    mapLayer_->addChild(obstacle);
  return true;
}

void MapBattleActors::preloadEnemy(int enemyId) {
  (void)Enemy::loadTex(enemyId);
}

void MapBattleActors::preloadObstacle(int obstacleId) {
  (void)ObstaclesBase::loadTex(obstacleId);
}

void MapBattleActors::removeEnemy(Enemy* enemy) {
  const auto entry = std::find_if(enemies_.begin(), enemies_.end(),
                                  [enemy](const auto& held) { return held.get() == enemy; });
  if (entry == enemies_.end())
    return;
  const engine::RefPtr<Enemy> kept = *entry;
  enemies_.erase(entry);
  kept->removeFromParent();
}
