// Reading a section's level file: the sample maps' groups by stage kind and mode, the stage's
// health sum, the pool counts, numbers stored as text, the PVP rewrite, maps that lack a
// needed group refused without touching what the battle holds, and objects off the map left
// out.
#include "Service/Game/LevelMapReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Model/Data/PVPDataObj.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;
using engine::TMXTiledMap;

// Fixture shared by the suites below: it loads a sample map, builds the settings of a stage and
// flattens what was read into ids. The parameterized suites derive from it to reuse these helpers.
class LevelMapReaderTest : public ::testing::Test {
 protected:
  // Empties the autorelease pool after each test, so that objects one test left there do not live
  // on into the next.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static RefPtr<TMXTiledMap> sampleMap(int number) {
    // The capture lasts only for this load, so a test that captures the log itself sees the
    // reader's lines and not the loader's.
    testing_support::LogCapture quiet;
    return RefPtr<TMXTiledMap>(TMXTiledMap::create("map/map_" + std::to_string(number) + ".tmx"));
  }
  // Settings for one read. The health coefficient stays at 100 in all cases, so the expected sums
  // differ only by the groups that are read.
  static LevelMapSettings stage(int crossType, int gameModel, int sectionEnemy) {
    LevelMapSettings settings;
    // The reader's messages take the map's name from here, not from the loaded map: the off-map
    // test loads "map/placed.tmx" and still expects "map map/test.tmx" in the warning.
    settings.mapName = "map/test.tmx";
    settings.crossType = crossType;
    settings.gameModel = gameModel;
    settings.sectionEnemy = sectionEnemy;
    settings.hpCoefficient = 100;
    return settings;
  }
  // Keeps reading order and duplicates, so a comparison checks the order of the groups as well as
  // their content.
  static std::vector<int> enemyIds(const LevelMapContent& content) {
    std::vector<int> ids;
    for (const auto& placement : content.waitingEnemies) ids.push_back(placement->getId());
    return ids;
  }
};

// Reads map 11 as a plain story stage (kind 1, mode 0) whose section names enemy group 3, and
// checks each part of the content once.
TEST_F(LevelMapReaderTest, StageElevenGivesItsTerrainPlacementsObstaclesAndRole) {
  const RefPtr<TMXTiledMap> map = sampleMap(11);
  ASSERT_TRUE(map);
  LevelMapContent content;
  ASSERT_TRUE(LevelMapReader::read(*map, stage(1, 0, 3), &content));

  // Has to be an assertion that stops the test, because rows 2 and 6 are indexed below.
  ASSERT_EQ(content.shapes.size(), 7u);
  const LevelShapeRow& slope = content.shapes[2];
  EXPECT_EQ(slope.id, 3);
  EXPECT_EQ(slope.type, 2);
  EXPECT_EQ(slope.fill, 1);
  EXPECT_FLOAT_EQ(slope.x, 1024.0f);
  EXPECT_FLOAT_EQ(slope.y, 64.0f);
  EXPECT_FLOAT_EQ(slope.height, 96.0f);
  EXPECT_EQ(content.shapes[0].leftEdge, 1);
  EXPECT_EQ(content.shapes[6].boss, 1);
  // The index comes from the "boss" property of a collision shape: here the last row carries 1,
  // and in the text map below the only shape carries 2.
  EXPECT_EQ(content.bossIndex, 1);

  // monster1, monster2 and the section's monster3; no wanted, hard or guard groups.
  EXPECT_EQ(enemyIds(content),
            (std::vector<int>{1001, 1002, 1001, 1003, 1001, 1002, 2002, 1001, 1002, 1501}));
  // One pool entry per enemy kind, counting its placements in the list above: 1001 stands there
  // four times, 1002 three times and the others once, which adds up to the ten placements.
  const std::map<std::string, int> pools = {{"Enemy_1001", 4},
                                            {"Enemy_1002", 3},
                                            {"Enemy_1003", 1},
                                            {"Enemy_1501", 1},
                                            {"Enemy_2002", 1}};
  EXPECT_EQ(content.enemyPoolCounts, pools);
  // Every enemy but the boss kind (type 1) counts its health plus 1.
  EXPECT_FLOAT_EQ(content.allEnemyHp, 363.0f + 343.0f + 563.0f);
  // Guards come from monsterS, which is read only for a guard stage in hard mode, so a story stage
  // has none.
  EXPECT_EQ(content.shouWeiNum, 0);
  EXPECT_EQ(content.dropPoolCounts.at("ElementBodySprite_Element_Body"), 50);
  EXPECT_EQ(content.dropPoolCounts.at("Prop_3001"), 10);
  EXPECT_EQ(content.dropPoolCounts.size(), 7u);
  EXPECT_TRUE(content.bulletPoolCounts.empty());

  EXPECT_EQ(content.obstacles.size(), 8u);
  EXPECT_EQ(content.startPoint, engine::Vec2(120, 64));
  // The role group holds two things: its object named 0 gives the start point, and an object with
  // an enemy's id gives the friendly character. The assertion protects the dereferences below.
  ASSERT_TRUE(content.npcPlacement);
  EXPECT_EQ(content.npcPlacement->getId(), 2001);
  EXPECT_FLOAT_EQ(content.npcPlacement->getX(), 260.0f);

  // Properties travel with the placement; the respawn kind, overrides and the stop are read.
  const EnemyMapInfo& respawner = *content.waitingEnemies[2];
  EXPECT_EQ(respawner.getType(), 1);
  // The object's own health goes with the placement but not into the sum. The first six enemies
  // add up to 3 x 101 + 2 x 161 + 81 = 706, in which this 1001 counts 101 like the others.
  EXPECT_EQ(respawner.getHp(), 150);
  const EnemyMapInfo& armed = *content.waitingEnemies[8];
  EXPECT_EQ(armed.getIsEnd(), 150);
  EXPECT_EQ(armed.getDict().at("EquipGunInfo.gunId"), engine::Value(10));
}

