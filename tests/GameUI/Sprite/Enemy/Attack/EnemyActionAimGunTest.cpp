// The aimed turret: it turns at 60 degrees a second towards a target inside its aim limits and
// fires once it points close enough, turns back to level and holds its fire otherwise, and
// fires each volley from its muzzle on a copy of the row.
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAimGun.h"

#include <gtest/gtest.h>

#include <cmath>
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
#include "support/TestEnvironment.h"

namespace {

// What one volley carried when its event ran. The offsets and the angle are copied at that moment,
// so the checks never read through volley; its address only tells a copy from the row itself.
struct HeardMuzzle {
  const FiredBulletsInfo* volley;
  int pointOffsetX;
  int pointOffsetY;
  int attackAngle;
};

// Shared by the probe, which a trigger makes from its class name and the tests never hold, and the
// tests that read it. It outlives each test, so SetUp and the volley cases clear it before
// counting.
std::vector<HeardMuzzle>& heardMuzzles() {
  static std::vector<HeardMuzzle> heard;
  return heard;
}

}  // namespace

// Notes where every event 302's volley leaves from.
class MuzzleProbeAction : public SpriteAction {
  // The trigger row names its action by CLAZZ, so the probe has to be registered under that name
  // for the trigger to find it.
  DECLARE_CLASS(MuzzleProbeAction)
 public:
  // An event without a FiredBulletsInfo record is passed over, so each entry in the list stands
  // for a real volley.
  void exec(GameEvent* event) override {
    auto* volley = dynamic_cast<FiredBulletsInfo*>(event->getRecordData("FiredBulletsInfo"));
    if (volley)
      heardMuzzles().push_back(
          {volley, volley->getPointOffsetX(), volley->getPointOffsetY(), volley->getAttackAngle()});
  }
};
IMPLEMENT_CLASS(MuzzleProbeAction)

namespace {

using engine::RefPtr;

constexpr int kTurretRowId = 9401;
constexpr int kVolleyId = 9402;
// At 60 degrees a second one such step turns the turret by 60 / 60 = 1 degree, which lets the
// tests count frames as degrees.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kPi = 3.14159265358979323846;
// The volley's pivot offset and the barrel's length in the rows below.
constexpr int kPivotX = 10;
constexpr int kPivotY = 20;
constexpr int kBarrel = 40;

class EnemyActionAimGunTest : public debris_testing::DebrisFixture {
 protected:
  // The order matters: both rows must be stored before makeGun builds the behaviour from them, and
  // the gun must exist with its armature before a test can turn it. The trigger goes in last,
  // after the list has been emptied.
  void SetUp() override {
    DebrisFixture::SetUp();
    heardMuzzles().clear();
    DataBaseService* database = DataBaseService::getInstance();
    // The angle of 7 differs from both angles a volley can leave with here, 0 and 180, so finding
    // 7 in the row afterwards shows that firing did not write to it.
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"FiredBulletsInfo\" (\"id\", \"bulletId\", \"pointOffsetX\", "
        "\"pointOffsetY\", \"bulletCount\", \"attackAngle\") VALUES (?1, 1, ?2, ?3, 1, 7)",
        {SqlValue{std::int64_t{kVolleyId}}, SqlValue{std::int64_t{kPivotX}},
         SqlValue{std::int64_t{kPivotY}}},
        true, false));
    // offsetX holds the barrel's length. The row names no aim limits, so the tests lean on the
    // defaults, under which 30 degrees up is inside and 45 is outside.
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyAimGunInfo\" (\"id\", \"armatureName\", \"boneName\", "
        "\"waitAnm\", \"attackAnm\", \"offsetX\", \"offsetY\", \"firedBulletsInfo_id\", "
        "\"direction\") VALUES (?1, 'enemy_gun', 'hand', 'gun_wait', 'gun_attack', ?2, 0, ?3, 2)",
        {SqlValue{std::int64_t{kTurretRowId}}, SqlValue{std::int64_t{kBarrel}},
         SqlValue{std::int64_t{kVolleyId}}},
        true, false));
    owner = enemy_testing::soldierAt(400.0f, 200.0f);
    ASSERT_TRUE(owner);
    gun = makeGun(kTurretRowId);
    ASSERT_TRUE(gun);
    ASSERT_TRUE(gun->getGunArmature());
    probe = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    probe->setId(993021);
    probe->setEventType(302);
    probe->setTargetId(-1);
    probe->setConditionLambda("FiredBulletsInfo.id > 0");
    probe->setActionName(MuzzleProbeAction::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(probe.get()));
  }
  // Takes the probe's trigger out so that later tests do not feed the list, and lets go of the
  // target and the gun while the fixture's game still stands; the base class is torn down last.
  void TearDown() override {
    TriggerService::getInstance()->removeTrigger(probe.get());
    owner->setAttTarget(nullptr);
    gun = nullptr;
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }
  // Gives null when the factory makes nothing or makes another kind of behaviour, so callers
  // assert on the result before using it.
  RefPtr<EnemyActionAimGun> makeGun(int rowId) {
    auto* row = enemy_testing::behaviourRow(EnemyActionAimGun::CLAZZ, rowId, 1.0f);
    return RefPtr<EnemyActionAimGun>(
        dynamic_cast<EnemyActionAimGun*>(EnemyAction::create(row, owner.get())));
  }
  // A target whose middle lies 200 away from the turret's pivot at that many degrees above
  // the horizontal, to the right.
  RefPtr<Enemy> targetAtDegrees(double degrees) {
    // The soldier is made at the origin first because its size is needed to place its middle. For
    // 30 degrees the middle goes 200 * cos 30 = 173.2 to the right of the pivot and 200 * sin 30 =
    // 100 above it; half the size is then taken off, since the position is that of a corner.
    RefPtr<Enemy> target = enemy_testing::soldierAt(0.0f, 0.0f);
    const engine::Size size = target->getContentSize();
    // The pivot offset is multiplied by the owner's horizontal scale, so a mirrored owner has its
    // pivot on the other side of its middle.
    const double pivotX =
        owner->getX() + owner->getContentSize().width / 2.0f + owner->getScaleX() * kPivotX;
    const double pivotY = owner->getY() + kPivotY;
    const double radians = degrees / 180.0 * kPi;
    target->setX(static_cast<float>(pivotX + 200.0 * std::cos(radians) - size.width / 2.0f));
    target->setY(static_cast<float>(pivotY + 200.0 * std::sin(radians) - size.height / 2.0f));
    return target;
  }
  // Rotation counts clockwise, so a barrel raised towards the right reads negative: 30 degrees up
  // is -30.
  float turretRotation() const { return gun->getGunArmature()->getRotation(); }

  RefPtr<Enemy> owner;
  RefPtr<EnemyActionAimGun> gun;
  RefPtr<TriggerInfo> probe;
};

