// Hits on the player's character: the armour takes them first and both earn skill points, the
// protection window holds off a second hit, a shield, a pending win and the revival pose hold
// off all, the buffs strike back until the last stand, and the battle screen shows the hit and
// the low health; healing, the blood pack, death and the revival.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Role/UserRoleBattle.h"
#include "Model/Data/Guide.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GuideService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

using user_role_battle::kMaxHp;

// The range of what the role's own damage rule takes off for a hit of h (its spread).
struct Spread {
  int least;
  int most;
};
Spread spreadOf(int h) {
  if (h == 0)
    return {0, 0};
  const int k = static_cast<int>(h * 0.2 + 1);
  return {static_cast<int>(static_cast<float>(h + 1) - h * 0.1f),
          static_cast<int>(static_cast<float>(h + k) - h * 0.1f)};
}

// An attacker that keeps the hits sent back to it.
class Attacker : public OwnerSpriteBase {
 public:
  struct Hit {
    int damage;
    AttackNature::WeaponType weapon;
    AttackNature::NatureType nature;
  };
  using OwnerSpriteBase::getAtt;
  int getAtt(AttackNature::WeaponType /*type*/) override { return 0; }
  void underAttack(int damage, OwnerSpriteBase* /*attacker*/, const AttackNature& nature,
                   int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) override {
    hits.push_back({damage, nature.getWeaponType(), nature.getNatureType()});
  }
  std::vector<Hit> hits;
};

class UserRoleDamageTest : public user_role_battle::UserRoleBattleTest {
 protected:
  void TearDown() override {
    GuideService::getInstance()->setGuide(nullptr);
    UserRoleBattleTest::TearDown();
  }
  void expectHpLost(int h) {
    const Spread spread = spreadOf(h);
    EXPECT_GE(kMaxHp - role->getHp(), spread.least);
    EXPECT_LE(kMaxHp - role->getHp(), spread.most);
  }
};

// Armour takes the damage first: each point of it taken earns 200 / maximum armour skill
// points, each point of health 500 / maximum health; a skin without armour earns nothing for
// it (and divides by nothing).
TEST_F(UserRoleDamageTest, ArmourTakesTheHitFirstAndBothEarnSkillPoints) {
  struct Case {
    const char* what;
    int armour;
    int maxArmour;
    int damage;
    int armourAfter;
    int toHealth;
    int sp;
  };
  const Case cases[] = {
      {"armour left over", 100, 100, 40, 60, 0, 80},
      {"armour broken", 100, 100, 150, 0, 50, 200 + 500 * 50 / kMaxHp},
      {"no armour on a skin without any", 0, 0, 40, 0, 40, 500 * 40 / kMaxHp},
      {"armour beyond a maximum of 0", 50, 0, 40, 10, 0, 0},
      {"a hit of 0 on a skin without armour", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserSkinService::getInstance()->setMaxArmor(c.maxArmour);
    role->setHp(kMaxHp);
    role->setArmor(c.armour);
    role->setSP(0);
    role->setLastHurtTime(0);
    hit(c.damage);
    EXPECT_EQ(role->getArmor(), c.armourAfter);
    expectHpLost(c.toHealth);
    EXPECT_EQ(role->getSP(), c.sp);
  }
}

TEST_F(UserRoleDamageTest, AMaximumHealthOfNothingEarnsNoPointsAndNoLowHealthFeedback) {
  role->setMaxHp(0);
  role->setHp(50);
  hit(10);
  EXPECT_EQ(role->getSP(), 0);
  EXPECT_TRUE(role->getDeadth()) << "capped at a maximum of 0, the health is gone";
  role->playHitAction();
  EXPECT_EQ(std::count(screen->hitLevels.begin(), screen->hitLevels.end(), 1), 0);
}

// A second hit within 900 ms of the first is held off, unless the stage is PVP or the hit may
// not be held off (the fall out of the map).
TEST_F(UserRoleDamageTest, TheProtectionWindowHoldsOffASecondHit) {
  struct Case {
    const char* what;
    int crossType;
    bool protectable;
    int64_t gap;
    bool taken;
  };
  const Case cases[] = {
      {"500 ms later", CROSS_TYPE_STORY, true, 500, false},
      {"899 ms later", CROSS_TYPE_STORY, true, 899, false},
      {"900 ms later", CROSS_TYPE_STORY, true, 900, true},
      {"on a PVP stage", CROSS_TYPE_PVP, true, 500, true},
      {"a hit not held off", CROSS_TYPE_STORY, false, 500, true},
  };
  int64_t now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage->setCrossType(c.crossType);
    role->setHp(kMaxHp);
    now += 10000;
    at(now);
    hit(100);
    const int afterFirst = role->getHp();
    ASSERT_LT(afterFirst, kMaxHp);
    at(now + c.gap);
    AttackNature second;
    second.setIsProtectable(c.protectable);
    role->underAttack(100, nullptr, second, 0, 0, 0.0f);
    EXPECT_EQ(role->getHp() < afterFirst, c.taken);
  }
}

