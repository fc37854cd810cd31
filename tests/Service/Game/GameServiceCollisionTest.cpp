// The battle's collision step against the character and the terrain: enemy bullets meeting the
// character (its shield, its reflecting buff, the bullet's turn), the player's bullets passing it
// by, and the terrain contact of the character and of the enemies on screen, paused softly too.
#include <gtest/gtest.h>

#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContact.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Rect;
using engine::RefPtr;
using engine::Vec2;

// A bullet standing still with a given box, side and flight angle, turned about its anchor; it
// records the hits and reflections it is handed.
class RecordingBullet : public engine::Node, public BattleBullet {
 public:
  // Places the node so that its unturned box equals the given one whatever the anchor. A box at
  // (70, 160) of 100 by 4 with the anchor (0.5, 0.5) gets the position (120, 162), the point it
  // then turns about.
  RecordingBullet(const Rect& box, bool playerSide, float angle, const Vec2& anchor)
      : playerSide_(playerSide), angle_(angle) {
    setContentSize(box.size);
    setAnchorPoint(anchor);
    setPosition(box.origin + Vec2(anchor.x * box.size.width, anchor.y * box.size.height));
  }
  void move(float /*dt*/) override {}
  float getMoveSpeed() const override { return 0.0f; }
  int getType() const override { return 0; }
  bool isPlayerSide() const override { return playerSide_; }
  float getR() const override { return angle_; }
  // Keeps the target as it comes, null included: a null entry is how a bullet stopped by the
  // shield shows up, while a hit on the character records the character's node.
  void onCollision(engine::Node* target, bool /*once*/) override { hits.push_back(target); }
  void reverseType() override { ++reversals; }
  bool checkAttOb(int /*obstacleIndex*/) const override { return false; }

  std::vector<engine::Node*> hits;
  int reversals = 0;

 private:
  bool playerSide_;
  float angle_;
};

// The character's box; stage 11's ground box is (0, 0, 3200, 64), so the character's lowest
// band reaches into the ground's top.
const Rect kRoleBox(100, 60, 40, 80);

class GameServiceCollisionTest : public ::testing::Test {
 protected:
  // The character gets its size and place only after the loading, so the tests start from kRoleBox
  // and not from where the loading put it. Its feet at y 60 lie 4 units below the ground's top at
  // 64, which gives the terrain step an overlap to resolve.
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    cross = stageOf(1021, 2, CROSS_TYPE_GUARD);
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    role->setContentSize(kRoleBox.size);
    // Placed as the battle places it, and standing, so that its own step keeps it there.
    role->initPoint(kRoleBox.origin);
    role->setCollidingTypeY(TerrainContact::kStanding);
  }
  void TearDown() override {
    game()->destroy(true);
    GameClock::useSystemClock();
  }

  static GameService* game() { return GameService::getInstance(); }
  // The battle's queue holds the bullet; the pointer lives while the battle keeps it.
  static RecordingBullet* addBullet(const Rect& box, bool playerSide, float angle = 0.0f,
                                    const Vec2& anchor = Vec2()) {
    const auto bullet = engine::makeRef<RecordingBullet>(box, playerSide, angle, anchor);
    // The bullet waits in the queue of additions; the next gameLogic call both takes it into the
    // battle and tests it against the character, so one step is enough to see the outcome.
    game()->getAddMoves().pushBack(bullet.get());
    return bullet.get();
  }
  // A failed ASSERT leaves only this helper and not the calling test, which would go on without
  // the map.
  static void readStageElevensMap() { ASSERT_TRUE(map_battle::readMap("map/map_11.tmx")); }
  // A box 50 wide and 200 high that starts at x and stands on the ground's top at y 64. It goes
  // into the terrain of the loaded map, so readStageElevensMap has to come first.
  static CollisionShape* addWall(float x) {
    CollisionShape* wall = CollisionShape::create(100, x, 64, 50, 200, CollisionShape::kBox, 1);
    game()->getTerrain()->addShape(wall);
    return wall;
  }
  // An enemy of kind 1001 standing at the point, in the battle's live list after a frame.
  static RefPtr<Enemy> spawnEnemy(float x, float y) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(1001);
    placement->setX(x);
    placement->setY(y);
    testing_support::LogCapture quiet;
    return RefPtr<Enemy>(Enemy::create(placement.get()));
  }
  // The first shape of the map's terrain. It needs the map to be read, as front() of an empty list
  // is undefined; the walls added by addWall come after it.
  static CollisionShape* ground() { return game()->getTerrain()->getShapes().front().get(); }

  RefPtr<CrossInfo> cross;
  RefPtr<UserRole> role;
};

