// An enemy's life as its placement and the running stage set it up: the stage's scaling and
// the player's strengthening buffs, elite badges by the life count, the placement's overrides
// that last one life, the fields every life starts afresh, the events around the set-up, the
// attack by weapon, the alternate content's kinds, preloading and tear-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ArmedEnemy.h"
#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Game/Terrain.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "support/TestEnvironment.h"

namespace {

// What the set-up events saw: the type, and the enemy's index and health at that moment.
struct SeenEvent {
  // The index and health are -1 when the event's target is no enemy, which keeps that apart from
  // index 0, a true value before a life starts.
  int type;
  int index;
  int hp;
};
// The trigger row names the probe by class name, so the test has no instance to ask and the two
// meet in this list. It lasts as long as the test program, so a test clears it before it counts.
std::vector<SeenEvent>& seenEvents() {
  static std::vector<SeenEvent> events;
  return events;
}

}  // namespace

class EnemySetUpProbe : public TriggerAction {
  DECLARE_CLASS(EnemySetUpProbe)
 public:
  void exec(GameEvent* event) override {
    auto* enemy = dynamic_cast<Enemy*>(event->getTarget());
    // The values are copied while the event runs. The enemy's index and health change during its
    // set-up, so a stored pointer would show the finished enemy for both events.
    seenEvents().push_back(
        {event->getEventType(), enemy ? enemy->getIndex() : -1, enemy ? enemy->getHp() : -1});
  }
};
IMPLEMENT_CLASS(EnemySetUpProbe)

namespace {

using engine::RefPtr;

using enemy_testing::ArmedEnemy;

// Each test gets a player as the enemies' target and the holder of the strengthening buffs. The
// stage's numbers and the player's buffs are read when an enemy is set up, so tests change them
// before they spawn.
class EnemySetUpTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    // The counter is static and outlives a test. Started at 0, it gives the first enemy index 1,
    // on which the index checks and the elite counts rest.
    RoleBaseSprite::nowIndex = 0;
    player = UserRole::create();
    game()->setUserRole(player.get());
  }
  void TearDown() override {
    // The battle's lists still name the enemies and shapes of the test, so they are emptied before
    // the base fixture takes the battle down.
    game()->getAddEnemys().clear();
    game()->getRemoveArray().clear();
    DebrisFixture::TearDown();
  }
  // The properties are also the placement's dictionary, whose entries replace values of the kind's
  // row for one life: "hp" 500 makes a rifleman of 500 health instead of 100.
  static RefPtr<EnemyMapInfo> placement(int kind, engine::ValueMap properties = {}) {
    RefPtr<EnemyMapInfo> where(EnemyMapInfo::create(properties));
    where->setId(kind);
    where->setX(400.0f);
    where->setY(200.0f);
    where->setDict(properties);
    return where;
  }
  // The log is captured while the enemy is made, to keep the test's output quiet. The result can
  // be null, so callers assert it before use.
  static RefPtr<Enemy> spawn(int kind, engine::ValueMap properties = {}) {
    testing_support::LogCapture quiet;
    return RefPtr<Enemy>(Enemy::create(placement(kind, std::move(properties)).get()));
  }
  // The badge armature of that name on the enemy, or null.
  static engine::Armature* badge(const Enemy& enemy, const std::string& name) {
    for (engine::Node* child : enemy.getChildren()) {
      // The enemy's own display can be an armature too, so the type alone does not tell a badge;
      // the name does.
      auto* armature = dynamic_cast<engine::Armature*>(child);
      if (armature && armature->getName() == name)
        return armature;
    }
    return nullptr;
  }
  static bool inTerrain(const CollisionShape* shape) {
    const auto& shapes = game()->getTerrain()->getShapes();
    // Shapes are compared by address: a shape of the same size and place from another life does
    // not count as this one.
    return std::any_of(shapes.begin(), shapes.end(),
                       [shape](const auto& held) { return held.get() == shape; });
  }
  // Health and attack coefficients are percentages, so 100 leaves the row's value alone. The
  // activity coefficient leaves it alone at 0, and at 50 it lifts an activity of 40 to 70.
  void setStage(int crossType, int hpCoefficient, int attackCoefficient, int activeCoefficient) {
    stage->setCrossType(crossType);
    stage->setHpCoefficient(hpCoefficient);
    stage->setAttackCoefficient(attackCoefficient);
    stage->setActiveCoefficient(activeCoefficient);
  }

  RefPtr<UserRole> player;
};

