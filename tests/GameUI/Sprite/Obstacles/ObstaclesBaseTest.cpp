// An obstacle made from a map object and a kind of the sample package: what it shows, its
// index and script name, its health from the object or the stage, which boxes meet it, the
// hits that break it and the shots whose owner's life has ended.
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

#include <gtest/gtest.h>

#include <climits>

#include "../ActorTestBullet.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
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

// The sample kinds: 1 a crate (200 health, armature "crate"), 2 a barrel (100 health, no
// armature in the package), 3 a lift (no health).
constexpr int kCrate = 1;
constexpr int kBarrel = 2;
constexpr int kLift = 3;

class ObstaclesBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { game()->setCrossInfo(nullptr); }
  void TearDown() override {
    game()->setCrossInfo(nullptr);
    game()->getRemoveArray().clear();
    TriggerService::getInstance()->deleteAllObjs();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GameService* game() { return GameService::getInstance(); }
  static RefPtr<ObstaclesBase> place(int kind, ValueMap properties = {}) {
    properties.emplace("x", Value(200));
    properties.emplace("y", Value(64));
    testing_support::LogCapture quiet;
    return RefPtr<ObstaclesBase>(ObstaclesBase::createById(kind, properties));
  }
  static void hit(ObstaclesBase& obstacle, int damage) {
    obstacle.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
};

TEST_F(ObstaclesBaseTest, ShowsItsKindsArmatureOrALabelledBoxOrTheObjectsSize) {
  const RefPtr<ObstaclesBase> crate = place(kCrate);
  ASSERT_TRUE(crate);
  ASSERT_NE(crate->getArmature(), nullptr);
  EXPECT_EQ(crate->getArmature()->getName(), "crate");
  EXPECT_EQ(crate->getArmature()->getAnimation()->getCurrentMovementID(), "wait");
  EXPECT_EQ(crate->getContentSize(), crate->getArmature()->getContentSize());
  EXPECT_EQ(crate->getArmature()->getBoundingBox(), Rect(engine::Vec2(), crate->getContentSize()));

  const RefPtr<ObstaclesBase> barrel = place(kBarrel);
  EXPECT_EQ(barrel->getArmature(), nullptr);
  ASSERT_EQ(barrel->getChildrenCount(), 1u);
  auto* box = dynamic_cast<engine::Sprite*>(barrel->getChildren()[0]);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->getTexture()->isMissing());
  EXPECT_EQ(barrel->getContentSize(),
            engine::Size(ObstaclesBase::kDefaultSize, ObstaclesBase::kDefaultSize));

  const RefPtr<ObstaclesBase> sized = place(
      kCrate,
      {{"width", Value(90)}, {"height", Value(20)}, {"offsetX", Value(45)}, {"offsetY", Value(5)}});
  EXPECT_EQ(sized->getContentSize(), engine::Size(90, 20));
  EXPECT_EQ(sized->getArmature()->getPosition(), engine::Vec2(45, 5));
}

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
  for (const Reflected& r : {Reflected{"id", kLift}, Reflected{"dir", -1}, Reflected{"hp", 0},
                             Reflected{"maxHp", 0}, Reflected{"index", 7}}) {
    ASSERT_NE(lift->getCondition(r.name), nullptr) << r.name;
    EXPECT_EQ(lift->getCondition(r.name)->getValue<int>(), r.value) << r.name;
  }
  EXPECT_EQ(place(kBarrel)->getIndex(), 0);
}

