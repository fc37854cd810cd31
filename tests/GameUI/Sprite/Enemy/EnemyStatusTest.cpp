// An enemy's status effects without a hit: healing and harm (`addHP`), freezing (`ice`) and
// slowing (`deceleration`), each with the kinds it spares, its length and the look its end
// undoes.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "Service/Game/BuffHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

constexpr int kSoldier = 1001;  // enemy type 0
constexpr int kDrone = 1003;    // enemy type 3
constexpr int kBoss = 1501;
constexpr int kFrozen = Enemy::kFrozenBuff;
constexpr int kSlowed = Enemy::kSlowedBuff;
constexpr int kNoHealing = 113;
// At 50 it turns a freeze of 2 s into 3 s.
constexpr int kFreezeLength = 26;  // the player's buff, in percent
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kFrozenTint(0, 126, 255);
const engine::Color3B kSlowTint(0, 163, 255);

class EnemyStatusTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    // The heal effect's file, which the battle's common loads read.
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // A failed assertion in SetUp keeps the test's body from running, so a missing effect file is
    // reported here and not as a heal without its look.
    ASSERT_TRUE(armatures->addArmatureFileInfo(
        "armature/lighteffects/battle_effects/battle_effects.ExportJson"));
    ASSERT_TRUE(armatures->hasArmatureData("FKbuff"));
  }
  // An enemy of the kind, its entry over.
  RefPtr<Enemy> make(int kind) {
    RefPtr<Enemy> enemy = spawn(kind, 600.0f);
    // Creation can fail; the null is passed on for the caller to assert.
    if (enemy)
      enemy->setAnimationPriority(0);
    return enemy;
  }
  // The armature's animation speed; -1 for a kind the package shows as a labelled box (the
  // drone).
  static float speedOf(const Enemy& enemy) {
    return enemy.getArmature() ? enemy.getArmature()->getAnimation()->getSpeedScale() : -1.0f;
  }
  // The enemy must have an armature. The tests leave the loop for the drone before they ask for
  // its tint.
  static engine::Color3B tintOf(const Enemy& enemy) { return enemy.getArmature()->getColor(); }
  // How long the buff lasts on the enemy's own table: the steps of 0.05 s until it reads 0.
  static float lengthOf(Enemy& enemy, int buffId) {
    float seconds = 0.0f;
    while (enemy.getBuffHelper()->getBuffValue(buffId) != 0 && seconds < 10.0f) {
      enemy.getBuffHelper()->move(0.05f);
      seconds += 0.05f;
    }
    return seconds;
  }
};

