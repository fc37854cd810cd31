// Spawning a section near the player: stops and their waves, the map-end and boss markers,
// respawn waits, the special enemy 2002, the portal entrance and showcase rules, and the
// placements that ignore distance and stops.
#include "Service/Game/LevelSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Service/Game/BattleActors.h"
#include "Service/Game/LevelStopListener.h"
#include "Service/Game/RecordingBattleActors.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using engine::Value;
using engine::ValueMap;

// The listener's calls as text: "boss 900", "reached 5", "cleared 150".
class FakeListener : public LevelStopListener {
 public:
  // The cast drops any fraction, so the text is exact only for whole positions, which the tests
  // use.
  void bossMarkerReached(float bossX) override {
    calls.push_back("boss " + std::to_string(static_cast<int>(bossX)));
  }
  // Keeps the marker's properties from the latest reached or cleared call, so a test can check
  // that they belong to the right marker.
  void stopReached(int stop, const ValueMap& properties) override {
    calls.push_back("reached " + std::to_string(stop));
    lastProperties = properties;
  }
  void stopCleared(int stop, const ValueMap& properties) override {
    calls.push_back("cleared " + std::to_string(stop));
    lastProperties = properties;
  }
  std::vector<std::string> calls;
  ValueMap lastProperties;
};

// Builds a map object with the keys the spawner reads. The extras are written last and would
// replace a default of the same key.
ValueMap enemyObject(int id, float x, std::map<std::string, int> extra = {}) {
  ValueMap object = {{"name", Value(id)}, {"x", Value(x)}, {"y", Value(64.0f)}};
  for (const auto& [key, value] : extra) object[key] = Value(value);
  return object;
}

// The same object wrapped in a Value, because obstacles stay raw map objects while enemies are
// turned into EnemyMapInfo.
Value obstacleObject(int id, float x, std::map<std::string, int> extra = {}) {
  ValueMap object = enemyObject(id, x, std::move(extra));
  return Value(std::move(object));
}

// Drives a spawner by hand, one frame at a time. A test begins a section, steps the role to some
// x, and reads what the recording actors and the listener were told.
class LevelSpawnerTest : public ::testing::Test {
 protected:
  // The spawner finds its actors through this registration rather than through a parameter, which
  // is why a test can take them away and give them back in the middle of a section.
  void SetUp() override { BattleActors::registerPresenter(&actors); }
  void TearDown() override {
    // The actors are a member of the fixture and go away with it, so the registration must not
    // outlive the test.
    BattleActors::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  void begin(std::vector<ValueMap> enemies, engine::ValueVector obstacles,
             LevelSpawner::Stage stage = story()) {
    std::vector<engine::RefPtr<EnemyMapInfo>> placements;
    for (const ValueMap& object : enemies) placements.emplace_back(EnemyMapInfo::create(object));
    spawner.begin(stage, std::move(placements), std::move(obstacles));
  }
  // Chapter 2 is chosen because chapter 1 changes what some obstacles become; see the obstacle
  // rules below.
  static LevelSpawner::Stage story() {
    LevelSpawner::Stage stage;
    stage.crossType = 1;
    stage.chapter = 2;
    return stage;
  }
  // The role stands at x with the camera keeping it 200 units from the screen's left edge.
  LevelSpawner::Frame at(float x) const {
    LevelSpawner::Frame frame;
    frame.roleBox = engine::Rect(x - 20, 64, 40, 80);
    frame.rolePosition = engine::Vec2(x, 64);
    // An object's place on the screen is its x plus bgX. With the role at 800, bgX is -600 and the
    // 800 units of the screen show x from 600 to 1400.
    frame.bgX = 200 - x;
    frame.nowMillis = now;
    return frame;
  }
  // Enemies go before obstacles. A stop marker reached in this frame is therefore seen by the
  // enemies only in the next one, and several tests step twice for that reason.
  void step(float x) {
    spawner.addEnemyWithMap(at(x));
    spawner.addObstaclesWithMap(at(x));
  }
  void steps(float x, int count) {
    for (int i = 0; i < count; ++i) step(x);
  }

  RecordingBattleActors actors;
  FakeListener listener;
  // Holds a pointer to the listener, so it is declared after it and destroyed before it.
  LevelSpawner spawner{&listener};
  // The clock in milliseconds given to each frame. It moves only when a test changes it, which
  // makes respawn waits exact.
  int64_t now = 100000;
};

TEST_F(LevelSpawnerTest, NearPlacementsWithoutAStopSpawnOnceAndFarOnesWait) {
  begin(
      {enemyObject(1001, 500), enemyObject(1002, 1000), enemyObject(1003, 3000, {{"initType", 1}})},
      {});
  step(200);
  // 500 is 300 away, 1000 is 800 away (not less than 800); initType 1 ignores distance.
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001, 1003}));
  // One unit further, 1000 is 799 away and comes within the limit of 800.
  step(201);
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001, 1003, 1002}));
  steps(300, 3);
  EXPECT_EQ(actors.spawned.size(), 3u);
  EXPECT_TRUE(spawner.getWaitingEnemies().empty());
}

