// What hits do to an enemy: the damage spread (also of a damage of 0 or below), back attacks,
// crushing hits by enemy type, burning, the throw of a killing blow, death by cause and its fade
// back to the pool, officers taking their soldiers along, the end of the last of two bosses,
// the fall out of the map, the sound limits shared by all enemies and the transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EnemyFixture.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEventType.h"
#include "Util/GameRandom.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

constexpr int kSoldier = 1001;  // flesh, ordinary, plays the four deaths
constexpr int kDrone = 1003;    // type 3, flying, no armature
constexpr int kBoss = 1501;
constexpr float kFar = 700.0f;
// Enough health that no hit of these tests kills.
constexpr int kTough = 1000000;

class EnemyHitTest : public EnemyFixture {
 protected:
  RefPtr<Enemy> tough(int kind, float x = kFar) {
    RefPtr<Enemy> enemy = spawn(kind, x);
    if (enemy) {
      enemy->setMaxHp(kTough);
      enemy->setHp(kTough);
    }
    return enemy;
  }
  // The health one hit takes, from full health.
  static int taken(Enemy& enemy, int damage, OwnerSpriteBase* attacker = nullptr,
                   float angle = 0.0f, const AttackNature& nature = AttackNature()) {
    enemy.setHp(enemy.getMaxHp());
    enemy.underAttack(damage, attacker, nature, 0, 0, angle);
    return enemy.getMaxHp() - enemy.getHp();
  }
  // The health the same hit takes without and with a change, the random draws replayed.
  template <class Change>
  std::pair<int, int> withAndWithout(Enemy& enemy, int damage, OwnerSpriteBase* attacker,
                                     float plainAngle, float changedAngle, Change change) {
    GameRandom::seed(77);
    const int plain = taken(enemy, damage, attacker, plainAngle);
    change();
    GameRandom::seed(77);
    return {plain, taken(enemy, damage, attacker, changedAngle)};
  }
};

TEST_F(EnemyHitTest, TheSpreadWidensAHitAndADamageOfZeroOrBelowStillTakesOne) {
  const RefPtr<Enemy> enemy = tough(kSoldier);
  ASSERT_TRUE(enemy);
  int least = kTough;
  int most = 0;
  for (int i = 0; i < 300; ++i) {
    const int dealt = taken(*enemy, 100);
    least = std::min(least, dealt);
    most = std::max(most, dealt);
  }
  // 81..121 before the character's own spread of a tenth either way.
  EXPECT_GE(least, 73);
  EXPECT_LE(most, 134);
  EXPECT_LT(least, 88) << "the spread reaches well below the base handling's 91";
  EXPECT_GT(most, 114) << "and well above its 111";
  for (const int damage : {0, -1, -3, -4, -1000}) EXPECT_EQ(taken(*enemy, damage), 1) << damage;
}

TEST_F(EnemyHitTest, APlayerHitFromBehindDealsHalfAsMuchAgain) {
  const RefPtr<Enemy> enemy = tough(kSoldier);
  ASSERT_TRUE(enemy);
  role->setCritChance(0.0f);
  // Facing left (as a new life does), a hit from the left (180 degrees) comes from behind.
  const auto [front, back] = withAndWithout(*enemy, 1000, role.get(), 0.0f, 180.0f, [] {});
  EXPECT_NEAR(static_cast<double>(back) / front, 1.5, 0.2);
  // A kind that may not turn has no back.
  enemy->getEnemyInfo()->setBanTurn(1);
  const auto [front2, back2] = withAndWithout(*enemy, 1000, role.get(), 0.0f, 180.0f, [] {});
  EXPECT_EQ(front2, back2);
}

TEST_F(EnemyHitTest, ACrushingHitMultipliesByTheEnemyType) {
  struct Case {
    int kind;
    double factor;
  };
  role->setCritChance(0.0f);
  for (const Case& c : {Case{kBoss, 10.0}, Case{kSoldier, 30.0}, Case{kDrone, 1.0}}) {
    SCOPED_TRACE(c.kind);
    const RefPtr<Enemy> enemy = tough(c.kind);
    ASSERT_TRUE(enemy);
    role->getBuffHelper()->deleteAllBuff();
    const auto [plain, crushed] = withAndWithout(*enemy, 1000, role.get(), 180.0f, 180.0f, [this] {
      role->getBuffHelper()->addBuff(7, 100);
    });
    // The same draws: the character's own spread of a tenth either way is all that differs.
    EXPECT_NEAR(static_cast<double>(crushed) / plain, c.factor, c.factor * 0.25);
    if (c.factor == 1.0) {
      EXPECT_EQ(crushed, plain);
    }
  }
}

