// Reads the object groups of one map section's level file into a `LevelMapContent`.
//
// Groups: "collisionShape" (terrain), the enemy groups "monster1", "monster2" and "monster<n>"
// for the section's enemy group n, then "wanted" on wanted stages (type 5); on hard mode also
// "monsterH" and, on guard stages (type 4), "monsterS"; "obstacles" (obstacles and stop
// markers) and "role" (the start point, "name" 0, and the friendly character, "name" its enemy
// id). In PVP (type 300) every enemy object is first rewritten from the opponent. An object
// with "name" 0 or less places no enemy. An object of those groups whose position lies off
// the map (outside its extent in points, as a damaged file's x of 1e10 or NaN does) places
// nothing: no enemy, obstacle, stop marker, start point or friendly character, and no guard
// is counted for it; one warning names it. So every position the battle takes over lies on
// the map and converts to whole points.
//
// Failures: a map without "collisionShape", "obstacles" or "role" is logged and refused, and
// the content given is left as it was, so no half-read section reaches a battle. A missing
// enemy group is skipped.
// Stateless; GL thread only (it reads the configuration database).
#pragma once

#include <string>
#include <vector>

#include "Service/Game/LevelMapContent.h"

class PVPDataObj;

namespace engine {
class TMXTiledMap;
}

// The stage facts that decide what a section's file gives.
struct LevelMapSettings {
  // The file's name, for log lines.
  std::string mapName;
  int crossType = 0;
  // 1 hard mode.
  int gameModel = 0;
  // The section's `CrossmapInfo` "enemy": the third enemy group read.
  int sectionEnemy = 0;
  // The stage's `hpCoefficient` (percent).
  int hpCoefficient = 0;
  // The PVP opponent the enemy objects are rewritten from (stage type 300); not owned.
  const PVPDataObj* pvp = nullptr;
};

class LevelMapReader {
 public:
  static constexpr int kWantedStage = 5;
  static constexpr int kGuardStage = 4;
  static constexpr int kPvpStage = 300;
  static constexpr int kHardMode = 1;

  // Reads the map into `content`; false (logged, `content` untouched) when a needed group
  // is missing.
  [[nodiscard]] static bool read(const engine::TMXTiledMap& map, const LevelMapSettings& settings,
                                 LevelMapContent* content);

  // The enemy groups of every stage, in reading order ("wanted" only on wanted stages).
  static std::vector<std::string> enemyGroupNames(const LevelMapSettings& settings);
  // The enemy objects of a group as the battle reads them: rewritten from the PVP opponent
  // when there is one. Empty for a missing group.
  static engine::ValueVector enemyObjects(const engine::TMXTiledMap& map, const std::string& group,
                                          const LevelMapSettings& settings);
  // Gives an enemy object the opponent's gun, skin, attack, health and the enemy kind
  // 5000000 + 100 x skin + 10 x the gun's hero action + k (k: knife id - 249 above 250, else 1).
  static void rewriteForPvp(engine::ValueMap& object, const PVPDataObj& opponent);
};
