// A battle reading the sample map of stage 11 and spawning from it onto its map layer: the
// enemies and obstacles near the start, a stop reached further on, the boss marker pausing
// the battle, the battle's lists the spawned sprites join, a killed enemy that no longer
// counts, and a broken section map leaving the battle's section as it was.
#include "GameUI/Presenter/MapBattleActors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Sprite/ActorTestBullet.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

template <typename Record>
Record* configRow(const std::string& className, int id) {
  return dynamic_cast<Record*>(
      DataBaseService::getInstance()->findUniqueByProperty(className, "id", id, nullptr, true));
}

class MapBattleActorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RoleBaseSprite::nowIndex = 0;
    game()->getEnemys().clear();
    game()->getAddEnemys().clear();
    game()->getObstacles().clear();
    game()->setCrossInfo(configRow<CrossInfo>(CrossInfo::CLAZZ, 11));
    game()->setCrossmapInfo(configRow<CrossmapInfo>(CrossmapInfo::CLAZZ, 110));
    BattleActors::registerPresenter(&actors);
    seedWithoutTheSpecialEnemy();
  }
  void TearDown() override {
    BattleActors::registerPresenter(nullptr);
    game()->getEnemys().clear();
    game()->getAddEnemys().clear();
    game()->getObstacles().clear();
    game()->getRemoveArray().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }

  static GameService* game() { return GameService::getInstance(); }
  // A seed whose first draw leaves out the special enemy 2002 (its 16 % chance fails).
  static void seedWithoutTheSpecialEnemy() {
    uint32_t seed = 1;
    for (;; ++seed) {
      GameRandom::seed(seed);
      if (GameRandom::next() % 100 > 15)
        break;
    }
    GameRandom::seed(seed);
  }
  static RefPtr<engine::TMXTiledMap> stageMap() {
    testing_support::LogCapture quiet;
    return RefPtr<engine::TMXTiledMap>(engine::TMXTiledMap::create("map/map_11.tmx"));
  }
  // The role at x on the ground, the camera keeping it 120 units from the left edge.
  static LevelSpawner::Frame at(float x) {
    LevelSpawner::Frame frame;
    frame.roleBox = engine::Rect(x - 20, 64, 40, 80);
    frame.rolePosition = engine::Vec2(x, 64);
    frame.bgX = 120 - x;
    frame.nowMillis = 1000;
    return frame;
  }
  void step(float x) {
    game()->addEnemyWithMap(at(x));
    game()->addObstaclesWithMap(at(x));
  }
  std::vector<int> enemyKinds() const {
    std::vector<int> kinds;
    for (const auto& enemy : actors.getEnemies()) kinds.push_back(enemy->getEnemyInfo()->getId());
    return kinds;
  }
  std::vector<int> obstacleKinds() const {
    std::vector<int> kinds;
    for (const auto& obstacle : actors.getObstacles())
      kinds.push_back(obstacle->getObstInfo()->getId());
    return kinds;
  }

  RefPtr<engine::Node> mapLayer{engine::Node::create()};
  MapBattleActors actors{mapLayer.get()};
};

TEST_F(MapBattleActorsTest, TheStartSpawnsWhatIsNearAndWhatIgnoresDistance) {
  const RefPtr<engine::TMXTiledMap> map = stageMap();
  ASSERT_TRUE(map);
  ASSERT_TRUE(game()->initMapData(map.get()));
  ASSERT_NE(game()->getTerrain(), nullptr);
  const auto& shapes = game()->getTerrain()->getShapes();
  ASSERT_EQ(shapes.size(), 7u);
  EXPECT_EQ(shapes[2]->getType(), CollisionShape::kSlopeHighRight);
  EXPECT_EQ(shapes[2]->getBoundingBox(), engine::Rect(1024, 64, 128, 96));
  EXPECT_EQ(shapes[0]->getLeftEdge(), 1);
  ASSERT_EQ(game()->getBossShapes().size(), 1u);
  EXPECT_EQ(game()->getBossShapes()[0]->getId(), 7);
  EXPECT_EQ(game()->getBossIndex(), 1);
  // The role starts standing on the ground box.
  EXPECT_EQ(game()->getLevelMap().startPoint, engine::Vec2(120, 64));
  EXPECT_TRUE(game()->getTerrain()->overlapsAnyShape(engine::Rect(100, 60, 40, 80)));
  step(120);
  // 1001 at 520 and 1002 at 700 are near; the respawning 1001 at 980 is not; 1001 at 2450 has
  // initType 1. The crate at 900 is within reach and the lift has initType 1.
  EXPECT_EQ(enemyKinds(), (std::vector<int>{1001, 1002, 1001}));
  EXPECT_EQ(obstacleKinds(), (std::vector<int>{1, 3}));
  EXPECT_EQ(mapLayer->getChildrenCount(), 5u);
  EXPECT_EQ(actors.getEnemies()[1]->getPosition(), engine::Vec2(700, 192));
  EXPECT_EQ(actors.getEnemies()[2]->getIndex(), 3);
  EXPECT_EQ(actors.getObstacles()[1]->getProperties().at("name1"), engine::Value("lift"));

  testing_support::LogCapture log;
  step(1500);  // the stop 1 marker at 1600 is on screen
  ASSERT_NE(game()->getLevelSpawner(), nullptr);
  EXPECT_EQ(game()->getLevelSpawner()->getStopNum(), 1);
  EXPECT_TRUE(log.contains("battle: stop 1 reached"));
  step(1500);
  // On the way the respawning 1001 at 980 and 1003 at 1200 came (2002 lost its draw); then the
  // stop's placements: 1001 at 1650 and 1002 at 1720.
  EXPECT_EQ(enemyKinds(), (std::vector<int>{1001, 1002, 1001, 1001, 1003, 1001, 1002}));
  // The barrel came within reach; the portal turned into an unknown kind in chapter 1 and the
  // showcase of the gun the player owns was skipped.
  EXPECT_EQ(obstacleKinds(), (std::vector<int>{1, 3, 2}));
  Enemy* removed = actors.getEnemies()[0].get();
  actors.removeEnemy(removed);
  EXPECT_EQ(actors.getEnemies().size(), 6u);
  EXPECT_EQ(game()->getRemoveArray().back(), removed);
  EXPECT_EQ(mapLayer->getChildrenCount(), 9u);
}

