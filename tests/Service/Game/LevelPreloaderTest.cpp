// The scan of a stage's maps before its battle: the kinds preloaded once each, the triggers
// asked to preload for each map object they are bound to, the hard-mode groups, and a stage
// whose section map is missing refused before anything is preloaded.
#include "Service/Game/LevelPreloader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Action/SpriteAction.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/ObstaclesInfoFinder.h"
#include "Service/Game/BattleActors.h"
#include "Service/Trigger/TriggerService.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// The map objects each action was asked to preload for: action id -> the objects' "name"s.
using PreloadsByAction = std::map<int, std::multiset<int>>;

PreloadsByAction& preloads() {
  static PreloadsByAction asked;
  return asked;
}

// The value maps the action of id kGunAction was handed.
std::vector<engine::ValueMap>& gunPreloads() {
  static std::vector<engine::ValueMap> maps;
  return maps;
}

constexpr int kGunAction = 31;

}  // namespace

// An action that only notes what it is asked to preload.
class PreloadProbeAction : public SpriteAction {
  DECLARE_CLASS(PreloadProbeAction)
 public:
  void exec(GameEvent*) override {}
  void loadTex(int id) override { preloads()[id].insert(-1); }
  void loadTex(int id, const engine::ValueMap& valueMap) override {
    preloads()[id].insert(valueMap.at("name").asInt());
    if (id == kGunAction)
      gunPreloads().push_back(valueMap);
  }
};
IMPLEMENT_CLASS(PreloadProbeAction)

namespace {

// Every preload call as text, in order.
class RecordingActors : public BattleActors {
 public:
  std::optional<int> spawnEnemy(EnemyMapInfo*) override { return std::nullopt; }
  bool isEnemyAlive(int) const override { return false; }
  int countEnemiesAtStop(int) const override { return 0; }
  bool placeObstacle(int, const engine::ValueMap&) override { return false; }
  void preloadEnemy(int id) override { calls.push_back("enemy " + std::to_string(id)); }
  void preloadObstacle(int id) override { calls.push_back("obstacle " + std::to_string(id)); }

  std::vector<std::string> calls;
};

class LevelPreloaderTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static LevelMapSettings stage(int crossType, int gameModel) {
    LevelMapSettings settings;
    settings.crossType = crossType;
    settings.gameModel = gameModel;
    return settings;
  }

  // Portal section 50001 leads to map 99, which is never in the package.
  static void leadPortalToAMissingMap() {
    economy_test::runConfig("UPDATE CrossmapInfo SET map = 99 WHERE id = 50001");
  }

  RecordingActors actors;
  testing_support::LogCapture quiet;  // the sample tileset pictures load with notes
};

TEST_F(LevelPreloaderTest, StageElevenPreloadsEachKindOfItsMapsOnce) {
  // Its own map, then the boss arena (map 18) with the tank boss.
  const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(11, 0);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0]->getMap(), 11);
  EXPECT_EQ(sections[1]->getMap(), 18);
  LevelPreloader::Kinds kinds;
  ASSERT_TRUE(LevelPreloader::preload(sections, stage(1, 0), &actors, &kinds));
  EXPECT_EQ(actors.calls,
            (std::vector<std::string>{"enemy 1001", "enemy 1002", "enemy 1003", "enemy 1501",
                                      "enemy 2002", "obstacle 1", "obstacle 2", "obstacle 3",
                                      "obstacle 8", "obstacle 30"}));
  EXPECT_EQ(kinds.enemyIds, (std::set<int>{1001, 1002, 1003, 1501, 2002}));
}

TEST_F(LevelPreloaderTest, HardModeCountsTheHardGroupsKinds) {
  // The hell-mode twin of stage 11 reads the same map with enemy group 4.
  const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(511, 0);
  ASSERT_EQ(sections.size(), 1u);
  LevelPreloader::Kinds normal;
  LevelPreloader::Kinds hard;
  ASSERT_TRUE(LevelPreloader::preload(sections, stage(4, 0), nullptr, &normal));
  ASSERT_TRUE(LevelPreloader::preload(sections, stage(4, 1), &actors, &hard));
  EXPECT_EQ(normal.enemyIds, (std::set<int>{1001, 1002, 1003}));
  EXPECT_EQ(hard.enemyIds, (std::set<int>{1001, 1002, 1003, 2001}));
  EXPECT_EQ(actors.calls[3], "enemy 2001");
}

