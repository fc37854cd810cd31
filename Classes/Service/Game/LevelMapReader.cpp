/*
 * Turns the object groups of one tile map into the shapes, enemy placements, obstacles and start
 * point a battle begins with. read first insists on the shape, obstacle and role groups, then
 * passes each enemy group through enemyObjects, which in a PVP stage swaps in the opponent's
 * figures, and through MapArea, which drops objects off the map. What remains goes to
 * addPlacements, which also sums health and pool sizes. The result is built in a local and handed
 * over at the end, so a false return leaves the caller's content as it was.
 */
#include "Service/Game/LevelMapReader.h"

#include <limits>
#include <utility>

#include "Model/Config/EnemyClassName.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

using engine::TMXObjectGroup;
using engine::ValueMap;

constexpr const char* kShapeGroup = "collisionShape";
constexpr const char* kObstacleGroup = "obstacles";
constexpr const char* kRoleGroup = "role";
constexpr const char* kHardGroup = "monsterH";
constexpr const char* kGuardGroup = "monsterS";

// The drop pools every section starts with.
const std::map<std::string, int>& dropPoolCounts() {
  static const std::map<std::string, int> counts = {{"Prop_3001", 10},
                                                    {"Prop_3002", 10},
                                                    {"Prop_3003", 10},
                                                    {"ElementShellSprite", 10},
                                                    {"ElementBloodSprite_beiji_xue_1", 10},
                                                    {"ElementBloodSprite_beiji_xue_2", 10},
                                                    {"ElementBodySprite_Element_Body", 50}};
  return counts;
}

int intOf(const ValueMap& object, const char* key) {
  return TMXObjectGroup::valueOf(object, key).asInt();
}

float floatOf(const ValueMap& object, const char* key) {
  return TMXObjectGroup::valueOf(object, key).asFloat();
}

// Where the objects of one map may lie, and the map's name for the warnings.
struct MapArea {
  engine::Size extent;
  // Refers to the name inside the settings, so an area must not outlive the LevelMapSettings it
  // was made from.
  const std::string& mapName;

  // The objects of the group that lie on the map, in their order. An object lies on it when
  // its position (the lower-left corner of its rectangle) is inside the map's extent, edges
  // included. The battle converts positions to whole points, which a damaged file's x of 1e10
  // or NaN cannot be, so an object off the map is left out: one warning names it.
  engine::ValueVector onMap(const engine::ValueVector& objects, const char* group) const {
    engine::ValueVector kept;
    for (const engine::Value& value : objects) {
      const ValueMap& object = value.asValueMap();
      const float x = floatOf(object, "x");
      const float y = floatOf(object, "y");
      // Only the corner is tested: a rectangle that starts on the map and runs past its right or
      // upper edge is kept.
      if (within(x, extent.width) && within(y, extent.height)) {
        kept.push_back(value);
        continue;
      }
      LOG_WARNING(
          "map %s: the %s object \"%s\" at (%g, %g) lies off the map (%g x %g points); it is "
          "not placed",
          mapName.c_str(), group, TMXObjectGroup::valueOf(object, "name").asString().c_str(), x, y,
          extent.width, extent.height);
    }
    return kept;
  }

  // Inside [0, extent], and within the range of int whatever the map's tile size.
  static bool within(float value, float extent) {
    // Held as a double because a float cannot hold 2147483647 and would round it up to 2147483648.
    // A position of that size would then pass here and still not fit an int.
    constexpr double kLargestWhole = std::numeric_limits<int>::max();
    return value >= 0.0f && value <= extent && value <= kLargestWhole;
  }
};

MapArea areaOf(const engine::TMXTiledMap& map, const LevelMapSettings& settings) {
  // The grid is counted in tiles, so 100 by 20 tiles of 32 by 32 give an extent of 3200 by 640.
  const engine::Size grid = map.getMapSize();
  const engine::Size& tile = map.getTileSize();
  return MapArea{engine::Size(grid.width * tile.width, grid.height * tile.height),
                 settings.mapName};
}