// A reduction of 1.0 leaves nothing of a hit, which still shows the blood and starts the window.
TEST_F(UserRoleDamageTest, AFullReductionTakesNothingYetStartsTheWindowAndBleeds) {
  ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "armature/lighteffects/role_effects/role_effects.ExportJson"));
  role->setDamageReduction(1.0f);
  hit(300);
  EXPECT_EQ(role->getHp(), kMaxHp);
  EXPECT_EQ(role->getLastHurtTime(), user_role_battle::kStartMillis);
  for (int slot = 0; slot <= UserRole::kBloodSplashes; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_NE(role->getBloodEffect(slot), nullptr);
    EXPECT_EQ(role->getBloodEffect(slot)->getParent(), map.get()) << "on the battle's map";
    EXPECT_TRUE(role->getBloodEffect(slot)->getAnimation()->isPlaying());
  }
  role->setDamageReduction(0.0f);
  at(500);
  hit(300);
  EXPECT_EQ(role->getHp(), kMaxHp) << "held off by the window the empty hit started";
}

TEST_F(UserRoleDamageTest, AShieldAPendingWinAndTheActionLockHoldOffEveryHit) {
  struct Case {
    const char* what;
    bool shield;
    bool pendingWin;
    bool lock;
  };
  const Case cases[] = {
      {"a shield", true, false, false},
      {"a pending win", false, true, false},
      {"the action lock", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setShielding(c.shield);
    game()->setNeedShowWin(c.pendingWin);
    role->setActionLock(c.lock);
    AttackNature fall;
    fall.setIsProtectable(false);
    role->underAttack(500, nullptr, fall, 0, 0, 0.0f);
    EXPECT_EQ(role->getHp(), kMaxHp);
    EXPECT_EQ(role->getLastHurtTime(), 0);
  }
}

// A hit shakes the view and flashes the character red; at or below a fifth of the health the
// low-health overlay follows the hit's.
TEST_F(UserRoleDamageTest, TheScreenShowsTheHitAndTheLowHealth) {
  struct Case {
    const char* what;
    int hp;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"well above a fifth", 900, {0}},
      {"down to a fifth", 250, {0, 1}},
  };
  int64_t now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen->hitLevels.clear();
    screen->shakes.clear();
    role->setHp(c.hp);
    now += 10000;
    at(now);
    hit(60);
    EXPECT_EQ(screen->hitLevels, c.levels);
    EXPECT_EQ(screen->shakes, std::vector<int>{0});
    EXPECT_LT(screen->shownHp, 100.0f);
    role->getArmature()->stopAllActions();
  }
}

TEST_F(UserRoleDamageTest, AHitEndsAnIdleVariation) {
  role->getArmature()->getAnimation()->play("wait_1");
  hit(10);
  EXPECT_EQ(role->getArmature()->getAnimation()->getCurrentMovementID(), "daiji_1");
  EXPECT_EQ(role->getMainIndex(), 0);
}

// While armour is left, buff 202 freezes the attacker and buff 203 sends it ten times the
// damage; under 30 % of the health buff 203 refills the armour once, and counts as off after.
TEST_F(UserRoleDamageTest, BuffsStrikeBackUntilTheLastStand) {
  UserSkinService::getInstance()->setMaxArmor(100);
  const auto attacker = engine::makeRef<Attacker>();
  role->getBuffHelper()->addBuff(UserRole::kFreezeBackBuff, 1);
  role->getBuffHelper()->addBuff(UserRole::kLastStandBuff, 1);
  role->setHp(250);
  role->setArmor(50);
  role->underAttack(20, attacker.get(), AttackNature(), 0, 0, 0.0f);
  ASSERT_EQ(attacker->hits.size(), 2u);
  EXPECT_EQ(attacker->hits[0].damage, 0);
  EXPECT_EQ(attacker->hits[0].weapon, AttackNature::WEAPON_KNIFE);
  EXPECT_EQ(attacker->hits[0].nature, AttackNature::NATURE_ICE);
  EXPECT_EQ(attacker->hits[1].damage, 200);
  EXPECT_EQ(attacker->hits[1].weapon, AttackNature::WEAPON_KNIFE);
  EXPECT_EQ(role->getArmor(), 100) << "the last stand refilled the armour";

  at(1000);
  role->underAttack(20, attacker.get(), AttackNature(), 0, 0, 0.0f);
  EXPECT_EQ(role->getArmor(), 80);
  ASSERT_EQ(attacker->hits.size(), 3u) << "only the freeze; buff 203 is off";
  EXPECT_EQ(attacker->hits[2].damage, 0);
}

