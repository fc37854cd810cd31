// How the battle's benchmarks and allocation tests start a battle on a map of the sample
// package: a stage record of their choice, the player's character, the battle started with its
// data loaded, and the map read into it. Each keeps the stage and the character it hands in for
// as long as its battle runs, and ends the battle itself (`GameService::destroy(true)`).
//
// Header-only (the benchmark programs do not link the test support); needs the sample package's
// databases open. GL thread only.
#pragma once

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace map_battle {

// A stage record with that id, chapter and kind (CROSS_TYPE_...).
inline engine::RefPtr<CrossInfo> makeStage(int crossId, int chapter, int crossType) {
  engine::RefPtr<CrossInfo> stage = engine::makeRef<CrossInfo>();
  stage->setId(crossId);
  stage->setBcrossId(chapter);
  stage->setCrossType(crossType);
  return stage;
}

// Reads the map file into the running battle; false when it cannot be read or the battle does
// not take it.
[[nodiscard]] inline bool readMap(const char* mapFile = "map/map_11.tmx") {
  const engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create(mapFile);
  return map && GameService::getInstance()->initMapData(map.get());
}

// Starts a battle of `stage` with `role` as its character on the map file; false when the map
// could not be read into it.
inline bool start(CrossInfo* stage, UserRole* role, const char* mapFile = "map/map_11.tmx") {
  GameService* game = GameService::getInstance();
  game->setCrossInfo(stage);
  game->setUserRole(role);
  game->startGame(false);
  game->dataLoaded(1.0f);
  return readMap(mapFile);
}

}  // namespace map_battle
