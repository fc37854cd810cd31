// The actions that change a character: a gun on a bone (letting the old one go, the scripts
// reading the new one as "gun"), a new part on a bone (the boss tank's broken turret), a trial
// gun, a heal, a change of pace, the protection value, a scripted hurt, the credit of a picked-up
// prop, the actions that change nothing, and what each does without the character or target it
// needs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Action/AddUserHp.h"
#include "Action/ChangeBone.h"
#include "Action/DropPropAddGoods.h"
#include "Action/EquipGun.h"
#include "Action/HurtRole.h"
#include "Action/InertActions.h"
#include "Action/ProtectPlay.h"
#include "Action/SpeedOffset.h"
#include "Action/TryGun.h"
#include "ActionBattle.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Model/Config/GoodsDropInfo.h"
#include "ObjectDataEvents.h"
#include "Service/Game/PlayerService.h"
#include "Service/Trigger/ConditionLambda.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/armature/Bone.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using action_testing::ActionBattle;

using action_testing::fireWith;
using action_testing::ObjectData;

// Changes characters through triggers and checks guns, bones, health, speed and money. Actions
// find their character in different ways, which decides the helper: EquipGun, ChangeBone and
// ProtectPlay work on the event's target and go through fire(), while AddUserHp, TryGun and
// SpeedOffset read a role attached by name and need fireWith(). HurtRole and HurtObst need both,
// and DropPropAddGoods reads a record. The action id is a table row for EquipGun, ChangeBone and
// SpeedOffset, but the percentage, gun id or protection value itself for AddUserHp, TryGun and
// ProtectPlay. Enemies a test makes are destroyed at its end.
class RoleActionsTest : public ActionBattle {
 protected:
  // An `EquipGunInfo` row: the gun at level 1 with skin 1110's look, on the bone.
  static void insertGunRow(int id, int gunId, const std::string& bone) {
    insertRow("EquipGunInfo", {"id", "gunId", "level", "skinId", "boneName"},
              {number(id), number(gunId), number(1), number(1110), SqlValue(bone)});
  }
  // Every bone display of the enemy's armature.
  static std::vector<engine::Node*> displaysOf(Enemy& enemy) {
    std::vector<engine::Node*> shown;
    for (const engine::RefPtr<engine::Bone>& bone : enemy.getArmature()->getBones())
      for (std::size_t i = 0; i < bone->getDisplayCount(); ++i)
        shown.push_back(bone->getDisplay(static_cast<int>(i)));
    return shown;
  }
  // Compares addresses, so the same look worn by another gun does not count as this one.
  static bool shows(Enemy& enemy, const engine::Node* look) {
    const std::vector<engine::Node*> shown = displaysOf(enemy);
    return std::find(shown.begin(), shown.end(), look) != shown.end();
  }
  // The id of the gun the role holds as the level scripts' conditions read it ("gun.id" of
  // the event's target); -1 when the name does not resolve.
  static int scriptsGunId(Enemy& enemy) {
    // The condition is resolved from the event, so its value is copied out before the event is
    // given back. The type is checked first because getValue<int>() is meant for an INT condition.
    GameEvent* event = GameEvent::create(GameEventTypes::kEnemyReset, &enemy);
    Condition* id = ConditionLambda::getLambdaCondition("gun.id", event);
    const int value = id && id->getType() == DataType::INT ? id->getValue<int>() : -1;
    event->giveBack();
    return value;
  }
};