// Covers the order of the checks: the shield comes before the reflection, so a shielded character
// with a certain reflection still gives a null hit and no reversal. The last two rows share one
// box at y 160 to 164, above the character's top at 140. Flying right it misses; turned by 90
// degrees about (120, 162) it spans x 118 to 122 and y 112 to 212, and so reaches into the
// character.
TEST_F(GameServiceCollisionTest, AnEnemyBulletMeetingTheCharacterHitsItUnlessShieldedOrReflected) {
  struct Case {
    const char* what;
    Rect box;
    float angle;
    bool shielded;
    int reflectBuff;
    bool hitsRole;
    // The bullet is told of a collision with no target, so it ends without anyone being hurt.
    bool endsUnhurt;
    int reversals;
  };
  // The draw runs from 0 to 100: a buff of 101 always reflects.
  const Case cases[] = {
      {"on the character", Rect(110, 100, 10, 10), 0, false, 0, true, false, 0},
      {"on a shielded character", Rect(110, 100, 10, 10), 0, true, 101, false, true, 0},
      {"on a reflecting character", Rect(110, 100, 10, 10), 0, false, 101, false, false, 1},
      {"beside the character", Rect(200, 100, 10, 10), 0, false, 0, false, false, 0},
      // A long thin bullet over the character's head, turned upright about its middle.
      {"above, flying right", Rect(70, 160, 100, 4), 0, false, 0, false, false, 0},
      {"above, flying up", Rect(70, 160, 100, 4), 90, false, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setShielding(c.shielded);
    // The buffs are emptied first, so that the 101 of one row cannot carry over into a row that
    // expects no reflection.
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(RoleBaseSprite::kReflectBuff, c.reflectBuff);
    RecordingBullet* bullet = addBullet(c.box, false, c.angle, Vec2(0.5f, 0.5f));
    game()->gameLogic(1.0f / 60.0f);
    std::vector<engine::Node*> expected;
    if (c.hitsRole)
      expected.push_back(role.get());
    if (c.endsUnhurt)
      expected.push_back(nullptr);
    EXPECT_EQ(bullet->hits, expected);
    EXPECT_EQ(bullet->reversals, c.reversals);
    // Queued for removal only after the checks, since the battle may hold the last reference to
    // the bullet; without this it would stay on the character through the following rows.
    game()->getRemoveArray().pushBack(bullet);
  }
}

TEST_F(GameServiceCollisionTest, TheSeededDrawBelowBuffSixteenReflectsAtOrAboveItHits) {
  constexpr int kBuff = 50;
  role->getBuffHelper()->addBuff(RoleBaseSprite::kReflectBuff, kBuff);
  int reflected = 0;
  int hit = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::seed(seed);
    // Draws the number the battle is about to draw, then seeds again so that the battle gets the
    // same one. This holds only while the reflection is the first use of GameRandom within the
    // step. With the buff at 50, a draw of 49 reflects and a draw of 50 hits.
    const bool reflects = UtilMath::getRandNumber(101, 0) < kBuff;
    GameRandom::seed(seed);
    RecordingBullet* bullet = addBullet(Rect(110, 100, 10, 10), false);
    game()->gameLogic(1.0f / 60.0f);
    EXPECT_EQ(bullet->reversals, reflects ? 1 : 0);
    EXPECT_EQ(bullet->hits.size(), reflects ? 0u : 1u);
    (reflects ? reflected : hit) += 1;
    game()->getRemoveArray().pushBack(bullet);
  }
  // Without both outcomes among the eight seeds, one side of the comparison would go untested and
  // the loop would still pass.
  EXPECT_GT(reflected, 0) << "the seeds chosen show both outcomes";
  EXPECT_GT(hit, 0);
}

// The shield and a certain reflection are both on, so a contact by mistake would show either as a
// hit or as a reversal.
TEST_F(GameServiceCollisionTest, APlayersBulletNeverMeetsTheCharacter) {
  role->setShielding(true);
  role->getBuffHelper()->addBuff(RoleBaseSprite::kReflectBuff, 101);
  RecordingBullet* own = addBullet(Rect(110, 100, 10, 10), true);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_TRUE(own->hits.empty());
  EXPECT_EQ(own->reversals, 0);
}

