// The enemies' path finder on small sections: the steps a kind gets from its jumps, the
// landing and blocking rules of the jump curve, walks on one platform, the PVP rebuild and the
// bounds that keep bad level data from hanging a frame.
#include "Service/Game/PathFindService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kKind = 2001;
constexpr int64_t kStartMillis = 1700000000000;

PathWalker walker(bool canJump, bool canDoubleJump = false) {
  PathWalker w;
  w.kind = kKind;
  w.speed = 30;  // 3 map units a frame
  w.canJump = canJump;
  w.canDoubleJump = canDoubleJump;
  w.bodyHeight = 80;
  return w;
}

class PathFindServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::seed(11);
    GameClock::setFixedMillis(kStartMillis);
  }
  void TearDown() override {
    terrain->clear();
    finder->destroy();
    engine::AutoreleasePool::getInstance()->clear();
  }

  CollisionShape* add(int id, float x, float y, float width, float height) {
    CollisionShape* shape =
        CollisionShape::create(id, x, y, width, height, CollisionShape::kBox, 0);
    terrain->addShape(shape);
    return shape;
  }

  // Every step of the kind's graph, from any land.
  std::vector<PathInfo*> allSteps() const {
    std::vector<PathInfo*> steps;
    for (const auto& shape : terrain->getShapes()) {
      for (const auto& path : finder->getPaths(kKind, shape->getId()))
        steps.push_back(path->getPathInfo());
    }
    return steps;
  }

  bool hasStep(int from, int to, int type) const {
    for (const auto& path : finder->getPaths(kKind, from)) {
      const PathInfo* info = path->getPathInfo();
      if (info->getLand2Id() == to && info->getPathType() == type)
        return true;
    }
    return false;
  }

  PathFindService* finder = PathFindService::getInstance();
  engine::RefPtr<Terrain> terrain = Terrain::create();
};

TEST_F(PathFindServiceTest, LandsFollowTheTerrain) {
  EXPECT_EQ(finder->getRandShape(), nullptr) << "no lands: no draw";
  CollisionShape* ground = add(1, 0, 0, 500, 50);
  CollisionShape* ledge = add(2, 100, 200, 100, 20);
  ASSERT_NE(finder->getLandById(1), nullptr);
  EXPECT_EQ(finder->getLandById(1)->getShape(), ground);
  std::set<CollisionShape*> drawn;
  for (int i = 0; i < 40; ++i) drawn.insert(finder->getRandShape());
  EXPECT_EQ(drawn, (std::set<CollisionShape*>{ground, ledge}));

  terrain->removeShape(ledge);
  EXPECT_EQ(finder->getLandById(2), nullptr);
  EXPECT_EQ(finder->getRandShape(), ground);
}

// A ledge over the ground: a kind that cannot jump drops off both its ends and nowhere else;
// one that can jump also jumps down.
TEST_F(PathFindServiceTest, AKindWithoutJumpsOnlyDropsOffBothEnds) {
  add(1, 0, 0, 2000, 50);
  add(2, 400, 200, 300, 20);
  finder->readMap(walker(false), *terrain);

  const std::vector<PathInfo*> steps = allSteps();
  ASSERT_EQ(steps.size(), 2u);
  for (const PathInfo* step : steps) {
    EXPECT_EQ(step->getPathType(), Path::kDrop);
    EXPECT_EQ(step->getLand1Id(), 2);
    EXPECT_EQ(step->getLand2Id(), 1);
  }
  // Falling 170 takes 2 sqrt(170) frames at 3 units a frame: 78 units out.
  EXPECT_EQ(steps[0]->getLand1X(), 0);
  EXPECT_EQ(steps[0]->getLand2X(), 321);
  EXPECT_EQ(steps[1]->getLand1X(), 300);
  EXPECT_EQ(steps[1]->getLand2X(), 778);

  finder->destroy();
  finder->readMap(walker(true), *terrain);
  EXPECT_TRUE(hasStep(2, 1, Path::kJump));
  EXPECT_TRUE(hasStep(2, 1, Path::kDrop));
}

