// The actors of the level-map tests: every enemy spawned (or refused) and every obstacle placed
// is recorded; spawned enemies stay alive, with their stop number, until the test kills them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/BattleActors.h"
#include "engine/base/Value.h"

class RecordingBattleActors : public BattleActors {
 public:
  std::optional<int> spawnEnemy(EnemyMapInfo* placement) override {
    if (refuse)
      return std::nullopt;
    spawned.push_back(placement->getId());
    alive[++lastIndex] = placement->getIsEnd();
    return lastIndex;
  }
  bool isEnemyAlive(int spriteIndex) const override { return alive.count(spriteIndex) != 0; }
  int countEnemiesAtStop(int stop) const override {
    int count = 0;
    for (const auto& [index, end] : alive) count += end == stop ? 1 : 0;
    return count;
  }
  bool placeObstacle(int obstacleId, const engine::ValueMap& /*properties*/) override {
    placed.push_back(obstacleId);
    return true;
  }
  void preloadEnemy(int) override {}
  void preloadObstacle(int) override {}

  void killAll() { alive.clear(); }

  bool refuse = false;
  int lastIndex = 0;
  std::map<int, int> alive;
  std::vector<int> spawned;
  std::vector<int> placed;
};
