// The scan of a stage's level maps before its battle: every section's file ("map/map_<n>.tmx"
// by the section's `map`) is read; the triggers bound to the objects of the enemy groups
// (rewritten for PVP; event types 300 to 399) and of "obstacles" (200 to 299) preload what
// their actions need for each object (TriggerPreloader: by the object's "name", or for every
// object when the trigger's target is -1); then the actors preload every distinct enemy kind
// and obstacle kind the maps name once, in ascending id order. On hard mode the kinds of
// "monsterH" (and on guard stages of "monsterS") count as well; their objects ask no trigger.
//
// Failures: a section whose file cannot be read stops the scan with false (the reader logs
// it) before anything is preloaded, so a battle never starts on half its maps.
// Stateless; GL thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Service/Game/LevelMapReader.h"

class BattleActors;
class CrossmapInfo;

class LevelPreloader {
 public:
  struct Kinds {
    std::set<int> enemyIds;
    std::set<int> obstacleIds;
  };

  // "map/map_<n>.tmx".
  static std::string mapFileName(int map);
  // The sections of a stage: the `CrossmapInfo` rows of the stage, then the portal section
  // (`CrossmapInfo` id `portalMapId`) when that is above 0 and exists.
  static std::vector<CrossmapInfo*> sectionsOf(int stageId, int portalMapId);
  // Scans the sections with the stage's settings (each section gives its own enemy group);
  // the kinds found go to `kinds` when given. Without actors no kind is preloaded (the
  // triggers still are).
  [[nodiscard]] static bool preload(const std::vector<CrossmapInfo*>& sections,
                                    const LevelMapSettings& stage, BattleActors* actors,
                                    Kinds* kinds = nullptr);
};
