// The scan of a stage's maps before its battle: what each group hands to the actors, the kinds
// preloaded once each, the hard-mode groups, and a stage whose section map is missing refused
// before anything is preloaded.
#include "Service/Game/LevelPreloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleActors.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// Every preload call as text, in order.
class RecordingActors : public BattleActors {
 public:
  std::optional<int> spawnEnemy(EnemyMapInfo*) override { return std::nullopt; }
  bool isEnemyAlive(int) const override { return false; }
  int countEnemiesAtStop(int) const override { return 0; }
  bool placeObstacle(int, const engine::ValueMap&) override { return false; }
  void preloadEnemyObjects(const engine::ValueVector& objects) override {
    calls.push_back("enemy objects " + std::to_string(objects.size()));
  }
  void preloadObstacleObjects(const engine::ValueVector& objects) override {
    calls.push_back("obstacle objects " + std::to_string(objects.size()));
  }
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

  RecordingActors actors;
  testing_support::LogCapture quiet;  // the sample tileset pictures load with notes
};

TEST_F(LevelPreloaderTest, StageElevenPreloadsEachKindOfItsMapOnce) {
  const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(11, 0);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0]->getMap(), 11);
  LevelPreloader::Kinds kinds;
  ASSERT_TRUE(LevelPreloader::preload(sections, stage(1, 0), &actors, &kinds));
  EXPECT_EQ(actors.calls,
            (std::vector<std::string>{"enemy objects 3", "enemy objects 3", "enemy objects 4",
                                      "obstacle objects 8", "enemy 1001", "enemy 1002",
                                      "enemy 1003", "enemy 1501", "enemy 2002", "obstacle 1",
                                      "obstacle 2", "obstacle 3", "obstacle 8", "obstacle 30"}));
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
  // The hard groups' objects are not handed over for their triggers.
  EXPECT_EQ(actors.calls[2], "enemy objects 1");
  EXPECT_EQ(actors.calls[3], "obstacle objects 8");
}

TEST_F(LevelPreloaderTest, AMissingSectionMapStopsTheScanBeforeAnyPreload) {
  testing_support::expectErrorLog("map/map_80.tmx not found");
  const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(11, 50001);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_FALSE(LevelPreloader::preload(sections, stage(1, 0), &actors));
  EXPECT_TRUE(actors.calls.empty());
  // An unknown portal section adds nothing.
  EXPECT_EQ(LevelPreloader::sectionsOf(11, 99999).size(), 1u);
}

}  // namespace