TEST_F(MapBattleActorsTest, SpawnsJoinTheBattlesListsAndTheKilledNoLongerCount) {
  const RefPtr<engine::TMXTiledMap> map = stageMap();
  ASSERT_TRUE(game()->initMapData(map.get()));
  step(120);
  ASSERT_EQ(actors.getEnemies().size(), 3u);
  // The frame loop drives what spawned: the enemies wait to join the live list, the obstacles
  // are in the obstacle list.
  ASSERT_EQ(game()->getAddEnemys().size(), 3u);
  EXPECT_EQ(game()->getAddEnemys().at(1), actors.getEnemies()[1].get());
  ASSERT_EQ(game()->getObstacles().size(), 2u);
  EXPECT_EQ(game()->getObstacles().at(0), actors.getObstacles()[0].get());

  Enemy* killed = actors.getEnemies()[0].get();
  const int index = killed->getIndex();
  const int stop = killed->getEnd();
  const int atStop = actors.countEnemiesAtStop(stop);
  ASSERT_TRUE(actors.isEnemyAlive(index));
  // Twice its health: a kill whatever the damage spread.
  killed->underAttack(killed->getHp() * 2, nullptr, AttackNature(), 0, 0, 0.0f);
  EXPECT_FALSE(actors.isEnemyAlive(index));
  EXPECT_EQ(actors.countEnemiesAtStop(stop), atStop - 1);
  EXPECT_EQ(mapLayer->getChildrenCount(), 5u) << "the dead body stays on the map while it fades";
  // The next spawn forgets it.
  step(1500);
  EXPECT_EQ(actors.getEnemies().front()->getEnemyInfo()->getId(), 1002);
}

TEST_F(MapBattleActorsTest, AnEnemyBackInItsPoolNoLongerCountsAndItsNextLifeIsListedOnce) {
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(1003);
  placement->setIsEnd(4);
  testing_support::LogCapture quiet;
  const std::optional<int> first = actors.spawnEnemy(placement.get());
  ASSERT_TRUE(first);
  RefPtr<Enemy> enemy = actors.getEnemies()[0];
  ASSERT_EQ(actors.countEnemiesAtStop(4), 1);
  // The battle lets go of its live enemies this way when a section ends.
  enemy->returnToPool();
  EXPECT_FALSE(actors.isEnemyAlive(*first));
  EXPECT_EQ(actors.countEnemiesAtStop(4), 0);

  const std::optional<int> second = actors.spawnEnemy(placement.get());
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *first);
  ASSERT_EQ(actors.getEnemies().size(), 1u);
  EXPECT_EQ(actors.getEnemies()[0], enemy) << "the pooled enemy, listed for its new life only";
  EXPECT_TRUE(actors.isEnemyAlive(*second));
  EXPECT_EQ(mapLayer->getChildrenCount(), 1u);

  actors.removeEnemy(enemy.get());
  EXPECT_EQ(enemy->getParent(), nullptr);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1003"), 1) << "a removed enemy is idle again";
}

