// The character base's figures: its attack raised by buff 1, the damage a hit does (its spread
// and the guard, cap and raise buffs), its health and its one death; and the terrain contact it
// hands to the battle and takes back.
#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "GameUI/Sprite/Role/RoleFixture.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

// These tests set a character's figures directly, apply one hit, health change or contact and read
// the figures back. Most hits go through damageTaken, which refills the health first, so one
// character can serve a whole table of cases. Deaths are heard from outside: a trigger row names
// RoleDeathProbe, the character's death event runs it, and it adds the target to the list kept
// here. The list is static and outlives a single test, so a test has to clear it before it counts,
// and its pointers own nothing and serve only to be compared.
std::vector<engine::Node*>& deaths() {
  static std::vector<engine::Node*> heard;
  return heard;
}

}  // namespace

// Notes the target of every death event its trigger lets through, and hits the dead character
// again as a level script may.
class RoleDeathProbe : public TriggerAction {
  DECLARE_CLASS(RoleDeathProbe)
 public:
  void exec(GameEvent* event) override {
    deaths().push_back(event->getTarget());
    // The hit comes while the death event is still being handled. The character must already count
    // as dead by then, or this hit would raise another death event and the two would call each
    // other without end.
    if (auto* role = dynamic_cast<RoleBaseSprite*>(event->getTarget()))
      role->changeHp(-1);
  }
};
IMPLEMENT_CLASS(RoleDeathProbe)

namespace {

using role_fixture::makeRole;
using role_fixture::RoleTest;
using role_fixture::TestRole;

// A hit of `damage` from the right (angle 0) on a character of full health `maxHp`.
int damageTaken(TestRole& role, int damage, int maxHp, float angle = 0.0f) {
  // Health is set anew on every call, so earlier hits neither add up nor kill the character during
  // long loops.
  role.setMaxHp(maxHp);
  role.setHp(maxHp);
  role.underAttack(damage, nullptr, AttackNature(), 0, 0, angle);
  // A healing hit gives 0 here, because full health cannot rise any further.
  return maxHp - role.getHp();
}

TEST_F(RoleTest, AttackIsRaisedByBuffOneInPercentAndCutTowardZero) {
  struct Case {
    int att;
    int buff;
    int expected;
  };
  // The percentage is added to 100: 10 * 150 % = 15, and -150 leaves -50 %, so 10 becomes -5.
  // Doubling the largest int would overflow, so the result has to stay at that largest value.
  const Case cases[] = {{10, 0, 10},
                        {10, 50, 15},
                        {7, 15, 8},  // 8.05
                        {10, -150, -5},
                        {std::numeric_limits<int>::max(), 100, std::numeric_limits<int>::max()}};
  engine::RefPtr<TestRole> role = makeRole();
  for (const Case& c : cases) {
    role->setAtt(c.att);
    // Buffs add up on the one character, so the previous row's has to go before the next is added.
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(RoleBaseSprite::kAttackBuff, c.buff);
    for (auto weapon : {AttackNature::WEAPON_GUN, AttackNature::WEAPON_GRENADE})
      EXPECT_EQ(role->getAtt(weapon), c.expected) << c.att << " with buff " << c.buff;
  }
  role->setBuffHelper(nullptr);
  // The last row left the attack at the largest int. Without a buff helper that plain value comes
  // back, and nothing is read through the null helper.
  EXPECT_EQ(role->getAtt(AttackNature::WEAPON_NONE), std::numeric_limits<int>::max());
}

TEST_F(RoleTest, InitGivesTheStartValuesAndTheArmaturesSize) {
  // Built by hand and not with makeRole, which places the character and would hide the start
  // position checked below.
  engine::RefPtr<TestRole> role = engine::makeRef<TestRole>();
  ASSERT_TRUE(role->init(role_fixture::kArmature));
  EXPECT_EQ(role->getContentSize(), engine::Size(90, 60));
  // The armature stands at the middle of the 90 wide box, on its lower edge.
  EXPECT_EQ(role->getArmature()->getPosition(), engine::Vec2(45, 0));
  EXPECT_EQ(role->getArmature()->getLocalZOrder(), RoleBaseSprite::kArmatureZOrder);
  EXPECT_EQ(role->getArmatureName(), role_fixture::kArmature);
  EXPECT_EQ(role->getDtype(), 1);
  EXPECT_EQ(role->getAtt(), 10);
  EXPECT_FLOAT_EQ(role->getAttRep(), 1.0f);
  EXPECT_FLOAT_EQ(role->getY(), 100.0f);
  EXPECT_FLOAT_EQ(role->getOldY(), 100.0f);
  EXPECT_FLOAT_EQ(role->getGravity(), 0.5f);
  EXPECT_FALSE(role->getJumping());
  EXPECT_FALSE(role->getDeadth());

  // The capture has to exist before the failing init, whose message must name the armature that
  // was not found.
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::makeRef<TestRole>()->init("no_such_armature"));
  EXPECT_TRUE(log.contains("no_such_armature"));
}