TEST_F(ObstaclesBaseTest, HealthComesFromTheObjectElseTheRowScaledByTheStage) {
  const RefPtr<CrossInfo> stage = engine::makeRef<CrossInfo>();
  stage->setHpCoefficient(150);
  stage->setAttackCoefficient(50);
  struct Case {
    CrossInfo* stage;
    ValueMap properties;
    int hp;
    int att;
  };
  const Case cases[] = {
      {nullptr, {}, 100, 80},
      {stage.get(), {}, 150, 40},
      {stage.get(), {{"hp", Value("35.9")}, {"att", Value(12)}}, 35, 12},
      // A damaged map's numbers beyond the int range are held at its ends.
      {stage.get(), {{"hp", Value("1e10")}, {"att", Value(-1e10f)}}, INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    game()->setCrossInfo(c.stage);
    const RefPtr<ObstaclesBase> barrel = place(kBarrel, c.properties);
    EXPECT_EQ(barrel->getHp(), c.hp);
    EXPECT_EQ(barrel->getAtt(AttackNature::WEAPON_GUN), c.att);
  }
}

TEST_F(ObstaclesBaseTest, ABoxMeetsItOnlyInTheVisibleRange) {
  // The barrel's box is 200..260 by 64..124; the visible range starts at the map's origin.
  const RefPtr<ObstaclesBase> near = place(kBarrel);
  EXPECT_TRUE(near->collisionCheck(Rect(250, 100, 20, 4)));
  EXPECT_FALSE(near->collisionCheck(Rect(270, 100, 20, 4)));
  const RefPtr<ObstaclesBase> far = place(kBarrel, {{"x", Value(5000)}});
  EXPECT_FALSE(far->collisionCheck(Rect(5010, 100, 20, 4)));
}

TEST_F(ObstaclesBaseTest, TheOwnersGunAttackBreaksItAndItLeavesTheBattle) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<ObstaclesBase> crate = place(kCrate, {{"name1", Value("door")}});
  mapLayer->addChild(crate.get());
  const RefPtr<UserRole> shooter(UserRole::create());
  shooter->setAtt(150);
  ActorTestBullet bullet(Rect(210, 80, 8, 4), shooter.get());
  ActorTestBullet stray(Rect(210, 80, 8, 4));

  crate->underAttack(stray);  // no owner: no attack
  EXPECT_EQ(crate->getHp(), 200);
  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 50);
  EXPECT_EQ(crate->getCondition("hp")->getValue<int>(), 50);
  EXPECT_EQ(crate->getCondition("maxHp")->getValue<int>(), 200);
  EXPECT_TRUE(game()->getRemoveArray().empty());

  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 0);
  EXPECT_TRUE(crate->isDestroyed());
  EXPECT_EQ(crate->getParent(), nullptr);
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("door"), nullptr);
  ASSERT_EQ(game()->getRemoveArray().size(), 1u);
  EXPECT_EQ(game()->getRemoveArray().at(0), crate.get());
  // A broken obstacle is met by nothing and takes no more hits.
  EXPECT_FALSE(crate->collisionCheck(Rect(210, 80, 8, 4)));
  hit(*crate, 10);
  EXPECT_EQ(game()->getRemoveArray().size(), 1u);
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
  const RefPtr<BulletVO> shot = BulletVO::create(shooter.get(), 0, 8, 0, 0, 1, 0, 0, 900, 1);
  crate->underAttack(bullet);
  ASSERT_EQ(crate->getHp(), 170) << "the living shooter's attack";

  // The shooter dies and its pool hands it, stronger, to the next spawn while the shot flies.
  shooter->leaveBattle();
  const RefPtr<Enemy> stranger(Enemy::create(placement.get()));
  ASSERT_EQ(stranger, shooter);
  stranger->setAtt(150);
  crate->underAttack(bullet);
  EXPECT_EQ(crate->getHp(), 170) << "the hit finds no owner and takes nobody's attack";
  EXPECT_EQ(bullet.getOwner(), nullptr);
  EXPECT_EQ(shot->getOwner(), nullptr);
  game()->getAddEnemys().clear();
}

TEST_F(ObstaclesBaseTest, AHitBelowOneBreaksItAndAnObstacleWithoutHealthStays) {
  const RefPtr<ObstaclesBase> barrel = place(kBarrel, {{"hp", Value(10)}});
  hit(*barrel, 9);
  EXPECT_FALSE(barrel->isDestroyed());
  hit(*barrel, 1);
  EXPECT_TRUE(barrel->isDestroyed());

  const RefPtr<ObstaclesBase> lift = place(kLift);
  hit(*lift, 1000);
  EXPECT_FALSE(lift->isDestroyed());
  EXPECT_EQ(game()->getRemoveArray().size(), 1u);
}

TEST_F(ObstaclesBaseTest, AKindWithoutARowIsNotMade) {
  testing_support::LogCapture log;
  EXPECT_EQ(ObstaclesBase::createById(999, {}), nullptr);
  EXPECT_FALSE(ObstaclesBase::loadTex(999));
  EXPECT_TRUE(ObstaclesBase::loadTex(kCrate));
}

}  // namespace
