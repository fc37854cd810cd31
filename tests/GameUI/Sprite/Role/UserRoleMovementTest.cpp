// The player's character's step in a battle of stage 11 (ground: the box 0, 0, 3200 x 64; a
// platform 608, 160, 224 x 32): its falls and the fall out of the map, its jumps, the slow-down
// of the enemies it touches and the enemies its automatic aim takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxHp = 1000;
// Stage 11's shapes in its terrain's order.
constexpr int kGround = 0;
constexpr int kPlatform = 1;

GameService* game() {
  return GameService::getInstance();
}

// How far the role's damage rule may spread a hit of that damage from it.
int spreadOf(int damage) {
  return damage / 10 + 1;
}

class UserRoleMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(CROSS_TYPE_STORY);
    game()->setCrossInfo(stage.get());
    role = UserRole::create();
    ASSERT_TRUE(role);
    role->setContentSize(engine::Size(30, 60));
    role->setMaxHp(kMaxHp);
    role->setHp(kMaxHp);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    ASSERT_TRUE(map_battle::readMap("map/map_11.tmx"));
    game()->setMapView(0.0f, 0.0f, 0.8f);
    game()->setMapWidth(3200.0f);
    // The dust of a hard landing, which the battle's loading reads.
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "armature/effects/FKhui/FKhui.ExportJson"));
    standOn(kGround, 100.0f);
  }
  void TearDown() override {
    game()->setAttButtonClicked(false);
    game()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  static CollisionShape* shape(int index) {
    return game()->getTerrain()->getShapes()[static_cast<std::size_t>(index)].get();
  }

  // The character standing on a shape of the terrain at that x.
  void standOn(int index, float x) {
    CollisionShape* ground = shape(index);
    role->setX(x);
    role->setY(ground->getBoundingBox().getMaxY() - 1.0f);
    role->setPosition(role->getX(), role->getY());
    role->setNowOnShape(ground);
    role->setCollidingTypeY(TerrainContact::kStanding);
  }

  // An enemy of kind 1001 (24 x 40) standing at the point, in the battle's live list.
  Enemy* enemyAt(float x, float y) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(1001);
    placement->setX(x);
    placement->setY(y);
    Enemy* enemy = Enemy::create(placement.get());
    EXPECT_TRUE(enemy);
    if (!enemy)
      return nullptr;
    enemy->setContentSize(engine::Size(24, 40));
    game()->getEnemys().takeAll(game()->getAddEnemys());
    return enemy;
  }

  engine::RefPtr<CrossInfo> stage;
  engine::RefPtr<UserRole> role;
};

// A fall is measured from where the character first fell faster than 5 to where it lands;
// the first 320 units are free, every 640 more cost the whole maximum health (a hit of that
// damage, spread by a tenth either way, on a character without armour).
TEST_F(UserRoleMovementTest, LandingCostsTheFallBeyond320OverSixHundredAndFortyOfTheHealth) {
  struct Case {
    float fall;
    int hpAfter;
  };
  const Case cases[] = {{320.0f, kMaxHp}, {640.0f, kMaxHp / 2}, {960.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fall);
    role->setHp(kMaxHp);
    role->setArmor(0);
    role->setLastHurtTime(0);
    const float start = 1200.0f;
    role->setY(start);
    role->setAy(-6.0f);
    role->setCollidingTypeY(TerrainContact::kInAir);
    EXPECT_TRUE(role->getJumping()) << "falling faster than 5 is being in the air";
    role->move(kStep);
    EXPECT_FLOAT_EQ(role->getFallStartY(), start);
    role->setY(start - c.fall);
    role->setCollidingTypeY(TerrainContact::kStanding);
    EXPECT_NEAR(role->getHp(), c.hpAfter, spreadOf(kMaxHp - c.hpAfter));
    EXPECT_FALSE(role->getJumping());
    EXPECT_FLOAT_EQ(role->getFallStartY(), 0.0f);
    EXPECT_FLOAT_EQ(role->getAy(), 0.0f);
  }
}