// Every obstacle kind the package's maps place has its ObstaclesInfo row, or it is neither
// preloaded nor placed (found by the soak: kinds 8 and 30 of map 11 had none).
TEST_F(LevelPreloaderTest, EveryObstacleKindOfThePackagesMapsHasItsRow) {
  std::vector<CrossmapInfo*> sections;
  for (ModelBase* row : DataBaseService::getInstance()->findAll(CrossmapInfo::CLAZZ))
    sections.push_back(static_cast<CrossmapInfo*>(row));
  LevelPreloader::Kinds kinds;
  ASSERT_TRUE(LevelPreloader::preload(sections, stage(1, 0), nullptr, &kinds));
  ASSERT_FALSE(kinds.obstacleIds.empty());
  for (int kind : kinds.obstacleIds)
    EXPECT_TRUE(ObstaclesInfoFinder::byId(kind).found()) << "obstacle " << kind;
}

TEST_F(LevelPreloaderTest, AMissingSectionMapStopsTheScanBeforeAnyPreload) {
  leadPortalToAMissingMap();
  testing_support::expectErrorLog("map/map_99.tmx not found");
  const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(11, 50001);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_FALSE(LevelPreloader::preload(sections, stage(1, 0), &actors));
  EXPECT_TRUE(actors.calls.empty());
  // An unknown portal section adds nothing.
  EXPECT_EQ(LevelPreloader::sectionsOf(11, 99999).size(), 2u);
}

// The triggers of a stage bound to its map objects: every enemy trigger (event types 300 to
// 399) for the enemy objects, every obstacle trigger (200 to 299) for the obstacle objects, by
// the object's "name" or for every object with target -1; no other trigger is asked.
class LevelPreloaderTriggerTest : public LevelPreloaderTest {
 protected:
  void SetUp() override {
    preloads().clear();
    gunPreloads().clear();
    TriggerService* service = TriggerService::getInstance();
    struct Binding {
      int eventType;
      int targetId;
      int actionId;
    };
    const Binding bindings[] = {
        {300, 1002, kGunAction},  // the enemy kind 1002 dies
        {307, -1, 37},            // any enemy is created
        {200, 3, 23},             // the obstacle kind 3 is set up
        {299, -1, 29},            // any obstacle
        {401, -1, 41},            // the role dies: not a placement's trigger
        {1101, -1, 11},           // a gun fires: asked by the guns, not the maps
        {10004, -1, 14},          // a stop is reached
    };
    int id = 900;
    for (const Binding& b : bindings) {
      service->registerTrigger(Trigger::create(trigger_test::makeRow(
          ++id, b.eventType, "1", PreloadProbeAction::CLAZZ, 0, 1, b.targetId, b.actionId)));
    }
  }
};

TEST_F(LevelPreloaderTriggerTest, StageElevenAsksTheTriggersOfEachObjectTheyAreBoundTo) {
  ASSERT_TRUE(LevelPreloader::preload(LevelPreloader::sectionsOf(11, 0), stage(1, 0), nullptr));
  // monster1, monster2 and the section's monster3; the obstacles group; the boss arena's boss.
  const std::multiset<int> enemies = {1001, 1002, 1001, 1003, 1001, 1002,
                                      2002, 1001, 1002, 1501, 1501};
  const std::multiset<int> obstacles = {1, 2, 30, 0, 8, 3, 0, 0};
  EXPECT_EQ(preloads(),
            (PreloadsByAction{
                {kGunAction, {1002, 1002, 1002}}, {37, enemies}, {23, {3}}, {29, obstacles}}));
  // Each object hands over its own properties, the record overrides among them.
  ASSERT_EQ(gunPreloads().size(), 3u);
  EXPECT_EQ(gunPreloads()[2].at("EquipGunInfo.gunId").asInt(), 10);
  EXPECT_EQ(gunPreloads()[2].at("end").asInt(), 150);
}

TEST_F(LevelPreloaderTriggerTest, HardModeGroupsAskNoTrigger) {
  // The hell-mode twin reads monster1, monster2 and monster4; monsterH and monsterS count
  // their kinds only.
  ASSERT_TRUE(LevelPreloader::preload(LevelPreloader::sectionsOf(511, 0), stage(4, 1), &actors));
  EXPECT_EQ(preloads().at(37), (std::multiset<int>{1001, 1002, 1001, 1003, 1001, 1002, 1003}));
  EXPECT_EQ(preloads().at(kGunAction).size(), 2u);
}

TEST_F(LevelPreloaderTriggerTest, AMissingSectionMapAsksNoTrigger) {
  leadPortalToAMissingMap();
  testing_support::expectErrorLog("map/map_99.tmx not found");
  EXPECT_FALSE(
      LevelPreloader::preload(LevelPreloader::sectionsOf(11, 50001), stage(1, 0), nullptr));
  EXPECT_TRUE(preloads().empty());
}

}  // namespace