TEST_F(EnemySetUpTest, TheStageAndThePlayersBuffsScaleHealthAttackAndActivityNeverBelowOne) {
  struct Case {
    const char* what;
    int hpCoefficient, attackCoefficient, activeCoefficient;
    int buff23, buff24;
    int rowHp, rowActivity;  // written by the placement; the rifleman's attack is 10
    int hp, att, activity;
  };
  // The stage's percentage comes first, then the buff's on top: 100 health at 150 % is 150, and
  // buff 24 of 20 makes it 180. An attack of 10 is halved to 5, and buff 23 of 100 doubles it back
  // to 10. Where health would come out as 0, from the row, the stage or a buff of -100, the enemy
  // gets 1.
  const Case cases[] = {
      {"the row as it is", 100, 100, 0, 0, 0, 100, 30, 100, 10, 30},
      {"150 % health", 150, 100, 0, 0, 0, 100, 30, 150, 10, 30},
      {"then buff 24 of 20", 150, 100, 0, 0, 20, 100, 30, 180, 10, 30},
      {"half the attack, then buff 23 of 100", 100, 50, 0, 100, 0, 100, 30, 100, 10, 30},
      {"activity 40 at coefficient 50", 100, 100, 50, 0, 0, 100, 40, 100, 10, 70},
      {"a row of no health", 100, 100, 0, 0, 0, 0, 30, 1, 10, 30},
      {"a stage of no health", 0, 100, 0, 0, 0, 100, 30, 1, 10, 30},
      {"buff 24 taking it all", 100, 100, 0, 0, -100, 100, 30, 1, 10, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setStage(CROSS_TYPE_STORY, c.hpCoefficient, c.attackCoefficient, c.activeCoefficient);
    // One player serves all the cases, so the last case's buffs must go first; a buff 24 left over
    // would scale the health of the next enemy.
    player->getBuffHelper()->deleteAllBuff();
    player->getBuffHelper()->addBuff(23, c.buff23);
    player->getBuffHelper()->addBuff(24, c.buff24);
    const RefPtr<Enemy> enemy = spawn(
        1001, {{"hp", engine::Value(c.rowHp)}, {"activeDegree", engine::Value(c.rowActivity)}});
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->getHp(), c.hp);
    EXPECT_EQ(enemy->getMaxHp(), c.hp);
    EXPECT_EQ(enemy->getAtt(), c.att);
    EXPECT_EQ(enemy->getActiveDegree(), c.activity);
    EXPECT_EQ(enemy->getActiveFloat(), static_cast<float>(c.activity));
    EXPECT_EQ(enemy->getHitRate(), 1000);
    // The life ends here, so no enemy of an earlier case is still in the battle when the next one
    // is spawned.
    enemy->leaveBattle();
  }
}

TEST_F(EnemySetUpTest, WithoutAStageTheRowStandsAndTheLevelStaysOne) {
  // Level 3 is set on the stage before the battle loses it. Were it still to reach the enemy, the
  // level would not be 1, and the melee row of level 2 would join the three actions.
  stage->setEnemyLevel(3);
  game()->setCrossInfo(nullptr);
  const RefPtr<Enemy> enemy = spawn(1002);
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->getHp(), 160);
  EXPECT_EQ(enemy->getBaseHp(), 160);
  EXPECT_EQ(enemy->getAtt(), 15);
  EXPECT_EQ(enemy->getLevel(), 1);
  // The gunner's behaviour rows up to level 1: patrol, aimed gun and healing (level 1), no
  // melee (level 2).
  EXPECT_EQ(enemy->getActions().size(), 3u);
}

TEST_F(EnemySetUpTest, ElitesComeEveryTenthWalkingLifeOnPoisonAndEveryFifteenthOnGust) {
  struct Case {
    int crossType;
    int kind;  // 1001 walks, 1003 flies
    bool addHpProp;
    std::vector<int> elites;  // lives (from 1) with the badge
    int style;
  };
  // Twenty lives show two poison elites but one of gust, whose second would be the 30th. The flyer
  // gets no badge on poison, while a placement with the added health property has one in every
  // life, even on a story stage.
  const Case cases[] = {
      {CROSS_TYPE_POISON, 1001, false, {10, 20}, 2},
      {CROSS_TYPE_GUST, 1001, false, {15}, 1},
      {CROSS_TYPE_POISON, 1003, false, {}, 2},
      {CROSS_TYPE_STORY, 1001, false, {}, 2},
      {CROSS_TYPE_STORY,
       1003,
       true,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       2},
  };
  for (const Case& c : cases) {
    // Stage type and kind share one number in the trace; the kinds here stay below 10000, so the
    // two do not run into each other.
    SCOPED_TRACE(c.crossType * 10000 + c.kind);
    // The badge goes by the running index, so each case counts from 0 again. Without this the gust
    // case would begin at 21 and find its elite, number 30, in its tenth life.
    RoleBaseSprite::nowIndex = 0;
    setStage(c.crossType, 100, 100, 0);
    std::vector<int> elites;
    for (int life = 1; life <= 20; ++life) {
      RefPtr<EnemyMapInfo> where = placement(c.kind);
      where->setAddHpProp(c.addHpProp);
      testing_support::LogCapture quiet;
      const RefPtr<Enemy> enemy(Enemy::create(where.get()));
      ASSERT_TRUE(enemy);
      if (engine::Armature* elite = badge(*enemy, "FKtongji")) {
        elites.push_back(life);
        EXPECT_EQ(elite->getAnimation()->getCurrentMovementID(),
                  "tongji_" + std::to_string(c.style));
      }
      enemy->leaveBattle();
    }
    // The whole list is compared, so a badge too many fails as surely as a missing one.
    EXPECT_EQ(elites, c.elites);
  }
}

