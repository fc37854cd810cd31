/*
 * Prepares what a stage's battle will need by walking its level maps once. The sections come from
 * the configuration rows, with an optional portal section last; each section's map is loaded, and
 * scanning starts once all of them are in memory. The scan hands object lists to the trigger
 * preloader straight away but only gathers the enemy and obstacle ids, which the battle actors
 * preload at the end.
 */
#include "Service/Game/LevelPreloader.h"

#include <utility>

#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CrossmapInfoFinder.h"
#include "Service/Game/BattleActors.h"
#include "Service/Trigger/TriggerPreloader.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

// The event types of the triggers bound to a map's obstacle and enemy objects.
constexpr GameEventType kFirstObstacleEvent = 200;
constexpr GameEventType kLastObstacleEvent = 299;
constexpr GameEventType kFirstEnemyEvent = 300;
constexpr GameEventType kLastEnemyEvent = 399;

// The set drops repeats and sorts: names 12, 0, 12 and 7 leave 7 and 12.
void collectNames(const engine::ValueVector& objects, std::set<int>& ids) {
  for (const engine::Value& object : objects) {
    const int id = engine::TMXObjectGroup::valueOf(object.asValueMap(), "name").asInt();
    if (id > 0)
      ids.insert(id);
  }
}

void scanSection(const engine::TMXTiledMap& map, const LevelMapSettings& settings,
                 LevelPreloader::Kinds& kinds) {
  for (const std::string& group : LevelMapReader::enemyGroupNames(settings)) {
    const engine::ValueVector objects = LevelMapReader::enemyObjects(map, group, settings);
    TriggerPreloader::preloadPlacements(kFirstEnemyEvent, kLastEnemyEvent, objects);
    collectNames(objects, kinds.enemyIds);
  }
  if (const engine::TMXObjectGroup* obstacles = map.getObjectGroup("obstacles")) {
    TriggerPreloader::preloadPlacements(kFirstObstacleEvent, kLastObstacleEvent,
                                        obstacles->getObjects());
    collectNames(obstacles->getObjects(), kinds.obstacleIds);
  }
  if (settings.gameModel != LevelMapReader::kHardMode)
    return;
  collectNames(LevelMapReader::enemyObjects(map, "monsterH", settings), kinds.enemyIds);
  if (settings.crossType == LevelMapReader::kGuardStage)
    collectNames(LevelMapReader::enemyObjects(map, "monsterS", settings), kinds.enemyIds);
}

}  // namespace

std::string LevelPreloader::mapFileName(int map) {
  return "map/map_" + std::to_string(map) + ".tmx";
}

std::vector<CrossmapInfo*> LevelPreloader::sectionsOf(int stageId, int portalMapId) {
  std::vector<CrossmapInfo*> sections;
  for (ModelBase* row : DataBaseService::getInstance()->findByPropetry(
           CrossmapInfo::CLAZZ, CrossmapInfo::kCross, stageId)) {
    // Rows arrive as base pointers; one that is null or of another type is passed over, so no null
    // enters the list here.
    if (auto* section = dynamic_cast<CrossmapInfo*>(row))
      sections.push_back(section);
  }
  if (portalMapId > 0) {
    if (CrossmapInfo* portal = CrossmapInfoFinder::byId(portalMapId).record())
      sections.push_back(portal);
  }
  return sections;
}

bool LevelPreloader::preload(const std::vector<CrossmapInfo*>& sections,
                             const LevelMapSettings& stage, BattleActors* actors, Kinds* kinds) {
  // Loading is a pass of its own because scanning already preloads trigger content. The references
  // keep the maps alive until then, and maps[i] stays paired with sections[i].
  std::vector<engine::RefPtr<engine::TMXTiledMap>> maps;
  for (const CrossmapInfo* section : sections) {
    engine::RefPtr<engine::TMXTiledMap> map(
        engine::TMXTiledMap::create(mapFileName(section->getMap())));
    if (!map)
      return false;
    maps.push_back(map);
  }
  Kinds found;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // A fresh copy per section leaves the caller's stage settings unchanged.
    LevelMapSettings settings = stage;
    settings.mapName = mapFileName(sections[i]->getMap());
    settings.sectionEnemy = sections[i]->getEnemy();
    scanSection(*maps[i], settings, found);
  }
  if (actors) {
    for (int id : found.enemyIds) actors->preloadEnemy(id);
    for (int id : found.obstacleIds) actors->preloadObstacle(id);
  }
  // Moving empties found, so this has to follow the actor loops. The caller's former contents are
  // replaced, not merged.
  if (kinds)
    *kinds = std::move(found);
  return true;
}
