// The support behaviours that act on their owner alone: the low-health self-buff that fires
// from its own thinking step, and the transform that wants to run at low health once alert.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/BehaviourOwner.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddBuff.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionTransform.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionWait.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "engine/base/MakeAutoreleased.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

// SetUp writes one row with this id into each of the three parameter tables it fills; kRecordId +
// 1 has no row and serves as the missing record.
constexpr int kRecordId = 9201;
constexpr int kBuffId = 3;

class EnemySupportActionTest : public debris_testing::DebrisFixture {
 protected:
  // INSERT OR REPLACE lets the set-up run again before each test without failing on an id that is
  // already there.
  void SetUp() override {
    DebrisFixture::SetUp();
    DataBaseService* database = DataBaseService::getInstance();
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyAddBuffInfo\" (\"id\", \"hpLimit\", \"buffId\", "
        "\"buffValue\", "
        "\"buffDuration\") VALUES (?1, 50, ?2, 40, 2.0)",
        {SqlValue{std::int64_t{kRecordId}}, SqlValue{std::int64_t{kBuffId}}}, true, false));
    ASSERT_TRUE(
        database->execSql("INSERT OR REPLACE INTO \"EnemyTransformInfo\" (\"id\", "
                          "\"transformEnemyId\", \"animationName\", "
                          "\"hpLimit\", \"sound\") VALUES (?1, 1001, 'shoot', 30, '')",
                          {SqlValue{std::int64_t{kRecordId}}}, true, false));
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyWaitInfo\" (\"id\", \"waitAnm\", \"sound\") "
        "VALUES (?1, 'wait', '')",
        {SqlValue{std::int64_t{kRecordId}}}, true, false));
    owner = enemy_testing::soldierAt(400.0f, 200.0f);
    ASSERT_TRUE(owner);
    // With a maximum of 1000 the percentages in the rows fall on whole numbers: hpLimit 50 is met
    // at 500 health and hpLimit 30 at 300.
    owner->setMaxHp(1000);
  }
  void TearDown() override {
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }
  // The cooldown goes on the row before EnemyAction::create reads it. The result is null when
  // create returns null or makes another class, since the cast then yields null, so each caller
  // asserts it first.
  template <class Action>
  RefPtr<Action> make(float cdTime) {
    auto* row = enemy_testing::behaviourRow(Action::CLAZZ, kRecordId);
    row->setCdTime(cdTime);
    return RefPtr<Action>(dynamic_cast<Action*>(EnemyAction::create(row, owner.get())));
  }

  // Held for the whole test, because the behaviours are handed the owner as a raw pointer.
  RefPtr<Enemy> owner;
};

// 501 of 1000 is 50.1 percent and stays above the limit; 500 meets it exactly, so the limit itself
// counts.
TEST_F(EnemySupportActionTest, TheSelfBuffFiresAtItsShareOfHealthOncePerCooldown) {
  const RefPtr<EnemyActionAddBuff> buff = make<EnemyActionAddBuff>(5.0f);
  ASSERT_TRUE(buff);
  BuffHelper* buffs = owner->getBuffHelper();
  // The checks compare with the value found here, so they don't depend on the soldier starting
  // without this buff.
  const int start = buffs->getBuffValue(kBuffId);

  owner->setHp(501);
  buff->AI(0.1f);
  EXPECT_EQ(buffs->getBuffValue(kBuffId), start);
  // The buff is applied inside AI, so the behaviour makes no positive bid to be run, neither
  // before it fires nor after.
  EXPECT_LE(buff->getActionValue(), 0);

  owner->setHp(500);
  // The first step that meets the limit fires at once, although the row asks for a cooldown of 5
  // seconds.
  buff->AI(0.1f);
  EXPECT_EQ(buffs->getBuffValue(kBuffId), start + 40);
  EXPECT_FLOAT_EQ(buff->getCdTime(), 5.0f);

  // One second is shorter than both the 5 second cooldown and the buff's 2 seconds, so the value
  // must neither rise to start + 80 nor fall back.
  buff->AI(1.0f);  // the cooldown runs: nothing more
  EXPECT_EQ(buffs->getBuffValue(kBuffId), start + 40);
  EXPECT_LE(buff->getActionValue(), 0);
}

TEST_F(EnemySupportActionTest, TheTransformWantsToRunAtItsShareOfHealthOnceAlert) {
  const RefPtr<EnemyActionTransform> transform = make<EnemyActionTransform>(0.0f);
  ASSERT_TRUE(transform);
  owner->setBattling(true);
  // 301 of 1000 is 30.1 percent and must not pass. A share cut to a whole percent would read 30
  // and let it through, which is what the first case guards against.
  const struct {
    const char* what;
    int hp;
    int value;
  } cases[] = {
      {"301 of 1000", 301, -10},
      {"300 of 1000", 300, EnemyActionTransform::kWantsToTransform},
      {"100 of 1000", 100, EnemyActionTransform::kWantsToTransform},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    owner->setHp(c.hp);
    transform->AI(0.1f);
    EXPECT_EQ(transform->getActionValue(), c.value);
  }
}

TEST_F(EnemySupportActionTest, AMissingRecordMakesNoBehaviourAndSaysSo) {
  // Has to be in place before create runs, because the message is logged during that call.
  testing_support::LogCapture log;
  auto* row = enemy_testing::behaviourRow(EnemyActionAddBuff::CLAZZ, kRecordId + 1);
  EXPECT_EQ(EnemyAction::create(row, owner.get()), nullptr);
  EXPECT_TRUE(log.contains("EnemyActionAddBuff: no parameter row"));
}

TEST_F(EnemySupportActionTest, TheIdleMovementCompetesOnlyWhileTheOwnerIsUnaware) {
  const RefPtr<EnemyActionWait> wait = make<EnemyActionWait>(0.0f);
  ASSERT_TRUE(wait);
  wait->AI(0.1f);
  EXPECT_GE(wait->getActionValue(), 90);
  EXPECT_LE(wait->getActionValue(), 99);
  owner->setBattling(true);
  // The same behaviour is asked again after the owner turns alert, so the value must be worked out
  // anew at each step.
  wait->AI(0.1f);
  EXPECT_EQ(wait->getActionValue(), -10);
}

}  // namespace