TEST_F(RoleActionsTest, AnArmedRoleHoldsTheGunOnItsBoneAndLetsTheOldOneGoWithItsLook) {
  insertGunRow(9501, 10, "shou");
  insertGunRow(9502, 110, "hand");
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy && enemy->getArmature());
  EXPECT_EQ(scriptsGunId(*enemy), -1) << "no gun yet";
  fire(*trigger(EquipGun::CLAZZ, 9501), enemy.get());
  // This reference and the one to the look keep the old gun and its armature alive past the swap,
  // so both can be examined after the role has let them go.
  const engine::RefPtr<BaseGunSprite> first(enemy->getGun());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getGunId(), 10);
  EXPECT_EQ(scriptsGunId(*enemy), 10);
  const engine::RefPtr<engine::Node> firstLook(first->getMainArmature());
  ASSERT_TRUE(firstLook);
  EXPECT_EQ(enemy->getMainBone("shou")->getDisplay(0), firstLook.get());

  // The second gun goes on another bone. Setting its display would not overwrite the first look on
  // "shou", so the action has to take that one off itself.
  fire(*trigger(EquipGun::CLAZZ, 9502), enemy.get());
  ASSERT_TRUE(enemy->getGun());
  EXPECT_EQ(enemy->getGun()->getGunId(), 110);
  EXPECT_EQ(scriptsGunId(*enemy), 110);
  EXPECT_EQ(enemy->getMainBone("hand")->getDisplay(0), enemy->getGun()->getMainArmature());
  // The old gun and its look on the other bone are let go: only the test still holds them.
  EXPECT_FALSE(shows(*enemy, firstLook.get()));
  // References waiting in the autorelease pool would still count, so the pool is emptied first. A
  // count of 1 then leaves just `first`; anything more means the role or a bone still holds the
  // old gun.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(first->getReferenceCount(), 1u);
  Enemy::destroy(enemy.get());
}

TEST_F(RoleActionsTest, AGunForABoneTheRoleLacksIsHeldUnseenAndAnUnknownGunChangesNothing) {
  insertGunRow(9503, 10, "no_such_bone");
  insertGunRow(9504, 987654, "hand");
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy);
  // The gun is real and just the bone is missing, so the role gets the gun while no bone displays
  // its armature.
  fire(*trigger(EquipGun::CLAZZ, 9503), enemy.get());
  ASSERT_TRUE(enemy->getGun());
  EXPECT_FALSE(shows(*enemy, enemy->getGun()->getMainArmature()));
  BaseGunSprite* held = enemy->getGun();
  // Here the bone exists but the gun id does not, and the role keeps the very same gun object as
  // before.
  fire(*trigger(EquipGun::CLAZZ, 9504), enemy.get());
  EXPECT_EQ(enemy->getGun(), held);
  Enemy::destroy(enemy.get());
}

TEST_F(RoleActionsTest, ANewPartShowsOnTheBoneAndItsEventsReachTheTarget) {
  insertRow("ChangeBoneInfo", {"id", "boneName", "resName"},
            {number(9511), SqlValue(std::string("hand")),
             SqlValue(std::string("FKuser_1110_attack_210"))});
  insertRow("ChangeBoneInfo", {"id", "boneName", "resName"},
            {number(9512), SqlValue(std::string("hand")), SqlValue(std::string("no_such_part"))});
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy);
  engine::Bone* hand = enemy->getMainBone("hand");
  ASSERT_NE(hand, nullptr);
  fire(*trigger(ChangeBone::CLAZZ, 9511), enemy.get());
  auto* part = dynamic_cast<engine::Armature*>(hand->getDisplay(0));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->getArmatureData().name, "FKuser_1110_attack_210");
  // Setting a display is not enough to show it: the bone must also have index 0 selected.
  EXPECT_EQ(hand->getDisplayIndex(), 0);
  // A part that cannot be found leaves the display alone, so the bone does not go empty.
  fire(*trigger(ChangeBone::CLAZZ, 9512), enemy.get());
  EXPECT_EQ(hand->getDisplay(0), part);
  Enemy::destroy(enemy.get());
}

TEST_F(RoleActionsTest, ThePackagedTurretRowBreaksTheBossTanksTurret) {
  engine::RefPtr<Enemy> boss = enemyAt(1501, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(boss);
  engine::Bone* turret = boss->getMainBone("turret");
  ASSERT_NE(turret, nullptr);
  // No row is inserted in this test: id 1 comes from the packaged table, so a change to that data
  // shows up here.
  fire(*trigger(ChangeBone::CLAZZ, 1), boss.get());
  auto* broken = dynamic_cast<engine::Armature*>(turret->getDisplay(0));
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->getArmatureData().name, "boss_turret_broken");
  Enemy::destroy(boss.get());
}