TEST_F(RoleTest, AHitSpreadsAroundItsDamageAndANegativeOneNeverDividesByZero) {
  engine::RefPtr<TestRole> role = makeRole();
  // A fixed seed makes the 400 draws the same in every run, so the check that least and most
  // differ cannot fail by chance.
  GameRandom::seed(7);
  int least = std::numeric_limits<int>::max();
  int most = std::numeric_limits<int>::min();
  for (int draw = 0; draw < 400; ++draw) {
    const int taken = damageTaken(*role, 100, 1000);
    least = std::min(least, taken);
    most = std::max(most, taken);
  }
  EXPECT_GE(least, 91);
  EXPECT_LE(most, 111);
  EXPECT_LT(least, most);  // it does spread

  struct Case {
    int damage;
    int taken;
  };
  // Small hits have no spread; a negative one heals (up to the maximum).
  const Case cases[] = {{0, 0}, {1, 1}, {4, 4}, {-5, -3}, {-100, -89}};
  for (const Case& c : cases)
    EXPECT_EQ(damageTaken(*role, c.damage, 1000), 0 < c.taken ? c.taken : 0) << c.damage;
  role->setMaxHp(1000);
  // Starting at half health leaves room to see the healing. Even the largest, 110, ends at 610,
  // well below the maximum of 1000.
  role->setHp(500);
  role->underAttack(-100, nullptr, AttackNature(), 0, 0, 0.0f);
  EXPECT_GE(role->getHp(), 500 + 89);
  EXPECT_LE(role->getHp(), 500 + 110);
}

// The guard depends on the facing and the angle together. With scale 1 an angle of 180 leaves 1 of
// the 4 and an angle of 0 leaves 3; with scale -1 the two change places. The weaker side still
// takes one off. The cap is a share of the maximum health: 10 % of 100 is 10, while 50 % is 50 and
// leaves a hit of 4 alone. The raise gives 4 * 1.5 = 6.
TEST_F(RoleTest, GuardCapAndRaiseBuffsChangeTheDamage) {
  struct Case {
    const char* what;
    int buff;
    int value;
    float scaleX;
    float angle;
    int damage;
    int maxHp;
    int taken;
  };
  // Damage 4 has no spread; 100 on a maximum health of 100 is always above a 10 % cap.
  const Case cases[] = {
      {"guard facing a hit from the left", RoleBaseSprite::kFrontGuardBuff, 1, 1, 180, 4, 1000, 1},
      {"guard turned from a hit from the right", RoleBaseSprite::kFrontGuardBuff, 1, 1, 0, 4, 1000,
       3},
      {"guard turned left, hit from the left", RoleBaseSprite::kFrontGuardBuff, 1, -1, 180, 4, 1000,
       3},
      {"guard turned left, hit from the right", RoleBaseSprite::kFrontGuardBuff, 1, -1, 0, 4, 1000,
       1},
      {"guard, hit from straight below", RoleBaseSprite::kFrontGuardBuff, 1, 1, 270, 4, 1000, 3},
      {"cap of 10 %", RoleBaseSprite::kDamageCapBuff, 10, 1, 0, 100, 100, 10},
      {"cap above the hit", RoleBaseSprite::kDamageCapBuff, 50, 1, 0, 4, 100, 4},
      {"raise of 50 %", RoleBaseSprite::kDamageRaiseBuff, 50, 1, 0, 4, 1000, 6},
  };
  engine::RefPtr<TestRole> role = makeRole();
  for (const Case& c : cases) {
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(c.buff, c.value);
    role->setScaleX(c.scaleX);
    EXPECT_EQ(damageTaken(*role, c.damage, c.maxHp, c.angle), c.taken) << c.what;
  }
}

TEST_F(RoleTest, ACapOnACharacterWithoutMaximumHealthTakesNothingAndNeverDividesByZero) {
  engine::RefPtr<TestRole> role = makeRole();
  role->getBuffHelper()->addBuff(RoleBaseSprite::kDamageCapBuff, 20);
  // The cap is 20 % of nothing, so the whole hit of 100 is cut to 0 and the health stays at 0.
  role->setMaxHp(0);
  role->setHp(0);
  role->underAttack(100, nullptr, AttackNature(), 0, 0, 0.0f);
  EXPECT_EQ(role->getHp(), 0);
}

