// The battle controller and its sprite classes as a whole: a new battle starts their counters
// again, the loading runs their loads and preloads the kinds of the stage's maps, a battle's end
// empties the combat digits and a stage's end forgets the preloaded kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleActors.h"
#include "Service/Game/BattleFixture.h"
#include "Service/Game/BattleSpriteClasses.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Records what the controller asks of the sprite classes; its loads record their own runs.
class RecordingSpriteClasses : public BattleSpriteClasses {
 public:
  void resetForNewBattle() override { calls.push_back("reset"); }
  void addLoads(BattleCommonLoads::Hooks& hooks) override {
    calls.push_back("addLoads");
    hooks.loadRole = [this] { calls.push_back("loadRole"); };
    hooks.loadCombatDigits = [this] { calls.push_back("loadCombatDigits"); };
    hooks.loadSkillsAndProps = [this] { calls.push_back("loadSkillsAndProps"); };
  }
  void clearCombatDigits() override { calls.push_back("clearCombatDigits"); }
  void forgetLoadedKinds() override { calls.push_back("forgetLoadedKinds"); }

  std::vector<std::string> calls;
};

// Records the kinds the stage's maps ask to preload.
class PreloadingActors : public BattleActors {
 public:
  std::optional<int> spawnEnemy(EnemyMapInfo*) override { return std::nullopt; }
  bool isEnemyAlive(int) const override { return false; }
  int countEnemiesAtStop(int) const override { return 0; }
  bool placeObstacle(int, const engine::ValueMap&) override { return false; }
  void preloadEnemy(int id) override { enemies.push_back(id); }
  void preloadObstacle(int id) override { obstacles.push_back(id); }

  std::vector<int> enemies;
  std::vector<int> obstacles;
};

// A battle scene with a screen layer and a map layer, and no level map.
class PlainScreens : public QuietBattleScreens {
 public:
  engine::Scene* makeBattleScene() override {
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Node::create();
    scene->addChild(layer.get());
    GameService::getInstance()->setBattleLayers(layer.get(), layer.get());
    return scene;
  }
  engine::RefPtr<engine::Node> layer;
};

class GameServiceSpriteClassesTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleSpriteClasses::registerPresenter(&sprites);
    BattleActors::registerPresenter(&actors);
    // Stage 11 of the sample package: its one section plays map 11.
    setUpBattle(&screens, 11);
  }
  void TearDown() override {
    BattleFixture::TearDown();
    BattleActors::registerPresenter(nullptr);
    BattleSpriteClasses::registerPresenter(nullptr);
  }
  static GameService* game() { return GameService::getInstance(); }
  void loadBattle() {
    game()->startGame(false);
    for (int i = 0; i < 120 && !game()->getGameing(); ++i) frame();
    ASSERT_TRUE(game()->getGameing());
  }

  RecordingSpriteClasses sprites;
  PreloadingActors actors;
  PlainScreens screens;
};

TEST_F(GameServiceSpriteClassesTest, ANewBattleStartsTheCountersAgainAndLoadsTheClassesInOrder) {
  loadBattle();
  EXPECT_EQ(sprites.calls, (std::vector<std::string>{"reset", "addLoads", "loadRole",
                                                     "loadCombatDigits", "loadSkillsAndProps"}));
}

TEST_F(GameServiceSpriteClassesTest, LoadingPreloadsEachKindOfTheStagesMapsOnce) {
  loadBattle();
  EXPECT_EQ(actors.enemies, (std::vector<int>{1001, 1002, 1003, 1501, 2002}));
  EXPECT_EQ(actors.obstacles, (std::vector<int>{1, 2, 3, 8, 30}));
}

TEST_F(GameServiceSpriteClassesTest, ASectionsEndClearsTheDigitsAndAStagesEndForgetsTheKinds) {
  loadBattle();
  sprites.calls.clear();
  game()->destroy(false);
  EXPECT_EQ(sprites.calls, std::vector<std::string>{"clearCombatDigits"});
  sprites.calls.clear();
  game()->destroy(true);
  EXPECT_EQ(sprites.calls, (std::vector<std::string>{"clearCombatDigits", "forgetLoadedKinds"}));
}

}  // namespace