// One row per combination of stage kind, mode and section group. The expected numbers follow from
// which groups that combination reads.
struct StageCase {
  const char* name;
  int crossType;
  int gameModel;
  // The number at the end of the section's own group name: 3 reads monster3 and 4 reads monster4.
  // Map 11 has no group for 9, which is skipped without failing the read.
  int sectionEnemy;
  std::size_t placements;
  int guards;
  float allEnemyHp;
};

// Runs each row against the same map. HardGuard, for example, reads 6 placements from monster1 and
// monster2, 1 from monster4, 2 from monsterH and 2 from monsterS, 11 in all, with health 706 + 81
// + 960 + 160 = 1907.
class LevelMapStageTest : public LevelMapReaderTest,
                          public ::testing::WithParamInterface<StageCase> {};

TEST_P(LevelMapStageTest, ReadsTheGroupsOfTheStageKind) {
  const RefPtr<TMXTiledMap> map = sampleMap(11);
  ASSERT_TRUE(map);
  LevelMapContent content;
  const StageCase& c = GetParam();
  ASSERT_TRUE(
      LevelMapReader::read(*map, stage(c.crossType, c.gameModel, c.sectionEnemy), &content));
  EXPECT_EQ(content.waitingEnemies.size(), c.placements);
  // Guards are counted here in addition to being placements, so HardGuard has 2 guards among its
  // 11. The same stage kind in normal mode reads neither monsterH nor monsterS and has 0.
  EXPECT_EQ(content.shouWeiNum, c.guards);
  EXPECT_FLOAT_EQ(content.allEnemyHp, c.allEnemyHp);
}