// With no actors registered, a frame must use up nothing, not even a stop marker that is already
// on screen. Once they are back, a single frame delivers everything that waited.
TEST_F(LevelSpawnerTest, WithoutActorsEverythingKeepsWaiting) {
  begin({enemyObject(1001, 300)}, {obstacleObject(1, 300), obstacleObject(0, 400, {{"stop", 2}})});
  BattleActors::registerPresenter(nullptr);
  steps(200, 3);
  EXPECT_EQ(spawner.getWaitingEnemies().size(), 1u);
  EXPECT_EQ(spawner.getObstacles().size(), 2u);
  EXPECT_TRUE(listener.calls.empty());
  BattleActors::registerPresenter(&actors);
  step(200);
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001}));
  EXPECT_EQ(actors.placed, (std::vector<int>{1}));
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"reached 2"}));
}

TEST_F(LevelSpawnerTest, AnEnemyThatCannotBeMadeIsDropped) {
  begin({enemyObject(1001, 300, {{"type", 1}})}, {});
  actors.refuse = true;
  // The actors refuse the spawn, and the placement is removed all the same instead of being tried
  // again in each frame.
  step(200);
  EXPECT_TRUE(spawner.getWaitingEnemies().empty());
}

// Follows stop 150 from its marker to its release. Reaching it sets the map end, waves then come
// one after another as the field is empty, and passing wave 29 clears it.
TEST_F(LevelSpawnerTest, MapEndStopHoldsEverythingBackUntilItsWavesAreCleared) {
  begin({enemyObject(1001, 600, {{"end", 150}, {"wave", 1}}),
         enemyObject(1002, 650, {{"end", 150}, {"wave", 2}}),
         enemyObject(1003, 700, {{"end", 150}, {"wave", 30}})},
        {obstacleObject(0, 1400, {{"stop", 150}, {"marker", 9}}), obstacleObject(1, 1450),
         obstacleObject(0, 1460, {{"stop", 5}}), obstacleObject(2, 1600, {{"initType", 1}})});
  step(200);
  EXPECT_EQ(actors.placed, (std::vector<int>{2}));  // initType 1 comes at once
  // The enemy at 600 is only 400 away, but it belongs to stop 150 and waits until that stop is the
  // current one.
  EXPECT_TRUE(actors.spawned.empty());
  step(800);  // the marker is on screen (bgX -600: 600 < 1400 <= 1400)
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"reached 150"}));
  EXPECT_EQ(spawner.getStopNum(), 150);
  EXPECT_TRUE(spawner.getMapEnd());
  // The crate within reach waits for the map end; wave 1 spawns from the next frame.
  steps(800, 6);
  EXPECT_EQ(actors.placed, (std::vector<int>{2}));
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001}));
  EXPECT_EQ(spawner.getStopWave(), 1);
  actors.killAll();
  step(800);  // nothing alive: the counter moves to 2, and wave 2 spawns in the next frame
  EXPECT_EQ(spawner.getStopWave(), 2);
  step(800);
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001, 1002}));
  actors.killAll();
  // With nobody alive the counter gains one per frame, whether or not the wave has enemies: from
  // 2, 27 frames lead to 29, and the stop still holds.
  steps(800, 27);
  EXPECT_EQ(spawner.getStopWave(), 29);
  EXPECT_EQ(listener.calls.size(), 1u);
  step(800);  // the counter passes 29 before a wave numbered 30 can spawn
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"reached 150", "cleared 150"}));
  // The cleared call carries the properties of the marker that started the stop, although that
  // object left the list long before.
  EXPECT_EQ(listener.lastProperties.at("marker"), Value(9));
  EXPECT_EQ(spawner.getStopNum(), 0);
  EXPECT_EQ(spawner.getStopWave(), 1);
  EXPECT_FALSE(spawner.getMapEnd());
  // Released in the same frame: the crate comes, then the stop 5 marker once on screen.
  EXPECT_EQ(actors.placed, (std::vector<int>{2, 1}));
  // At 800 the screen ended at 1400, short of the marker at 1460. At 900 it reaches 1500.
  step(900);
  EXPECT_EQ(listener.calls.back(), "reached 5");
}

