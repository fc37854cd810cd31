/*
 * Creates the enemies and obstacles of a battle, puts them on the map layer and answers questions
 * about those it made. Its lists hold counted references and are pruned only when something of the
 * same kind is spawned, so they can contain actors that are already gone. The enemy queries
 * therefore test isInPlay themselves instead of trusting list membership.
 */
#include "GameUI/Presenter/MapBattleActors.h"

#include <algorithm>

#include "Service/Game/GameService.h"

namespace {

// Forgets the sprites that have left the battle (killed or broken).
template <typename Sprite, typename Gone>
void forgetGone(std::vector<engine::RefPtr<Sprite>>& list, Gone gone) {
  // remove_if only shifts the kept entries forward; the erase then cuts off the tail and releases
  // its references.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&gone](const auto& sprite) { return gone(*sprite); }),
             list.end());
}

// Whether a spawned enemy still counts: alive and not back in its pool.
[[nodiscard]] bool isInPlay(const Enemy& enemy) {
  return !enemy.isDead() && enemy.isInBattle();
}

}  // namespace

MapBattleActors::MapBattleActors(engine::Node* mapLayer) : mapLayer_(mapLayer) {}

std::optional<int> MapBattleActors::spawnEnemy(EnemyMapInfo* placement) {
  // Pruning comes before the creation, so the new enemy is not judged by isInPlay before it is set
  // up.
  forgetGone(enemies_, [](const Enemy& enemy) { return !isInPlay(enemy); });
  Enemy* enemy = Enemy::create(placement);
  if (!enemy)
    return std::nullopt;
  // A pooled enemy may start its new life before this list forgot its last one.
  if (std::none_of(enemies_.begin(), enemies_.end(),
                   [enemy](const auto& held) { return held.get() == enemy; }))
    enemies_.emplace_back(enemy);
  // Without a map layer the enemy is still listed and its index returned; it just has no parent
  // from here.
  if (mapLayer_)
    mapLayer_->addChild(enemy);
  return enemy->getIndex();
}

bool MapBattleActors::isEnemyAlive(int spriteIndex) const {
  return std::any_of(enemies_.begin(), enemies_.end(), [spriteIndex](const auto& enemy) {
    return isInPlay(*enemy) && enemy->getIndex() == spriteIndex;
  });
}

int MapBattleActors::countEnemiesAtStop(int stop) const {
  return static_cast<int>(std::count_if(
      enemies_.begin(), enemies_.end(),
      [stop](const auto& enemy) { return isInPlay(*enemy) && enemy->getEnd() == stop; }));
}

bool MapBattleActors::placeObstacle(int obstacleId, const engine::ValueMap& properties) {
  // Broken obstacles are dropped here even if the creation below then fails.
  forgetGone(obstacles_, [](const ObstaclesBase& obstacle) { return obstacle.isDestroyed(); });
  ObstaclesBase* obstacle = ObstaclesBase::createById(obstacleId, properties);
  if (!obstacle)
    return false;
  obstacles_.emplace_back(obstacle);
  GameService::getInstance()->getObstacles().pushBack(obstacle);
  obstacle->joinTerrain();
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
  // An enemy not in the list, null included, is ignored, so a second removal does not call
  // leaveBattle again.
  if (entry == enemies_.end())
    return;
  // This extra reference keeps the enemy alive through leaveBattle, as the erased entry may have
  // held the last one.
  const engine::RefPtr<Enemy> kept = *entry;
  enemies_.erase(entry);
  kept->leaveBattle();
}