// A drop off the high ledge's right end meets the small platform's top first. Narrower than
// 35 it is never landed on, and the drop, which met it, lands nowhere else.
TEST_F(PathFindServiceTest, APlatformNarrowerThan35IsNeverLandedOn) {
  struct Case {
    float width;
    bool landed;
  };
  for (const Case c : {Case{30, false}, Case{34, false}, Case{35, true}, Case{40, true}}) {
    terrain->clear();
    finder->destroy();
    add(1, 0, 0, 2000, 50);
    add(2, 400, 300, 100, 20);
    add(3, 570, 100, c.width, 20);
    finder->readMap(walker(true), *terrain);
    bool landedOnSmall = false;
    for (const PathInfo* step : allSteps()) landedOnSmall |= step->getLand2Id() == 3;
    EXPECT_EQ(landedOnSmall, c.landed) << c.width;
    EXPECT_EQ(hasStep(2, 3, Path::kDrop), c.landed) << c.width;
  }
}

// A jump from the small block to the platform on its right. A slab over the block's right part
// is crossed by the rising curve: no jump that way, though it would land on the platform. A
// wall just behind the block is behind the take-off and stops nothing.
TEST_F(PathFindServiceTest, AJumpCuttingAPlatformFromBelowIsNoStep) {
  struct Case {
    const char* what;
    bool slab;
    bool wallBehind;
    bool jumps;
  };
  const Case cases[] = {
      {"open sky", false, false, true},
      {"slab over the take-off", true, false, false},
      {"wall behind the take-off", false, true, true},
  };
  for (const Case& c : cases) {
    terrain->clear();
    finder->destroy();
    add(1, 100, 0, 40, 50);
    add(2, 250, 60, 200, 20);
    if (c.slab)
      add(3, 120, 90, 100, 10);
    if (c.wallBehind)
      add(4, 80, -100, 20, 500);
    finder->readMap(walker(true), *terrain);
    EXPECT_EQ(hasStep(1, 2, Path::kJump), c.jumps) << c.what;
  }
}

TEST_F(PathFindServiceTest, AGoalOnTheStartPlatformIsAWalkOrTheGoalItself) {
  add(1, 0, 0, 2000, 50);
  struct Case {
    int startX;
    int goalX;
    int walkFrom;
  };
  for (const Case c : {Case{100, 500, 100}, Case{500, 100, 500}, Case{100, 109, 109},
                       Case{100, 91, 91}, Case{100, 110, 100}}) {
    engine::RefPtr<Path> step = finder->pathFind(walker(true), *terrain, 1, c.startX, 1, c.goalX);
    ASSERT_NE(step, nullptr) << c.startX << " to " << c.goalX;
    const PathInfo* info = step->getPathInfo();
    EXPECT_EQ(info->getPathType(), Path::kWalk);
    EXPECT_EQ(info->getLand1Id(), 1);
    EXPECT_EQ(info->getLand2Id(), 1);
    EXPECT_EQ(info->getLand1X(), c.walkFrom) << c.startX << " to " << c.goalX;
    EXPECT_EQ(info->getLand2X(), c.goalX);
    EXPECT_EQ(step->getLastPath(), nullptr);
  }
}

// The walking band is the walker's height (80) above the ground: a wall standing on the ground
// closes it, a ledge above the band does not. The walker cannot jump up onto either.
TEST_F(PathFindServiceTest, AShapeCrossingTheWalkingBandStopsAWalk) {
  struct Case {
    const char* what;
    float shapeY;
    float shapeHeight;
    int goalX;
    bool reached;
  };
  const Case cases[] = {
      {"behind a wall", 50, 300, 1200, false},
      {"before the wall", 50, 300, 600, true},
      {"under a ledge above the band", 131, 20, 1200, true},
      {"under a ledge touching the band", 130, 20, 1200, false},
  };
  for (const Case& c : cases) {
    terrain->clear();
    finder->destroy();
    CollisionShape* ground = add(1, 0, 0, 2000, 50);
    add(2, 800, c.shapeY, 40, c.shapeHeight);
    engine::RefPtr<Path> step = finder->pathFind(walker(false), *terrain, 1, 100, 1, c.goalX);
    EXPECT_EQ(step != nullptr, c.reached) << c.what;
    EXPECT_EQ(finder->canPass(walker(false), *ground, c.goalX, 100), c.reached) << c.what;
  }
}