// Contrast to stop 150: a plain stop neither counts its waves up nor releases itself when its
// enemies are dead. Here wave 2 stays away for 60 frames and no cleared call arrives.
TEST_F(LevelSpawnerTest, StopFiveKeepsWaveOneAndIsNeverClearedByItself) {
  begin({enemyObject(1001, 600, {{"end", 5}}), enemyObject(1002, 620, {{"end", 5}, {"wave", 2}}),
         enemyObject(1003, 640, {{"end", 6}})},
        {obstacleObject(0, 500, {{"stop", 5}}), obstacleObject(1, 800)});
  // The first frame reaches the marker and the second spawns the enemies of stop 5. The enemy
  // without a wave counts as wave 1, and the one bound to stop 6 does not match.
  step(400);
  step(400);
  EXPECT_EQ(spawner.getStopNum(), 5);
  EXPECT_FALSE(spawner.getMapEnd());
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001}));
  // The obstacles behind a plain stop still come.
  EXPECT_EQ(actors.placed, (std::vector<int>{1}));
  actors.killAll();
  steps(400, 60);
  EXPECT_EQ(spawner.getStopWave(), 1);
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001}));
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"reached 5"}));
}

// Stop 100 is a signal and not a stop of its own: the listener hears of the boss and is then told
// again about the stop that already holds, with its number unchanged.
TEST_F(LevelSpawnerTest, BossMarkerKeepsTheStopNumberAndRaisesTheCurrentStop) {
  begin({}, {obstacleObject(0, 300, {{"stop", 7}}), obstacleObject(0, 900, {{"stop", 100}})});
  // Both come in one frame: the stop 7 marker is on screen, and 900 - 250 + 100 <= 800.
  step(250);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"reached 7", "boss 900", "reached 7"}));
  EXPECT_EQ(spawner.getStopNum(), 7);
  EXPECT_FALSE(spawner.getMapEnd());
  EXPECT_FLOAT_EQ(spawner.getBossX(), 900.0f);
  EXPECT_TRUE(spawner.getObstacles().empty());
}

TEST_F(LevelSpawnerTest, BossMarkerWaitsUntilItIsCloseEnough) {
  begin({}, {obstacleObject(0, 951, {{"stop", 100}})});
  step(250);  // 951 - 250 + 100 = 801
  EXPECT_TRUE(listener.calls.empty());
  step(251);
  // The limit is inclusive: 951 - 251 + 100 = 800 is enough. No stop was reached before, so the
  // repeated call carries 0.
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"boss 951", "reached 0"}));
}

// The wait is in milliseconds and depends on the stage kind alone.
struct RespawnCase {
  const char* name;
  int crossType;
  int64_t wait;
};

class LevelSpawnerRespawnTest : public LevelSpawnerTest,
                                public ::testing::WithParamInterface<RespawnCase> {};

TEST_P(LevelSpawnerRespawnTest, WaitsWhileItsEnemyLivesAndThenForTheStagesDelay) {
  LevelSpawner::Stage stage = story();
  stage.crossType = GetParam().crossType;
  begin({enemyObject(1001, 400, {{"type", 2}})}, {}, stage);
  step(200);
  ASSERT_EQ(actors.spawned.size(), 1u);
  // A respawning placement stays in the list and its type counts the spawns downwards: 2 at first,
  // -1 after the first spawn and -2 after the second.
  EXPECT_EQ(spawner.getWaitingEnemies()[0]->getType(), -1);
  now += 60000;
  step(200);  // alive: never again, however long
  EXPECT_EQ(actors.spawned.size(), 1u);
  // Back to the time of the spawn. The frame at 160000 found the enemy alive and must not have
  // moved the start of the wait.
  now = 100000;
  actors.killAll();
  now += GetParam().wait - 1;
  step(200);
  EXPECT_EQ(actors.spawned.size(), 1u);
  now += 1;
  step(200);
  EXPECT_EQ(actors.spawned.size(), 2u);
  EXPECT_EQ(spawner.getWaitingEnemies()[0]->getType(), -2);
  EXPECT_EQ(spawner.getWaitingEnemies()[0]->getAddTime(), now);
}