TEST_F(EnemySetUpTest, APlacementsOverridesLastOneLifeAndEveryLifeStartsAfresh) {
  // A stock of one makes the second spawn take the very object the first life gave back.
  Enemy::initPool({{"Enemy_1001", 1}});
  RefPtr<Enemy> enemy = spawn(1001, {{"hp", engine::Value(500)}, {"speed", engine::Value(90)}});
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->getHp(), 500);
  EXPECT_EQ(enemy->getEnemyInfo()->getSpeed(), 90);
  // The move speed is a tenth of the record's speed: 90 gives 9.
  EXPECT_EQ(enemy->getMoveSpeed(), 9.0f);
  // What this life leaves behind.
  enemy->setAnger(100.0f);
  enemy->setAnimationPriority(5);
  enemy->setSurprised(true);
  enemy->setLanding(true);
  enemy->setLostTime(3.0f);
  enemy->setHurtPercentage(0.5f);
  enemy->getBuffHelper()->addBuff(112, 1);
  // The damage is twenty times the 500 health, so the spread of a hit cannot let it survive.
  enemy->underAttack(10000, nullptr, AttackNature(), 0, 0, 0.0f);
  ASSERT_TRUE(enemy->isDead());
  Enemy::destroy(enemy.get());  // as the end of its death does
  game()->getAddEnemys().clear();

  const RefPtr<Enemy> again = spawn(1001);
  // The checks below mean something only for the same object: a newly made enemy would have fresh
  // fields anyway.
  ASSERT_EQ(again, enemy) << "the same enemy, from the pool";
  EXPECT_FALSE(again->isDead());
  EXPECT_FALSE(again->getDeadth());
  EXPECT_EQ(again->getHp(), 100) << "the row again, not the last placement's 500";
  // The override of 90 was visible in the enemy's own record, so the record has to return to the
  // row's 3 as well.
  EXPECT_EQ(again->getEnemyInfo()->getSpeed(), 3);
  // Anger starts at 10, not at 0 like the other fields here.
  EXPECT_EQ(again->getAnger(), 10.0f);
  EXPECT_EQ(again->getAnimationPriority(), 0);
  EXPECT_FALSE(again->getSurprised());
  EXPECT_FALSE(again->getLanding());
  EXPECT_EQ(again->getLostTime(), 0.0f);
  EXPECT_EQ(again->getHurtPercentage(), 0.0f);
  EXPECT_EQ(again->getCurrentAction(), nullptr);
  EXPECT_EQ(again->getBuffHelper()->getBuffValue(112), 0);
  // The index counts lives, not objects, so the reused enemy has a new one.
  EXPECT_EQ(again->getIndex(), 2);
  EXPECT_EQ(again->getScaleX() < 0, again->getUserDist().x < 0) << "it faces its target";
  EXPECT_EQ(again->getAttTarget(), player.get());
}

