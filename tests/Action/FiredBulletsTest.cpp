// The scripted volley: the fan's angles, start points and delays by the shooter's facing, the
// aimed volley, the event's own volley record, chains and their cut, the frame tick through the
// battle's pause, the teardown and a shooter gone before its bullets leave.
#include "Action/FiredBullets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActionBattle.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "support/TestEnvironment.h"

namespace {

using action_testing::ActionBattle;
using action_testing::EventData;

// Fires volleys at the trigger's action and reads back the bullets it has queued before they fly.
// fireFrom wraps the shooter and a volley record in event data, the action adds a bullet with its
// delay per shot to its pending list, and waiting() copies that list for comparison. The list
// outlives a call, so tests that fire several volleys clear it in between. The later tests let
// frames pass and watch the list empty, either onto the map layer or, after a teardown or the loss
// of the shooter, into nothing.
constexpr float kShooterX = 400.0f;
constexpr float kShooterY = 64.0f;

// One queued bullet: its angle in degrees, and the milliseconds it waits before it leaves.
struct Launch {
  float angle;
  int delay;
};

// A volley record as an enemy's frame event carries it.
engine::RefPtr<FiredBulletsInfo> volley(int count, int attackAngle, int bulletAngle,
                                        int jitter = 0) {
  auto row = engine::makeRef<FiredBulletsInfo>();
  row->setId(9100);
  row->setBulletId(4);
  row->setFlightSpeed(8.0f);
  row->setFlightRange(700.0f);
  row->setPointOffsetX(40);
  row->setPointOffsetY(10);
  row->setBulletCount(count);
  row->setAttackAngle(attackAngle);
  row->setBulletAngle(bulletAngle);
  row->setRandomOffsetAngle(jitter);
  // Milliseconds between neighbouring bullets: three of them wait 0, 100 and 200.
  row->setBulletDelay(100);
  // A percentage: 120 reaches the bullet as a scale of 1.2, while the 80 below stays a whole
  // percent.
  row->setBulletScale(120);
  row->setAttRatio(80);
  return row;
}

class FiredBulletsTest : public ActionBattle {
 protected:
  void SetUp() override {
    ActionBattle::SetUp();
    volleys = registeredTrigger(FiredBullets::CLAZZ, 5);
    // The pending list belongs to the concrete action, hence the cast. A failed assertion in SetUp
    // makes the test framework skip the test body, so the tests use the pointer without checking
    // it.
    action = dynamic_cast<FiredBullets*>(volleys->getAction());
    ASSERT_NE(action, nullptr);
  }
  // The record is passed as a plain pointer. Callers hand over a temporary volley, which lives
  // until the end of the calling statement and so covers the whole call.
  void fireFrom(engine::Node* shooter, FiredBulletsInfo* record) {
    fire(*volleys, shooter, EventData{shooter, record, nullptr});
  }
  // Copies the values, so the result stays good when the pending list is cleared or its bullets
  // leave.
  std::vector<Launch> waiting() const {
    std::vector<Launch> found;
    for (const auto& each : action->getPending().getWaiting())
      found.push_back({each.bullet->getAngle(), each.delayMillis});
    return found;
  }
  // Hidden bullet sprites are left out, so a sprite that stays on the layer unseen does not count
  // as fired.
  int bulletsOnMap() const {
    int count = 0;
    for (engine::Node* child : mapLayer->getChildren())
      count += dynamic_cast<BulletBaseSprite*>(child) && child->isVisible() ? 1 : 0;
    return count;
  }
  // The volley rows of the cases, in the test's own copy of the configuration.
  static void insertVolley(int id, int attackAngle, int chainedId) {
    insertRow("FiredBulletsInfo",
              {"id", "bulletId", "flightSpeed", "flightRange", "bulletCount", "attackAngle",
               "bulletAngle", "triggerFiredBulletsId", "bulletScale", "attRatio"},
              {number(id), number(4), number(8), number(700), number(1), number(attackAngle),
               number(0), number(chainedId), number(100), number(100)});
  }