TEST_F(EnemyHitTest, AFireHitBurnsForThreeSecondsAtAShareOfItsDamage) {
  AttackNature fire;
  fire.setNatureType(AttackNature::NATURE_FIRE);
  struct Case {
    int damage;
    int leastBurn;
    int mostBurn;
  };
  // 60 spreads to 48..72 (a twentieth: at least 5); 200 to 161..241 (8..12).
  for (const Case& c : {Case{60, 5, 5}, Case{200, 8, 12}}) {
    SCOPED_TRACE(c.damage);
    const RefPtr<Enemy> enemy = tough(kSoldier);
    ASSERT_TRUE(enemy);
    // Standing on the ground it was placed on: its feet are its box's bottom, so without the
    // battle's terrain pass its steps alone would let it fall out of the map.
    enemy->setCollidingTypeY(TerrainContact::kStanding);
    (void)taken(*enemy, c.damage, nullptr, 0.0f, fire);
    EXPECT_GE(enemy->getBurnDamage(), c.leastBurn);
    EXPECT_LE(enemy->getBurnDamage(), c.mostBurn);
    EXPECT_EQ(enemy->getBuffHelper()->getBuffValue(Enemy::kBurningBuff), 1);
    // A second at a time the burn hurts; after three it is out.
    int burnt = 0;
    for (int second = 0; second < 4; ++second) {
      const int before = enemy->getHp();
      for (int frame = 0; frame < 60; ++frame) enemy->move(1.0f / 60.0f);
      burnt += before > enemy->getHp() ? 1 : 0;
    }
    EXPECT_GE(burnt, 2);
    EXPECT_LE(burnt, 3);
    EXPECT_EQ(enemy->getBuffHelper()->getBuffValue(Enemy::kBurningBuff), 0);
  }
  const RefPtr<Enemy> boss = tough(kBoss);
  (void)taken(*boss, 100, nullptr, 0.0f, fire);
  EXPECT_EQ(boss->getBuffHelper()->getBuffValue(Enemy::kBurningBuff), 0) << "bosses do not burn";
}

TEST_F(EnemyHitTest, AKillingBlowOfTheWholeHealthThrowsTheBodyTwoLevelsHarder) {
  struct Case {
    int bombBodyLevel;
    int blowTenths;  // the blow in tenths of the maximum health
    int deathLevel;
  };
  // At a tenth of its health, a blow of 0.4 kills without reaching the maximum (the spreads
  // keep it within 0.29..0.53); one of 2 always reaches it.
  for (const Case& c : {Case{1, 4, 1}, Case{1, 20, 3}, Case{4, 20, 5}, Case{0, 4, 0}}) {
    SCOPED_TRACE(c.bombBodyLevel * 100 + c.blowTenths);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kFar);
    ASSERT_TRUE(enemy);
    enemy->setHp(enemy->getMaxHp() / 10);
    enemy->underAttack(enemy->getMaxHp() * c.blowTenths / 10, nullptr, AttackNature(),
                       c.bombBodyLevel, 2, 45.0f);
    ASSERT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->getDeathLevel(), c.deathLevel);
    EXPECT_EQ(enemy->getflyBodyLevel(), 2);
  }
}

