// The battle's pools and its friendly character through the battle's own loading and section
// changes: the pools filled to the map's counts at the end of loading and spawns taken from
// them, the live enemies given back and the pools sized at once at a section change, the pools
// released at the end of the stage; the friendly character the map places preloaded, made at
// load and again for every section, answered to the level scripts, moved first in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Presenter/MapBattleActors.h"
#include "GameUI/Presenter/SpritePools.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Enemy/Npc.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleFixture.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

std::vector<engine::Node*>& npcsSeen() {
  static std::vector<engine::Node*> seen;
  return seen;
}

}  // namespace

// Records the friendly character the dispatcher hands the level scripts.
class PoolsTestNpcProbeAction : public TriggerAction {
  DECLARE_CLASS(PoolsTestNpcProbeAction)
 public:
  void exec(GameEvent* event) override { npcsSeen().push_back(event->getObjectData("npc")); }
};
IMPLEMENT_CLASS(PoolsTestNpcProbeAction)

namespace {

using engine::RefPtr;

constexpr int kProbeEvent = 9061;

// A section's level map: the ground, the role's start at x 120, the enemies far ahead (x 1800
// and on, so that nothing spawns before the test walks there) and the friendly character of
// `friendKind` at `friendX` (none for 0).
std::string sectionMap(const std::vector<int>& enemyKinds, int friendKind,
                       const std::string& friendX = "200") {
  std::string text =
      R"(<map width="80" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object id="1" x="0" y="416" width="2560" height="64"/>
 </objectgroup>
 <objectgroup name="monster1">
)";
  int x = 1800;
  for (int kind : enemyKinds) {
    text += R"(  <object name=")" + std::to_string(kind) + R"(" x=")" + std::to_string(x) +
            R"(" y="416"/>)" + "\n";
    x += 60;
  }
  text += R"( </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role">
  <object name="0" x="120" y="416"/>
)";
  if (friendKind != 0)
    text += R"(  <object name=")" + std::to_string(friendKind) + R"(" x=")" + friendX +
            R"(" y="416"/>)"
            "\n";
  return text + " </objectgroup>\n</map>\n";
}

// The battle screen as the controller sees it while the screen sets itself up.
class MapScreen : public BattleScreen {
 public:
  engine::TMXTiledMap* getFrontGround() const override { return map.get(); }
  void addLeftHand(engine::Node*) override {}
  void addMiniMap(engine::Node*) override {}
  RefPtr<engine::TMXTiledMap> map;
};

// The map actors of a battle screen, recording the kinds they are asked to preload.
class WatchedActors : public MapBattleActors {
 public:
  using MapBattleActors::MapBattleActors;
  void preloadEnemy(int enemyId) override {
    preloaded.push_back(enemyId);
    MapBattleActors::preloadEnemy(enemyId);
  }
  std::vector<int> preloaded;
};

// An actor that writes its name into a shared log at every movement step.
class RecordingActor : public engine::Node, public BattleActor {
 public:
  // Autoreleased.
  static RecordingActor* create(std::string name, std::vector<std::string>* log) {
    auto* actor = new RecordingActor(std::move(name), log);
    actor->autorelease();
    return actor;
  }
  void AI(float) override {}
  void move(float) override { log_->push_back(name_); }

 private:
  RecordingActor(std::string name, std::vector<std::string>* log)
      : name_(std::move(name)), log_(log) {}

  std::string name_;
  std::vector<std::string>* log_;
};

// The battle's screens: every battle scene reads the map text of the section in play, sets up
// its map actors and hands its layers to the battle, as the battle screen does; the friendly
// character is the real one, or a recording actor while `moveLog` is set.
class MapScreens : public QuietBattleScreens {
 public:
  engine::Scene* makeBattleScene() override {
    GameService* game = GameService::getInstance();
    engine::Scene* scene = engine::Scene::create();
    mapLayer = engine::Node::create();
    scene->addChild(mapLayer.get());
    actors = std::make_unique<WatchedActors>(mapLayer.get());
    BattleActors::registerPresenter(actors.get());
    game->setBattleLayers(mapLayer.get(), mapLayer.get());
    const int section = game->getCrossmapInfo()->getId();
    screen.map = engine::TMXTiledMap::createWithText(maps.at(section), "map/test.tmx");
    game->init(&screen);
    return scene;
  }
  // The slide ends at once.
  void playSectionSlide(engine::Node*) override { GameService::getInstance()->sceneActionEnd(); }
  engine::Node* makeUserRole() override { return UserRole::create(); }
  engine::Node* makeNpc(int x, int y, int enemyId) override {
    ++npcsMade;
    if (moveLog)
      return RecordingActor::create("npc", moveLog);
    return Npc::create(x, y, enemyId);
  }

