// An obstacle made from a map object and a kind of the sample package: what it shows, its
// index and script name, its health from the object or the stage, which boxes meet its bodies,
// the hits that break it, the shots whose owner's life has ended, its removal by the scripts
// and the sprites its names lead the scripts to.
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "../ActorTestBullet.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Rect;
using engine::RefPtr;
using engine::Value;
using engine::ValueMap;

// The sample kinds: 1 a crate (200 health, a 30 x 30 body), 2 a barrel (100 health, a 24 x 36
// body), 3 a lift (no health, no body a hit meets); 4 a wall of the tests' own, whose armature
// the package does not have.
constexpr int kCrate = 1;
constexpr int kBarrel = 2;
constexpr int kLift = 3;
// The database has no row for this kind until SetUp inserts one, which gives it 500 health and the
// armature name "wall".
constexpr int kWall = 4;

// The stage, the removal list, the script names and the database are reached through singletons
// that outlive a test, so the fixture resets what the tests read: each one begins with no stage
// set and with a row for the wall kind.
class ObstaclesBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no stage the health and attack come unscaled from the kind's row, which the tests that
    // expect a crate of exactly 200 or a barrel of exactly 100 rely on.
    game()->setCrossInfo(nullptr);
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO ObstaclesInfo (id, resName, hp) VALUES (?1, ?2, ?3)",
        {SqlValue(std::int64_t{kWall}), SqlValue(std::string("wall")), SqlValue(std::int64_t{500})},
        true, false));
  }
  // Two tests look up the name "door" and several expect the removal list to be empty or of an
  // exact size, so an entry left behind by one test would change the result of another. The pool
  // goes last and drops the references that the factory functions left pending.
  void TearDown() override {
    game()->setCrossInfo(nullptr);
    game()->getRemoveArray().clear();
    TriggerService::getInstance()->deleteAllObjs();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GameService* game() { return GameService::getInstance(); }
  // The map is taken by value, so the additions below never reach the caller's case table. A kind
  // without a row would give an empty pointer here, so callers that may get none have to check.
  static RefPtr<ObstaclesBase> place(int kind, ValueMap properties = {}) {
    // emplace leaves a key that is already there alone, so a case may bring its own position: with
    // {"x", 5000} the obstacle stands at 5000, 64 instead of 200, 64.
    properties.emplace("x", Value(200));
    properties.emplace("y", Value(64));
    testing_support::LogCapture quiet;
    return RefPtr<ObstaclesBase>(ObstaclesBase::createById(kind, properties));
  }
  // Passes the damage as a plain number with no attacker, unlike the overload that takes a bullet
  // and gets its damage from the attack of the bullet's owner.
  static void hit(ObstaclesBase& obstacle, int damage) {
    obstacle.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
};

// Covers the three sources of the content size: the armature's own size, the default square when
// the armature is missing, and the width and height of the map object, which win over the
// armature's.
TEST_F(ObstaclesBaseTest, ShowsItsKindsArmatureOrALabelledBoxOrTheObjectsSize) {
  const RefPtr<ObstaclesBase> crate = place(kCrate);
  ASSERT_TRUE(crate);
  ASSERT_NE(crate->getArmature(), nullptr);
  EXPECT_EQ(crate->getArmature()->getName(), "crate");
  EXPECT_EQ(crate->getArmature()->getAnimation()->getCurrentMovementID(), "wait");
  EXPECT_EQ(crate->getContentSize(), crate->getArmature()->getContentSize());
  // The armature's box begins at 0, 0 of the obstacle, so the obstacle's position is the lower
  // left corner of what it shows. The body ranges in the collision test below count from that
  // corner.
  EXPECT_EQ(crate->getArmature()->getBoundingBox(), Rect(engine::Vec2(), crate->getContentSize()));

  const RefPtr<ObstaclesBase> wall = place(kWall);
  EXPECT_EQ(wall->getArmature(), nullptr);
  // Has to stop the test on failure, as the next line takes the first child without looking
  // whether there is one.
  ASSERT_EQ(wall->getChildrenCount(), 1u);
  auto* box = dynamic_cast<engine::Sprite*>(wall->getChildren()[0]);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->getTexture()->isMissing());
  EXPECT_EQ(wall->getContentSize(),
            engine::Size(ObstaclesBase::kDefaultSize, ObstaclesBase::kDefaultSize));

  const RefPtr<ObstaclesBase> sized = place(
      kCrate,
      {{"width", Value(90)}, {"height", Value(20)}, {"offsetX", Value(45)}, {"offsetY", Value(5)}});
  // The offsets move the armature inside the obstacle and leave the size at the given 90 by 20.
  EXPECT_EQ(sized->getContentSize(), engine::Size(90, 20));
  EXPECT_EQ(sized->getArmature()->getPosition(), engine::Vec2(45, 5));
  EXPECT_EQ(sized->getOffsetX(), 45);
  EXPECT_EQ(sized->getOffsetY(), 5);
}