// monster1 + monster2 = 706; monster3 = 563; monster4 (one 1003) = 81; wanted (one 2001) = 801;
// monsterH (2001 and 1002, no + 1) = 960; monsterS (two 1003, no + 1) = 160.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelMapStageTest,
                         ::testing::Values(StageCase{"Story", 1, 0, 3, 10, 0, 1269.0f},
                                           StageCase{"Wanted", 5, 0, 3, 11, 0, 2070.0f},
                                           StageCase{"HardStory", 1, 1, 4, 9, 0, 1747.0f},
                                           StageCase{"HardGuard", 4, 1, 4, 11, 2, 1907.0f},
                                           StageCase{"GuardNotHard", 4, 0, 4, 7, 0, 787.0f},
                                           StageCase{"MissingGroupSkipped", 1, 0, 9, 6, 0, 706.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A map of 10 x 15 tiles of 32 points, so 320 x 480 points. It holds the groups a read needs plus
// monster1, with numbers written as strings, without a type or with spaces around them. Other
// tests reuse it, so a change here also moves their expectations.
constexpr const char* kTextNumbers = R"(<map width="10" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object x="0" y="416" width="320" height="64">
   <properties><property name="id" type="string" value="4"/><property name="type" value=" 1 "/>
   <property name="boss" value="2"/></properties>
  </object>
 </objectgroup>
 <objectgroup name="monster1">
  <object name="1001" x="100.5" y="416">
   <properties><property name="end" type="string" value="3"/><property name="wave" value="0"/>
   <property name="hp" value="250"/><property name="addHpProp" value="1"/></properties>
  </object>
  <object name="0" x="10" y="416"/>
  <object name="-4" x="10" y="416"/>
 </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role"><object name="0" x="40" y="400"/></objectgroup>
</map>)";

// The section's monster3 and also monster2 are absent from this map, and the read still succeeds:
// missing enemy groups are skipped, unlike the three groups tested further down.
TEST_F(LevelMapReaderTest, NumbersGivenAsTextReadAsNumbersAndWaveZeroIsOne) {
  const RefPtr<TMXTiledMap> map(TMXTiledMap::createWithText(kTextNumbers, "map/text.tmx"));
  ASSERT_TRUE(map);
  LevelMapContent content;
  ASSERT_TRUE(LevelMapReader::read(*map, stage(1, 0, 3), &content));
  ASSERT_EQ(content.shapes.size(), 1u);
  EXPECT_EQ(content.shapes[0].id, 4);
  // Written as " 1 " with spaces and no type, and still read as the number 1.
  EXPECT_EQ(content.shapes[0].type, 1);
  EXPECT_EQ(content.bossIndex, 2);
  // Objects named 0 or below place nothing.
  ASSERT_EQ(content.waitingEnemies.size(), 1u);
  const EnemyMapInfo& placement = *content.waitingEnemies[0];
  EXPECT_EQ(placement.getIsEnd(), 3);
  // The object says wave 0. Waves count from 1, and the spawner starts a stop at wave 1, so 0 is
  // raised to 1.
  EXPECT_EQ(placement.getWave(), 1);
  EXPECT_EQ(placement.getHp(), 250);
  EXPECT_TRUE(placement.getAddHpProp());
  EXPECT_FLOAT_EQ(placement.getX(), 100.5f);
  // The map file measures y downwards from the top and the game upwards from the bottom: 480 - 416
  // = 64. The start point below turns 400 into 80 in the same way.
  EXPECT_FLOAT_EQ(placement.getY(), 64.0f);
  EXPECT_EQ(content.startPoint, engine::Vec2(40, 80));
  // The role group holds only the object named 0, so there is a start point but no friendly
  // character.
  EXPECT_FALSE(content.npcPlacement);
}

// The parameter is the name of the group taken away from the text map.
class LevelMapMissingGroupTest : public LevelMapReaderTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelMapMissingGroupTest, IsRefusedAndLeavesTheContentAsItWas) {
  std::string text = kTextNumbers;
  const std::string group = std::string("<objectgroup name=\"") + GetParam() + "\"";
  // Renames the group instead of cutting it out, so the text stays well formed and the map itself
  // still loads. Only the opening part of the tag is matched, which also fits the self-closing
  // obstacles group. A name that is not in the text would make replace throw.
  text.replace(text.find(group), group.size(), "<objectgroup name=\"other\"");
  const RefPtr<TMXTiledMap> map(TMXTiledMap::createWithText(text, "map/text.tmx"));
  ASSERT_TRUE(map);
  // Announced before the read, which is the call that logs the error.
  testing_support::expectErrorLog(std::string("has no object group \"") + GetParam());
  LevelMapContent content;
  // Marks the content with values the map would not give, a health of 7 and one blank shape. If
  // the reader wrote anything before it had found all the needed groups, one of the checks below
  // would see it.
  content.allEnemyHp = 7.0f;
  content.shapes.push_back(LevelShapeRow{});
  EXPECT_FALSE(LevelMapReader::read(*map, stage(1, 0, 3), &content));
  EXPECT_FLOAT_EQ(content.allEnemyHp, 7.0f);
  EXPECT_EQ(content.shapes.size(), 1u);
  EXPECT_TRUE(content.waitingEnemies.empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, LevelMapMissingGroupTest,
                         ::testing::Values("collisionShape", "obstacles", "role"));

// Gun and skin are the same in all cases, so the expected enemy kind varies with the knife alone.
struct KnifeCase {
  int knifeId;
  int enemyKind;
};

class LevelMapPvpTest : public LevelMapReaderTest,
                        public ::testing::WithParamInterface<KnifeCase> {};

// In a PVP stage the map supplies only the positions. Id, health, attack and gun come from the
// opponent's record, so the first object's own id 1001 and health 250 must not show up.
TEST_P(LevelMapPvpTest, EnemyObjectsTakeTheOpponentsGunSkinAndKind) {
  const RefPtr<TMXTiledMap> map(TMXTiledMap::createWithText(kTextNumbers, "map/text.tmx"));
  ASSERT_TRUE(map);
  const RefPtr<PVPDataObj> opponent(PVPDataObj::create());
  opponent->setGunId(10);  // hero action 1
  opponent->setGunLevel(7);
  opponent->setSkinId(3);
  opponent->setKnifeId(GetParam().knifeId);
  opponent->setGunAtt(95);
  opponent->setHp(2400);
  LevelMapSettings settings = stage(LevelMapReader::kPvpStage, 0, 3);
  // A plain pointer: the local reference above keeps the opponent alive during the read.
  settings.pvp = opponent.get();
  testing_support::LogCapture log;  // the opponent's kind has no EnemyInfo row
  LevelMapContent content;
  ASSERT_TRUE(LevelMapReader::read(*map, settings, &content));
  // Every object is rewritten, also those that named no enemy before.
  ASSERT_EQ(content.waitingEnemies.size(), 3u);
  const EnemyMapInfo& placement = *content.waitingEnemies[0];
  EXPECT_EQ(placement.getId(), GetParam().enemyKind);
  EXPECT_EQ(placement.getHp(), 2400);
  EXPECT_EQ(placement.getAtt(), 95);
  EXPECT_EQ(placement.getDict().at("EquipGunInfo.gunId"), engine::Value(10));
  EXPECT_EQ(placement.getDict().at("EquipGunInfo.level"), engine::Value(7));
  EXPECT_EQ(placement.getDict().at("EquipGunInfo.skinId"), engine::Value(3));
  // The objects named 0 and -4 became the opponent's kind too, so the pool for that kind counts 3.
  EXPECT_EQ(content.enemyPoolCounts.at("Enemy_" + std::to_string(GetParam().enemyKind)), 3);
}

// Knives 200 and 250 give the same kind, 251 changes its last digit and 260 the digit before it,
// so the rows sit on both sides of the steps.
INSTANTIATE_TEST_SUITE_P(Knives, LevelMapPvpTest,
                         ::testing::Values(KnifeCase{200, 5000311}, KnifeCase{250, 5000311},
                                           KnifeCase{251, 5000312}, KnifeCase{260, 5000321}));

// A hard guard stage's section of 320 x 480 points with one object on the map in each group
// read: an enemy, a guard, a stop marker, the start point and the friendly character.
constexpr const char* kPlacedMap = R"(<map width="10" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape"><object x="0" y="416" width="320" height="64"/></objectgroup>
 <objectgroup name="monster1"><object name="1001" x="100" y="416"/></objectgroup>
 <objectgroup name="monsterS"><object name="1003" x="150" y="416"/></objectgroup>
 <objectgroup name="obstacles">
  <object name="0" x="200" y="416"><properties><property name="stop" value="1"/></properties></object>
 </objectgroup>
 <objectgroup name="role"><object name="0" x="40" y="416"/><object name="1003" x="60" y="416"/></objectgroup>
</map>)";