  std::map<int, std::string> maps;
  std::vector<std::string>* moveLog = nullptr;
  int npcsMade = 0;
  MapScreen screen;
  RefPtr<engine::Node> mapLayer;
  std::unique_ptr<WatchedActors> actors;
};

// A story stage whose first section 120 has a second one, 121.
class GameServicePoolsTest : public BattleFixture {
 protected:
  static constexpr int kFirstSection = 120;
  static constexpr int kSecondSection = 121;

  void SetUp() override {
    BattleFixture::SetUp();
    BattlePools::registerPresenter(SpritePools::getInstance());
    setUpBattle(&screens, 12);
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kFirstSection));
    ASSERT_NE(game()->getCrossmapInfo(), nullptr);
  }
  void TearDown() override {
    BattleFixture::TearDown();
    BattleActors::registerPresenter(nullptr);
    BattlePools::registerPresenter(nullptr);
  }

  static GameService* game() { return GameService::getInstance(); }
  static std::ptrdiff_t idle(const char* className) {
    return Enemy::pool().getIdleCount(className);
  }
  // Starts the battle and lets every loading step run.
  void startAndLoad() {
    testing_support::LogCapture quiet;
    game()->startGame(false);
    frames(90);
    ASSERT_TRUE(game()->getGameing());
  }
  // The spawning of a frame with the role at x.
  static void walkTo(float x) {
    LevelSpawner::Frame frame;
    frame.roleBox = engine::Rect(x - 20, 64, 40, 80);
    frame.rolePosition = engine::Vec2(x, 64);
    frame.mapScale = 1.0f;
    frame.nowMillis = 1000000;
    game()->addEnemyWithMap(frame);
  }
  static int npcKind() {
    auto* npc = dynamic_cast<Npc*>(game()->getNpc());
    return npc ? npc->getEnemyInfo()->getId() : 0;
  }

  MapScreens screens;
};

TEST_F(GameServicePoolsTest, LoadingFillsThePoolsToTheMapsCountsAndSpawnsComeFromThem) {
  screens.maps = {{kFirstSection, sectionMap({1001, 1001, 1003}, 0)}};
  startAndLoad();
  EXPECT_EQ(idle("Enemy_1001"), 2);
  EXPECT_EQ(idle("Enemy_1003"), 1);
  EXPECT_EQ(SpritePools::getInstance()->getDropCounts().size(), 7u);
  EXPECT_EQ(SpritePools::getInstance()->getDropCounts().at("Prop_3001"), 10);
  EXPECT_TRUE(BulletBaseSprite::_objecPool->getWantedCounts().empty());

  walkTo(1850);
  ASSERT_EQ(screens.actors->getEnemies().size(), 3u);
  // Made new, they would have left the idle stock as it was.
  EXPECT_EQ(idle("Enemy_1001"), 0);
  EXPECT_EQ(idle("Enemy_1003"), 0);
}

TEST_F(GameServicePoolsTest, ASectionChangeGivesTheEnemiesBackAndSizesThePoolsAtOnce) {
  screens.maps = {{kFirstSection, sectionMap({1001, 1001, 1003}, 0)},
                  {kSecondSection, sectionMap({1001}, 0)}};
  startAndLoad();
  walkTo(1850);
  const RefPtr<Enemy> spawned = screens.actors->getEnemies().front();
  ASSERT_EQ(spawned->getParent(), screens.mapLayer.get());

  game()->nextLCross(-1);
  EXPECT_EQ(spawned->getParent(), nullptr);
  EXPECT_FALSE(spawned->isInBattle());
  // The second map wants one enemy of kind 1001 and none of 1003.
  EXPECT_EQ(idle("Enemy_1001"), 1);
  EXPECT_EQ(idle("Enemy_1003"), -1);
}

TEST_F(GameServicePoolsTest, TheEndOfTheStageReleasesThePools) {
  screens.maps = {{kFirstSection, sectionMap({1001, 1001, 1003}, 0)}};
  startAndLoad();
  walkTo(1850);
  const RefPtr<Enemy> spawned = screens.actors->getEnemies().front();
  game()->destroy(false);
  EXPECT_EQ(idle("Enemy_1001"), 2) << "the end of a section keeps the pools";

  game()->destroy(true);
  EXPECT_EQ(idle("Enemy_1001"), -1);
  EXPECT_EQ(idle("Enemy_1003"), -1);
  EXPECT_EQ(spawned->getParent(), nullptr);
}

