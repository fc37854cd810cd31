// The melee strike's frame events: runs and leaps through the run speed buff, which always
// returns to where it started, short buffs named in the event, and combo chaining; and the
// charging strike's runs, repeated its count of times.
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionMoveAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/BehaviourOwner.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "engine/base/MakeAutoreleased.h"
#include "support/TestEnvironment.h"

namespace {

using engine::MovementEventType;
using engine::RefPtr;

// One id serves two tables: the strike reads its EnemyAttackInfo row and the charge its
// EnemyMoveAttackInfo row.
constexpr int kStrikeId = 9101;

class EnemyActionAttackTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    // The reach is 100 ahead, nothing behind and 50 up or down; the targets in the closeness test
    // are placed on either side of these bounds.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT OR REPLACE INTO \"EnemyAttackInfo\" (\"id\", \"frontRange\", \"backRange\", "
        "\"yRange\", "
        "\"attPercentage\", \"animationName\", \"sound\") VALUES (?1, 100, 0, 50, 100, "
        "'shoot', '')",
        {SqlValue{std::int64_t{kStrikeId}}}, true, false));
    // A charge of three runs, each adding 20 to the run speed. Its start movement is 'shoot' and
    // its loop is 'walk' for at most 0.5 seconds, and the charge tests wait for exactly these
    // names.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT OR REPLACE INTO \"EnemyMoveAttackInfo\" (\"id\", \"moveSpeed\", "
        "\"startAnmName\", \"loopAnmName\", \"loopTime\", \"endAnmName\", \"count\") "
        "VALUES (?1, 20, 'shoot', 'walk', 0.5, '', 3)",
        {SqlValue{std::int64_t{kStrikeId}}}, true, false));
    owner = enemy_testing::soldierAt(400.0f, 200.0f);
    ASSERT_TRUE(owner);
    auto* row = enemy_testing::behaviourRow(EnemyActionAttack::CLAZZ, kStrikeId);
    strike = dynamic_cast<EnemyActionAttack*>(EnemyAction::create(row, owner.get()));
    ASSERT_TRUE(strike);
  }
  void TearDown() override {
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }
  // Runs and leaps change a buff value on the owner, not a field of the strike, so a speed left
  // behind would outlast the strike. The tests therefore compare this value before and after.
  int runSpeed() const {
    return owner->getBuffHelper()->getBuffValue(EnemyActionAttack::kRunSpeedBuff);
  }
  // Hands the event straight to the strike, so no animation has to play up to the frame that would
  // send it.
  void event(const std::string& name) { strike->onFrameEvent(nullptr, name, 0, 0); }
  // The default is the strike's own animation from its row, whose completion ends the strike.
  void complete(const std::string& movement = "shoot") {
    strike->animationEvent(owner->getMain(), MovementEventType::COMPLETE, movement);
  }

  RefPtr<Enemy> owner;
  RefPtr<EnemyActionAttack> strike;
};

TEST_F(EnemyActionAttackTest, ReadsItsReachFromItsRecord) {
  EXPECT_FLOAT_EQ(strike->getAttackRange(), 100.0f);
  EXPECT_EQ(strike->getActionValue(), -10);

  testing_support::LogCapture log;
  // No row is stored under the next id, so creation fails with null and a logged message instead
  // of giving a strike without a reach.
  auto* missing = enemy_testing::behaviourRow(EnemyActionAttack::CLAZZ, kStrikeId + 1);
  EXPECT_EQ(EnemyAction::create(missing, owner.get()), nullptr);
  EXPECT_TRUE(log.contains("EnemyActionAttack: no parameter row"));
}

// The number is read from the end of the event's name. None at all and a plain 0 both count as 10,
// and moveEnd takes off whatever was added.
TEST_F(EnemyActionAttackTest, ARunAddsItsNumberOrTen) {
  const struct {
    const char* event;
    int added;
  } cases[] = {{"moveStart", 10}, {"moveStart0", 10}, {"moveStart25", 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    const int before = runSpeed();
    event(c.event);
    EXPECT_EQ(runSpeed() - before, c.added);
    EXPECT_TRUE(strike->isMoving());
    event("moveEnd");
    EXPECT_EQ(runSpeed(), before);
    EXPECT_FALSE(strike->isMoving());
    EXPECT_EQ(owner->getState(), 0);
  }
}

// The strike has to take back what it really added, not what the ending event names: a run of 25
// closed by moveEnd5 gives back 25, two runs of 10 and 40 give back 50 at one end, and an end
// without a start takes off nothing.
TEST_F(EnemyActionAttackTest, TheRunSpeedReturnsToItsStartHoweverTheStrikeEnds) {
  const struct {
    const char* what;
    std::vector<std::string> events;
  } cases[] = {
      {"a leap ended by the movement", {"jumpStart"}},
      {"a leap that lands", {"jumpStart", "jumpEnd"}},
      {"a run of 25 ended by a plain moveEnd", {"moveStart25", "moveEnd"}},
      {"a run of 25 ended by a moveEnd of 5", {"moveStart25", "moveEnd5"}},
      {"a run ended by the movement", {"moveStart30"}},
      {"two runs, one end", {"moveStart", "moveStart40", "moveEnd"}},
      {"a leap during a run", {"moveStart25", "jumpStart", "moveEnd"}},
      {"an end without a start", {"moveEnd", "jumpEnd"}},
  };
  // Read once, ahead of all the cases, so that even a small remainder left by one life would show
  // in every later check.
  const int start = runSpeed();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int life = 0; life < 3; ++life) {
      for (const std::string& name : c.events) event(name);
      // Sent even after events that already ended the run, so it also shows that ending twice does
      // not take the speed off twice.
      complete();
      EXPECT_EQ(runSpeed(), start);
      EXPECT_FALSE(strike->isMoving());
      EXPECT_FALSE(strike->isJumping());
    }
  }
}