// The object's "id" is the obstacle's index, not its kind. To the scripts the condition "id" means
// the kind and "index" the object's number, so this lift reports 3 and 7; mixing the two up would
// still compile.
TEST_F(ObstaclesBaseTest, TakesItsIndexDirAndScriptNameFromTheObject) {
  const RefPtr<ObstaclesBase> lift =
      place(kLift, {{"id", Value(7)}, {"dir", Value(-1)}, {"name1", Value("lift")}});
  EXPECT_EQ(lift->getIndex(), 7);
  EXPECT_EQ(lift->getDir(), -1);
  EXPECT_EQ(lift->getDtype(), -1);
  EXPECT_EQ(lift->getPosition(), engine::Vec2(200, 64));
  EXPECT_EQ(lift->getOrigin(), engine::Vec2(200, 64));
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("lift"), lift.get());
  // What the level scripts read of it.
  struct Reflected {
    const char* name;
    int value;
  };
  // Both are changed after the lift is made, so the conditions below have to give the current
  // values and not those from its creation.
  lift->setOldHp(4);
  lift->setState(2);
  for (const Reflected& r : {Reflected{"id", kLift}, Reflected{"dir", -1}, Reflected{"hp", 0},
                             Reflected{"maxHp", 0}, Reflected{"index", 7}, Reflected{"oldHp", 4},
                             Reflected{"state", 2}, Reflected{"nowR", 0}}) {
    // A name that is not reflected gives null, so this must stop the test before the value is read
    // through the pointer.
    ASSERT_NE(lift->getCondition(r.name), nullptr) << r.name;
    EXPECT_EQ(lift->getCondition(r.name)->getValue<int>(), r.value) << r.name;
  }
  // An object without an "id" gets index 0.
  EXPECT_EQ(place(kBarrel)->getIndex(), 0);
}