TEST_F(GameServiceCollisionTest, TheCharacterAndAnEnemyOnScreenStandOnTheGroundAgainstAWall) {
  readStageElevensMap();
  // Like the character, the enemy starts at y 60, slightly inside the ground, and x 400 is within
  // the view the battle starts with.
  const RefPtr<Enemy> enemy = spawnEnemy(400, 60);
  ASSERT_TRUE(enemy);
  // Each wall's left edge lies under the middle of its character's feet.
  addWall(role->getShapeBoundingBox().getMidX());
  // The wall fills the space to the right of the feet's middle, hence blocked on the right below,
  // while the shape stood on must still be the ground and not the wall.
  addWall(enemy->getShapeBoundingBox().getMidX());
  game()->gameLogic(1.0f / 60.0f);
  for (RoleBaseSprite* character :
       {static_cast<RoleBaseSprite*>(role.get()), static_cast<RoleBaseSprite*>(enemy.get())}) {
    SCOPED_TRACE(character == role.get() ? "the character" : "the enemy");
    EXPECT_EQ(character->getCollidingTypeY(), TerrainContact::kStanding);
    EXPECT_EQ(character->getNowOnShape(false), ground());
    EXPECT_EQ(character->getCollidingTypeX(), TerrainContact::kBlockedRight);
  }
}

TEST_F(GameServiceCollisionTest, AnEnemyOffScreenIsNotResolvedUntilTheViewReachesIt) {
  readStageElevensMap();
  const RefPtr<Enemy> enemy = spawnEnemy(2000, 60);
  ASSERT_TRUE(enemy);
  // A marker: an enemy left alone keeps it, while one that is resolved in the open has it replaced
  // by kFree, as the second half shows.
  enemy->setCollidingTypeX(TerrainContact::kBlockedLeft);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(enemy->getCollidingTypeX(), TerrainContact::kBlockedLeft);
  EXPECT_EQ(enemy->getCollidingTypeY(), TerrainContact::kInAir);
  EXPECT_EQ(enemy->getNowOnShape(false), nullptr);

  // The map moved 1200 screen units left at scale 0.8: the screen shows map x 1500 to 2500.
  game()->setMapView(-1200.0f, 0.0f, 0.8f);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(enemy->getCollidingTypeX(), TerrainContact::kFree);
  EXPECT_EQ(enemy->getCollidingTypeY(), TerrainContact::kStanding);
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding)
      << "the character's contact is resolved wherever the view is";
}

TEST_F(GameServiceCollisionTest, ASoftPauseStillResolvesTheTerrainAndTheHits) {
  readStageElevensMap();
  RecordingBullet* bullet = addBullet(Rect(110, 100, 10, 10), false);
  // The second argument asks for the full stop: false pauses softly, true freezes the world as
  // well.
  game()->setPause(true, false);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
  EXPECT_EQ(bullet->hits, std::vector<engine::Node*>{role.get()});

  game()->setPause(true, true);
  // The character still overlaps the ground, so a step that resolved the contact would turn this
  // back to standing.
  role->setCollidingTypeY(TerrainContact::kInAir);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kInAir) << "a full stop resolves nothing";
  // The one hit is from the softly paused step; the bullet is still over the character but gets no
  // second one.
  EXPECT_EQ(bullet->hits.size(), 1u);
}

// The box spans y 50 to 60, inside the ground, and the segment falls from y 200 to y 20 through
// the ground's top at 64, so both must touch once a map is read. Before that the same questions
// have to answer false or null instead of failing on missing terrain.
TEST_F(GameServiceCollisionTest, TheTerrainTestsAskTheSectionsTerrainAndNothingBeforeAMap) {
  const Rect onGround(10, 50, 10, 10);
  const Vec2 above(10, 200);
  const Vec2 below(10, 20);
  EXPECT_FALSE(game()->collisionCheckShape(onGround));
  EXPECT_FALSE(game()->collisionRectAndBaseShap(onGround));
  EXPECT_EQ(game()->collisionRectAndBaseShap_fix(onGround), nullptr);
  EXPECT_FALSE(game()->collisionRectAndSegment(above, below));
  // A value the ground contact would overwrite, so its survival shows that the call left the
  // character alone.
  role->setCollidingTypeY(TerrainContact::kCeiling);
  game()->collisionShapeAddRole(role.get());
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kCeiling) << "no terrain, no contact";

  readStageElevensMap();
  EXPECT_TRUE(game()->collisionCheckShape(onGround));
  EXPECT_TRUE(game()->collisionRectAndBaseShap(onGround));
  EXPECT_EQ(game()->collisionRectAndBaseShap_fix(onGround), ground());
  EXPECT_TRUE(GameService::collisionCheckShape(onGround, ground()));
  EXPECT_FALSE(GameService::collisionCheckShape(onGround, nullptr));
  EXPECT_TRUE(game()->collisionRectAndSegment(above, below));
  EXPECT_TRUE(GameService::collisionCheckShapeWithRole(role.get(), ground()));
  EXPECT_FALSE(GameService::collisionCheckShapeWithRole(nullptr, ground()));
  // The same call as before the map, now made directly and without a battle step, replaces the
  // ceiling mark with standing.
  game()->collisionShapeAddRole(role.get());
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
  EXPECT_EQ(role->getNowOnShape(false), ground());
}

}  // namespace