LevelShapeRow shapeOf(const ValueMap& object) {
  LevelShapeRow shape;
  shape.id = intOf(object, "id");
  shape.x = floatOf(object, "x");
  shape.y = floatOf(object, "y");
  shape.width = floatOf(object, "width");
  shape.height = floatOf(object, "height");
  shape.type = intOf(object, "type");
  shape.boss = intOf(object, "boss");
  shape.leftEdge = intOf(object, "leftEdge");
  shape.rightEdge = intOf(object, "rightEdge");
  shape.fill = intOf(object, "fill");
  return shape;
}

// Unlike the other groups, shapes are taken without the check against the map's extent, so a shape
// may begin left of the map or below it.
void readShapes(const TMXObjectGroup& group, LevelMapContent& content) {
  for (const engine::Value& object : group.getObjects()) {
    const LevelShapeRow shape = shapeOf(object.asValueMap());
    if (shape.boss != 0)
      content.bossIndex = shape.boss;
    content.shapes.push_back(shape);
  }
}

// Adds the group's enemy objects as placements; `plusOne` adds 1 to the stage's health sum
// for each counted enemy, as the ordinary groups do.
void addPlacements(const engine::ValueVector& objects, const LevelMapSettings& settings,
                   bool plusOne, LevelMapContent& content) {
  for (const engine::Value& value : objects) {
    const ValueMap& object = value.asValueMap();
    const int enemyId = intOf(object, "name");
    // The object's name holds the enemy's id. An object whose id is zero or negative is neither
    // placed nor counted.
    if (enemyId <= 0)
      continue;
    content.waitingEnemies.emplace_back(EnemyMapInfo::create(object));
    // Counted before the EnemyInfo lookup, so an enemy without a row is still placed and has its
    // share of the pool; it only adds no health. Enemy ids with the same class name share one
    // count.
    ++content.enemyPoolCounts[enemyClassNameOf(enemyId)];
    const EnemyInfo* kind = EnemyInfoFinder::byId(enemyId).record();
    if (!kind) {
      LOG_WARNING("map %s places enemy %d, which has no EnemyInfo row", settings.mapName.c_str(),
                  enemyId);
      continue;
    }
    if (kind->getEnemyType() != 1) {
      // The coefficient is a percentage: 250 health at 150 counts as 375, or 376 with plusOne. The
      // health is that of the EnemyInfo row, not the object's own "hp", and this holds for a
      // rewritten PVP object too.
      content.allEnemyHp +=
          static_cast<float>(kind->getHp() * settings.hpCoefficient) / 100.0f + (plusOne ? 1 : 0);
    }
  }
}

// An object with id 0 marks the start point, and one with another id places the friendly
// character. When several objects do the same, the last one wins; with no id 0 object the start
// point keeps its default.
void readRole(const engine::ValueVector& objects, LevelMapContent& content) {
  for (const engine::Value& value : objects) {
    const ValueMap& object = value.asValueMap();
    const int enemyId = intOf(object, "name");
    const float x = floatOf(object, "x");
    const float y = floatOf(object, "y");
    if (enemyId != 0) {
      content.npcPlacement =
          EnemyMapInfo::create(x, y, enemyId, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    } else {
      content.startPoint = engine::Vec2(x, y);
    }
  }
}

[[nodiscard]] const TMXObjectGroup* neededGroup(const engine::TMXTiledMap& map, const char* name,
                                                const LevelMapSettings& settings) {
  const TMXObjectGroup* group = map.getObjectGroup(name);
  if (!group)
    LOG_ERROR("level map %s has no object group \"%s\"", settings.mapName.c_str(), name);
  return group;
}

}  // namespace