TEST_F(GameServicePoolsTest, TheFriendlyCharacterIsMadeForEverySectionThatPlacesOne) {
  struct Case {
    int firstKind;  // 0: the map places none
    int secondKind;
  };
  for (const Case& c : {Case{2001, 1001}, Case{0, 0}, Case{2001, 0}, Case{0, 1001}}) {
    SCOPED_TRACE(std::to_string(c.firstKind) + " then " + std::to_string(c.secondKind));
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kFirstSection));
    screens.maps = {{kFirstSection, sectionMap({}, c.firstKind)},
                    {kSecondSection, sectionMap({}, c.secondKind)}};
    screens.npcsMade = 0;
    startAndLoad();
    EXPECT_EQ(npcKind(), c.firstKind);
    EXPECT_EQ(screens.npcsMade, c.firstKind != 0 ? 1 : 0) << "made once at load";
    EXPECT_EQ(
        std::count(screens.actors->preloaded.begin(), screens.actors->preloaded.end(), c.firstKind),
        c.firstKind != 0 ? 1 : 0)
        << "its kind is preloaded with the loading steps";
    const RefPtr<engine::Node> first(game()->getNpc());
    if (first) {
      EXPECT_EQ(first->getParent(), screens.mapLayer.get());
      // Placed at (200, 64), it has walked ahead on the ground since.
      EXPECT_GE(first->getPositionX(), 200.0f);
      EXPECT_NEAR(first->getPositionY(), 64.0f, 1.0f);
    }

    game()->nextLCross(-1);
    EXPECT_EQ(npcKind(), c.secondKind);
    EXPECT_EQ(screens.npcsMade, (c.firstKind != 0 ? 1 : 0) + (c.secondKind != 0 ? 1 : 0));
    if (first) {
      EXPECT_EQ(first->getParent(), nullptr) << "the last section's character left with it";
    }
    if (game()->getNpc()) {
      EXPECT_EQ(game()->getNpc()->getParent(), screens.mapLayer.get());
    }

    game()->destroy(true);
    EXPECT_EQ(game()->getNpc(), nullptr);
  }
}

// A damaged map's friendly character far off the map (x 1e10, which no int holds) is left out
// when the map is read: the battle loads and runs without one, and a warning names it.
TEST_F(GameServicePoolsTest, AFriendlyCharacterOffTheMapIsNotPlaced) {
  screens.maps = {{kFirstSection, sectionMap({}, 2001, "1e10")}};
  testing_support::LogCapture log;
  startAndLoad();
  EXPECT_EQ(screens.npcsMade, 0);
  EXPECT_EQ(game()->getNpc(), nullptr);
  EXPECT_TRUE(log.contains("the role object \"2001\" at (1e+10, 64) lies off the map"));
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_TRUE(game()->getGameing());
}

TEST_F(GameServicePoolsTest, TheLevelScriptsSeeTheFriendlyCharacter) {
  screens.maps = {{kFirstSection, sectionMap({}, 2001)}};
  startAndLoad();
  TriggerService::getInstance()->registerTrigger(
      Trigger::create(trigger_test::makeRow(1, kProbeEvent, "1 = 1", "PoolsTestNpcProbeAction")));
  ASSERT_NE(game()->getNpc(), nullptr);
  TriggerService::getInstance()->dispatchEvent(GameEvent::create(kProbeEvent, nullptr));
  EXPECT_EQ(npcsSeen(), std::vector<engine::Node*>{game()->getNpc()});
}

TEST_F(GameServicePoolsTest, TheFriendlyCharacterMovesFirstAndOnceMoreInAnUncutSoftPause) {
  std::vector<std::string> log;
  screens.moveLog = &log;
  screens.maps = {{kFirstSection, sectionMap({}, 2001)}};
  startAndLoad();
  game()->getAddEnemys().pushBack(RecordingActor::create("enemy", &log));
  game()->gameLogic(1.0f / 60.0f);
  ASSERT_NE(game()->getNpc(), nullptr);

  struct Case {
    const char* name;
    bool pause;
    bool fullStop;
    float dt;
    std::vector<std::string> moves;
  };
  const std::vector<std::string> oneStep = {"npc", "enemy"};
  for (const Case& c : {
           Case{"running", false, false, 1.0f / 60.0f, oneStep},
           Case{"running, cut",
                false,
                false,
                0.05f,
                {"npc", "enemy", "npc", "enemy", "npc", "enemy"}},
           Case{"soft pause", true, false, 1.0f / 60.0f, {"npc", "enemy", "npc"}},
           Case{"soft pause, cut",
                true,
                false,
                0.05f,
                {"npc", "enemy", "npc", "enemy", "npc", "enemy"}},
           Case{"full stop", true, true, 1.0f / 60.0f, {}},
       }) {
    SCOPED_TRACE(c.name);
    game()->setPause(c.pause, c.fullStop);
    log.clear();
    game()->gameLogic(c.dt);
    EXPECT_EQ(log, c.moves);
  }
}

}  // namespace