TEST_F(EnemySetUpTest, TriggersHearTheEnemyBeforeItsSetUpAndAfterIt) {
  for (int type : {307, 303}) {
    auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    row->setId(type);
    row->setEventType(type);
    row->setTargetId(-1);
    // This condition holds for any event, so it never keeps the probe from running.
    row->setConditionLambda("1 = 1");
    row->setActionName(EnemySetUpProbe::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  }
  // Cleared before the pool is filled: an event raised while the pooled enemy is made would break
  // the count of two below.
  seenEvents().clear();
  Enemy::initPool({{"Enemy_1001", 1}});
  const RefPtr<Enemy> enemy = spawn(1001);
  ASSERT_TRUE(enemy);
  ASSERT_EQ(seenEvents().size(), 2u);
  EXPECT_EQ(seenEvents()[0].type, 307);
  EXPECT_EQ(seenEvents()[0].index, 0) << "before the life starts";
  EXPECT_EQ(seenEvents()[1].type, 303);
  EXPECT_EQ(seenEvents()[1].index, 1);
  EXPECT_EQ(seenEvents()[1].hp, 100);
}

TEST_F(EnemySetUpTest, TheAttackByWeaponScalesToAGunOnlyWhenThereIsOne) {
  struct Case {
    const char* what;
    int crossType;
    bool gun;
    AttackNature::WeaponType weapon;
    int att;
  };
  // The rifleman's attack of 10 on gun 10 (400 ms a shot, power coefficient 1).
  const Case cases[] = {
      {"grenade, competition, gun", CROSS_TYPE_PVP, true, AttackNature::WEAPON_GRENADE, 75},
      {"knife, gun", CROSS_TYPE_STORY, true, AttackNature::WEAPON_KNIFE, 8},
      {"gun, competition, gun", CROSS_TYPE_PVP, true, AttackNature::WEAPON_GUN, 10},
      {"grenade, story, gun", CROSS_TYPE_STORY, true, AttackNature::WEAPON_GRENADE, 10},
      {"grenade, competition, no gun", CROSS_TYPE_PVP, false, AttackNature::WEAPON_GRENADE, 10},
      {"knife, no gun", CROSS_TYPE_STORY, false, AttackNature::WEAPON_KNIFE, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setStage(c.crossType, 100, 100, 0);
    testing_support::LogCapture quiet;
    // An ArmedEnemy is used so that the test can hand it a gun, or leave it without one.
    const RefPtr<ArmedEnemy> enemy(ArmedEnemy::make(1001, placement(1001).get()));
    ASSERT_TRUE(enemy);
    if (c.gun)
      enemy->setGun(BaseGunSprite::create(10));
    EXPECT_EQ(enemy->getAtt(c.weapon), c.att);
    Enemy::destroy(enemy.get());
    EXPECT_EQ(enemy->getGun(), nullptr) << "the next life finds no gun";
    EXPECT_EQ(enemy->getAttTarget(), nullptr);
  }
}

TEST_F(EnemySetUpTest, TheAlternateContentReplacesMostKinds) {
  // The upper bound is tested from both sides: 4999999 is replaced by 10, while 5000000 stays
  // itself. The id 0 also becomes 10.
  const std::pair<int, int> cases[] = {{4010, 1070},       {3030, 1070}, {1001, 10}, {4999999, 10},
                                       {2002, 2002},       {2001, 2001}, {10, 10},   {100, 100},
                                       {5000000, 5000000}, {0, 10}};
  for (const auto& [id, spawned] : cases) EXPECT_EQ(Enemy::alternateEnemyId(id), spawned) << id;
}

TEST_F(EnemySetUpTest, AKindLoadsOncePerBattleAndAgainAfterTheTexturesWereDropped) {
  // An earlier test may have loaded this kind already, and then the first call would load nothing.
  Enemy::deletedAllTex();
  auto* armatures = engine::ArmatureDataManager::getInstance();
  ASSERT_TRUE(Enemy::loadTex(1001));
  EXPECT_TRUE(armatures->hasArmatureData("enemy_soldier"));
  // The armature data is dropped without telling the enemies. The next loadTex still returns true
  // but brings nothing back, which shows that it goes by its own record of loaded kinds.
  armatures->clear();
  ASSERT_TRUE(Enemy::loadTex(1001));
  EXPECT_FALSE(armatures->hasArmatureData("enemy_soldier")) << "loaded once in the battle";
  Enemy::deletedAllTex();
  ASSERT_TRUE(Enemy::loadTex(1001));
  EXPECT_TRUE(armatures->hasArmatureData("enemy_soldier"));
}

TEST_F(EnemySetUpTest, ItsOwnShapesJoinTheTerrainOnceAndLeaveWithIt) {
  Enemy::initPool({{"Enemy_1501", 1}});
  const RefPtr<Enemy> boss = spawn(1501);
  ASSERT_TRUE(boss);
  // The list is kept by value, because it is compared with the shapes of the next life after the
  // enemy has let go of these.
  const engine::Vector<CollisionShape*> shapes = boss->getCollisionShapes();
  ASSERT_FALSE(shapes.empty()) << "the boss can be stood on";
  for (CollisionShape* shape : shapes) EXPECT_TRUE(inTerrain(shape));

  // Leaving without dying queues them for removal; the next life builds its own once.
  game()->getRemoveArray().clear();
  Enemy::destroy(boss.get());
  for (CollisionShape* shape : shapes)
    EXPECT_TRUE(game()->getRemoveArray().contains(shape)) << "no invisible platform stays";
  game()->getAddEnemys().clear();
  const RefPtr<Enemy> again = spawn(1501);
  ASSERT_EQ(again, boss);
  const std::size_t count = again->getCollisionShapes().size();
  // An equal count shows that the second set-up did not add its shapes on top of the old ones.
  EXPECT_EQ(count, shapes.size());
  for (CollisionShape* shape : again->getCollisionShapes()) {
    EXPECT_FALSE(shapes.contains(shape)) << "new shapes for the new life";
    EXPECT_TRUE(inTerrain(shape));
  }
}

}  // namespace
