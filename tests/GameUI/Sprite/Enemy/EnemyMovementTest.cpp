// The walking behaviours of enemies and of the allied character: the distance band a walker
// keeps, turning at a wall, the patrol's round and its forced walk, the one-way march, the
// vehicle's stop and its wheel, the paratrooper's fall and landing, and the allied walk's
// turning.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EnemyFixture.h"
#include "GameUI/Sprite/Enemy/EnemyActionOneWayPatrol.h"
#include "GameUI/Sprite/Enemy/EnemyActionParachute.h"
#include "GameUI/Sprite/Enemy/EnemyActionPatrol.h"
#include "GameUI/Sprite/Enemy/EnemyActionPatrolChuan.h"
#include "GameUI/Sprite/Enemy/EnemyActionWalk.h"
#include "GameUI/Sprite/Enemy/EnemyStateEvent.h"
#include "GameUI/Sprite/Enemy/NpcActionWalk.h"
#include "Model/Config/EnemyHaveActionInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Game/TerrainContact.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/base/MakeAutoreleased.h"
#include "support/TestEnemyActions.h"

namespace {

using engine::RefPtr;

constexpr int kKind = 1001;
// Tests that need parameters write this row themselves with INSERT OR REPLACE, so a row left under
// the same id is overwritten rather than clashing.
constexpr int kParameterRow = 9301;
// No test here inserts this id, so a behaviour asking for it finds no parameters. The last test
// also looks for its digits in the log.
constexpr int kMissingRow = 9399;

// Each test gets one enemy whose only own action is a probe. The behaviour under test comes from
// make and is driven by hand through AI, actionStart and move, so the time it sees is exactly the
// dt passed in.
class EnemyMovementTest : public enemy_testing::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    // Must come before spawn: the enemy takes its actions from the kind's rows, and at(0) below
    // relies on the probe being there.
    enemy_testing::giveProbes(kKind, 1);
    owner = spawn(kKind, 600.0f);
    ASSERT_TRUE(owner);
    owner->setAttTarget(role.get());
    // The probe holds the owner's attack range; wanting nothing, the narrowest reach is it.
    probe = dynamic_cast<ProbeAction*>(owner->getActions().at(0));
    ASSERT_TRUE(probe);
    // Gives the walker tests their band: with R = 400, 0.3 R is 120, so a target 100 away is too
    // near and one 200 away is not.
    probe->setAttackRange(400.0f);
    probe->setActionValue(0);
    owner->setAnimationPriority(0);  // the entry movement is over
  }

  // Moves the owner so that its target is dx away from its middle.
  void placeAt(float dx) {
    // The current distance is cancelled and dx put in its place. With the target 60 to the right
    // and dx = 100 the owner moves by 60 - 100 = -40, which leaves the target 100 to the right. A
    // positive dx therefore means the target is on the right, a negative one on the left.
    owner->setPositionX(owner->getPositionX() + owner->getUserDist().x - dx);
  }
  // Stands for the ground covered between two calls: the tests change the position by hand, and
  // move then compares it with where the enemy stood before.
  void shift(float by) { owner->setPositionX(owner->getPositionX() + by); }

  // A behaviour of that class for the owner, reading parameter row kParameterRow.
  template <class Action>
  RefPtr<Action> make(int parameterRow = kParameterRow) {
    auto* row = engine::makeAutoreleased<EnemyHaveActionInfo>();
    row->setEnemyActionName(Action::CLAZZ);
    row->setActionId(parameterRow);
    // The behaviour is created by its class name, the way a database row names it. The local
    // reference keeps it alive until the returned pointer holds its own. If nothing was created,
    // or it is of another class, the cast gives null and so does make, which callers must check.
    RefPtr<EnemyAction> action(EnemyAction::create(row, owner.get()));
    return RefPtr<Action>(dynamic_cast<Action*>(action.get()));
  }
  static void addRow(const std::string& sql, const std::vector<SqlValue>& values) {
    // A failed assertion leaves only this helper, not the calling test. The test is still marked
    // as failed but runs on without the row.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false));
  }
  static void addWalkRow() {
    addRow("INSERT OR REPLACE INTO EnemyWalkInfo (id, animationName) VALUES (?1, 'walk')",
           {SqlValue(std::int64_t{kParameterRow})});
  }
  static void addPatrolRow(int radius) {
    addRow(
        "INSERT OR REPLACE INTO EnemyPatrolInfo (id, rangeRadius, animationName) VALUES (?1, ?2, "
        "'walk')",
        {SqlValue(std::int64_t{kParameterRow}), SqlValue(std::int64_t{radius})});
  }

  RefPtr<Enemy> owner;
  // Borrowed from the owner's action list, so it must not be used once the owner has dropped that
  // action.
  ProbeAction* probe = nullptr;
};

