// Homing: which enemy a player's shot homes on, how far it turns a step, the targets it lets
// go, and the reflection that stops it for one flight only.
#include "GameUI/Sprite/Bullet/BulletFollowAction.h"

#include <gtest/gtest.h>

#include "BulletKindFixture.h"

namespace {

using bullet_kinds::BulletKindTest;
using engine::RefPtr;

constexpr int kHoming = 9101;
constexpr float kStep = 1.0f / 60.0f;

class BulletFollowActionTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    bullet_kinds::addKind(kHoming, {{"BulletFollowAction", 0}});
  }
  static BulletFollowAction* homingOf(const BulletBaseSprite& bullet) {
    for (BulletAction* action : bullet.getActions()) {
      if (auto* homing = dynamic_cast<BulletFollowAction*>(action))
        return homing;
    }
    return nullptr;
  }
};

TEST_F(BulletFollowActionTest, TurnsEightDegreesTheShortWayRound) {
  struct Case {
    float r;
    float towards;
    float turned;
  };
  for (const Case& c : {Case{0, 90, 8}, Case{0, -90, 352}, Case{350, 10, 358}, Case{10, 350, 2},
                        Case{4, -170, 356}, Case{356, 0, 4}, Case{90, 45.5f, 82},
                        // Pointing at it already: it goes on turning, a slight zig-zag.
                        Case{30, 30, 38}}) {
    SCOPED_TRACE(testing::Message() << c.r << " towards " << c.towards);
    EXPECT_FLOAT_EQ(BulletFollowAction::turned(c.r, c.towards), c.turned);
  }
}

TEST_F(BulletFollowActionTest, HomesOnTheNearestVisibleEnemyWithinReachElseFliesStraight) {
  struct Case {
    const char* what;
    float enemyX;  // below 0: no enemy
    float enemyY;
    bool homes;
  };
  // The bullet leaves (100, 300) to the right; the enemy (40 x 60, no armature) stands at x.
  for (const Case& c : {Case{"no enemy", -1, 0, false}, Case{"beyond reach", 900, 300, false},
                        Case{"near, below", 400, 64, true}}) {
    SCOPED_TRACE(c.what);
    RefPtr<Enemy> enemy = c.enemyX >= 0 ? enemyAt(c.enemyX, c.enemyY) : nullptr;
    RefPtr<BulletBaseSprite> bullet = fire(kHoming, role_.get(), 100, 300, 0, 2);
    ASSERT_TRUE(bullet);
    bullet->move(kStep);
    bullet->move(kStep);
    if (c.homes) {
      EXPECT_FLOAT_EQ(bullet->getR(), 344);  // two steps down toward it
      EXPECT_EQ(homingOf(*bullet)->getTarget(), enemy.get());
    } else {
      EXPECT_FLOAT_EQ(bullet->getR(), 0);
      EXPECT_FLOAT_EQ(bullet->getY(), 300);
      EXPECT_EQ(homingOf(*bullet)->getTarget(), nullptr);
    }
    game()->getEnemys().clear();
  }
}

TEST_F(BulletFollowActionTest, LetsGoOfATargetThatLeftTheBattleOrDiedAndOfAllAtANewFlight) {
  const RefPtr<Enemy> near = enemyAt(300, 64);
  const RefPtr<Enemy> far = enemyAt(600, 400);
  RefPtr<BulletBaseSprite> bullet = fire(kHoming, role_.get(), 250, 200, 0, 0);
  ASSERT_TRUE(bullet);
  BulletFollowAction* homing = homingOf(*bullet);
  bullet->move(kStep);
  ASSERT_EQ(homing->getTarget(), near.get());

  // Out of the enemy list (killed and taken away, or gone back to its pool): the other one.
  game()->getEnemys().eraseObject(near.get());
  EXPECT_EQ(homing->getTarget(), nullptr);
  bullet->move(kStep);
  EXPECT_EQ(homing->getTarget(), far.get());

  // A target that died is let go of at once, though it still lies in the list.
  far->underAttack(1000000, nullptr, AttackNature(), 0, 0, 0.0f);
  ASSERT_TRUE(far->getDeadth());
  EXPECT_EQ(homing->getTarget(), nullptr);
  game()->getEnemys().pushBack(near.get());
  bullet->move(kStep);
  EXPECT_EQ(homing->getTarget(), near.get());

  // A new flight keeps nothing of the last one.
  BulletVO descriptor(role_.get(), 0, 0, 0, 0, kHoming, 0, 0, 1200, 1);
  game()->getEnemys().clear();
  bullet->resetState(descriptor);
  game()->getEnemys().pushBack(near.get());
  EXPECT_EQ(homing->getTarget(), nullptr);
}

TEST_F(BulletFollowActionTest, AReflectedShotFliesMirroredUnhomedAndHomesAgainFromThePool) {
  const RefPtr<Enemy> enemy = enemyAt(400, 400);
  BulletVO descriptor(role_.get(), 0, 4, 0, 0, kHoming, 0, 0, 1200, 1);
  descriptor.setStartX(300);
  descriptor.setStartY(300);
  BulletBaseSprite* bullet = BulletBaseSprite::getBulletForPool(descriptor);
  ASSERT_NE(bullet, nullptr);
  RefPtr<BulletBaseSprite> held(bullet);
  bullet->move(kStep);
  EXPECT_FLOAT_EQ(bullet->getR(), 8);

  bullet->reverseType();
  EXPECT_FLOAT_EQ(bullet->getR(), 172);
  EXPECT_FALSE(homingOf(*bullet)->isHoming());
  for (int i = 0; i < 5; ++i) bullet->move(kStep);
  EXPECT_FLOAT_EQ(bullet->getR(), 172);

  BulletBaseSprite::putBulletToPool(bullet);
  BulletBaseSprite* again = BulletBaseSprite::getBulletForPool(descriptor);
  ASSERT_EQ(again, bullet);
  EXPECT_TRUE(homingOf(*again)->isHoming());
  again->move(kStep);
  EXPECT_FLOAT_EQ(again->getR(), 8);
  BulletBaseSprite::putBulletToPool(again);
}

}  // namespace