TEST_F(EnemyActionAimGunTest, TheTurretStandsShownOnItsBone) {
  engine::Bone* hand = owner->getArmature()->getBone("hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->getDisplayRenderNode(), gun->getGunArmature());
  // A movement of the owner that switches the bone's display shows the turret again after it.
  hand->changeDisplayWithIndex(-1, true);
  ASSERT_TRUE(owner->playAnimation("walk", 0, 0));
  EXPECT_EQ(hand->getDisplayRenderNode(), gun->getGunArmature());
}

TEST_F(EnemyActionAimGunTest, TurnsTowardsATargetInItsLimitsAndFiresOncePointing) {
  const struct {
    const char* what;
    double degrees;
    bool dead;
    // The cases that must not fire start at -20, so that ending at 0 proves the turret turned back
    // and did not merely stay still. At a degree a frame that takes 20 of the 60 frames.
    float startRotation;
    bool fires;
  } cases[] = {
      {"30 degrees up", 30.0, false, 0.0f, true},
      {"45 degrees up: beyond the limit", 45.0, false, -20.0f, false},
      {"a dead target", 20.0, true, -20.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh turret for each case, so that neither the angle nor the firing state of the case
    // before carries over.
    gun = makeGun(kTurretRowId);
    ASSERT_TRUE(gun);
    const RefPtr<Enemy> target = targetAtDegrees(c.degrees);
    if (c.dead) {
      testing_support::LogCapture quiet;
      target->onDead();
    }
    owner->setAttTarget(target.get());
    gun->getGunArmature()->setRotation(c.startRotation);
    int firedAt = -1;
    float rotationAtFiring = 0.0f;
    // Stops at the first frame in which the behaviour is acting. The cap of 60 frames is one
    // second, enough for a turn of 60 degrees, and the cases that hold fire run through all of it.
    for (int frame = 1; frame <= 60 && firedAt < 0; ++frame) {
      gun->AI(kFrame);
      if (gun->getActioning()) {
        firedAt = frame;
        rotationAtFiring = turretRotation();
      }
    }
    if (c.fires) {
      // One degree a frame from level; firing once within three degrees of -30.
      EXPECT_EQ(firedAt, 28);
      EXPECT_NEAR(rotationAtFiring, -28.0f, 0.01f);
      // The turret goes on turning while it fires: the 2 degrees left are covered in the first two
      // of these frames, and the other eight show that it stops on the target's angle without
      // overshooting.
      for (int frame = 0; frame < 10; ++frame) gun->AI(kFrame);
      EXPECT_NEAR(turretRotation(), -30.0f, 0.01f);
    } else {
      // A target that is dead or beyond the limits leaves the wanted angle at level, and the
      // turret comes to rest there.
      EXPECT_EQ(firedAt, -1);
      EXPECT_FLOAT_EQ(gun->getAimAngle(), 0.0f);
      EXPECT_NEAR(turretRotation(), 0.0f, 0.01f);
    }
  }
}

// The muzzle lies a barrel's length from the pivot along x: 10 + 40 = 50 with angle 0 for
// kFacesLeft, and 10 - 40 = -30 with angle 180 for kFacesRight. The height stays that of the
// pivot.
TEST_F(EnemyActionAimGunTest, AVolleyLeavesFromTheMuzzleOnACopyOfTheRow) {
  const struct {
    int direction;
    int pointOffsetX;
    int attackAngle;
  } cases[] = {{EnemyActionAimGun::kFacesLeft, kPivotX + kBarrel, 0},
               {EnemyActionAimGun::kFacesRight, kPivotX - kBarrel, 180}};
  FiredBulletsInfo* row = gun->getAimGunInfo()->getFiredBulletsInfo();
  ASSERT_TRUE(row);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    gun->getAimGunInfo()->setDirection(c.direction);
    heardMuzzles().clear();
    // Three volleys in a row, because an offset written back into the row would add up: the second
    // would then leave from 90 instead of 50. The frame event is sent by hand, so no aiming is
    // needed first.
    for (int volley = 0; volley < 3; ++volley) gun->onFrameEvent(nullptr, "attBullet", 0, 0);
    ASSERT_EQ(heardMuzzles().size(), 3u);
    for (const HeardMuzzle& heard : heardMuzzles()) {
      EXPECT_NE(heard.volley, row);
      EXPECT_EQ(heard.pointOffsetX, c.pointOffsetX);
      EXPECT_EQ(heard.pointOffsetY, kPivotY);
      EXPECT_EQ(heard.attackAngle, c.attackAngle);
    }
    EXPECT_EQ(row->getPointOffsetX(), kPivotX);
    EXPECT_EQ(row->getPointOffsetY(), kPivotY);
    EXPECT_EQ(row->getAttackAngle(), 7);
  }
}

// A missing turret or bone does not stop the behaviour from being made. It exists without an
// armature, and its AI has to cope with that.
TEST_F(EnemyActionAimGunTest, ATurretOrBoneThatDoesNotLoadIsLeftOutAndSaysSo) {
  DataBaseService* database = DataBaseService::getInstance();
  const struct {
    const char* what;
    const char* armature;
    const char* bone;
  } cases[] = {{"no such turret", "no_such_gun", "hand"}, {"no such bone", "enemy_gun", "nobone"}};
  int rowId = kTurretRowId + 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case stores its row under an id of its own, 9412 and then 9413, which leaves the
    // fixture's row 9401 as it was.
    ++rowId;
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyAimGunInfo\" (\"id\", \"armatureName\", \"boneName\", "
        "\"waitAnm\", \"attackAnm\", \"offsetX\", \"firedBulletsInfo_id\", \"direction\") "
        "VALUES (?1, ?2, ?3, 'gun_wait', 'gun_attack', 40, ?4, 2)",
        {SqlValue{std::int64_t{rowId}}, SqlValue{std::string(c.armature)},
         SqlValue{std::string(c.bone)}, SqlValue{std::int64_t{kVolleyId}}},
        true, false));
    // The capture has to begin before makeGun, since the message is written while the behaviour is
    // being made.
    testing_support::LogCapture log;
    const RefPtr<EnemyActionAimGun> lame = makeGun(rowId);
    ASSERT_TRUE(lame);
    EXPECT_EQ(lame->getGunArmature(), nullptr);
    EXPECT_TRUE(log.contains("does not load"));
    owner->setAttTarget(targetAtDegrees(10.0).get());
    lame->AI(kFrame);
    EXPECT_FALSE(lame->getActioning());
    owner->setAttTarget(nullptr);
  }
}

}  // namespace