TEST_F(EnemyStatusTest, HealthChangesWithoutAHitStayBetweenZeroAndTheMaximum) {
  struct Case {
    const char* what;
    int hp;
    int change;
    bool noHealing;
    int expected;
    bool healLook;
  };
  // A heal of 30 at 90 health stops at 100 and still shows its look, while a change of 0 shows
  // none. Buff 113 blocks the heal together with its look but lets harm through.
  const Case cases[] = {
      {"a heal", 40, 30, false, 70, true},
      {"a heal past the maximum", 90, 30, false, 100, true},
      {"harm", 40, -30, false, 10, false},
      {"harm past zero", 20, -30, false, 0, false},
      {"nothing", 40, 0, false, 40, false},
      {"a heal under buff 113", 40, 30, true, 40, false},
      {"harm under buff 113", 40, -30, true, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = make(kSoldier);
    ASSERT_TRUE(enemy);
    ASSERT_EQ(enemy->getMaxHp(), 100);
    enemy->setHp(c.hp);
    if (c.noHealing)
      enemy->getBuffHelper()->addBuff(kNoHealing, 1);
    // The heal effect is added as a child of the enemy, so a grown child count stands for the
    // look.
    const auto children = enemy->getChildrenCount();
    enemy->addHP(c.change);
    EXPECT_EQ(enemy->getHp(), c.expected);
    EXPECT_EQ(enemy->getChildrenCount() > children, c.healLook) << "the heal effect";
  }
}

TEST_F(EnemyStatusTest, FreezingStopsTheArmatureForItsTimeAndSparesDronesAndTheDead) {
  struct Case {
    const char* what;
    int kind;
    int playerLonger;  // the player's buff 26
    bool dead;
    float length;  // 0: not frozen
  };
  // Every case asks for 2 s: the player's buff of 50 makes it 3 s, and the boss takes a fifth, 0.4
  // s.
  const Case cases[] = {
      {"a soldier", kSoldier, 0, false, 2.0f},
      {"a soldier, the player's buff 26 at 50", kSoldier, 50, false, 3.0f},
      {"a boss, a fifth", kBoss, 0, false, 0.4f},
      {"a drone", kDrone, 0, false, 0.0f},
      {"a dead soldier", kSoldier, 0, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(kFreezeLength, c.playerLonger);
    const RefPtr<Enemy> enemy = make(c.kind);
    ASSERT_TRUE(enemy);
    // Three times the full health kills whatever the spread of the hit does.
    if (c.dead)
      enemy->underAttack(enemy->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
    // Read after the killing blow, so that a change of speed by the death itself is not taken for
    // a freeze.
    const float speed = speedOf(*enemy);
    enemy->ice(2.0f);
    if (c.length == 0.0f) {
      EXPECT_EQ(enemy->getBuffHelper()->getBuffValue(kFrozen), 0);
      EXPECT_FLOAT_EQ(speedOf(*enemy), speed);
      continue;
    }
    EXPECT_FLOAT_EQ(speedOf(*enemy), 0.0f);
    EXPECT_EQ(tintOf(*enemy), kFrozenTint);
    const int state = enemy->getState();
    // The state asked for always differs from the present one; asking for the same state would
    // prove nothing.
    enemy->setState(state == 1 ? 2 : 1);
    EXPECT_EQ(enemy->getState(), state) << "a frozen enemy keeps its state";
    // This runs the freeze out, so the checks of the frozen look stand before it and those of the
    // restored look after it.
    EXPECT_NEAR(lengthOf(*enemy, kFrozen), c.length, 0.051f);
    EXPECT_FLOAT_EQ(speedOf(*enemy), 1.0f) << "the end undoes the look";
    EXPECT_EQ(tintOf(*enemy), kWhite);
  }
}

TEST_F(EnemyStatusTest, SlowingTakesTheGivenSpeedForItsTimeExceptWhileFrozenOrForOtherTypes) {
  struct Case {
    const char* what;
    int kind;
    bool frozen;
    bool slowed;
  };
  // The boss can be frozen, though briefly, but it is not slowed at all.
  const Case cases[] = {
      {"a soldier", kSoldier, false, true},
      {"a frozen soldier", kSoldier, true, false},
      {"a drone", kDrone, false, false},
      {"a boss", kBoss, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = make(c.kind);
    ASSERT_TRUE(enemy);
    if (c.frozen)
      enemy->ice(5.0f);
    // Read after the freeze, so for the frozen soldier it is 0 and must stay 0 instead of rising
    // to the slowing's 0.5.
    const float speed = speedOf(*enemy);
    enemy->deceleration(1.0f, 0.5f);
    EXPECT_EQ(enemy->getBuffHelper()->getBuffValue(kSlowed) != 0, c.slowed);
    if (!c.slowed) {
      EXPECT_FLOAT_EQ(speedOf(*enemy), speed);
      continue;
    }
    EXPECT_FLOAT_EQ(speedOf(*enemy), 0.5f);
    EXPECT_EQ(tintOf(*enemy), kSlowTint);
    EXPECT_NEAR(lengthOf(*enemy, kSlowed), 1.0f, 0.051f);
    EXPECT_FLOAT_EQ(speedOf(*enemy), 1.0f);
    EXPECT_EQ(tintOf(*enemy), kWhite);
  }
}

}  // namespace
