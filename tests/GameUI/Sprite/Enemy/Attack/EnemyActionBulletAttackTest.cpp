// The volley behaviour raises game event 302 with the shooter and the row's volley, or the
// volley its frame event names; a name that does not load raises nothing and says so.
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttack.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttackChuan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Action/SpriteAction.h"
#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/BehaviourOwner.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/MakeAutoreleased.h"
#include "support/TestEnvironment.h"

namespace {

// One heard event. A volleyId of -1 marks an event that carried no FiredBulletsInfo record, so it
// shows up as a wrong id in the comparison.
struct HeardVolley {
  engine::Node* shooter;
  int volleyId;
};

// The probe action is made from its class name, so a test has no instance to ask. It reports
// through this one list instead, which outlives each test and so has to be emptied in SetUp.
std::vector<HeardVolley>& heardVolleys() {
  static std::vector<HeardVolley> volleys;
  return volleys;
}

}  // namespace

// Notes the shooter and the volley of every event 302.
class VolleyProbeAction : public SpriteAction {
  DECLARE_CLASS(VolleyProbeAction)
 public:
  void exec(GameEvent* event) override {
    // The cast gives null for an absent record or one of another class, and the next line turns
    // that into -1.
    auto* volley = dynamic_cast<FiredBulletsInfo*>(event->getRecordData("FiredBulletsInfo"));
    heardVolleys().push_back({event->getObjectData("triggerRole"), volley ? volley->getId() : -1});
  }
};
IMPLEMENT_CLASS(VolleyProbeAction)

namespace {

using engine::RefPtr;

// Used both as the id of the inserted parameter record and as the action id of the behaviour rows,
// which is how a behaviour made here finds its parameters.
constexpr int kVolleyRowId = 9301;

class EnemyActionBulletAttackTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    heardVolleys().clear();
    // OR REPLACE lets the SetUp of each test write the same id again. Volley 1 is what a plain
    // attBullet must raise; 300 ahead and 200 behind are the limits the vehicle gun is tried
    // against.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT OR REPLACE INTO \"EnemyBulletAttackInfo\" (\"id\", \"firedBulletsInfo_id\", "
        "\"frontRange\", \"backRange\", \"yRange\", \"attPercentage\", \"animationName\", "
        "\"sound\") VALUES (?1, 1, 300, 200, 50, 100, 'shoot', '')",
        {SqlValue{std::int64_t{kVolleyRowId}}}, true, false));
    owner = enemy_testing::soldierAt(400.0f, 200.0f);
    ASSERT_TRUE(owner);
    auto* row = enemy_testing::behaviourRow(EnemyActionBulletAttack::CLAZZ, kVolleyRowId);
    volley = dynamic_cast<EnemyActionBulletAttack*>(EnemyAction::create(row, owner.get()));
    ASSERT_TRUE(volley);
    // Kept in a member because TearDown needs the same record to take the trigger out again.
    probe = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    probe->setId(993020);
    probe->setEventType(302);
    probe->setTargetId(-1);
    probe->setConditionLambda("FiredBulletsInfo.id > 0");
    probe->setActionName(VolleyProbeAction::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(probe.get()));
  }
  // The trigger sits in a service shared by the whole process, so it is removed before the fixture
  // goes; otherwise it would stay registered for later tests.
  void TearDown() override {
    TriggerService::getInstance()->removeTrigger(probe.get());
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }

  // Another enemy of the same kind dx across from the owner, as its target.
  RefPtr<Enemy> targetAt(float dx) { return enemy_testing::soldierAt(400.0f + dx, 200.0f); }

  RefPtr<Enemy> owner;
  RefPtr<EnemyActionBulletAttack> volley;
  RefPtr<TriggerInfo> probe;
};

// A bare attBullet falls back to the row's volley 1, and a number after the underscore takes its
// place: attBullet_2 raises 2. The last case names the volley that the row has anyway.
TEST_F(EnemyActionBulletAttackTest, AFrameEventRaisesTheRowsOrTheNamedVolley) {
  const struct {
    const char* event;
    int volleyId;
  } cases[] = {{"attBullet", 1}, {"attBullet_2", 2}, {"attBullet_1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // Emptied for each case, so that the size of 1 below counts this event alone.
    heardVolleys().clear();
    volley->onFrameEvent(nullptr, c.event, 0, 0);
    ASSERT_EQ(heardVolleys().size(), 1u);
    EXPECT_EQ(heardVolleys()[0].shooter, owner.get());
    EXPECT_EQ(heardVolleys()[0].volleyId, c.volleyId);
  }
}

// The first event names a volley that has no row, the second is no volley event at all. Neither
// may reach the probe, and the log has to give the number that failed.
TEST_F(EnemyActionBulletAttackTest, AVolleyThatDoesNotLoadRaisesNothingAndSaysSo) {
  testing_support::LogCapture log;
  volley->onFrameEvent(nullptr, "attBullet_987654", 0, 0);
  volley->onFrameEvent(nullptr, "onCollision", 0, 0);
  EXPECT_TRUE(heardVolleys().empty());
  EXPECT_TRUE(log.contains("volley 987654"));
}

// The owner stands at x = 400 and dx is the target's x less the owner's, with positive dx ahead of
// it. So 250 lies within the 300 ahead, -250 is past the 200 behind, -150 is within it, and 350 is
// too far ahead.
TEST_F(EnemyActionBulletAttackTest, AVehicleGunReachesFrontRangeAheadAndBackRangeBehind) {
  auto* row = enemy_testing::behaviourRow(EnemyActionBulletAttackChuan::CLAZZ, kVolleyRowId);
  const RefPtr<EnemyActionBulletAttackChuan> gun(
      dynamic_cast<EnemyActionBulletAttackChuan*>(EnemyAction::create(row, owner.get())));
  ASSERT_TRUE(gun);
  const struct {
    float dx;
    bool inReach;
  } cases[] = {{250.0f, true}, {-250.0f, false}, {-150.0f, true}, {350.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    const RefPtr<Enemy> target = targetAt(c.dx);
    ASSERT_TRUE(target);
    owner->setAttTarget(target.get());
    // Checks the sign and size of the distance first, so that a failure below points to the gun's
    // reach and not to the placing.
    ASSERT_FLOAT_EQ(owner->getUserDist().x, c.dx);
    gun->AI(0.1f);
    if (c.inReach) {
      EXPECT_GE(gun->getActionValue(), 90);
      EXPECT_LE(gun->getActionValue(), 99);
    } else {
      // The case before left a value of 90 to 99, so reading 0 here also shows that AI overwrites
      // the old value when the target is out of reach.
      EXPECT_EQ(gun->getActionValue(), 0);
    }
  }
  // The loop's own reference to the last target has ended, so the owner is left without a target
  // before the teardown.
  owner->setAttTarget(nullptr);
}

}  // namespace
