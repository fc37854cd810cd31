// The battle's enemies and obstacles on its map layer, as the level map spawns them: it makes
// `Enemy` and `ObstaclesBase` sprites, adds them to the map layer and to the battle's lists the
// frame loop drives (an enemy queues itself for the live list; an obstacle joins the obstacle
// list here), and keeps its own lists of what it made, which respawns and stops are counted
// from. A killed enemy, an enemy back in its pool or a broken obstacle no longer counts and is
// forgotten at the next spawn.
// The battle registers it (`BattleActors::registerPresenter`) while its map layer lives.
//
// Preloading checks that each kind a map names has its configuration row and reads its
// armature. Ownership: it holds the map layer and the sprites it made. GL thread only.
#pragma once

#include <optional>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Service/Game/BattleActors.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class MapBattleActors : public BattleActors {
 public:
  explicit MapBattleActors(engine::Node* mapLayer);

  std::optional<int> spawnEnemy(EnemyMapInfo* placement) override;
  [[nodiscard]] bool isEnemyAlive(int spriteIndex) const override;
  int countEnemiesAtStop(int stop) const override;
  [[nodiscard]] bool placeObstacle(int obstacleId, const engine::ValueMap& properties) override;
  void preloadEnemy(int enemyId) override;
  void preloadObstacle(int obstacleId) override;

  // Takes an enemy out of these lists and out of the battle (queued for removal from the
  // battle's lists, off the map, back in its pool).
  void removeEnemy(Enemy* enemy);
  const std::vector<engine::RefPtr<Enemy>>& getEnemies() const { return enemies_; }
  const std::vector<engine::RefPtr<ObstaclesBase>>& getObstacles() const { return obstacles_; }

 private:
  engine::RefPtr<engine::Node> mapLayer_;
  std::vector<engine::RefPtr<Enemy>> enemies_;
  std::vector<engine::RefPtr<ObstaclesBase>> obstacles_;
};
