// Brings a map section's content into play near the player, frame by frame: enemy placements
// (with stops, waves and respawns) and obstacles, stop markers and the boss marker. It keeps
// the stop being fought: `stopNum` (0 none, 1-99 a stop, 100 the boss, above 100 a map-end
// stop), `stopWave` (the wave of that stop that may spawn, from 1) and `mapEnd` (a map-end stop
// holds back every further obstacle and marker until it is cleared).
//
// Per frame `addEnemyWithMap` spawns the placements that are near (800 / map scale across,
// 480 up and down, or "initType" 1), belong to no stop or to the current stop and wave, and are
// not waiting to respawn (a respawning placement waits while its enemy lives and for 5000 ms
// after its spawn, 15000 ms on poison stages); then it counts the stop's waves on. The special
// enemy 2002 spawns only on endless levels that are a multiple of 5 but not of 10, in the
// portal section, or with a 16 % draw of `GameRandom`; otherwise its placement is dropped.
// `addObstaclesWithMap` places the obstacles that come near and raises the markers that come
// on screen. See LevelStopListener for what the battle is told.
//
// Lists are walked by place and changed after the walk, so a listener or an actor that adds a
// placement during a frame is served from the next frame on, and a section begun from a
// listener or an actor ends the walk of the old one.
//
// Actors: the `BattleActors` registered at the moment of each step; with none registered a step
// does nothing and every placement, object and marker keeps waiting.
//
// Ownership: it holds its placements and objects; it does not own the listener, which must
// outlive it (null: nothing is told). GL thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Model/Config/EnemyMapInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

class BattleActors;
class LevelStopListener;

class LevelSpawner {
 public:
  static constexpr int kBossStop = 100;
  static constexpr int kSpecialEnemy = 2002;
  static constexpr int kPortalObstacle = 8;
  static constexpr int kUsedPortalObstacle = 9;
  static constexpr int kLastWave = 29;
  static constexpr int64_t kRespawnMillis = 5000;
  static constexpr int64_t kPoisonRespawnMillis = 15000;

  // The stage facts spawning depends on, fixed for a section.
  struct Stage {
    int crossType = 0;
    // The stage's chapter (`bcrossId`).
    int chapter = 0;
    int endlessNum = 0;
    bool isPortal = false;
    bool portalUsed = false;
    // The section's showcase gun (`show_gun_id`, 0 none) and whether the player owns it.
    int showGunId = 0;
    bool showGunOwned = false;
  };

  // Where the player and the camera stand this frame.
  struct Frame {
    // The role's collision box and position, in map coordinates.
    engine::Rect roleBox;
    engine::Vec2 rolePosition;
    float mapScale = 1.0f;
    // The view's horizontal scale over its vertical scale.
    float viewScaleRatio = 1.0f;
    // The battle layer's horizontal scroll (`getX_down`).
    float bgX = 0.0f;
    int64_t nowMillis = 0;
  };

  explicit LevelSpawner(LevelStopListener* listener);

  // Starts a section: takes its placements and obstacle objects and resets the stop state
  // (no stop, wave 1, no map end, boss x 0).
  void begin(const Stage& stage, std::vector<engine::RefPtr<EnemyMapInfo>> placements,
             engine::ValueVector obstacles);

  void addEnemyWithMap(const Frame& frame);
  void addObstaclesWithMap(const Frame& frame);
  // Appends a placement to the waiting list (enemies that summon others); null is ignored.
  void addEnemy(EnemyMapInfo* placement);

  int getStopNum() const { return stopNum_; }
  int getStopWave() const { return stopWave_; }
  [[nodiscard]] bool getMapEnd() const { return mapEnd_; }
  // The battle layer's boss entrance sets the map end as well.
  void setMapEnd(bool mapEnd) { mapEnd_ = mapEnd; }
  float getBossX() const { return bossX_; }
  // The properties of the last marker reached.
  const engine::ValueMap& getStopProperties() const { return stopProperties_; }
  const std::vector<engine::RefPtr<EnemyMapInfo>>& getWaitingEnemies() const { return waiting_; }
  const engine::ValueVector& getObstacles() const { return obstacles_; }
  // Writes the property into every obstacle object still waiting to be placed whose "id" is
  // `id` (the level scripts' change of an obstacle yet to come).
  void setWaitingObstacleProperty(int id, const std::string& name, const engine::Value& value);

 private:
  enum class Outcome { Wait, Keep, Drop };

  Outcome trySpawn(EnemyMapInfo& placement, const Frame& frame) const;
  [[nodiscard]] bool isNear(const EnemyMapInfo& placement, const Frame& frame) const;
  [[nodiscard]] bool isItsStop(const EnemyMapInfo& placement) const;
  [[nodiscard]] bool isWaitingToRespawn(const EnemyMapInfo& placement, const Frame& frame) const;
  [[nodiscard]] bool specialEnemyAppears() const;
  void countWaves();
  // Whether the object is done with (placed, skipped for good or raised).
  [[nodiscard]] bool tryObstacle(const engine::ValueMap& object, const Frame& frame);
  void placeObstacle(const engine::ValueMap& object, int obstacleId) const;
  [[nodiscard]] bool tryBossMarker(const engine::ValueMap& object, float x, const Frame& frame);
  [[nodiscard]] bool tryStopMarker(const engine::ValueMap& object, int stop, float x,
                                   const Frame& frame);

  LevelStopListener* listener_;
  Stage stage_;
  std::vector<engine::RefPtr<EnemyMapInfo>> waiting_;
  engine::ValueVector obstacles_;
  int stopNum_ = 0;
  int stopWave_ = 1;
  bool mapEnd_ = false;
  float bossX_ = 0.0f;
  engine::ValueMap stopProperties_;
  // Counts the sections begun, so that a walk notices a section begun under it.
  unsigned section_ = 0;
  // The placements one frame drops, kept to reuse its storage.
  std::vector<EnemyMapInfo*> dropped_;
};