// What a read placed, in one line.
std::string placedOf(const LevelMapContent& content) {
  // A stream prints whole floats without decimals, so a health of 181.0f reads "181" and the
  // expected lines can be written as plain text.
  std::ostringstream text;
  text << "enemies";
  for (const auto& placement : content.waitingEnemies) text << " " << placement->getId();
  text << "; guards " << content.shouWeiNum << "; hp " << content.allEnemyHp << "; obstacles "
       << content.obstacles.size() << "; start " << content.startPoint.x << ","
       << content.startPoint.y << "; friend ";
  if (content.npcPlacement)
    text << content.npcPlacement->getId() << " at " << content.npcPlacement->getX();
  return text.str();
}

// One extra object and the group it is put into. Being last, a second start point or friendly
// character follows the valid one, and the expected line shows that the valid one is kept.
struct OffMapCase {
  const char* what;
  const char* group;
  // Added as the group's last object.
  const char* object;
  bool placed;
};

TEST_F(LevelMapReaderTest, AnObjectOffTheMapPlacesNothingAndIsNamedInAWarning) {
  // The enemy 1001 counts 100 + 1 and the guard 1003 counts 80 without the extra 1, which makes
  // 181.
  const std::string onlyTheMaps =
      "enemies 1001 1003; guards 1; hp 181; obstacles 1; start 40,64; "
      "friend 1003 at 60";
  const OffMapCase cases[] = {
      {"an enemy at x 1e10", "monster1", R"(<object name="1002" x="1e10" y="416"/>)", false},
      {"an enemy left of the map", "monster1", R"(<object name="1002" x="-0.5" y="416"/>)", false},
      {"an enemy above the map", "monster1", R"(<object name="1002" x="100" y="-100"/>)", false},
      {"a guard at x 1e10", "monsterS", R"(<object name="1003" x="1e10" y="416"/>)", false},
      {"an obstacle below the map", "obstacles", R"(<object name="8" x="200" y="1e10"/>)", false},
      {"the friendly character at x 1e10", "role", R"(<object name="1002" x="1e10" y="416"/>)",
       false},
      {"the start point at x 1e10", "role", R"(<object name="0" x="1e10" y="416"/>)", false},
      {"an enemy on the map's top right corner", "monster1",
       R"(<object name="1002" x="320" y="0"/>)", true},
  };
  for (const OffMapCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = kPlacedMap;
    // Finds the group first and then the first closing tag after it. This needs each group of the
    // map text to have its own closing tag; a self-closing one would send the object into the next
    // group.
    const std::size_t group = text.find(std::string("<objectgroup name=\"") + c.group + "\"");
    text.insert(text.find("</objectgroup>", group), c.object);
    const RefPtr<TMXTiledMap> map(TMXTiledMap::createWithText(text, "map/placed.tmx"));
    ASSERT_TRUE(map);
    // Made anew for each case and after the map is loaded, so the checks below see only what this
    // read logged.
    testing_support::LogCapture log;
    LevelMapContent content;
    // An object off the map costs only that object: the read still succeeds and the rest is
    // placed.
    ASSERT_TRUE(LevelMapReader::read(
        *map, stage(LevelMapReader::kGuardStage, LevelMapReader::kHardMode, 3), &content));
    // The edges belong to the map. x 320 and y 0, the top right corner, are accepted, while x -0.5
    // is already outside. The added 1002 counts 160 + 1, so the sum goes from 181 to 342.
    if (c.placed) {
      EXPECT_EQ(placedOf(content),
                "enemies 1001 1002 1003; guards 1; hp 342; obstacles 1; "
                "start 40,64; friend 1003 at 60");
      EXPECT_FALSE(log.contains("lies off the map"));
    } else {
      EXPECT_EQ(placedOf(content), onlyTheMaps);
      EXPECT_TRUE(log.contains(std::string("map map/test.tmx: the ") + c.group + " object"));
      EXPECT_TRUE(log.contains("lies off the map (320 x 480 points); it is not placed"));
    }
  }
}

}  // namespace