// Below -300 the character takes 60 % of its maximum health as a hit (armour first; none here)
// and, alive, comes back on the top of the shape it stood on last, at that shape's nearer end.
TEST_F(UserRoleMovementTest, FallingOutOfTheMapCostsSixtyPerCentAndRevivesOnTheLastShape) {
  struct Case {
    const char* what;
    int hpBefore;
    int hpAfter;
    engine::Vec2 revivedAt;
  };
  const engine::Rect platform = shape(kPlatform)->getBoundingBox();
  const Case cases[] = {
      {"survives", kMaxHp, 400, engine::Vec2(platform.getMinX(), platform.getMaxY() + 1.0f)},
      {"dies", 500, 0, engine::Vec2(620.0f, -301.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->endRevivalPose();
    standOn(kPlatform, 620.0f);
    role->setHp(c.hpBefore);
    role->setArmor(0);
    role->setY(-301.0f);
    role->setCollidingTypeY(TerrainContact::kInAir);
    role->move(kStep);
    EXPECT_NEAR(role->getHp(), c.hpAfter, spreadOf(kMaxHp * 6 / 10));
    EXPECT_FLOAT_EQ(role->getX(), c.revivedAt.x);
    if (c.hpAfter > 0) {
      EXPECT_FLOAT_EQ(role->getY(), c.revivedAt.y);
      EXPECT_EQ(role->getPosition(), c.revivedAt);
      EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
      EXPECT_EQ(role->getJumpCount(), 0);
    } else {
      EXPECT_LT(role->getY(), UserRole::kFallOutY) << "the dead are not brought back";
    }
  }
}

// A character that never stood on a shape (its stack of shapes is empty) comes back on the
// section's nearest shape instead of reading a shape that is not there.
TEST_F(UserRoleMovementTest, FallingOutWithoutAShapeStoodOnRevivesOnTheNearestShape) {
  const engine::RefPtr<UserRole> newcomer(UserRole::create());
  newcomer->setContentSize(engine::Size(30, 60));
  newcomer->setMaxHp(kMaxHp);
  newcomer->setHp(kMaxHp);
  newcomer->setArmor(0);
  newcomer->setX(900.0f);
  newcomer->setY(-301.0f);
  newcomer->move(kStep);
  // The ground lies under x 900 (the platform ends at 832); its left end is the nearer.
  const engine::Rect ground = shape(kGround)->getBoundingBox();
  EXPECT_NEAR(newcomer->getHp(), 400, spreadOf(600));
  EXPECT_FLOAT_EQ(newcomer->getX(), ground.getMinX());
  EXPECT_FLOAT_EQ(newcomer->getY(), ground.getMaxY() + 1.0f);
}

// The jump button jumps, jumps again in the air, and a third press changes nothing.
TEST_F(UserRoleMovementTest, AThirdJumpPressIsIgnored) {
  role->jump();
  EXPECT_EQ(role->getJumpCount(), 1);
  EXPECT_FLOAT_EQ(role->getAy(), 11.0f);
  EXPECT_TRUE(role->getJumping());
  EXPECT_FLOAT_EQ(role->getJumpAngle(), 15.0f);
  role->setAy(2.0f);
  role->jump();
  EXPECT_EQ(role->getJumpCount(), 2);
  EXPECT_FLOAT_EQ(role->getAy(), 11.0f);
  EXPECT_FLOAT_EQ(role->getJumpAngle(), 20.0f);
  role->setAy(2.0f);
  role->jump();
  EXPECT_EQ(role->getJumpCount(), 2);
  EXPECT_FLOAT_EQ(role->getAy(), 2.0f);
  // Landing starts the count again.
  role->setAy(-1.0f);
  role->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_EQ(role->getJumpCount(), 0);
  EXPECT_FALSE(role->getJumping());
}

// Using a skill or charging a gun keeps the character on the ground.
TEST_F(UserRoleMovementTest, NoJumpWhileUsingASkillOrChargingAGun) {
  struct Case {
    const char* what;
    bool skilling;
    bool charging;
  };
  const Case cases[] = {{"using a skill", true, false}, {"charging a gun", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setSkilling(c.skilling);
    role->setXuliing(c.charging);
    role->jump();
    EXPECT_EQ(role->getJumpCount(), 0);
    EXPECT_FALSE(role->getJumping());
    EXPECT_FLOAT_EQ(role->getAy(), 0.0f);
  }
}

// An enemy the character touches halves its speed for the step, except in PVP and while a
// wingman's hook makes it immune.
TEST_F(UserRoleMovementTest, TouchingAnEnemyHalvesTheSpeedExceptInPvpOrUnderTheHook) {
  struct Case {
    const char* what;
    float enemyX;
    int crossType;
    bool immune;
    float speed;
  };
  const float base = role->getBaseMoveSpeed();
  const Case cases[] = {
      {"touching", 105.0f, CROSS_TYPE_STORY, false, base / 2},
      {"apart", 400.0f, CROSS_TYPE_STORY, false, base},
      {"touching in PVP", 105.0f, CROSS_TYPE_PVP, false, base},
      {"touching, immune", 105.0f, CROSS_TYPE_STORY, true, base},
  };
  ASSERT_GT(base, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy* enemy = enemyAt(c.enemyX, 64.0f);
    ASSERT_TRUE(enemy);
    stage->setCrossType(c.crossType);
    role->setOnDecelerationing(c.immune ? UserRole::Hook([] { return true; }) : UserRole::Hook());
    role->move(kStep);
    EXPECT_FLOAT_EQ(role->getMoveSpeed(), c.speed);
    enemy->setVisible(false);
  }
}

// The automatic aim takes the nearest enemy ahead whose angle lies outside the sectors
// straight up and down; an enemy behind or straight above is never taken.
TEST_F(UserRoleMovementTest, AutomaticAimSkipsEnemiesBehindAndInTheRefusedSectors) {
  // The starting pistol is aimed by hand; this one aims at enemies.
  ASSERT_TRUE(role->getGun() && role->getGun()->getGunInfo());
  role->getGun()->getGunInfo()->setAimNeed(1);
  const engine::Vec2 shoulder = role->getArmAnchorPoint(true);
  struct Case {
    const char* what;
    engine::Vec2 offset;  // of the enemy's box centre from the shoulder
    bool taken;
  };
  const Case cases[] = {
      {"ahead", engine::Vec2(200.0f, 10.0f), true},
      {"behind", engine::Vec2(-200.0f, 10.0f), false},
      {"straight above", engine::Vec2(20.0f, 300.0f), false},
      {"too far", engine::Vec2(1900.0f, 10.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setScaleX(1.0f);
    // The enemy's aim point is its box centre raised by a quarter of its 40 units.
    const engine::Vec2 centre = shoulder + c.offset;
    Enemy* enemy = enemyAt(centre.x - 12.0f, centre.y - 20.0f - 10.0f);
    ASSERT_TRUE(enemy);
    role->move(kStep);
    if (c.taken)
      EXPECT_NE(role->getAimAngle(), 0.0f);
    else
      EXPECT_FLOAT_EQ(role->getAimAngle(), 0.0f);
    enemy->setVisible(false);
  }
}

// The muzzle lies the skin's shift above the arm; an enemy nearer than that shift would ask
// for the arc sine of more than 1. The aim holds it at 1 and the arm keeps a real angle.
TEST_F(UserRoleMovementTest, AnEnemyNearerThanTheMuzzleShiftStillGivesTheArmAnAngle) {
  ASSERT_TRUE(role->getGun() && role->getGun()->getSkinGunInfo());
  role->getGun()->getGunInfo()->setAimNeed(1);
  UserSkinGunInfo* look = role->getGun()->getSkinGunInfo();
  look->setShiftingX1(0);
  look->setShiftingX2(0);
  look->setShiftingX3(0);
  look->setShiftingY1(5000);
  look->setShiftingY2(5000);
  look->setShiftingY3(5000);
  role->setScaleX(1.0f);
  // 20 units up and ahead at 60 degrees: held at 1, the sine turns the arm 90 degrees down from
  // there, to 30 degrees below the horizontal, which the arm may take.
  const engine::Vec2 centre = role->getArmAnchorPoint(true) + engine::Vec2(10.0f, 17.0f);
  ASSERT_TRUE(enemyAt(centre.x - 12.0f, centre.y - 20.0f - 10.0f));
  role->move(kStep);
  EXPECT_TRUE(std::isfinite(role->getAimAngle()));
  EXPECT_NE(role->getAimAngle(), 0.0f) << "the near enemy is taken";
  EXPECT_TRUE(std::isfinite(role->getArmAngle()));
  EXPECT_TRUE(std::isfinite(role->getAttDirection()));
}

}  // namespace