// The platform above is reached by one jump from a take-off near x 205. From farther away the
// first step walks there; from within 10 units it is the jump itself.
TEST_F(PathFindServiceTest, ARouteStartsWithAWalkToTheTakeOffUnlessItIsNear) {
  add(1, 0, 0, 2000, 50);
  add(2, 300, 120, 400, 20);
  finder->readMap(walker(true), *terrain);
  int takeOff = -1;
  for (const auto& path : finder->getPaths(kKind, 1)) {
    if (path->getPathInfo()->getLand2Id() == 2)
      takeOff = path->getPathInfo()->getLand1X();
  }
  ASSERT_GE(takeOff, 205);
  ASSERT_LE(takeOff, 209);

  engine::RefPtr<Path> walk = finder->pathFind(walker(true), *terrain, 1, 100, 2, 200);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->getPathInfo()->getPathType(), Path::kWalk);
  EXPECT_EQ(walk->getPathInfo()->getLand1X(), 100);
  EXPECT_EQ(walk->getPathInfo()->getLand2X(), takeOff);

  engine::RefPtr<Path> jump = finder->pathFind(walker(true), *terrain, 1, takeOff - 9, 2, 200);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->getPathInfo()->getPathType(), Path::kJump);
  EXPECT_EQ(jump->getPathInfo()->getLand2Id(), 2);
  EXPECT_EQ(jump->getLastPath(), nullptr) << "a search leaves no parents behind";

  EXPECT_EQ(finder->pathFind(walker(true), *terrain, 1, 100, 99, 0), nullptr) << "unknown land";
}

// A platform added below the ground's end after the graph was built is missing from the graph.
// In PVP a query that finds no route rebuilds the graph, at most once every 5 s.
TEST_F(PathFindServiceTest, PvpRebuildsAGraphThatFindsNoRouteAtMostEvery5s) {
  for (const int crossType : {PathFindService::kPvpCrossType, 1}) {
    SCOPED_TRACE(crossType);
    engine::RefPtr<CrossInfo> stage = engine::makeRef<CrossInfo>();
    stage->setCrossType(crossType);
    GameService::getInstance()->setCrossInfo(stage.get());
    GameClock::setFixedMillis(kStartMillis);
    terrain->clear();
    finder->destroy();
    add(1, 0, 0, 1000, 50);
    finder->readMap(walker(false), *terrain);

    add(2, 1000, -200, 600, 50);
    const PathWalker w = walker(false);
    const bool pvp = crossType == PathFindService::kPvpCrossType;
    GameClock::setFixedMillis(kStartMillis + 5000);
    EXPECT_EQ(finder->pathFind(w, *terrain, 1, 100, 2, 300), nullptr) << "built 5 s ago";
    GameClock::setFixedMillis(kStartMillis + 5001);
    EXPECT_EQ(finder->pathFind(w, *terrain, 1, 100, 2, 300), nullptr) << "rebuilds after this";
    engine::RefPtr<Path> step = finder->pathFind(w, *terrain, 1, 100, 2, 300);
    EXPECT_EQ(step != nullptr, pvp);
    if (step) {
      EXPECT_EQ(step->getPathInfo()->getLand2X(), 1000) << "walk to the drop off the end";
    }

    add(3, 1650, -400, 300, 50);
    GameClock::setFixedMillis(kStartMillis + 10001);
    EXPECT_EQ(finder->pathFind(w, *terrain, 2, 100, 3, 100), nullptr) << "built 5 s ago";
    GameClock::setFixedMillis(kStartMillis + 10002);
    EXPECT_EQ(finder->pathFind(w, *terrain, 2, 100, 3, 100), nullptr);
    EXPECT_EQ(finder->pathFind(w, *terrain, 2, 100, 3, 100) != nullptr, pvp);
  }
  GameService::getInstance()->setCrossInfo(nullptr);
}

TEST_F(PathFindServiceTest, DeletingStepsAndGraphs) {
  add(1, 0, 0, 2000, 50);
  add(2, 400, 200, 300, 20);
  finder->readMap(walker(false), *terrain);
  ASSERT_EQ(finder->getPaths(kKind, 2).size(), 2u);
  engine::RefPtr<Path> second = finder->getPaths(kKind, 2)[1];

  finder->deletePath(kKind, Path::create(2, 0, 0));
  EXPECT_EQ(finder->getPaths(kKind, 2).size(), 2u) << "a step of no graph";
  finder->deletePath(kKind, finder->getPaths(kKind, 2)[0].get());
  ASSERT_EQ(finder->getPaths(kKind, 2).size(), 1u);
  EXPECT_EQ(finder->getPaths(kKind, 2)[0], second);

  finder->deletePath(kKind + 1, nullptr);
  EXPECT_TRUE(finder->hasGraph(kKind));
  finder->deletePath(kKind, nullptr);
  EXPECT_FALSE(finder->hasGraph(kKind));
  finder->readMap(walker(false), *terrain);
  finder->deletePath(0, nullptr);
  EXPECT_FALSE(finder->hasGraph(kKind));
}