// The coefficients are percentages and apply to the row's numbers alone: a barrel's 100 health at
// 150 becomes 150 and its 80 attack at 50 becomes 40, while numbers given by the object are taken
// unscaled.
TEST_F(ObstaclesBaseTest, HealthComesFromTheObjectElseTheRowScaledByTheStage) {
  const RefPtr<CrossInfo> stage = engine::makeRef<CrossInfo>();
  stage->setHpCoefficient(150);
  stage->setAttackCoefficient(50);
  struct Case {
    int kind;
    CrossInfo* stage;
    ValueMap properties;
    int hp;
    int att;
  };
  // A health of 0 in the object counts as not given, so the crate falls back to its row: 200 * 150
  // / 100 = 300. The text "35.9" is cut to 35, not rounded, and is not scaled by the stage.
  const Case cases[] = {
      {kBarrel, nullptr, {}, 100, 80},
      {kBarrel, stage.get(), {}, 150, 40},
      {kCrate, stage.get(), {{"hp", Value(0)}}, 300, 0},
      {kBarrel, stage.get(), {{"hp", Value("35.9")}, {"att", Value(12)}}, 35, 12},
      // A damaged map's numbers beyond the int range are held at its ends.
      {kBarrel, stage.get(), {{"hp", Value("1e10")}, {"att", Value(-1e10f)}}, INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // Set before the obstacle is made, so that the coefficients are in place when its health is
    // worked out.
    game()->setCrossInfo(c.stage);
    const RefPtr<ObstaclesBase> barrel = place(c.kind, c.properties);
    EXPECT_EQ(barrel->getHp(), c.hp);
    EXPECT_EQ(barrel->getAtt(AttackNature::WEAPON_GUN), c.att);
  }
}

TEST_F(ObstaclesBaseTest, ABoxMeetsItsBodiesOnlyInTheVisibleRange) {
  // Placed at 200, 64; the visible range starts at the map's origin. The barrel's body covers
  // 200..224 by 64..100, the crate's 200..230 by 64..94; the lift's bodies are never hit and the
  // wall has none.
  struct Case {
    int kind;
    ValueMap properties;
    Rect box;
    bool meets;
  };
  // The box at 226 lies beyond the barrel's right edge of 224 but inside the crate's of 230, so
  // the same box tells the two bodies apart. The crate at 5000 would cover 5000..5030 and contain
  // the box's corner at 5010, 80; what rejects it is the visible range.
  const Case cases[] = {
      {kBarrel, {}, Rect(210, 90, 4, 4), true},
      {kBarrel, {}, Rect(226, 90, 4, 4), false},
      {kBarrel, {}, Rect(210, 104, 4, 4), false},
      {kCrate, {}, Rect(226, 90, 4, 4), true},
      {kCrate, {{"x", Value(5000)}}, Rect(5010, 80, 4, 4), false},
      {kLift, {}, Rect(210, 70, 4, 4), false},
      {kWall, {}, Rect(210, 70, 4, 4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.box.getMinX()));
    const RefPtr<ObstaclesBase> obstacle = place(c.kind, c.properties);
    EXPECT_EQ(obstacle->collisionCheck(c.box), c.meets);
    // With no rotation the overload that takes an angle and an anchor must agree with the plain
    // one in each case.
    EXPECT_EQ(obstacle->collisionCheck(c.box, 0.0f, engine::Vec2()), c.meets);
  }
  // An upright box beside the barrel's body, turned by 90 degrees about its middle, lies
  // across the body.
  const RefPtr<ObstaclesBase> barrel = place(kBarrel);
  // It covers 240..242 by 57..107 with its middle at 241, 82. Turned by 90 degrees it covers
  // 216..266 by 81..83, which reaches into the barrel's 200..224 by 64..100.
  const Rect upright(240, 57, 2, 50);
  EXPECT_FALSE(barrel->collisionCheck(upright, 0.0f, engine::Vec2(0.5f, 0.5f)));
  EXPECT_TRUE(barrel->collisionCheck(upright, 90.0f, engine::Vec2(0.5f, 0.5f)));
  // Facing left, its bodies are mirrored inside its width.
  const RefPtr<ObstaclesBase> sized = place(kBarrel, {{"width", Value(60)}, {"height", Value(36)}});
  // Inside a width of 60 the body's 0..24 mirrors to 36..60, that is 236..260 on the map. The box
  // at 250..254 therefore misses before the flip and meets after it.
  EXPECT_FALSE(sized->collisionCheck(Rect(250, 90, 4, 4)));
  // The obstacle has already been checked once, so the flip has to count at the next check and not
  // be hidden by bodies kept from the first.
  sized->setScaleX(-1.0f);
  EXPECT_TRUE(sized->collisionCheck(Rect(250, 90, 4, 4)));
}

TEST_F(ObstaclesBaseTest, TheOwnersGunAttackBreaksItAndTheScriptsTakeItAway) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<ObstaclesBase> crate = place(kCrate, {{"name1", Value("door")}});
  // Gives the obstacle a parent, without which the later check that a broken crate stays on the
  // map would prove nothing.
  mapLayer->addChild(crate.get());
  const RefPtr<UserRole> shooter(UserRole::create());
  // Two hits of 150 take the crate from 200 to 50 and then to 0: the second would lead to -100,
  // but the health is held at 0.
  shooter->setAtt(150);
  ActorTestBullet bullet(Rect(210, 80, 8, 4), shooter.get());
  ActorTestBullet stray(Rect(210, 80, 8, 4));

  crate->underAttack(stray);  // no owner: no attack
  EXPECT_EQ(crate->getHp(), 200);
  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 50);
  // The old health is the value just before the latest hit, while "maxHp" keeps the 200 it started
  // with.
  EXPECT_EQ(crate->getOldHp(), 200);
  EXPECT_EQ(crate->getCondition("hp")->getValue<int>(), 50);
  EXPECT_EQ(crate->getCondition("maxHp")->getValue<int>(), 200);

  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 0);
  EXPECT_EQ(crate->getOldHp(), 50);
  EXPECT_TRUE(crate->isDestroyed());
  // Broken, it stays where it is until the scripts take it away, and takes no more hits.
  EXPECT_EQ(crate->getParent(), mapLayer.get());
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("door"), crate.get());
  // Breaking marks the crate as destroyed and queues nothing; the queue is filled by destroy(),
  // which is tested on its own below.
  EXPECT_TRUE(game()->getRemoveArray().empty());
  hit(*crate, 10);
  // Had the hit on the broken crate been counted, the old health would now be 0, the health before
  // that hit.
  EXPECT_EQ(crate->getOldHp(), 50);
}