// Each row is checked one millisecond before its wait ends and exactly at its end: a poison stage
// spawns nothing at 114999 and spawns at 115000.
INSTANTIATE_TEST_SUITE_P(Stages, LevelSpawnerRespawnTest,
                         ::testing::Values(RespawnCase{"Poison", 2, 15000},
                                           RespawnCase{"Story", 1, 5000},
                                           RespawnCase{"Gust", 3, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first draw of a seed, as the special enemy's 16 % chance reads it.
bool drawWins(uint32_t seed) {
  // The generator is shared, so this reseeds it and uses up one draw. Remainders 0 to 15 win, 16
  // values out of 100.
  GameRandom::seed(seed);
  return GameRandom::next() % 100 <= 15;
}

uint32_t seedThat(bool wins) {
  uint32_t seed = 1;
  while (drawWins(seed) != wins) ++seed;
  // The search has left the generator one draw further on, so the caller has to seed it again with
  // the result.
  return seed;
}

struct SpecialCase {
  const char* name;
  int crossType;
  int endlessNum;
  bool isPortal;
  bool drawWins;
  bool spawns;
};

// The special enemy is decided once, on the first frame that considers it. Win or lose, its
// placement leaves the list.
class LevelSpawnerSpecialEnemyTest : public LevelSpawnerTest,
                                     public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(LevelSpawnerSpecialEnemyTest, SpawnsOrIsDroppedForGood) {
  const SpecialCase& c = GetParam();
  LevelSpawner::Stage stage = story();
  stage.crossType = c.crossType;
  stage.endlessNum = c.endlessNum;
  stage.isPortal = c.isPortal;
  begin({enemyObject(2002, 400)}, {}, stage);
  // Seeded right before the step, so that the spawner's first draw is the one the seed was chosen
  // for. The enemy is only 200 away, which rules out distance as a reason for not spawning.
  GameRandom::seed(seedThat(c.drawWins));
  step(200);
  EXPECT_EQ(actors.spawned.size(), c.spawns ? 1u : 0u);
  EXPECT_TRUE(spawner.getWaitingEnemies().empty());
}

// Endless level 15 and the portal spawn it even with a losing draw. Levels 7 and 20 depend on the
// draw, and so does a story stage with level 15, so the sure spawn needs the endless kind as well
// as the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSpawnerSpecialEnemyTest,
    ::testing::Values(SpecialCase{"Endless15", 100, 15, false, false, true},
                      SpecialCase{"Endless20Loses", 100, 20, false, false, false},
                      SpecialCase{"Endless20Wins", 100, 20, false, true, true},
                      SpecialCase{"Endless7Loses", 100, 7, false, false, false},
                      SpecialCase{"StoryLevel15Loses", 1, 15, false, false, false},
                      SpecialCase{"Portal", 1, 0, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stage's settings, the obstacle on the map and what the actors should be asked to place; an
// empty list means nothing.
struct ObstacleCase {
  const char* name;
  int crossType;
  int chapter;
  bool isPortal;
  bool portalUsed;
  int showGunId;
  bool showGunOwned;
  int obstacleId;
  std::vector<int> placed;
};

class LevelSpawnerObstacleTest : public LevelSpawnerTest,
                                 public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(LevelSpawnerObstacleTest, PlacesWhatTheStageAllowsAndConsumesTheObject) {
  const ObstacleCase& c = GetParam();
  LevelSpawner::Stage stage;
  stage.crossType = c.crossType;
  stage.chapter = c.chapter;
  stage.isPortal = c.isPortal;
  stage.portalUsed = c.portalUsed;
  stage.showGunId = c.showGunId;
  stage.showGunOwned = c.showGunOwned;
  begin({}, {obstacleObject(c.obstacleId, 500)}, stage);
  step(200);
  EXPECT_EQ(actors.placed, c.placed);
  // The object is used up even when the stage allows nothing for it, so it is not looked at again
  // in later frames.
  EXPECT_TRUE(spawner.getObstacles().empty());
}

// Obstacle 8 stays 8 on kinds 1 and 6 past chapter 1, outside the portal and while the portal is
// unused; in the other rows it turns into 9. The showcases 30, 38, 9901 and 9905 appear only in
// the row with a gun that is not yet owned. A name of 0 without a stop places nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelSpawnerObstacleTest,
    ::testing::Values(ObstacleCase{"PortalOnAStory", 1, 2, false, false, 0, false, 8, {8}},
                      ObstacleCase{"PortalOnKindSix", 6, 3, false, false, 0, false, 8, {8}},
                      ObstacleCase{"PortalInChapterOne", 1, 1, false, false, 0, false, 8, {9}},
                      ObstacleCase{"PortalOnAPoisonStage", 2, 2, false, false, 0, false, 8, {9}},
                      ObstacleCase{"PortalInThePortal", 1, 2, true, false, 0, false, 8, {9}},
                      ObstacleCase{"PortalUsed", 1, 2, false, true, 0, false, 8, {9}},
                      ObstacleCase{"ShowcaseWithoutGun", 1, 2, false, false, 0, false, 30, {}},
                      ObstacleCase{
                          "ShowcaseOfAGunNotOwned", 1, 2, false, false, 10, false, 38, {38}},
                      ObstacleCase{"ShowcaseOfAnOwnedGun", 1, 2, false, false, 10, true, 9901, {}},
                      ObstacleCase{"ShowcaseOnEndless", 100, 1, false, false, 10, false, 9905, {}},
                      ObstacleCase{"NameZero", 1, 2, false, false, 0, false, 0, {}},
                      ObstacleCase{"Crate", 1, 2, false, false, 0, false, 1, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Obstacles are measured from the screen's left edge, not from the role, and their limit of 1000
// is inclusive, while an enemy exactly at its limit of 800 still waits.
TEST_F(LevelSpawnerTest, ObstaclesComeWithinReachAndNeverByDistanceWithInitTypeMinusOne) {
  begin({}, {obstacleObject(1, 1300), obstacleObject(2, 300, {{"initType", -1}}),
             obstacleObject(3, 5000, {{"initType", 1}})});
  step(200);  // bgX 0: 1300 is beyond 1000
  EXPECT_EQ(actors.placed, (std::vector<int>{3}));
  step(500);  // bgX -300: |1300 - 300| = 1000
  EXPECT_EQ(actors.placed, (std::vector<int>{3, 1}));
  steps(300, 5);
  // The one left is obstacle 2. It stands at 300, well within reach, but initType -1 keeps
  // distance from releasing it.
  EXPECT_EQ(spawner.getObstacles().size(), 1u);
}

TEST_F(LevelSpawnerTest, WaveZeroCountsAsWaveOne) {
  begin({enemyObject(1001, 600, {{"end", 3}, {"wave", 0}})},
        {obstacleObject(0, 500, {{"stop", 3}})});
  // The first frame reaches stop 3 and the second spawns the enemy. Taken literally, wave 0 would
  // match no wave, since the counter starts at 1.
  step(400);
  step(400);
  EXPECT_EQ(actors.spawned, (std::vector<int>{1001}));
}

// A listener that begins another section when a stop is reached (as a section change does).
class SectionChangingListener : public FakeListener {
 public:
  void stopReached(int stop, const ValueMap& properties) override {
    FakeListener::stopReached(stop, properties);
    // Replaces the obstacle list while the spawner is still walking through the old one, which is
    // the situation the test below is about.
    spawner->begin(LevelSpawner::Stage(), {}, {Value(ValueMap{{"name", Value(1)}})});
  }
  // Set after construction, because the spawner needs its listener first. It must be set before a
  // stop can be reached.
  LevelSpawner* spawner = nullptr;
};

TEST_F(LevelSpawnerTest, ASectionBegunByTheListenerEndsTheOldWalk) {
  SectionChangingListener changer;
  LevelSpawner changing(&changer);
  changer.spawner = &changing;
  engine::ValueVector obstacles = {obstacleObject(0, 300, {{"stop", 4}}), obstacleObject(2, 320),
                                   obstacleObject(3, 340)};
  changing.begin(story(), {}, std::move(obstacles));
  // bgX is -50, so the marker at 300 is on screen and the obstacles at 320 and 340 are within
  // reach. They would be placed if the walk went on after the marker.
  changing.addObstaclesWithMap(at(250));
  EXPECT_TRUE(actors.placed.empty());
  // What remains is the new section's single object, untouched by the call that was under way.
  ASSERT_EQ(changing.getObstacles().size(), 1u);
  // The new section starts without a stop; the old marker's 4 must not be written over it after
  // the listener returns.
  EXPECT_EQ(changing.getStopNum(), 0);
}

}  // namespace