TEST_F(UserRoleDamageTest, PoisonAndFallsAreHeldOffByTheWingmansHooks) {
  struct Case {
    const char* what;
    bool poison;
    bool hookAnswer;
    bool taken;
  };
  const Case cases[] = {
      {"poison", true, false, true},
      {"poison held off", true, true, false},
      {"a fall", false, false, true},
      {"a fall held off", false, true, false},
  };
  int64_t now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setHp(kMaxHp);
    now += 10000;
    at(now);
    const bool answer = c.hookAnswer;
    const UserRole::Hook hook = [answer] { return answer; };
    if (c.poison) {
      role->setOnPoisoning(hook);
      role->poisonAttack(100);
    } else {
      role->setOnDropEnd(hook);
      role->dropAttack(100);
    }
    EXPECT_EQ(role->getHp() < kMaxHp, c.taken);
  }
}

TEST_F(UserRoleDamageTest, TheFirstTutorialNeverKillsAndAWonBattleNeither) {
  const auto guide = engine::makeRef<Guide>();
  guide->setId(1);
  GuideService::getInstance()->setGuide(guide.get());
  role->setHp(10);
  hit(500);
  EXPECT_FALSE(role->getDeadth());
  EXPECT_EQ(role->getHp(), kMaxHp) << "healed to full";

  GuideService::getInstance()->setGuide(nullptr);
  game()->setIswin(true);
  role->setHp(10);
  at(10000);
  hit(500);
  EXPECT_FALSE(role->getDeadth());
  EXPECT_EQ(role->getHp(), 0);
}

// Revived, the character is locked in its pose; once the pose ends it is protected for 1.9 s
// after the revival.
TEST_F(UserRoleDamageTest, ARevivalProtectsForAboutTwoSeconds) {
  hit(5000);
  ASSERT_TRUE(role->getDeadth());
  role->relive();
  EXPECT_FALSE(role->getDeadth());
  EXPECT_EQ(role->getHp(), kMaxHp);
  EXPECT_TRUE(role->getActionLock());
  EXPECT_EQ(role->getArmature()->getAnimation()->getCurrentMovementID(),
            UserRole::kRevivalMovement);
  at(3000);
  hit(100);
  EXPECT_EQ(role->getHp(), kMaxHp) << "locked in the pose";

  at(10000);
  role->animationEvent(role->getArmature(), engine::MovementEventType::COMPLETE,
                       UserRole::kRevivalMovement);
  EXPECT_FALSE(role->getActionLock());
  EXPECT_FALSE(role->getSkilling());
  at(10000 + 1899);
  hit(100);
  EXPECT_EQ(role->getHp(), kMaxHp);
  at(10000 + 1900);
  hit(100);
  EXPECT_LT(role->getHp(), kMaxHp);
}

TEST_F(UserRoleDamageTest, HealingRaisedByBuffSixToTheMaximum) {
  struct Case {
    const char* what;
    bool toArmour;
    int amount;
    int buff6;
    int hpAfter;
    int armourAfter;
  };
  UserSkinService::getInstance()->setMaxArmor(100);
  const Case cases[] = {
      {"health", false, 100, 50, 650, 10}, {"health to the maximum", false, 800, 0, kMaxHp, 10},
      {"armour", true, 20, 50, 500, 40},   {"armour to the maximum", true, 200, 0, 500, 100},
      {"nothing", false, 0, 50, 500, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setHp(500);
    role->setArmor(10);
    BuffHelper* buffs = role->getBuffHelper();
    buffs->addBuff(UserRole::kHealBoostBuff,
                   c.buff6 - buffs->getBuffValue(UserRole::kHealBoostBuff));
    role->addHp(c.amount, c.toArmour);
    EXPECT_EQ(role->getHp(), c.hpAfter);
    EXPECT_EQ(role->getArmor(), c.armourAfter);
  }
}

TEST_F(UserRoleDamageTest, TheBloodPackHealsAThirdOfTheHealthAndBuff201AddsArmour) {
  UserSkinService::getInstance()->setMaxArmor(200);
  role->getBuffHelper()->addBuff(UserRole::kBloodPackArmourBuff, 25);
  role->setHp(100);
  role->setArmor(10);
  role->useBlood();
  EXPECT_EQ(role->getHp(), 100 + kMaxHp * 3 / 10);
  EXPECT_EQ(role->getArmor(), 60);
  EXPECT_EQ(screen->hitLevels.back(), -1) << "healing hides the hit overlay";
}

}  // namespace