  engine::RefPtr<Trigger> volleys;
  FiredBullets* action = nullptr;
};

// Facing left turns the middle angle to 180 - 30 = 150 and the start offset from 40 to -40. The
// angles still fall by 10 per index, so the delays have to run the other way: the bullets at 20
// and at 160 degrees are mirror images, and both leave at 0.
TEST_F(FiredBulletsTest, TheFanSpreadsAroundItsAngleAndMirrorsWithTheShootersFacing) {
  struct Case {
    const char* what;
    float facing;
    std::vector<Launch> launches;  // in the order of the bullet indices
    float startX;                  // less the middle of the shooter's width
  };
  const Case cases[] = {
      {"facing right: the far end leaves first", 1.0f, {{40, 200}, {30, 100}, {20, 0}}, 40.0f},
      {"facing left: the near end leaves first", -1.0f, {{160, 0}, {150, 100}, {140, 200}}, -40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bullets of the case before would otherwise still be waiting and upset the size check.
    action->getPending().clear();
    engine::RefPtr<Enemy> shooter = enemyAt(1001, kShooterX, kShooterY, c.facing);
    ASSERT_TRUE(shooter);
    fireFrom(shooter.get(), volley(3, 30, 10).get());
    const std::vector<Launch> found = waiting();
    ASSERT_EQ(found.size(), c.launches.size());
    // The expected start is counted from the middle of the sprite, not from its x: 400 plus half
    // the width, then 40 to the side the shooter faces.
    const float middle = kShooterX + shooter->getContentSize().width * 0.5f;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_FLOAT_EQ(found[i].angle, c.launches[i].angle) << i;
      EXPECT_EQ(found[i].delay, c.launches[i].delay) << i;
      const BulletVO& bullet = *action->getPending().getWaiting()[i].bullet;
      EXPECT_FLOAT_EQ(bullet.getStartX(), middle + c.startX);
      EXPECT_FLOAT_EQ(bullet.getStartY(), kShooterY + 10.0f);
      EXPECT_FLOAT_EQ(bullet.getRange(), 700.0f);
      EXPECT_FLOAT_EQ(bullet.getScale(), 1.2f);
      EXPECT_EQ(bullet.getDamagePercent(), 80);
      EXPECT_EQ(bullet.getOwner(), shooter.get());
    }
    Enemy::destroy(shooter.get());
  }
}

TEST_F(FiredBulletsTest, ABulletAtMinusOneDegreeKeepsItsAngle) {
  // -1 is the descriptor's word for the shooter's facing; a fan may land on it all the same.
  role->setScaleX(-1.0f);
  // Facing left mirrors 181 to 180 - 181 = -1, the very value that has a special meaning
  // elsewhere.
  fireFrom(role.get(), volley(1, 181, 0).get());
  ASSERT_EQ(action->getPending().size(), 1u);
  EXPECT_FLOAT_EQ(action->getPending().getWaiting()[0].bullet->getAngle(), -1.0f);
}

// An attack angle of -1 asks for aiming. Both facings are tried because the aim must follow the
// character's position and not the way the shooter looks.
TEST_F(FiredBulletsTest, AnAimedVolleyPointsEveryBulletAtTheMiddleOfTheCharacter) {
  const engine::Rect body = role->getBoundingBox();
  for (float facing : {1.0f, -1.0f}) {
    action->getPending().clear();
    engine::RefPtr<Enemy> shooter = enemyAt(1001, kShooterX, 200.0f, facing);
    ASSERT_TRUE(shooter);
    fireFrom(shooter.get(), volley(3, -1, -1, 10).get());
    ASSERT_EQ(action->getPending().size(), 3u);
    for (const auto& each : action->getPending().getWaiting()) {
      const BulletVO& bullet = *each.bullet;
      const double radians = bullet.getAngle() * 3.14159265358979 / 180.0;
      // Measured from the bullet's own start point, so the check holds wherever the volley places
      // that point.
      const double dx = body.getMidX() - bullet.getStartX();
      const double dy = body.getMidY() - bullet.getStartY();
      const double distance = std::hypot(dx, dy);
      EXPECT_GE(bullet.getAngle(), 0.0f);
      EXPECT_LT(bullet.getAngle(), 360.0f);
      // The flight line passes through the middle of the character.
      EXPECT_NEAR(std::cos(radians) * distance, dx, 0.01) << facing;
      EXPECT_NEAR(std::sin(radians) * distance, dy, 0.01) << facing;
    }
    Enemy::destroy(shooter.get());
  }
}

TEST_F(FiredBulletsTest, TheEventsOwnVolleyIsFiredElseTheTriggersRowWithTheMapLaidOver) {
  insertVolley(9110, 30, 0);
  engine::RefPtr<Trigger> own = trigger(FiredBullets::CLAZZ, 9110);
  auto* ownAction = dynamic_cast<FiredBullets*>(own->getAction());
  ASSERT_NE(ownAction, nullptr);

  // Three bullets against the row's one: the count alone tells which record was used.
  fire(*own, role.get(), EventData{role.get(), volley(3, 0, 10).get(), nullptr});
  EXPECT_EQ(ownAction->getPending().size(), 3u) << "the carried record, not the row";
  ownAction->getPending().clear();

  const engine::ValueMap muzzle{{"FiredBulletsInfo.attackAngle", engine::Value(60)}};
  // Without a carried record the row 9110 applies, and the map's entry replaces its angle of 30
  // with 60.
  fire(*own, role.get(), EventData{role.get(), nullptr, &muzzle});
  ASSERT_EQ(ownAction->getPending().size(), 1u) << "the trigger's row";
  EXPECT_FLOAT_EQ(ownAction->getPending().getWaiting()[0].bullet->getAngle(), 60.0f);
}

// A chained row's angle is added to the sum so far: 30, then 30 + 10 = 40, then 40 + 20 = 60. Row
// 9122 leads back to 9121, which has already fired, so the chain ends there with a log line.
TEST_F(FiredBulletsTest, AChainAddsItsAnglesAndStopsWhereItComesBackToARowItFired) {
  insertVolley(9120, 5, 0);
  insertVolley(9121, 10, 9122);
  insertVolley(9122, 20, 9121);
  struct Case {
    const char* what;
    int chainedId;
    std::vector<float> angles;
    bool cut;
  };
  const Case cases[] = {
      {"30 then 5", 9120, {30, 35}, false},
      {"a loop fires each row once", 9121, {30, 40, 60}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    action->getPending().clear();
    engine::RefPtr<FiredBulletsInfo> first = volley(1, 30, 0);
    first->setTriggerFiredBulletsId(c.chainedId);
    testing_support::LogCapture log;
    // Facing right keeps the sums as they are; facing left would mirror them.
    role->setScaleX(1.0f);
    fireFrom(role.get(), first.get());
    std::vector<float> angles;
    for (const Launch& each : waiting()) angles.push_back(each.angle);
    EXPECT_EQ(angles, c.angles);
    EXPECT_EQ(log.contains("comes back to row"), c.cut);
  }
}

// The two rows point at each other, so the walk must stop by itself. It reports the row it started
// from, which is why the two calls leave different messages.
TEST_F(FiredBulletsTest, PreloadingFollowsTheChainAndEndsOnALoop) {
  insertVolley(9131, 0, 9132);
  insertVolley(9132, 0, 9131);
  testing_support::LogCapture log;
  action->loadTex(9131);
  // The form with an overriding map has to follow the chain and stop in the same way.
  action->loadTex(9132, engine::ValueMap{{"FiredBulletsInfo.bulletId", engine::Value(2)}});
  EXPECT_TRUE(log.contains("comes back to row 9131"));
  EXPECT_TRUE(log.contains("comes back to row 9132"));
}

TEST_F(FiredBulletsTest, WaitingBulletsLeaveOnTheFrameTickAlsoWhileTheBattleIsPaused) {
  engine::RefPtr<Enemy> shooter = enemyAt(1001, kShooterX, kShooterY, -1.0f);
  ASSERT_TRUE(shooter);
  battle->setPause(true, true);
  fireFrom(shooter.get(), volley(3, 30, 10).get());
  ASSERT_EQ(action->getPending().size(), 3u);
  frame();
  // Firing only queues: even a bullet without delay needs a tick to leave.
  EXPECT_EQ(action->getPending().size(), 2u) << "the bullet of delay 0 leaves at the next tick";
  frames(12);
  EXPECT_EQ(action->getPending().size(), 0u);
  EXPECT_EQ(bulletsOnMap(), 3);
  battle->setPause(false, false);
}

TEST_F(FiredBulletsTest, TheTeardownDropsEveryWaitingBullet) {
  engine::RefPtr<Enemy> shooter = enemyAt(1001, kShooterX, kShooterY, -1.0f);
  ASSERT_TRUE(shooter);
  fireFrom(shooter.get(), volley(3, 30, 10).get());
  ASSERT_EQ(action->getPending().size(), 3u);
  battle->destroy(true);
  EXPECT_EQ(action->getPending().size(), 0u);
  // Longer than the waits of 0, 100 and 200 ms, which the pause test sees used up in 13 ticks, so
  // a bullet that survived the teardown would show by now.
  frames(20);
  EXPECT_EQ(bulletsOnMap(), 0);
}

TEST_F(FiredBulletsTest, ABulletWhoseShooterIsGoneBeforeItLeavesIsDropped) {
  engine::RefPtr<Enemy> shooter = enemyAt(1001, kShooterX, kShooterY, -1.0f);
  ASSERT_TRUE(shooter);
  fireFrom(shooter.get(), volley(3, 30, 10).get());
  Enemy::destroy(shooter.get());
  // The pool hands the same sprite to a new enemy: the waiting bullets are not its own.
  engine::RefPtr<Enemy> next = enemyAt(1001, 600.0f, kShooterY, 1.0f);
  // Makes sure the case is the hard one: the address is the same, so comparing pointers cannot
  // tell the new enemy from the old shooter.
  ASSERT_EQ(next.get(), shooter.get());
  frames(20);
  EXPECT_EQ(action->getPending().size(), 0u);
  EXPECT_EQ(bulletsOnMap(), 0);
}

}  // namespace
