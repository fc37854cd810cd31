// The character base's movement step: walking with its speed buffs, the knock-back that fades
// and stops at walls, gravity with its limits, jumps and the fall through a shape, standing on
// flat shapes and slopes, and the stack of shapes stood on.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameUI/Sprite/Role/RoleFixture.h"
#include "Service/Game/TerrainContact.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using role_fixture::makeRole;
using role_fixture::RoleTest;
using role_fixture::TestRole;

// Each test builds a character, gives it by hand the contact, buffs or shape that the battle's
// terrain would otherwise supply, then steps it with move and compares the place it reached.
// Speeds are counted per frame of a sixtieth of a second, and a longer step scales them. The
// vertical contact links the tests: standing holds the character up and lets it take a shape's
// height, while in the air gravity changes the vertical speed first and the height after it.
// Shapes come from the battle's terrain, which the character asks whether they are still there.
constexpr float kFrame = 1.0f / 60.0f;

// A character standing still on nothing (nothing pulls it down).
engine::RefPtr<TestRole> standingRole(float x = 100.0f) {
  engine::RefPtr<TestRole> role = makeRole(x, 100);
  // A new character starts in the air. Without this contact gravity would act on every step, and a
  // shape given to it would not count as stood on.
  role->setCollidingTypeY(TerrainContact::kStanding);
  return role;
}

TEST_F(RoleTest, WalkingSpeedFollowsTheSpeedBuffs) {
  struct Case {
    const char* what;
    int state;
    int addBuff;
    int percentBuff;
    int slow;
    int stop;
    float step;
  };
  // The flat buff is added before the percentage is applied: (4 + 2) * 1.5 = 9, where the other
  // order would give 4 * 1.5 + 2 = 8. Slow halves the 4 to 2, and stop wins over both raises.
  const Case cases[] = {
      {"plain, right", 2, 0, 0, 0, 0, 4},  {"plain, left", 1, 0, 0, 0, 0, -4},
      {"+2 and +50 %", 2, 2, 50, 0, 0, 9}, {"halved", 1, 0, 0, 1, 0, -2},
      {"stopped", 1, 2, 50, 0, 1, 0},      {"standing", 0, 2, 50, 0, 0, 0},
  };
  for (const Case& c : cases) {
    engine::RefPtr<TestRole> role = standingRole();
    role->setMoveSpeed(4);
    role->setState(c.state);
    BuffHelper* buffs = role->getBuffHelper();
    // All four buffs are added in every row, so a value of 0 has to count as no buff: the plain
    // rows still expect the full 4.
    buffs->addBuff(RoleBaseSprite::kSpeedAddBuff, c.addBuff);
    buffs->addBuff(RoleBaseSprite::kSpeedBuff, c.percentBuff);
    buffs->addBuff(RoleBaseSprite::kSlowBuff, c.slow);
    buffs->addBuff(RoleBaseSprite::kStopBuff, c.stop);
    role->move(kFrame);
    EXPECT_FLOAT_EQ(role->getX(), 100 + c.step) << c.what;
    EXPECT_FLOAT_EQ(role->getPositionX(), 100 + c.step) << c.what;
    // A step of two frames goes twice as far.
    role->move(2 * kFrame);
    EXPECT_FLOAT_EQ(role->getX(), 100 + 3 * c.step) << c.what;
  }
}

TEST_F(RoleTest, AWallStopsTheWalkOnItsSideOnly) {
  struct Case {
    int state;
    int wall;
    float step;
  };
  // Both directions are tried against both walls. The two blocked rows alone would also pass if
  // any contact at all stopped the walk.
  const Case cases[] = {{1, TerrainContact::kBlockedLeft, 0},
                        {1, TerrainContact::kBlockedRight, -4},
                        {2, TerrainContact::kBlockedRight, 0},
                        {2, TerrainContact::kBlockedLeft, 4}};
  for (const Case& c : cases) {
    engine::RefPtr<TestRole> role = standingRole();
    role->setMoveSpeed(4);
    role->setState(c.state);
    role->setCollidingTypeX(c.wall);
    role->move(kFrame);
    EXPECT_FLOAT_EQ(role->getX(), 100 + c.step) << c.state << " against " << c.wall;
  }
}

