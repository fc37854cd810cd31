// The enemies and obstacles of a running battle as the level map brings them into play: it
// asks for an enemy from a placement, for an obstacle from a map object, whether an enemy is
// still alive, how many live enemies belong to a stop, and to preload the kinds a map names.
// GameUI implements it over the battle's sprite lists and map layer
// (GameUI/Presenter/MapBattleActors) and registers it for the battle; with none registered
// nothing spawns and nothing is preloaded.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <optional>

#include "Util/RegisteredPresenter.h"
#include "engine/base/Value.h"

class EnemyMapInfo;

class BattleActors : public RegisteredPresenter<BattleActors> {
 public:
  virtual ~BattleActors() = default;

  // An enemy made from the placement and put on the map: its sprite index (above 0), or
  // nothing when it cannot be made.
  virtual std::optional<int> spawnEnemy(EnemyMapInfo* placement) = 0;
  // Whether the enemy of that sprite index is among the live enemies.
  [[nodiscard]] virtual bool isEnemyAlive(int spriteIndex) const = 0;
  // The number of live enemies whose stop number is `stop`.
  virtual int countEnemiesAtStop(int stop) const = 0;
  // An obstacle of the `ObstaclesInfo` id made with the object's properties and put on the
  // map; false when it cannot be made.
  [[nodiscard]] virtual bool placeObstacle(int obstacleId, const engine::ValueMap& properties) = 0;

  // Preloading of the kinds a stage's maps name.
  virtual void preloadEnemy(int enemyId) = 0;
  virtual void preloadObstacle(int obstacleId) = 0;
};