TEST_F(ObstaclesBaseTest, DestroyQueuesItsShapesAndItselfAndTakesItOffTheSceneByFlag) {
  struct Case {
    int flags;
    std::size_t queued;  // its top shape, then itself
    bool onScene;
    bool named;
  };
  // The flags add up. Shapes alone queues the top shape; the battle flag also queues the obstacle
  // and takes back its script name; the scene flag removes it from its parent and empties its
  // shape list.
  const Case cases[] = {
      {ObstaclesBase::kDestroyShapes, 1, true, true},
      {ObstaclesBase::kDestroyShapes | ObstaclesBase::kDestroyFromBattle, 2, true, false},
      {ObstaclesBase::kDestroyShapes | ObstaclesBase::kDestroyFromBattle |
           ObstaclesBase::kDestroyFromScene,
       2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    game()->getRemoveArray().clear();
    const RefPtr<engine::Node> mapLayer(engine::Node::create());
    const RefPtr<ObstaclesBase> crate = place(kCrate, {{"name1", Value("door")}});
    mapLayer->addChild(crate.get());
    ASSERT_EQ(crate->getCollisionShapes().size(), 1u);
    // Fetched before destroy(), because in the last case the list is empty afterwards. The shape
    // must come ahead of the obstacle in the queue.
    CollisionShape* top = crate->getCollisionShapes().at(0);
    crate->destroy(c.flags);
    ASSERT_EQ(game()->getRemoveArray().size(), c.queued);
    EXPECT_EQ(game()->getRemoveArray().at(0), top);
    if (c.queued == 2) {
      EXPECT_EQ(game()->getRemoveArray().at(1), crate.get());
    }
    EXPECT_EQ(crate->getParent() != nullptr, c.onScene);
    EXPECT_EQ(TriggerService::getInstance()->getObjByName("door") != nullptr, c.named);
    EXPECT_EQ(crate->getCollisionShapes().empty(), !c.onScene);
  }
}

// A name is looked up among the registered script names first. Failing that, the obstacle's own
// property of that name is read as an index: "door" holds 40, the index of the second obstacle. An
// index nobody has and a name without a property both give null.
TEST_F(ObstaclesBaseTest, ItsNamesLeadTheScriptsToRegisteredSpritesThenToIndices) {
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(ValueMap{}));
  placement->setId(1003);
  testing_support::LogCapture quiet;
  const RefPtr<Enemy> enemy(Enemy::create(placement.get()));
  ASSERT_TRUE(enemy);
  // The lookup by index needs the sprite in the battle's lists, so the test enters the enemy and
  // the door itself. The lever is in neither and is found by its script name.
  game()->getEnemys().pushBack(enemy.get());
  const RefPtr<ObstaclesBase> door = place(kBarrel, {{"id", Value(40)}});
  game()->getObstacles().pushBack(door.get());
  const RefPtr<ObstaclesBase> lever = place(kCrate, {{"id", Value(41)},
                                                     {"guard", Value(enemy->getIndex())},
                                                     {"door", Value(40)},
                                                     {"nobody", Value(77)},
                                                     {"name1", Value("lever")}});
  TriggerService::getInstance()->addObj("boss", enemy.get());
  struct Case {
    const char* name;
    SpriteBase* found;
  };
  const Case cases[] = {
      {"boss", enemy.get()}, {"lever", lever.get()}, {"guard", enemy.get()},
      {"door", door.get()},  {"nobody", nullptr},    {"unknown", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(lever->getTargetByName(c.name), c.found) << c.name;
  // TearDown does not empty these battle lists, so the test has to do it, or its sprites would
  // still be found by index in later tests.
  game()->getEnemys().clear();
  game()->getObstacles().clear();
  game()->getAddEnemys().clear();
}

TEST_F(ObstaclesBaseTest, AShotOfAnEnemyBackInItsPoolCreditsNobodyAfterTheNextSpawn) {
  const RefPtr<ObstaclesBase> crate = place(kCrate);
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(ValueMap{}));
  placement->setId(1001);
  testing_support::LogCapture quiet;
  const RefPtr<Enemy> shooter(Enemy::create(placement.get()));
  ASSERT_TRUE(shooter);
  shooter->setAtt(30);
  ActorTestBullet bullet(Rect(210, 80, 8, 4), shooter.get());
  // A second kind of shot with the same owner, made while the shooter is alive, so that both ways
  // of remembering an owner are tested.
  const RefPtr<BulletVO> shot = BulletVO::create(shooter.get(), 0, 8, 0, 0, 1, 0, 0, 900, 1);
  crate->underAttack(bullet);
  ASSERT_EQ(crate->getHp(), 170) << "the living shooter's attack";

  // The shooter dies and its pool hands it, stronger, to the next spawn while the shot flies.
  shooter->leaveBattle();
  const RefPtr<Enemy> stranger(Enemy::create(placement.get()));
  // The test depends on the pool handing back the very same object: the address is equal, so a
  // shot that merely kept a pointer would take the new enemy for its owner.
  ASSERT_EQ(stranger, shooter);
  // A hit wrongly credited to the new enemy would leave 170 - 150 = 20 health, far from the
  // expected 170.
  stranger->setAtt(150);
  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 170) << "the hit finds no owner and takes nobody's attack";
  EXPECT_EQ(bullet.getOwner(), nullptr);
  EXPECT_EQ(shot->getOwner(), nullptr);
  game()->getAddEnemys().clear();
}