std::vector<std::string> LevelMapReader::enemyGroupNames(const LevelMapSettings& settings) {
  std::vector<std::string> names = {"monster1", "monster2",
                                    "monster" + std::to_string(settings.sectionEnemy)};
  if (settings.crossType == kWantedStage)
    names.push_back("wanted");
  return names;
}

engine::ValueVector LevelMapReader::enemyObjects(const engine::TMXTiledMap& map,
                                                 const std::string& group,
                                                 const LevelMapSettings& settings) {
  const TMXObjectGroup* objects = map.getObjectGroup(group);
  // A missing enemy group is no failure, unlike the groups fetched through neededGroup: it gives
  // no objects and logs nothing.
  if (!objects)
    return engine::ValueVector();
  // The PVP rewrite edits this copy, as the map itself is const here. Positions are left alone, so
  // the opponent appears where the map put its enemies.
  engine::ValueVector copy = objects->getObjects();
  if (settings.crossType == kPvpStage && settings.pvp) {
    for (engine::Value& object : copy) rewriteForPvp(object.asValueMap(), *settings.pvp);
  }
  return copy;
}

void LevelMapReader::rewriteForPvp(ValueMap& object, const PVPDataObj& opponent) {
  const GunInfo* gun = GunInfoFinder::byId(opponent.getGunId()).record();
  const int heroAction = gun ? gun->getHeroAction() : 0;
  // Knife ids from 251 up are numbered from 2 (251 gives 2, 252 gives 3); an id of 250 or less
  // gives 1.
  const int knife = opponent.getKnifeId() > 250 ? opponent.getKnifeId() - 249 : 1;
  object["EquipGunInfo.gunId"] = engine::Value(opponent.getGunId());
  object["EquipGunInfo.level"] = engine::Value(opponent.getGunLevel());
  object["EquipGunInfo.skinId"] = engine::Value(opponent.getSkinId());
  object["att"] = engine::Value(opponent.getGunAtt());
  object["hp"] = engine::Value(opponent.getHp());
  // addPlacements reads this name back as the enemy id. Skin 3, hero action 2 and knife 251 give
  // 5000000 + 300 + 20 + 2 = 5000322. The parts stay apart only while the action and the knife
  // number are below 10. A gun without a row counts as action 0.
  object["name"] = engine::Value(5000000 + 100 * opponent.getSkinId() + 10 * heroAction + knife);
}

bool LevelMapReader::read(const engine::TMXTiledMap& map, const LevelMapSettings& settings,
                          LevelMapContent* content) {
  const TMXObjectGroup* shapes = neededGroup(map, kShapeGroup, settings);
  const TMXObjectGroup* obstacles = neededGroup(map, kObstacleGroup, settings);
  const TMXObjectGroup* role = neededGroup(map, kRoleGroup, settings);
  // All three lookups run before this test, so one failed read logs each missing group and not
  // just the first.
  if (!shapes || !obstacles || !role)
    return false;
  const MapArea area = areaOf(map, settings);
  const auto placed = [&](const std::string& group) {
    return area.onMap(enemyObjects(map, group, settings), group.c_str());
  };
  LevelMapContent read;
  readShapes(*shapes, read);
  for (const std::string& group : enemyGroupNames(settings))
    addPlacements(placed(group), settings, true, read);
  // The hard groups come on top of the ordinary ones, and their enemies add their health without
  // the extra 1.
  if (settings.gameModel == kHardMode) {
    addPlacements(placed(kHardGroup), settings, false, read);
    if (settings.crossType == kGuardStage) {
      const engine::ValueVector guards = placed(kGuardGroup);
      addPlacements(guards, settings, false, read);
      // Taken from the list after the map check, so a guard lying off the map is not counted.
      read.shouWeiNum = static_cast<int>(guards.size());
    }
  }
  read.obstacles = area.onMap(obstacles->getObjects(), kObstacleGroup);
  readRole(area.onMap(role->getObjects(), kRoleGroup), read);
  read.dropPoolCounts = dropPoolCounts();
  *content = std::move(read);
  return true;
}