TEST_F(MapBattleActorsTest, TheFrameLoopsBulletsKillAnEnemyAndBreakAnObstacle) {
  const RefPtr<UserRole> shooter(UserRole::create());
  shooter->setAtt(150);
  game()->destroy(true);  // a battle without a level map: nothing spawns by itself
  game()->setUserRole(shooter.get());
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  // A rifleman of 100 health, hit on its body bone, and a barrel (body 200..224) of 300.
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(1001);
  placement->setX(300);
  placement->setY(64);
  const std::optional<int> enemyIndex = actors.spawnEnemy(placement.get());
  ASSERT_TRUE(enemyIndex);
  ASSERT_TRUE(actors.placeObstacle(
      2, {{"x", engine::Value(200)}, {"y", engine::Value(64)}, {"hp", engine::Value(300)}}));
  const engine::Rect enemyBox = actors.getEnemies()[0]->getBoundingBox();
  const RefPtr<ActorTestBullet> atEnemy = engine::makeRef<ActorTestBullet>(
      engine::Rect(enemyBox.getMidX() - 2, enemyBox.getMidY() - 2, 4, 4), shooter.get());
  const RefPtr<ActorTestBullet> atBarrel =
      engine::makeRef<ActorTestBullet>(engine::Rect(210, 90, 8, 4), shooter.get());
  game()->getAddMoves().pushBack(atEnemy.get());
  game()->getAddMoves().pushBack(atBarrel.get());

  game()->gameLogic(1.0f / 60.0f);
  EXPECT_FALSE(actors.isEnemyAlive(*enemyIndex));
  EXPECT_EQ(actors.getObstacles()[0]->getHp(), 150);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(game()->getEnemys().size(), 1) << "the killed enemy is listed until its death ends";
  EXPECT_TRUE(actors.getObstacles()[0]->isDestroyed());
  game()->gameLogic(1.0f / 60.0f);
  // The broken barrel stays until the level scripts take it away.
  EXPECT_EQ(game()->getObstacles().size(), 1);
  EXPECT_EQ(mapLayer->getChildrenCount(), 2u) << "the barrel and the dying enemy";
  actors.getObstacles()[0]->destroy(ObstaclesBase::kDestroyShapes |
                                    ObstaclesBase::kDestroyFromBattle |
                                    ObstaclesBase::kDestroyFromScene);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(game()->getObstacles().size(), 0);
  EXPECT_EQ(mapLayer->getChildrenCount(), 1u) << "the dying enemy";
  EXPECT_EQ(atEnemy->hits, 1);
  EXPECT_EQ(atBarrel->hits, 3) << "a broken barrel still stops bullets until it is taken away";
  game()->destroy(true);
}

TEST_F(MapBattleActorsTest, TheBossMarkerPausesTheBattleWithoutAFullStop) {
  const RefPtr<engine::TMXTiledMap> map = stageMap();
  ASSERT_TRUE(game()->initMapData(map.get()));
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  testing_support::LogCapture log;
  step(1900);
  EXPECT_FALSE(game()->getPause());
  step(1950);  // 2650 - 1950 + 100 = 800
  EXPECT_TRUE(game()->getPause());
  EXPECT_TRUE(log.contains("the boss marker at x 2650 is reached"));
  // The stop 1 marker was passed off screen, and the boss marker keeps the stop number.
  EXPECT_EQ(game()->getLevelSpawner()->getStopNum(), 0);
  game()->destroy(true);
}

TEST_F(MapBattleActorsTest, ABrokenSectionMapLeavesTheSectionInPlay) {
  const RefPtr<engine::TMXTiledMap> map = stageMap();
  ASSERT_TRUE(game()->initMapData(map.get()));
  step(120);
  LevelSpawner* spawner = game()->getLevelSpawner();
  Terrain* terrain = game()->getTerrain();
  const std::size_t waiting = spawner->getWaitingEnemies().size();

  testing_support::expectErrorLog("has no object group \"role\"");
  testing_support::expectErrorLog("no level map to read");
  const RefPtr<engine::TMXTiledMap> broken(engine::TMXTiledMap::createWithText(
      R"(<map width="2" height="2" tilewidth="32" tileheight="32">
           <objectgroup name="collisionShape"/><objectgroup name="obstacles"/></map>)",
      "map/broken.tmx"));
  ASSERT_TRUE(broken);
  EXPECT_FALSE(game()->initMapData(broken.get()));
  EXPECT_FALSE(game()->initMapData(nullptr));
  EXPECT_EQ(game()->getLevelSpawner(), spawner);
  EXPECT_EQ(spawner->getWaitingEnemies().size(), waiting);
  EXPECT_EQ(game()->getTerrain(), terrain);
  // The map's seven shapes and the tops of the crate and the lift placed at the start.
  EXPECT_EQ(terrain->getShapes().size(), 9u);
  EXPECT_EQ(game()->getLevelMap().startPoint, engine::Vec2(120, 64));
}

}  // namespace