TEST_F(EnemyHitTest, ItDiesByTheAnimationOfTheCauseAndFadesBackToThePool) {
  struct Case {
    AttackNature::WeaponType weapon;
    bool burning;
    const char* movement;
  };
  enemy_testing::listenTo(GameEventTypes::kEnemyDead);
  const Case cases[] = {{AttackNature::WEAPON_GUN, false, "dead_gun"},
                        {AttackNature::WEAPON_KNIFE, false, "dead_knife"},
                        {AttackNature::WEAPON_GRENADE, false, "dead_grenade"},
                        {AttackNature::WEAPON_GUN, true, "dead_fire"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movement);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kFar);
    ASSERT_TRUE(enemy);
    if (c.burning)
      enemy->fire(5.0f);
    AttackNature nature;
    nature.setWeaponType(c.weapon);
    const int score = battle->getScore();
    enemy->underAttack(enemy->getMaxHp() * 3, nullptr, nature, 0, 0, 0.0f);
    ASSERT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->getArmature()->getAnimation()->getCurrentMovementID(), c.movement);
    EXPECT_EQ(enemy->getAnimationPriority(), 5);
    EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyDead, enemy.get()), 1);
    EXPECT_EQ(battle->getScore(), score + enemy->getEnemyInfo()->getScore());
    // A dead enemy takes no more hits and plays nothing else.
    enemy->underAttack(10, nullptr, AttackNature(), 0, 0, 0.0f);
    EXPECT_FALSE(enemy->playAnimation("wait", 5, 5));
  }
  // The death movement ends: out of the battle's lists, the body fading where it fell, then
  // hidden, and after the wait back in the pool, off the scene.
  const RefPtr<Enemy> enemy = spawn(kSoldier, kFar);
  enemy->underAttack(enemy->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
  run(0.02f);
  ASSERT_TRUE(battle->getEnemys().contains(enemy.get()));
  run(1.0f);
  EXPECT_FALSE(battle->getEnemys().contains(enemy.get()));
  EXPECT_TRUE(enemy->isVisible());
  EXPECT_LT(enemy->getArmature()->getOpacity(), 255);
  run(1.5f);
  EXPECT_FALSE(enemy->isVisible());
  EXPECT_EQ(enemy->getParent(), mapLayer);
  run(9.5f);
  EXPECT_EQ(enemy->getParent(), nullptr);
  EXPECT_FALSE(enemy->isInBattle());
}

TEST_F(EnemyHitTest, TheDeathWaitOfAnEarlierLifeNeverReachesTheNext) {
  const RefPtr<Enemy> enemy = spawn(kSoldier, kFar);
  ASSERT_TRUE(enemy);
  enemy->underAttack(enemy->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
  run(1.0f);
  // The battle ends under the wait; the same enemy starts a life in the next one.
  Enemy::destroy(enemy.get());
  const RefPtr<Enemy> again = spawn(kSoldier, 400.0f);
  ASSERT_EQ(again.get(), enemy.get());
  run(12.0f);
  EXPECT_EQ(again->getParent(), mapLayer);
  EXPECT_TRUE(again->isInBattle());
  EXPECT_TRUE(again->isVisible());
}

TEST_F(EnemyHitTest, AnOfficerTakesItsSoldiersAlongAndOfficerZeroNobody) {
  struct Case {
    int officer;
    int soldiersDead;
  };
  for (const Case& c : {Case{7, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.officer);
    const RefPtr<Enemy> officer = spawn(kSoldier, 600.0f);
    std::vector<RefPtr<Enemy>> soldiers = {spawn(kSoldier, 620.0f), spawn(kSoldier, 640.0f)};
    const RefPtr<Enemy> stranger = spawn(kSoldier, 660.0f);
    run(0.02f);  // the queued enemies join the live list
    officer->setOfficer(c.officer);
    for (const RefPtr<Enemy>& soldier : soldiers) soldier->setSoldier(c.officer);
    stranger->setSoldier(c.officer + 1);
    officer->underAttack(officer->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
    int dead = 0;
    for (const RefPtr<Enemy>& soldier : soldiers) dead += soldier->isDead() ? 1 : 0;
    EXPECT_EQ(dead, c.soldiersDead);
    EXPECT_FALSE(stranger->isDead());
  }
}

TEST_F(EnemyHitTest, OfTwoBossesOnlyTheSecondToDieEndsTheStage) {
  enemy_testing::listenTo(GameEventTypes::kBossDeathOver);
  const RefPtr<Enemy> first = spawn(kBoss, 300.0f);
  const RefPtr<Enemy> second = spawn(kBoss, 500.0f);
  ASSERT_TRUE(first && second);
  run(0.02f);
  ASSERT_TRUE(battle->getEnemys().contains(second.get()));
  first->underAttack(first->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
  run(5.0f);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kBossDeathOver), 0);
  EXPECT_TRUE(first->getBossEnded());
  // The last boss ends the stage once, by its death movement's loop or its end.
  second->underAttack(second->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
  run(5.0f);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kBossDeathOver), 1);
  EXPECT_TRUE(second->getBossEnded());
}

TEST_F(EnemyHitTest, FallenFarBelowTheMapItLeavesAtOnceWithoutDying) {
  enemy_testing::listenTo(GameEventTypes::kEnemyDead);
  const RefPtr<Enemy> enemy = tough(kSoldier);
  ASSERT_TRUE(enemy);
  enemy->setY(-1001.0f);
  enemy->underAttack(10, nullptr, AttackNature(), 0, 0, 0.0f);
  EXPECT_TRUE(enemy->isDead());
  EXPECT_EQ(enemy->getParent(), nullptr);
  EXPECT_TRUE(battle->getRemoveArray().contains(enemy.get()));
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyDead), 0);
}