// The name is split into buff 3, value 50 and a third number, 2.5. With the third missing the
// whole event is ignored and no buff is added.
TEST_F(EnemyActionAttackTest, AnAddBuffEventNeedsItsThreeNumbers) {
  BuffHelper* buffs = owner->getBuffHelper();
  const int before = buffs->getBuffValue(3);
  event("addBuff_3_50");
  EXPECT_EQ(buffs->getBuffValue(3), before);
  event("addBuff_3_50_2.5");
  EXPECT_EQ(buffs->getBuffValue(3), before + 50);
}

TEST_F(EnemyActionAttackTest, ACombosFirstPartsChainAndTheLastEndsTheStrike) {
  // Set by hand because actionStart is not called here; without it the last check would pass even
  // if nothing ended the strike.
  strike->setActioning(true);
  for (const char* part : {"attack_2a", "attack_3a", "attack_3b"}) {
    SCOPED_TRACE(part);
    complete(part);
    EXPECT_TRUE(strike->getActioning());
  }
  // A loop coming round is not an end, even for the strike's own movement; only COMPLETE can
  // finish it.
  strike->animationEvent(owner->getMain(), MovementEventType::LOOP_COMPLETE, "shoot");
  EXPECT_TRUE(strike->getActioning());
  // The second part closes the two-part combo, while attack_3b above was still a middle part of
  // its chain.
  complete("attack_2b");
  EXPECT_FALSE(strike->getActioning());
}

// The first target is inside the reach. The second is 60 up, past the 50 allowed, and the third
// 120 ahead, past 100; both bring the wish to strike down to 0 and start the lost time.
TEST_F(EnemyActionAttackTest, WantsToStrikeByClosenessAndLosesATargetOutOfReach) {
  const struct {
    float dx;
    float dy;
    int lowest;
    int highest;
    bool lost;
  } cases[] = {
      {60.0f, 10.0f, 77, 86, false}, {60.0f, 60.0f, 0, 0, true}, {120.0f, 0.0f, 0, 0, true}};
  owner->setBattling(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    const RefPtr<Enemy> target =
        enemy_testing::soldierAt(owner->getX() + c.dx, owner->getY() + c.dy);
    ASSERT_TRUE(target);
    owner->setAttTarget(target.get());
    // Cleared for each case, so a value above 0 can only come from the AI call that follows.
    owner->setLostTime(0.0f);
    strike->AI(0.25f);
    EXPECT_GE(strike->getActionValue(), c.lowest);
    EXPECT_LE(strike->getActionValue(), c.highest);
    EXPECT_EQ(owner->getLostTime() > 0.0f, c.lost);
  }
  owner->setAttTarget(nullptr);
}

// actionStart is called once only. Each run that ends starts the next by itself, so the count
// already reads 2 when the second pass begins, and after the third run it falls back to 0 and the
// charge is over.
TEST_F(EnemyActionAttackTest, AChargeRunsItsCountOfTimesInARow) {
  auto* row = enemy_testing::behaviourRow(EnemyActionMoveAttack::CLAZZ, kStrikeId);
  const RefPtr<EnemyActionMoveAttack> charge(
      dynamic_cast<EnemyActionMoveAttack*>(EnemyAction::create(row, owner.get())));
  ASSERT_TRUE(charge);
  const int start = runSpeed();
  ASSERT_TRUE(charge->actionStart());
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(charge->getCount(), run);
    EXPECT_TRUE(charge->getActioning());
    // The start movement ends: the run's loop follows it.
    charge->animationEvent(owner->getMain(), MovementEventType::COMPLETE, "shoot");
    EXPECT_EQ(owner->getMain()->getAnimation()->getCurrentMovementID(), "walk");
    // The speed is raised during the loop only, and is back at its start before the next run's
    // start movement plays.
    EXPECT_EQ(runSpeed(), start + 20);
    charge->move(1.0f / 60.0f);  // the owner did not move: blocked, the loop ends
    EXPECT_EQ(runSpeed(), start);
  }
  EXPECT_EQ(charge->getCount(), 0);
  EXPECT_FALSE(charge->getActioning());
}

TEST_F(EnemyActionAttackTest, AChargesLoopEndsWhenBlockedOrAfterItsTime) {
  const struct {
    const char* what;
    float stepX;
    int framesRun;
  } cases[] = {{"blocked by a wall", 0.0f, 1}, {"running free for 0.5 s", 3.0f, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    owner->setAnimationPriority(0);  // the earlier case's run goes on; this one starts afresh
    auto* row = enemy_testing::behaviourRow(EnemyActionMoveAttack::CLAZZ, kStrikeId);
    const RefPtr<EnemyActionMoveAttack> charge(
        dynamic_cast<EnemyActionMoveAttack*>(EnemyAction::create(row, owner.get())));
    ASSERT_TRUE(charge);
    ASSERT_TRUE(charge->actionStart());
    charge->animationEvent(owner->getMain(), MovementEventType::COMPLETE, "shoot");
    int frames = 0;
    // The cap of 100 frames keeps a loop that never ends from hanging the test; it would then fail
    // on the frame count.
    while (charge->isMoving() && frames < 100) {
      // The owner has to be moved before the charge's own step, which takes an unchanged position
      // for a wall. At 3 a frame it is never blocked, so the time ends the loop: 0.5 / (1 / 60) =
      // 30 frames.
      owner->setX(owner->getX() + c.stepX);
      charge->move(1.0f / 60.0f);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesRun);
    EXPECT_EQ(charge->getCount(), 2);  // the next run started at once
  }
}

}  // namespace
