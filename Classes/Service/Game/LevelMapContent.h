// What one map section's level file gives a battle, as `LevelMapReader` reads it from the
// object groups: the terrain shapes, the enemy placements waiting to spawn, the obstacle and
// stop-marker objects, the role's start point, the friendly character's placement, the pool
// counts and the stage totals. A plain value built whole by the reader (nothing of a file
// that fails to read is kept); the battle takes it over when a section starts. GL thread only
// (it holds reference-counted placements).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/Config/EnemyMapInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

// One terrain shape of the "collisionShape" group, in lower-left map coordinates.
struct LevelShapeRow {
  int id = 0;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  // 0 box, 1 slope high on the left, 2 slope high on the right.
  int type = 0;
  // Non-zero: the shape belongs to the boss fight of that index.
  int boss = 0;
  int leftEdge = 0;
  int rightEdge = 0;
  int fill = 0;
};

struct LevelMapContent {
  std::vector<LevelShapeRow> shapes;
  // The last non-zero "boss" of the shapes (0 when none).
  int bossIndex = 0;
  // Enemy placements in the order of their groups and objects.
  std::vector<engine::RefPtr<EnemyMapInfo>> waitingEnemies;
  // The "obstacles" group's objects, each a Value holding its ValueMap.
  engine::ValueVector obstacles;
  engine::Vec2 startPoint;
  // The friendly character's placement, or null when the map places none.
  engine::RefPtr<EnemyMapInfo> npcPlacement;
  // Pool sizes by class name: one per placement of each enemy kind; the fixed drop pools;
  // bullets are counted elsewhere.
  std::map<std::string, int> enemyPoolCounts;
  std::map<std::string, int> dropPoolCounts;
  std::map<std::string, int> bulletPoolCounts;
  // The summed health of the stage's enemies, as the stage's progress counts it.
  float allEnemyHp = 0.0f;
  // The number of guards ("monsterS" objects) on a hard guard stage, else 0.
  int shouWeiNum = 0;
};