TEST_F(RoleActionsTest, AHealGivesTheWholeShareOfTheMaximumHealth) {
  // The share is cut to a whole number: 333 * 15 / 100 = 49.95 gives 49. In the last case
  // 2000000000 * 50 is far beyond a 32-bit int although the result fits, so the product must not
  // be formed in one.
  const struct {
    int maxHp;
    int percent;
    int healed;
  } cases[] = {{333, 15, 49}, {333, 100, 333}, {100, 0, 0}, {2000000000, 50, 1000000000}};
  for (const auto& c : cases)
    EXPECT_EQ(AddUserHp::healOf(c.maxHp, c.percent), c.healed) << c.maxHp << " x " << c.percent;
  role->setMaxHp(333);
  role->setHp(100);
  // 100 + 49 = 149, well below the maximum of 333, so no upper limit plays a part in this check.
  fireWith(*trigger(AddUserHp::CLAZZ, 15), nullptr, {{"userRole", role.get()}});
  EXPECT_EQ(role->getHp(), 149);
}

TEST_F(RoleActionsTest, APaceChangeSetsTheSpeedOffsetInHundredths) {
  insertRow("SpeedOffsetInfo", {"id", "speedOffset", "slide"},
            {number(9521), number(-30), number(1)});
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy);
  // The row's -30 hundredths become -0.3. The role is found as "triggerRole", and the event has no
  // target.
  fireWith(*trigger(SpeedOffset::CLAZZ, 9521), nullptr, {{"triggerRole", enemy.get()}});
  EXPECT_FLOAT_EQ(enemy->getSpeedOffset(), -0.3f);
  Enemy::destroy(enemy.get());
}

TEST_F(RoleActionsTest, TheProtectionValueIsTheRowsActionId) {
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  fire(*trigger(ProtectPlay::CLAZZ, 2), crate.get());
  EXPECT_EQ(crate->getprotectPlay(), 2);
  // Going back to 0 from 2 shows that 0 is written as well; a crate that had never been changed
  // could not prove it.
  fire(*trigger(ProtectPlay::CLAZZ, 0), crate.get());
  EXPECT_EQ(crate->getprotectPlay(), 0);
}

TEST_F(RoleActionsTest, ATrialGunIsTakenUpByTheCharacter) {
  fireWith(*trigger(TryGun::CLAZZ, 110), nullptr, {{"userRole", role.get()}});
  // The trial id is read from the UserRole class and not from this role, so it is checked apart
  // from the gun in hand.
  EXPECT_EQ(UserRole::getTryID(), 110);
  ASSERT_TRUE(role->getGun());
  EXPECT_EQ(role->getGun()->getGunId(), 110);
}

TEST_F(RoleActionsTest, AScriptedHurtComesFromTheAttackersSide) {
  engine::RefPtr<Enemy> left = enemyAt(1001, 300.0f, kGround, 1.0f);
  engine::RefPtr<Enemy> right = enemyAt(1001, 700.0f, kGround, 1.0f);
  ASSERT_TRUE(left && right);
  // The result is 180 when the first role stands left of the second and 0 when it stands right of
  // it. Equal positions fall on the 180 side, as the last of the three checks shows.
  EXPECT_FLOAT_EQ(HurtRole::directionOf(*left, *right), 180.0f);
  EXPECT_FLOAT_EQ(HurtRole::directionOf(*right, *left), 0.0f);
  EXPECT_FLOAT_EQ(HurtRole::directionOf(*left, *left), 180.0f);
  for (const char* action : {HurtRole::CLAZZ, HurtObst::CLAZZ}) {
    SCOPED_TRACE(action);
    // Read anew in each round, since the first action has already lowered this health when the
    // second one runs.
    const int before = left->getHp();
    // The health is lost by "triggerRole", not by the event's target.
    fireWith(*trigger(action, 1), right.get(), {{"triggerRole", left.get()}});
    EXPECT_LT(left->getHp(), before);
  }
  Enemy::destroy(left.get());
  Enemy::destroy(right.get());
}