TEST_F(RoleTest, AKnockBackFadesByHalfAFrameAndStopsAtAWall) {
  engine::RefPtr<TestRole> role = standingRole();
  EXPECT_TRUE(role->repulsed(3, 0));
  // A push no stronger than the one running is refused and leaves it as it is, so the steps below
  // still start from 3.
  EXPECT_FALSE(role->repulsed(2, 0));
  // The force loses its half before it moves the character: 3 becomes 2.5 and x goes to 102.5,
  // then 2, 1.5, 1 and 0.5 follow, 7.5 in all. The repeated 107.5 shows that it stops at zero and
  // does not swing back.
  const float expected[] = {102.5f, 104.5f, 106.0f, 107.0f, 107.5f, 107.5f, 107.5f};
  for (float x : expected) {
    role->move(kFrame);
    EXPECT_FLOAT_EQ(role->getX(), x);
  }
  EXPECT_FLOAT_EQ(role->getRepulse(), 0);

  // A force is compared with the signed knock-back running: against -3 even 1 wins.
  ASSERT_TRUE(role->repulsed(-3, 0));
  EXPECT_TRUE(role->repulsed(1, 0));
  EXPECT_FLOAT_EQ(role->getRepulse(), 1);

  struct Case {
    float force;
    int wall;
    float step;
  };
  // The free rows move by 2.5 and not 3, because the first half is already gone in the first step.
  const Case walls[] = {{3, TerrainContact::kBlockedRight, 0},
                        {-3, TerrainContact::kBlockedLeft, 0},
                        {3, TerrainContact::kBlockedLeft, 2.5f},
                        {-3, TerrainContact::kBlockedRight, -2.5f}};
  for (const Case& c : walls) {
    engine::RefPtr<TestRole> pushed = standingRole();
    ASSERT_TRUE(pushed->repulsed(c.force, 0));
    pushed->setCollidingTypeX(c.wall);
    pushed->move(kFrame);
    EXPECT_FLOAT_EQ(pushed->getX(), 100 + c.step) << c.force << " against " << c.wall;
  }
}

TEST_F(RoleTest, AFallNeverPassesTwentyAFrameNorThirtyAStep) {
  engine::RefPtr<TestRole> role = makeRole(100, 1000);
  float y = role->getY();
  float fastest = 0;
  // Gravity adds 0.5 a frame, so a fall from rest takes 40 frames to reach 20. Sixty frames leave
  // some at the limit, which the longer step below relies on: three frames at 20 would be 60.
  for (int frame = 0; frame < 60; ++frame) {
    role->move(kFrame);
    fastest = std::max(fastest, y - role->getY());
    y = role->getY();
  }
  EXPECT_FLOAT_EQ(fastest, 20);
  EXPECT_FLOAT_EQ(role->getAy(), -20);
  // A long step (three frames) falls 30, not 60.
  role->move(3 * kFrame);
  EXPECT_FLOAT_EQ(y - role->getY(), 30);
  EXPECT_FLOAT_EQ(role->getPositionY(), role->getY());
}

TEST_F(RoleTest, AJumpRisesAndEndsOnLandingWhileFalling) {
  engine::RefPtr<TestRole> role = standingRole();
  role->setAtting(true);
  role->jump();
  EXPECT_TRUE(role->getJumping());
  EXPECT_FALSE(role->getAtting());
  role->move(kFrame);
  // The jump starts at 11 and gravity takes 0.5 before the move, so the first frame rises 10.5.
  EXPECT_FLOAT_EQ(role->getY(), 110.5f);
  // Standing while still rising does not end the jump.
  role->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_TRUE(role->getJumping());
  EXPECT_FLOAT_EQ(role->getAy(), 10.5f);
  while (role->getAy() > 0) role->move(kFrame);
  // Given just before the landing, so that the zero expected below can only come from the landing
  // clearing it.
  ASSERT_TRUE(role->repulsed(2, 0));
  role->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_FALSE(role->getJumping());
  EXPECT_EQ(role->jumpEnds, 1);
  EXPECT_FLOAT_EQ(role->getAy(), 0);
  EXPECT_FLOAT_EQ(role->getRepulse(), 0);
}

TEST_F(RoleTest, ADoubleJumpJumpsAgainAfterFourTenthsOfASecond) {
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(engine::Scene::create());
  // The scene handed over becomes the running one in this loop. The character has to be its child,
  // or the delay before the second jump would not run.
  director->mainLoop(0.0f);
  engine::RefPtr<TestRole> role = standingRole();
  director->getRunningScene()->addChild(role.get());
  role->jump_jump();
  EXPECT_FLOAT_EQ(role->getAy(), 11);
  // Clearing the speed makes the second jump visible: 0.3 seconds in it is still 0, and at 0.41 it
  // is back at 11.
  role->setAy(0);
  director->mainLoop(0.3f);
  EXPECT_FLOAT_EQ(role->getAy(), 0);
  director->mainLoop(0.11f);
  EXPECT_FLOAT_EQ(role->getAy(), 11);
}