TEST_F(EnemyMovementTest, AWalkerKeepsItsDistanceBandToTheTarget) {
  addWalkRow();
  // Without this AI would leave the value at 0 in every row of the table, as the next test shows
  // for a target 100 away.
  owner->setBattling(true);
  struct Case {
    float dx;
    int value;
    bool starts;
    int state;  // after a start
  };
  // The wanted value and the permission to start are separate checks. At 110 the target is within
  // 0.3 * 400 = 120, so AI wants 10, yet actionStart refuses and the state stays 0. At 100 both
  // agree. State 1 is walking left, 2 walking right and 0 standing.
  const Case cases[] = {
      {100.0f, 10, true, 1},   // near, target right: walks away, left
      {-100.0f, 10, true, 2},  // near, target left: away, right
      {200.0f, 0, false, 0},   // inside the band: not wanted, refused
      {110.0f, 10, false, 0},  // wanted (<= 0.3 R) but where a walk stops: refused
      {500.0f, 10, true, 2},   // far, target right: towards it
      {-500.0f, 10, true, 1},  // far, target left: towards it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    // A new behaviour for each row, so a walk started by the row before cannot count as already
    // running here.
    const RefPtr<EnemyActionWalk> walk = make<EnemyActionWalk>();
    ASSERT_TRUE(walk);
    // The refused rows expect 0 afterwards, which would fail if the state of an earlier walk were
    // left in place.
    owner->setState(0);
    placeAt(c.dx);
    walk->AI(0.1f);
    EXPECT_EQ(walk->getActionValue(), c.value);
    EXPECT_EQ(walk->actionStart(), c.starts);
    EXPECT_EQ(owner->getState(), c.state);
    EXPECT_EQ(walk->getActioning(), c.starts);
  }
}

TEST_F(EnemyMovementTest, AWalkerUnawareWantsNothingAndARunningOneEndsInsideTheBand) {
  addWalkRow();
  const RefPtr<EnemyActionWalk> walk = make<EnemyActionWalk>();
  // The same distance gives a value of 10 once the enemy is battling, so the 0 below comes from
  // its being unaware and not from the distance.
  placeAt(100.0f);
  walk->AI(0.1f);
  EXPECT_EQ(walk->getActionValue(), 0) << "not alert";

  owner->setBattling(true);
  ASSERT_TRUE(walk->actionStart());
  // 150 lies beyond the near limit of 120, so a single short frame is enough to end the walk and
  // put the enemy back to standing.
  placeAt(150.0f);
  walk->move(0.016f);
  EXPECT_FALSE(walk->getActioning());
  EXPECT_EQ(owner->getState(), 0);
}

TEST_F(EnemyMovementTest, AWalkerPressedAgainstAWallTurnsBack) {
  addWalkRow();
  owner->setBattling(true);
  const RefPtr<EnemyActionWalk> walk = make<EnemyActionWalk>();
  placeAt(100.0f);
  ASSERT_TRUE(walk->actionStart());
  ASSERT_EQ(owner->getState(), 1);
  // The owner is not shifted until later, so every window before that measures no movement. This
  // one cannot turn it, as there is no earlier position to compare with. The next window opens
  // here: 0.2 s is too short, and 0.2 + 0.11 = 0.31 s closes it and turns the walk from 1 to 2.
  walk->move(0.31f);  // the first window only notes where it stands
  walk->move(0.2f);
  EXPECT_EQ(owner->getState(), 1) << "0.3 s have not passed";
  walk->move(0.11f);
  EXPECT_EQ(owner->getState(), 2) << "moved less than 0.5 in 0.3 s";
  // 5 is well over the 0.5 that counts as moving. It also brings the target only from 100 to 95
  // away, still near enough that the walk does not end for another reason.
  shift(5.0f);
  walk->move(0.31f);
  EXPECT_EQ(owner->getState(), 2) << "it moved: no turn";
}