TEST_F(EnemyHitTest, HitAndDeathSoundsAreSpacedAcrossAllEnemies) {
  const RefPtr<Enemy> one = tough(kSoldier, 600.0f);
  const RefPtr<Enemy> other = tough(kSoldier, 650.0f);
  ASSERT_TRUE(one && other);
  const auto hits = [this] {
    return std::count_if(sounds.begin(), sounds.end(), [](const std::string& path) {
      return path.find("soldier_hit") != std::string::npos;
    });
  };
  (void)taken(*one, 10);
  (void)taken(*other, 10);
  EXPECT_EQ(hits(), 1) << "the second enemy's hit sound came within 300 ms";
  GameClock::advanceMillis(301);
  (void)taken(*other, 10);
  EXPECT_EQ(hits(), 2);

  const auto deaths = [this] {
    return std::count_if(sounds.begin(), sounds.end(), [](const std::string& path) {
      return path.find("soldier_dead") != std::string::npos;
    });
  };
  one->onDead();
  other->onDead();
  EXPECT_EQ(deaths(), 1) << "the second death sound came within 100 ms";
}

TEST_F(EnemyHitTest, ATransformedBossKeepsItsShareOfHealthAndACopyOfItsBuffs) {
  enemy_testing::listenTo(GameEventTypes::kEnemyDead);
  const RefPtr<Enemy> boss = spawn(kBoss, 400.0f);
  ASSERT_TRUE(boss);
  boss->setMaxHp(100000);
  boss->setHp(50000);
  boss->setAnger(42.0f);
  boss->getBuffHelper()->addShortBuff(3, 20, 2.0f);
  const int index = boss->getIndex();
  boss->transform(kSoldier);
  ASSERT_TRUE(battle->getAddEnemys().size() >= 1);
  auto* next = dynamic_cast<Enemy*>(battle->getAddEnemys().back());
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next, boss.get());
  EXPECT_EQ(next->getEnemyId(), kSoldier);
  EXPECT_EQ(next->getHp(), next->getMaxHp() / 2) << "no overflow of 100000 x the new health";
  EXPECT_FLOAT_EQ(next->getAnger(), 42.0f);
  EXPECT_TRUE(next->getSurprised());
  EXPECT_EQ(next->getIndex(), index);
  EXPECT_NE(next->getBuffHelper(), boss->getBuffHelper()) << "a table of its own";
  EXPECT_EQ(next->getBuffHelper()->getBuffValue(3), 20);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyDead), 0);
  EXPECT_FALSE(boss->isInBattle());
  EXPECT_EQ(next->getParent(), mapLayer);
  // The copied timed buff ends on the new enemy as it would have on the old.
  for (int frame = 0; frame < 150; ++frame) next->move(1.0f / 60.0f);
  EXPECT_EQ(next->getBuffHelper()->getBuffValue(3), 0);

  // A kind that cannot be made leaves the enemy as it was.
  testing_support::expectErrorLog("getClassByName error Enemy_9999");
  next->transform(9999);
  EXPECT_TRUE(next->isInBattle());
  EXPECT_EQ(next->getParent(), mapLayer);
}

}  // namespace