// A row of ledges over a long ground: every ledge drops back onto the ground, whose hundreds of
// jumps are all looked at again from each landing. The goal cannot be reached; the search
// stops at its bound and says so once.
TEST_F(PathFindServiceTest, ASearchStopsAtItsBound) {
  add(1, 0, 0, 40000, 50);
  for (int i = 0; i < 260; ++i) add(10 + i, 150.0f * i + 100, 140, 100, 20);
  add(2, 100000, 0, 100, 50);
  testing_support::LogCapture log;
  EXPECT_EQ(finder->pathFind(walker(true), *terrain, 1, 100, 2, 50), nullptr);
  EXPECT_EQ(finder->pathFind(walker(true), *terrain, 1, 100, 2, 50), nullptr);
  int reports = 0;
  for (const std::string& line : log.lines())
    reports += line.find("stopped at its bound") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// Level data too big for the path finder are refused or cut, with a warning, never a hang.
TEST_F(PathFindServiceTest, OversizedSectionsAreBounded) {
  add(1, 0, 0, 1.0e12f, 50);
  add(2, 500, 100, 100, 20);
  testing_support::LogCapture log;
  finder->readMap(walker(true, true), *terrain);
  EXPECT_TRUE(log.contains("jumps take off from its first"));
  EXPECT_LE(finder->getPaths(kKind, 1).size(), 4u * Land::kMaxTakeOffs + 6);

  terrain->clear();
  finder->destroy();
  for (int i = 0; i <= static_cast<int>(PathFindService::kMaxLands); ++i)
    add(i, 100.0f * i, 0, 50, 50);
  finder->readMap(walker(true), *terrain);
  EXPECT_TRUE(log.contains("more than the path finder takes"));
  EXPECT_EQ(finder->pathFind(walker(true), *terrain, 0, 10, 1, 10), nullptr);
}

// Stage 11's map as the battle reads it: a grunt on the ground right of the hill finds its way
// up to the high ledge (shape 6), query by query, each answer a step it can take from where the
// previous one left it.
TEST(PathFindStageMapTest, AGruntFindsItsWayFromTheGroundUpToTheHighLedge) {
  constexpr int kGround = 1;
  constexpr int kHighLedge = 6;
  GameRandom::seed(11);
  testing_support::LogCapture quiet;  // the sample tileset pictures load with notes
  GameService* game = GameService::getInstance();
  engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create("map/map_11.tmx"));
  ASSERT_TRUE(map);
  ASSERT_TRUE(game->initMapData(map.get()));
  auto* grunt = static_cast<EnemyInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      EnemyInfo::CLAZZ, "id", 1001, nullptr, true));
  const PathWalker walker = PathWalker::of(*grunt, 80);
  ASSERT_TRUE(walker.canJump);
  PathFindService* finder = PathFindService::getInstance();

  int land = kGround;
  int x = 1700;
  std::vector<int> lands = {land};
  for (int query = 0; query < 6 && !(land == kHighLedge && x == 96); ++query) {
    engine::RefPtr<Path> step =
        finder->pathFind(walker, *game->getTerrain(), land, x, kHighLedge, 96);
    ASSERT_NE(step, nullptr) << "query " << query << " from land " << land << " at " << x;
    const PathInfo* info = step->getPathInfo();
    ASSERT_EQ(info->getLand1Id(), land) << "a step starts where the walker stands";
    if (info->getPathType() != Path::kWalk) {
      EXPECT_LT(std::abs(info->getLand1X() - x), 10) << "a take-off within reach";
    }
    land = info->getLand2Id();
    x = info->getLand2X();
    if (lands.back() != land)
      lands.push_back(land);
  }
  EXPECT_EQ(lands, (std::vector<int>{kGround, kHighLedge}));
  EXPECT_EQ(x, 96);
  finder->destroy();
}

}  // namespace