TEST_F(ObstaclesBaseTest, AHitBelowOneBreaksItEvenWithoutHealthToStartWith) {
  const RefPtr<ObstaclesBase> barrel = place(kBarrel, {{"hp", Value(10)}});
  // Leaves 10 - 9 = 1, the lowest health at which the barrel still stands; the next hit of 1
  // brings it to 0 and breaks it.
  hit(*barrel, 9);
  EXPECT_FALSE(barrel->isDestroyed());
  hit(*barrel, 1);
  EXPECT_TRUE(barrel->isDestroyed());

  const RefPtr<ObstaclesBase> lift = place(kLift);
  // No health does not mean unbreakable, nor broken from the start: the lift stands at 0 until the
  // first hit takes it below one.
  ASSERT_EQ(lift->getHp(), 0);
  hit(*lift, 1);
  EXPECT_TRUE(lift->isDestroyed());
  EXPECT_TRUE(game()->getRemoveArray().empty());
}

TEST_F(ObstaclesBaseTest, AKindWithoutARowIsNotMade) {
  testing_support::LogCapture log;
  EXPECT_EQ(ObstaclesBase::createById(999, {}), nullptr);
  EXPECT_FALSE(ObstaclesBase::loadTex(999));
  // The crate's row exists, so this shows that the refusal above comes from the missing row and
  // not from loading as such.
  EXPECT_TRUE(ObstaclesBase::loadTex(kCrate));
}

}  // namespace