TEST_F(RoleTest, AFallThroughIgnoresTheFloorUntilAHundredBelowAndNotDuringAJump) {
  engine::RefPtr<TestRole> role = standingRole();
  role->jump();
  role->jumpDown();
  EXPECT_FALSE(role->getDropping());
  EXPECT_FLOAT_EQ(role->getAy(), 11);

  // A fresh character is needed, since the first one is still jumping and would refuse the drop
  // again.
  role = standingRole();
  role->jumpDown();
  EXPECT_TRUE(role->getDropping());
  EXPECT_FLOAT_EQ(role->getOldY(), 100);
  EXPECT_FLOAT_EQ(role->getAy(), -1);
  int frames = 0;
  // The drop is measured from the old y of 100, so it ends at 0 or below. The frame limit keeps a
  // drop that never ends from hanging the test.
  while (role->getDropping() && frames < 100) {
    role->setCollidingTypeY(TerrainContact::kStanding);  // the floor it falls through
    EXPECT_TRUE(role->getJumping());
    role->move(kFrame);
    ++frames;
  }
  EXPECT_FALSE(role->getDropping());
  EXPECT_LE(role->getY(), 0);
  // One frame falls at most 20 and the frame before was still above 0, so the end lies above -20.
  EXPECT_GT(role->getY(), -20);
  role->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_FALSE(role->getJumping());
}

// A flat shape puts the feet 1 below its top: 500 + 50 - 1 = 549. A slope is measured at the foot
// on its high side and sinks 3. High on the left, the left foot counts: 550 - 3 = 547, and 50
// further right 525 - 3 = 522. High on the right, the right foot at 30 counts: 500 + 15 - 3 = 512.
TEST_F(RoleTest, AStandingCharacterIsPutOnTheShapeUnderItsFeet) {
  struct Case {
    const char* what;
    int type;
    float width;
    float height;
    // The feet (30 wide) start this far right of the shape's left edge.
    float feetOffset;
    float y;
  };
  // Shapes stand at (200, 500).
  const Case cases[] = {
      {"flat", CollisionShape::kBox, 100, 50, 0, 549},
      {"falling to the right, feet at its left", CollisionShape::kSlopeHighLeft, 100, 50, 0, 547},
      {"falling to the right, feet halfway", CollisionShape::kSlopeHighLeft, 100, 50, 50, 522},
      {"rising to the right, feet at its left", CollisionShape::kSlopeHighRight, 100, 50, 0, 512},
      {"a slope without width stands flat", CollisionShape::kSlopeHighLeft, 0, 50, 0, 549},
      {"another type leaves the height", 7, 100, 50, 0, 100},
  };
  for (const Case& c : cases) {
    CollisionShape* shape = addShape(200, 500, c.width, c.height, c.type);
    // The feet are the middle third of the 90 wide box.
    engine::RefPtr<TestRole> role = standingRole(200 + c.feetOffset - 30);
    role->setNowOnShape(shape);
    role->move(kFrame);
    EXPECT_FLOAT_EQ(role->getY(), c.y) << c.what;
    // The next row puts its shape at the same place, so this one has to go first.
    game()->getTerrain()->removeShape(shape);
  }
}

TEST_F(RoleTest, TheShapeStackKeepsTheTenLatestAndForgetsShapesThatLeftTheBattle) {
  engine::RefPtr<TestRole> role = standingRole();
  CollisionShape* shapes[11];
  for (int i = 0; i < 11; ++i) {
    shapes[i] = addShape(100.0f * i, 0, 100, 64, CollisionShape::kBox);
    role->setNowOnShape(shapes[i]);
  }
  // Null is not pushed and does not clear the stack: the 11th shape stays on top.
  role->setNowOnShape(nullptr);
  EXPECT_EQ(role->getNowOnShape(false), shapes[10]);
  // Standing on the second again puts it on top; the first was dropped for the 11th.
  role->setNowOnShape(shapes[1]);
  EXPECT_EQ(role->getNowOnShape(false), shapes[1]);
  game()->getTerrain()->removeShape(shapes[1]);
  EXPECT_EQ(role->getNowOnShape(false), shapes[10]);
  // The first shape stays in the terrain, so the null below proves that it was dropped from the
  // stack and not merely filtered out.
  for (int i = 2; i < 11; ++i) game()->getTerrain()->removeShape(shapes[i]);
  EXPECT_EQ(role->getNowOnShape(false), nullptr);

  // In the air only `force` looks, and past a shape that left the battle only while standing.
  engine::RefPtr<TestRole> flying = standingRole();
  flying->setNowOnShape(shapes[0]);
  CollisionShape* gone = addShape(0, 0, 10, 10, CollisionShape::kBox);
  flying->setNowOnShape(gone);
  game()->getTerrain()->removeShape(gone);
  flying->setCollidingTypeY(TerrainContact::kInAir);
  EXPECT_EQ(flying->getNowOnShape(false), nullptr);
  // The forced look sees only the top shape, which has left the battle, and does not go on to the
  // one beneath.
  EXPECT_EQ(flying->getNowOnShape(true), nullptr);
  flying->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_EQ(flying->getNowOnShape(false), shapes[0]);
}

}  // namespace
