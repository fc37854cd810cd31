// The runner's homing self-destruct: it wants to run by its target's distance alone (cooldown or
// not), charges towards where the character stood when it started, faster each frame up to its
// cap, and bursts and dies within reach of that point. Its contact hit meets the player's
// character alone: neither its target nor an obstacle it touches.
#include "GameUI/Sprite/Enemy/Boss/EnemyAction100.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

namespace {

using boss_testing::BossFixture;
using engine::MovementEventType;
using engine::RefPtr;

constexpr float kFrame = 1.0f / 60.0f;

class EnemyAction100Test : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    runner = enemyAt(boss_testing::kRunner, 600.0f, 200.0f);
    ASSERT_TRUE(runner);
    charge = make<EnemyAction100>(*runner, 5.0f);
    ASSERT_TRUE(charge);
    runner->setAttTarget(role.get());
  }
  // The wind-up done: the charge plays.
  void windUp() {
    charge->animationEvent(runner->getMain(), MovementEventType::COMPLETE, EnemyAction100::kWindUp);
    ASSERT_EQ(playing(*runner), EnemyAction100::kCharge);
  }

  RefPtr<Enemy> runner;
  RefPtr<EnemyAction100> charge;
};

TEST_F(EnemyAction100Test, WantsToRunByTheTargetsDistanceAloneEvenInItsCooldown) {
  ASSERT_TRUE(charge->actionStart());
  ASSERT_GT(charge->getCdTime(), 0.0f);
  const struct {
    float dx;
    int value;
  } cases[] = {{-499.0f, EnemyAction100::kWanted},
               {499.0f, EnemyAction100::kWanted},
               {-500.0f, -10},
               {-700.0f, -10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    placeAtDx(*runner, c.dx);
    charge->AI(0.1f);
    EXPECT_GT(charge->getCdTime(), 0.0f);
    EXPECT_EQ(charge->getActionValue(), c.value);
  }
}

TEST_F(EnemyAction100Test, ChargesAtTheOldPointFasterEachFrameUpToItsCap) {
  ASSERT_TRUE(charge->actionStart());
  EXPECT_EQ(playing(*runner), EnemyAction100::kWindUp);
  const engine::Vec2 aim(role->getX() + role->getContentSize().width / 2.0f,
                         role->getY() + role->getContentSize().height / 2.0f);
  EXPECT_FLOAT_EQ(charge->getAimPoint().x, aim.x);
  EXPECT_FLOAT_EQ(charge->getAimPoint().y, aim.y);
  EXPECT_FLOAT_EQ(runner->getScaleX(), -1.0f) << "the point lies to its left";
  // The character walks off: the charge keeps to where it stood.
  role->setX(role->getX() + 300.0f);

  // Before the charge plays the runner stays where it is.
  const engine::Vec2 start(runner->getX(), runner->getY());
  charge->move(kFrame);
  EXPECT_FLOAT_EQ(runner->getX(), start.x);

  windUp();
  runner->setMoveSpeed(1.0f);
  const float direction = std::atan2(aim.y - start.y, aim.x - start.x);
  for (int frame = 1; frame <= 32; ++frame) {
    SCOPED_TRACE(frame);
    const engine::Vec2 before(runner->getX(), runner->getY());
    charge->move(kFrame);
    const float extra = std::fmin(0.5f * static_cast<float>(frame), 15.0f);
    EXPECT_NEAR(charge->getExtraSpeed(), extra, 1e-3f);
    const engine::Vec2 step = engine::Vec2(runner->getX(), runner->getY()) - before;
    EXPECT_NEAR(step.length(), 2.0f + extra, 1e-2f);
    EXPECT_NEAR(std::atan2(step.y, step.x), direction, 1e-3f);
  }
  EXPECT_EQ(playing(*runner), EnemyAction100::kCharge) << "still far from the point";
}

TEST_F(EnemyAction100Test, BurstsWithinTwentyOfThePointAndDies) {
  ASSERT_TRUE(charge->actionStart());
  windUp();
  const engine::Vec2 aim = charge->getAimPoint();
  const struct {
    float away;
    bool bursts;
  } cases[] = {{30.0f, false}, {20.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    runner->setX(aim.x + c.away);
    runner->setY(aim.y - c.away);
    charge->move(kFrame);
    EXPECT_EQ(playing(*runner), c.bursts ? EnemyAction100::kBlast : EnemyAction100::kCharge);
  }
  EXPECT_FLOAT_EQ(charge->getExtraSpeed(), 0.0f);
  charge->animationEvent(runner->getMain(), MovementEventType::COMPLETE, EnemyAction100::kBlast);
  EXPECT_TRUE(runner->isDead());
  EXPECT_FALSE(runner->isVisible());
  EXPECT_FALSE(charge->getActioning());
}

TEST_F(EnemyAction100Test, ItsContactHitMeetsThePlayersCharacterAlone) {
  // Three bodies under the runner's: a soldier standing in for the player's character (the
  // fixture's own has no armature to meet), another soldier as the runner's target and a crate.
  constexpr float kX = 400.0f;
  const RefPtr<Enemy> player = spawn(boss_testing::kSoldier, kX);
  const RefPtr<Enemy> target = spawn(boss_testing::kSoldier, kX);
  const RefPtr<ObstaclesBase> crate(ObstaclesBase::createById(1, engine::ValueMap{}));
  ASSERT_TRUE(player && target && crate);
  battle->setUserRole(player.get());
  runner->setAttTarget(target.get());
  crate->setX(kX - 15.0f);
  crate->setY(kGround);
  crate->setPosition(kX - 15.0f, kGround);
  mapLayer->addChild(crate.get());
  battle->getObstacles().pushBack(crate.get());
  runner->setX(kX);
  runner->setY(kGround + 20.0f);
  runner->setPosition(kX, kGround + 20.0f);
  frame();
  engine::Bone* body = runner->getMainBone("shenti");
  ASSERT_TRUE(runner->collisionCheckWithBoneAndRole(body, player.get()));
  ASSERT_TRUE(runner->collisionCheckWithBoneAndRole(body, target.get()));
  ASSERT_TRUE(runner->collisionCheckWithBoneAndObstacles(body, crate.get()));
  const int playerHp = player->getHp();
  const int targetHp = target->getHp();
  const int crateHp = crate->getHp();

  charge->onFrameEvent(body, "onCollision", 0, 0);
  EXPECT_LT(player->getHp(), playerHp);
  EXPECT_EQ(target->getHp(), targetHp);
  EXPECT_EQ(crate->getHp(), crateHp);
  // Another frame event is no contact.
  const int hitOnce = player->getHp();
  charge->onFrameEvent(body, "zibao", 0, 0);
  EXPECT_EQ(player->getHp(), hitOnce);
  battle->setUserRole(role.get());
}

}  // namespace