TEST_F(RoleTest, HealthStopsAtItsMaximumAndTheCharacterDiesOnce) {
  auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  row->setId(1);
  row->setEventType(GameEventTypes::kRoleDead);
  row->setTargetId(-1);
  // A condition that holds for every event, so a second death event would reach the probe and be
  // counted.
  row->setConditionLambda("1 = 1");
  // The row carries only the class name, and the action is found through it when the trigger runs.
  row->setActionName(RoleDeathProbe::CLAZZ);
  TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  deaths().clear();

  engine::RefPtr<TestRole> role = makeRole();
  role->setMaxHp(100);
  role->setHp(50);
  // Adding this to 50 would overflow an int. The sum has to be limited to the maximum and must not
  // wrap to a negative health, which would kill the character.
  role->changeHp(std::numeric_limits<int>::max());
  EXPECT_EQ(role->getHp(), 100);
  role->changeHp(-99);
  EXPECT_FALSE(role->getDeadth());
  role->changeHp(-1);
  EXPECT_TRUE(role->getDeadth());
  role->changeHp(-10);
  role->onDead();
  // Three further attempts follow the death: the probe's own hit during the event, the -10 and the
  // direct onDead call. None of them may send a second event.
  ASSERT_EQ(deaths().size(), 1u);
  EXPECT_EQ(deaths().front(), role.get());
}

TEST_F(RoleTest, PausingHoldsTheArmatureUntilTheCharacterIsDead) {
  const engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  engine::RefPtr<TestRole> role = makeRole();
  role->pause();
  EXPECT_TRUE(scheduler->isTargetPaused(role->getArmature()));
  role->resume();
  EXPECT_FALSE(scheduler->isTargetPaused(role->getArmature()));
  role->setMaxHp(10);
  role->changeHp(-10);
  role->pause();
  // The armature was resumed before the death, so a false here shows that pausing a dead character
  // no longer reaches it.
  EXPECT_FALSE(scheduler->isTargetPaused(role->getArmature()));
}

TEST_F(RoleTest, HandsItsFeetToTheTerrainAndTakesTheResultBack) {
  engine::RefPtr<TestRole> role = makeRole(100, 60);
  // A new character falls, in the air, on nothing; its feet are the middle third of its box.
  TerrainContact contact = role->getTerrainContact();
  // The box is 90 wide from x 100, so its middle third runs from 130 to 160, with the full height
  // of 60.
  EXPECT_EQ(contact.box, engine::Rect(130, 60, 30, 60));
  EXPECT_EQ(contact.box, role->getShapeBoundingBox());
  EXPECT_EQ(contact.directionY, TerrainContact::kFalling);
  EXPECT_EQ(contact.collidingTypeX, TerrainContact::kFree);
  EXPECT_EQ(contact.collidingTypeY, TerrainContact::kInAir);
  EXPECT_EQ(contact.nowOnShape, nullptr);
  role->jump();
  EXPECT_EQ(role->getTerrainContact().directionY, 1);
  // With no upward speed the direction is falling again. This has to come before the standing
  // contact below, since a rising character does not land.
  role->setAy(0);

  CollisionShape* ground = addShape(0, 0, 3200, 64, CollisionShape::kBox);
  contact.directionY = 1;  // the terrain never tells the direction
  contact.collidingTypeX = TerrainContact::kBlockedRight;
  contact.collidingTypeY = TerrainContact::kStanding;
  contact.nowOnShape = ground;
  role->setTerrainContact(contact);
  EXPECT_EQ(role->getDirectionY(), TerrainContact::kFalling);
  EXPECT_EQ(role->getCollidingTypeX(), TerrainContact::kBlockedRight);
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
  // The shape is returned only because the standing contact was taken over with it; in the air
  // this call gives null.
  ASSERT_EQ(role->getNowOnShape(false), ground);
  // The shape stood on outlives its section's last reference.
  game()->getTerrain()->removeShape(ground);
  // Clearing the pool releases references still waiting there, so the character's own is what
  // keeps the shape alive for the read below.
  engine::AutoreleasePool::getInstance()->clear();
  // The contact still carries the removed shape, because building it does not ask the terrain. The
  // getNowOnShape call after it does and drops the shape, so the order of these checks matters.
  EXPECT_EQ(role->getTerrainContact().nowOnShape->getId(), 900);
  // Once out of the battle's terrain it is no longer stood on.
  EXPECT_EQ(role->getNowOnShape(false), nullptr);
  EXPECT_EQ(role->getTerrainContact().nowOnShape, nullptr);
}

}  // namespace