TEST_F(RoleActionsTest, APickedUpPropCreditsItsGoodsAndOnlyGoldCountsIntoTheBattle) {
  struct Case {
    const char* what;
    int goods;
    int count;
    int battleGold;
  };
  const Case cases[] = {{"gold", DropPropAddGoods::kGold, 10, 10}, {"blood bags", 4, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<GoodsDropInfo> drop = engine::makeRef<GoodsDropInfo>();
    drop->setGoosId(c.goods);
    drop->setCount(c.count);
    // The battle's gold is set to 0 so it can be checked as an absolute value. The player's money
    // lives in a singleton and carries over, so it is compared with the amount read just before
    // the event.
    battle->setGetMoney(0);
    const int money = PlayerService::getInstance()->getMoney();
    fireWith(*trigger(DropPropAddGoods::CLAZZ, 0), nullptr, {}, {{"dropInfo", drop.get()}});
    EXPECT_EQ(battle->getGetMoney(), c.battleGold);
    EXPECT_EQ(PlayerService::getInstance()->getMoney(), money + c.battleGold);
  }
}

TEST_F(RoleActionsTest, TheRowThatPaysPropsIsRegisteredOnceAndPaysOnce) {
  TriggerService* service = TriggerService::getInstance();
  // If the row ended up registered twice, event 800 would pay the drop twice and the battle would
  // show 20 instead of 10.
  service->registerSpecialTrigger();
  engine::RefPtr<GoodsDropInfo> drop = engine::makeRef<GoodsDropInfo>();
  drop->setGoosId(DropPropAddGoods::kGold);
  drop->setCount(10);
  // recordDatum() takes the address of a ModelBase pointer. drop.get() is a temporary of another
  // pointer type, so a named variable is needed.
  ModelBase* dropRecord = drop.get();
  battle->setGetMoney(0);
  GameEvent* event = GameEvent::create(800, role.get());
  event->addData("dropInfo", GameEvent::recordDatum(&dropRecord));
  service->dispatchEvent(event);
  EXPECT_EQ(battle->getGetMoney(), 10);
}

TEST_F(RoleActionsTest, TheActionsThatChangeNothingLeaveTheCharacterAsItIs) {
  for (const char* action : {EquipKnife::CLAZZ, ChangeGunBullet::CLAZZ, TaskNumAdd::CLAZZ,
                             AchievementNumAdd::CLAZZ, IsNpc::CLAZZ, AddStarAction::CLAZZ}) {
    SCOPED_TRACE(action);
    engine::RefPtr<Trigger> made = trigger(action, 1);
    // Having no effect is different from being unregistered: these names must still resolve to an
    // action.
    ASSERT_NE(made->getAction(), nullptr);
    const int hp = role->getHp();
    BaseGunSprite* gun = role->getGun();
    // Target, "userRole" and "triggerRole" are all supplied, so an unchanged character cannot be
    // put down to a missing one.
    fireWith(*made, role.get(), {{"userRole", role.get()}, {"triggerRole", role.get()}});
    EXPECT_EQ(role->getHp(), hp);
    EXPECT_EQ(role->getGun(), gun);
  }
}

TEST_F(RoleActionsTest, AnActionWithoutTheCharacterOrTargetItNeedsDoesNothingAndSaysSoOnce) {
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  struct Case {
    const char* action;
    engine::Node* target;
    ObjectData data;
    const char* said;
  };
  // Missing and unsuitable are reported differently: the crate given as "userRole" is present but
  // is no character, so its message is "of another kind" and not "is missing".
  const Case cases[] = {
      {EquipGun::CLAZZ, nullptr, {}, "no target"},
      {EquipGun::CLAZZ, crate.get(), {}, "a target of another kind"},
      {ChangeBone::CLAZZ, nullptr, {}, "no target"},
      {TryGun::CLAZZ, nullptr, {}, "\"userRole\" is missing"},
      {AddUserHp::CLAZZ, nullptr, {{"userRole", crate.get()}}, "\"userRole\" is of another kind"},
      {SpeedOffset::CLAZZ, nullptr, {}, "\"triggerRole\" is missing"},
      {ProtectPlay::CLAZZ, nullptr, {}, "no target"},
      {HurtRole::CLAZZ, nullptr, {{"triggerRole", role.get()}}, "no target"},
      {HurtObst::CLAZZ, crate.get(), {}, "\"triggerRole\" is missing"},
      {DropPropAddGoods::CLAZZ, nullptr, {}, "no drop record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const int hp = role->getHp();
    const int protect = crate->getprotectPlay();
    // Created inside the loop, so the count below covers this round's lines and not those of
    // earlier cases.
    testing_support::LogCapture log;
    fireWith(*trigger(c.action, 1), c.target, c.data);
    // Counts the lines that hold both the action's name and the expected reason. Each match adds
    // 1, so a silent action gives 0 and a repeated message more than 1.
    int said = 0;
    for (const std::string& line : log.lines())
      said += line.find(c.action) != std::string::npos && line.find(c.said) != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(role->getHp(), hp);
    EXPECT_EQ(crate->getprotectPlay(), protect);
  }
}

}  // namespace