TEST_F(EnemyMovementTest, AForcedPatrolSpendsItsDistanceAndEndsWithNoneLeft) {
  addPatrolRow(200);
  struct Case {
    const char* what;
    std::vector<float> walked;  // per 0.3 s window
    std::vector<int> forceAfter;
  };
  // Each window takes the distance walked off the 300. In the first row 100, 100 and 99 leave 200,
  // 100 and then 1, which is treated as spent and becomes 0. A window with almost no movement, 0
  // or 0.2, drops whatever remains, so a blocked enemy does not push at the wall for good.
  const Case cases[] = {
      {"spent", {100.0f, 100.0f, 99.0f}, {200, 100, 0}},
      {"blocked at once", {0.0f}, {0}},
      {"blocked halfway", {150.0f, 0.2f}, {150, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<EnemyActionPatrol> patrol = make<EnemyActionPatrol>();
    ASSERT_TRUE(patrol);
    // Set again for each row, because the row before ran it down to 0. A positive distance walks
    // right, hence state 2 after the start.
    owner->setForceMove(300);
    owner->setBattling(true);
    patrol->AI(0.1f);
    EXPECT_EQ(patrol->getActionValue(), EnemyActionPatrol::kForcedValue);
    ASSERT_TRUE(patrol->actionStart());
    EXPECT_EQ(owner->getState(), 2);
    for (std::size_t i = 0; i < c.walked.size(); ++i) {
      shift(c.walked[i]);
      // 0.31 s closes one 0.3 s window per call. Unlike the walker's, the first window already
      // counts, measured from where the patrol started.
      patrol->move(0.31f);
      EXPECT_EQ(owner->getForceMove(), c.forceAfter[i]) << "window " << i;
    }
    EXPECT_FALSE(patrol->getActioning());
    EXPECT_EQ(owner->getState(), 0);
  }
}

TEST_F(EnemyMovementTest, APatrolStartsTowardsItsPostWhenFarFromIt) {
  addPatrolRow(200);
  struct Case {
    float postOffset;  // birth x - centre x
    int state;
  };
  // The post is placed relative to where the owner stands now, so the rows do not depend on each
  // other's position. 150 is inside the radius of 200 but far enough out to fix the direction:
  // right for a post on the right, left for one on the left.
  for (const Case& c : {Case{150.0f, 2}, Case{-150.0f, 1}}) {
    SCOPED_TRACE(c.postOffset);
    const RefPtr<EnemyActionPatrol> patrol = make<EnemyActionPatrol>();
    owner->setBirthPoint(engine::Vec2(owner->getMidX() + c.postOffset, kGround));
    patrol->AI(0.1f);
    EXPECT_EQ(patrol->getActionValue(), EnemyActionPatrol::kPatrolValue) << "unaware";
    ASSERT_TRUE(patrol->actionStart());
    EXPECT_EQ(owner->getState(), c.state);
  }
}

TEST_F(EnemyMovementTest, APatrolEndsPastTheEdgeOfItsRound) {
  addPatrolRow(200);
  const RefPtr<EnemyActionPatrol> patrol = make<EnemyActionPatrol>();
  // The owner begins 150 right of its post and walks left. After -300 it is 150 left of it, still
  // within the radius of 200. Another -60 makes 210, which is past the edge and ends the patrol.
  owner->setBirthPoint(engine::Vec2(owner->getMidX() - 150.0f, kGround));
  ASSERT_TRUE(patrol->actionStart());
  ASSERT_EQ(owner->getState(), 1);
  shift(-300.0f);
  patrol->move(0.016f);
  EXPECT_TRUE(patrol->getActioning()) << "150 left of the post";
  shift(-60.0f);
  patrol->move(0.016f);
  EXPECT_FALSE(patrol->getActioning()) << "210 left of the post";
}

TEST_F(EnemyMovementTest, AOneWayMarchStopsPastTheTargetOrWhenBlocked) {
  addRow(
      "INSERT OR REPLACE INTO EnemyOneWayPatrolInfo (id, direction, anmName, startAnmName, "
      "endAnmName, "
      "transformEnemyId, transformAnmName, firedBulletsInfo_id) "
      "VALUES (?1, 1, 'walk', 'wait', 'shoot', 1001, 'dead', 1)",
      {SqlValue(std::int64_t{kParameterRow})});
  const RefPtr<EnemyActionOneWayPatrol> march = make<EnemyActionOneWayPatrol>();
  ASSERT_TRUE(march);
  // The target is on the left and the row's direction 1 also gives state 1, so the march begins
  // towards the target. Later placements put the target on the right, that is behind the marcher.
  placeAt(-100.0f);
  ASSERT_TRUE(march->actionStart());
  EXPECT_EQ(owner->getState(), 1);
  march->AI(5.0f);
  EXPECT_EQ(march->getActionValue(), EnemyActionOneWayPatrol::kValue) << "it never rethinks";
  // No frames run here, so the end of the start movement is reported by hand. It is this event
  // that moves the march from its start animation to its walking one.
  march->animationEvent(nullptr, engine::MovementEventType::COMPLETE, "wait");
  ASSERT_EQ(owner->getArmature()->getAnimation()->getCurrentMovementID(), "walk");

  placeAt(150.0f);
  march->move(0.016f);
  EXPECT_EQ(owner->getState(), 1) << "the target 150 behind: it marches on";
  // One unit beyond the limit of 200, where the march stops and changes to the end animation named
  // in the row.
  placeAt(201.0f);
  march->move(0.016f);
  EXPECT_EQ(owner->getState(), 0) << "more than 200 behind";
  EXPECT_EQ(owner->getArmature()->getAnimation()->getCurrentMovementID(), "shoot");
}

TEST_F(EnemyMovementTest, AVehicleStopsOnceTheTargetIsFarBehind) {
  addRow("INSERT OR REPLACE INTO EnemyPatrolChuanInfo (id, walkAnmName) VALUES (?1, 'walk')",
         {SqlValue(std::int64_t{kParameterRow})});
  // Must exist before make, since the missing bone is reported while the behaviour is being
  // created. The behaviour is still made, only without a wheel.
  testing_support::LogCapture log;  // the sample kind has no wheel bone
  const RefPtr<EnemyActionPatrolChuan> vehicle = make<EnemyActionPatrolChuan>();
  ASSERT_TRUE(vehicle);
  EXPECT_EQ(vehicle->getWheel(), nullptr);
  EXPECT_TRUE(log.contains("401010_chelun"));
  placeAt(100.0f);
  ASSERT_TRUE(vehicle->actionStart());
  ASSERT_EQ(owner->getState(), 2);
  shift(10.0f);
  // The vehicle drives right, so a negative distance is a target left behind. At 350 it keeps
  // driving; at 351 AI itself stops it, with no call to move.
  placeAt(-350.0f);
  vehicle->AI(0.1f);
  EXPECT_EQ(owner->getState(), 2) << "350 behind is not past";
  placeAt(-351.0f);
  vehicle->AI(0.1f);
  EXPECT_EQ(owner->getState(), 0);
  EXPECT_FALSE(vehicle->getActioning());
}

// A driving behaviour hangs the wheel on its enemy's bone of the wheel's name: every kind of the
// package that drives has that bone, or it drives without its wheel (found by the soak: the
// flying drone once had a driving behaviour too).
TEST_F(EnemyMovementTest, EveryKindOfThePackageThatDrivesCarriesItsWheel) {
  const ModelArray drivers = DataBaseService::getInstance()->findByPropetries(
      EnemyHaveActionInfo::CLAZZ, "SELECT * FROM EnemyHaveActionInfo WHERE enemyActionName = ?",
      {SqlValue(std::string("EnemyActionPatrolChuan"))}, false);
  // With no rows the loop below would check nothing and the test would pass, so an empty result
  // has to fail here.
  ASSERT_FALSE(drivers.empty()) << "the jeep drives";
  for (ModelBase* row : drivers) {
    const int kind = static_cast<EnemyHaveActionInfo*>(row)->getEnemyId();
    SCOPED_TRACE(kind);
    const RefPtr<Enemy> driver = spawn(kind, 800.0f);
    ASSERT_TRUE(driver && driver->getArmature());
    EXPECT_NE(driver->getMainBone(EnemyActionPatrolChuan::kWheelName), nullptr);
  }
}

TEST_F(EnemyMovementTest, TheJeepCarriesItsWheelOnItsBoneAndTurnsItWhileItDrives) {
  constexpr int kJeep = 1004;  // the sample vehicle: its driving behaviour alone
  const RefPtr<Enemy> jeep = spawn(kJeep, 800.0f);
  ASSERT_TRUE(jeep && jeep->getArmature());
  ASSERT_EQ(jeep->getActions().size(), 1u);
  // The size check above makes index 0 the driving behaviour itself and not merely the first of
  // several.
  auto* vehicle = dynamic_cast<EnemyActionPatrolChuan*>(jeep->getActions().at(0));
  ASSERT_TRUE(vehicle);
  engine::Armature* wheel = vehicle->getWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(jeep->getMainBone(EnemyActionPatrolChuan::kWheelName)->getDisplayRenderNode(), wheel);
  // Standing is placed between the two driving states so that the last row has to bring the wheel
  // back from waiting to moving. Both directions use the same movement, and the change follows
  // from setState alone, without a call to AI.
  const struct {
    int state;
    const char* movement;
  } cases[] = {{2, "move_1_1"}, {0, "wait_1_1"}, {1, "move_1_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    jeep->setState(c.state);
    EXPECT_EQ(wheel->getAnimation()->getCurrentMovementID(), c.movement);
  }
}

TEST_F(EnemyMovementTest, AParatrooperFallsSlowlyUntilItLandsThenClosesItsCanopy) {
  // Registered before the landing, because the enemy that replaces the paratrooper is of this kind
  // and has to be creatable when the canopy has closed.
  ASSERT_TRUE(enemy_testing::addTestEnemyKind(EnemyActionParachute::kLandedEnemyId, {}));
  const RefPtr<EnemyActionParachute> parachute = make<EnemyActionParachute>();
  ASSERT_TRUE(parachute);
  EXPECT_TRUE(owner->getLanding());
  // A value other than the parachute's own, so the check after AI proves that the behaviour wrote
  // it.
  owner->setAy(-9.0f);
  owner->setScaleX(-1.0f);
  parachute->AI(0.1f);
  EXPECT_FLOAT_EQ(owner->getAy(), EnemyActionParachute::kFallAcceleration);
  EXPECT_EQ(owner->getState(), 1) << "drifts the way it faces";
  EXPECT_EQ(parachute->getActionValue(), 0);

  // Landing tells the hook: the canopy is wanted at once and closes, then the behaviour ends.
  owner->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_FALSE(owner->getLanding());
  // There is no AI call between the contact and this check: setting the vertical contact alone
  // raises the value and stops the drift.
  EXPECT_EQ(parachute->getActionValue(), EnemyActionParachute::kLandedValue);
  EXPECT_EQ(owner->getState(), 0);
  ASSERT_TRUE(parachute->actionStart());
  EXPECT_TRUE(parachute->getActioning());
  parachute->animationEvent(nullptr, engine::MovementEventType::COMPLETE,
                            EnemyActionParachute::kCloseMovement);
  EXPECT_FALSE(parachute->getActioning());
  bool landed = false;
  // The replacement is looked for among the enemies added to the battle. Nodes of other classes
  // give null in the cast and are passed over.
  for (engine::Node* node : battle->getAddEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    landed = landed || (enemy && enemy->getEnemyId() == EnemyActionParachute::kLandedEnemyId);
  }
  EXPECT_TRUE(landed) << "the foot soldier takes its place";
}

TEST_F(EnemyMovementTest, TheAlliedWalkLeadsOnAndTurnsBackOnlyFarBehind) {
  addWalkRow();
  const RefPtr<NpcActionWalk> walk = make<NpcActionWalk>();
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->getActionValue(), NpcActionWalk::kValue);
  // The character is on the left, yet the walk starts to the right: it leads away from the
  // character instead of closing in.
  placeAt(-100.0f);
  ASSERT_TRUE(walk->actionStart());
  EXPECT_EQ(owner->getState(), 2);
  struct Case {
    float dx;
    int before;
    int after;
  };
  // Walking right, it goes on with the character up to 700 behind and turns at 701. Walking left,
  // it keeps on while the character is still to the left (-300) and turns right again once it has
  // passed (50). Standing, it does not turn even at 800.
  const Case cases[] = {
      {-100.0f, 2, 2}, {-700.0f, 2, 2}, {-701.0f, 2, 1},
      {-300.0f, 1, 1}, {50.0f, 1, 2},   {-800.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    owner->setState(c.before);
    placeAt(c.dx);
    walk->AI(0.1f);
    EXPECT_EQ(owner->getState(), c.after);
    EXPECT_EQ(walk->getActionValue(), NpcActionWalk::kValue);
  }
}

TEST_F(EnemyMovementTest, ABehaviourWithoutItsParameterRowIsNotMade) {
  // Capturing has to begin before the first make, as the missing row is reported during creation.
  testing_support::LogCapture log;
  EXPECT_FALSE(make<EnemyActionWalk>(kMissingRow));
  EXPECT_FALSE(make<EnemyActionPatrol>(kMissingRow));
  EXPECT_FALSE(make<NpcActionWalk>(kMissingRow));
  EXPECT_TRUE(log.contains("9399"));
}

}  // namespace
