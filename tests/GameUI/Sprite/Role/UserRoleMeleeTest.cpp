// The character's knife: the combo's strikes with their pushes, the queued strike and the
// third strike's shake, and the blows with their damage, natures and cuts.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"
#include "GameUI/Sprite/SkillBattle.h"
#include "Model/Config/WeaponInfo.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using skill_battle::SkillBattleTest;
using skill_battle::TargetRole;

class UserRoleMeleeTest : public SkillBattleTest {
 protected:
  void SetUp() override {
    // The base comes first because it makes the role whose knife is read next. A fatal failure in
    // SetUp keeps the test's body from running.
    SkillBattleTest::SetUp();
    ASSERT_NE(role->getKnife(), nullptr) << "the sample player wears knife 210";
    knife = role->getKnife()->getWeaponInfo();
    ASSERT_NE(knife, nullptr);
  }
  std::string movement() const {
    return role->getArmature()->getAnimation()->getCurrentMovementID();
  }
  engine::Bone* knifeBone() const { return role->getArmature()->getBone(UserRole::kKnifeBone); }
  // A strike after the one before it ended.
  void strike() {
    // Without ending the running strike first, melee() would only queue a strike instead of
    // starting one.
    role->endStrike();
    role->melee();
  }

  // The knife's own row, borrowed from the role's knife. Tests change it in place and the next
  // strike or blow reads the new values.
  WeaponInfo* knife = nullptr;
};

// The queue is a flag and not a count, so further presses during a strike add nothing. It is kept
// until the strike ends and cleared when the queued one starts.
TEST_F(UserRoleMeleeTest, APressDuringAStrikeQueuesExactlyOneMore) {
  role->melee();
  EXPECT_EQ(role->getComboStep(), 1);
  EXPECT_TRUE(role->getComboActive());
  role->melee();
  role->melee();
  EXPECT_TRUE(role->getComboQueued());
  EXPECT_EQ(role->getComboStep(), 1) << "no strike starts while one runs";
  role->startQueuedStrike();
  EXPECT_EQ(role->getComboStep(), 1) << "the queued strike waits for the strike's end";
  role->endStrike();
  role->startQueuedStrike();
  EXPECT_EQ(role->getComboStep(), 2);
  EXPECT_FALSE(role->getComboQueued());
  role->endStrike();
  // The queue is empty by now, so this call must leave the combo at its second step.
  role->startQueuedStrike();
  EXPECT_EQ(role->getComboStep(), 2) << "two presses during a strike queue one strike";
}

TEST_F(UserRoleMeleeTest, TheStrikesPushFiveFiveAndAHalfAndSevenTheWayItFaces) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    placeRole(100.0f, right);
    // The round before left the combo past its third strike, from where no strike would start.
    role->resetCombo();
    const float sign = right ? 1.0f : -1.0f;
    const struct {
      const char* movement;
      float push;
    } strikes[] = {{"jinzhan_210", 5.0f}, {"jinzhan_210_2", 5.5f}, {"jinzhan_210_3", 7.0f}};
    for (const auto& expected : strikes) {
      strike();
      EXPECT_EQ(movement(), expected.movement);
      // No move() runs between the strike and this check, so the push is still at its full
      // starting value.
      EXPECT_FLOAT_EQ(role->getRepulse(), sign * expected.push);
      EXPECT_TRUE(role->getAtting());
      EXPECT_TRUE(role->getSkilling());
      EXPECT_EQ(role->getMainIndex(), -1);
    }
    const std::string third = movement();
    strike();
    EXPECT_EQ(movement(), third) << "after the third strike no movement starts";
  }
}

TEST_F(UserRoleMeleeTest, OnlyTheThirdStrikeOfAHeroActionTwoKnifeShakesTheView) {
  for (int heroAction : {1, 2}) {
    SCOPED_TRACE(heroAction);
    knife->setHeroAction(heroAction);
    role->resetCombo();
    // Shakes collect on the screen across rounds, so the count has to start from none for each
    // hero action.
    screen.shakes.clear();
    strike();
    strike();
    // Checked for both hero actions: even a knife that shakes the view does not do so on its first
    // two strikes.
    EXPECT_TRUE(screen.shakes.empty());
    strike();
    EXPECT_EQ(screen.shakes.size(), heroAction == 2 ? 1u : 0u);
  }
}

TEST_F(UserRoleMeleeTest, TheKnifeAndTheCharactersBuffElevenSpeedTheStrike) {
  role->getKnife()->getBuffHelper()->addBuff(BaseKnifeSprite::kBlowRateBuff, 50);
  role->getBuffHelper()->addBuff(BaseKnifeSprite::kBlowRateBuff, 25);
  role->melee();
  // The two buffs are added before they scale the speed: 1 + 0.50 + 0.25 = 1.75. Applied one after
  // the other they would give 1.875.
  EXPECT_FLOAT_EQ(role->getArmature()->getAnimation()->getSpeedScale(), 1.75f);
}

TEST_F(UserRoleMeleeTest, NoStrikeStartsWhileBusyOrWithoutAKnife) {
  struct Case {
    const char* what;
    void (*set)(UserRole& role);
  };
  const Case cases[] = {
      {"charging", [](UserRole& r) { r.setXuliing(true); }},
      {"using a skill", [](UserRole& r) { r.setSkilling(true); }},
      {"under the action lock", [](UserRole& r) { r.setActionLock(true); }},
      {"after the win", [](UserRole&) { GameService::getInstance()->setIswin(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(*role);
    role->melee();
    EXPECT_EQ(role->getComboStep(), 0);
    // Every state is put back after each round, so that the next case is refused for its own
    // reason alone.
    role->setXuliing(false);
    role->setSkilling(false);
    role->setActionLock(false);
    game()->setIswin(false);
  }
  // The target stands within a blow's reach, so its empty list of hits shows that the missing
  // knife stopped the blow.
  TargetRole* target = targetAt(110.0f, kGroundTop);
  role->changeKnife(211);  // no such knife: the slot stays empty
  ASSERT_EQ(role->getKnife(), nullptr);
  role->melee();
  role->knifeBlow(knifeBone(), "onCollision");
  EXPECT_EQ(role->getComboStep(), 0);
  EXPECT_TRUE(target->hits.empty());
}

TEST_F(UserRoleMeleeTest, ABlowDealsItsShareOfTheKnifeAttackWithTheKnifesNature) {
  struct Case {
    const char* event;
    int knifeId;
    int nature;
    double share;
    double push;
    AttackNature::NatureType natureType;
    bool hitKill;
    bool acrossCutting;
  };
  // The event sets the share and the push, the nature sets the kind of damage and the hit kill.
  // The cut across needs both the plain onCollision event and a fitting knife: 210 has it there
  // but not with onCollision_1, and 251 and 252 lack it even there.
  const Case cases[] = {
      {"onCollision", 210, 0, 0.5, 1.2, AttackNature::NATURE_NONE, false, true},
      {"onCollision_1", 210, 0, 0.25, 0.7, AttackNature::NATURE_NONE, false, false},
      {"onCollision_2", 250, 0, 0.25, 0.8, AttackNature::NATURE_NONE, false, false},
      {"onCollision", 251, 1, 0.5, 1.2, AttackNature::NATURE_ICE, false, false},
      {"onCollision", 230, 2, 0.5, 1.2, AttackNature::NATURE_FIRE, false, true},
      {"onCollision", 240, 4, 0.5, 1.2, AttackNature::NATURE_NONE, true, true},
      {"onCollision", 252, 8, 0.5, 1.2, AttackNature::NATURE_LIFE_STEAL, true, false},
  };
  role->getBuffHelper()->addBuff(UserRole::kKnifeBuff, 30);
  role->getBuffHelper()->addBuff(RoleBaseSprite::kAttackBuff, 20);
  // The buffs of 30 and 20 add up to 1.5; multiplied they would give 1.56. The result is cut to a
  // whole number here and again after the share, so the order matters: an attack of 67 gives
  // 100.5, then 100, then 50 for a half share.
  const int damage = static_cast<int>(role->getKnifeAtt() * 1.5);
  ASSERT_GT(damage, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " of " + std::to_string(c.knifeId));
    knife->setId(c.knifeId);
    knife->setNature(c.nature);
    knife->setFightoff(10);
    knife->setRigidity(3);
    TargetRole* target = targetAt(role->getX() + 20.0f, kGroundTop);
    role->knifeBlow(knifeBone(), c.event);
    ASSERT_EQ(target->hits.size(), 1u);
    const skill_battle::Hit& hit = target->hits[0];
    EXPECT_EQ(hit.damage, static_cast<int>(damage * c.share));
    EXPECT_EQ(hit.attacker, role.get());
    EXPECT_EQ(hit.angle, 0.0f);
    EXPECT_EQ(hit.nature.getWeaponType(), AttackNature::WEAPON_KNIFE);
    EXPECT_EQ(hit.nature.getNatureType(), c.natureType);
    EXPECT_EQ(hit.nature.getIsHitKill(), c.hitKill);
    EXPECT_EQ(hit.nature.getIsAcrossCutting(), c.acrossCutting);
    ASSERT_EQ(target->pushes.size(), 1u);
    // The push is the event's factor times the knife's fightoff of 10, so 1.2 becomes 12. The
    // rigidity of 3 is passed on unchanged.
    EXPECT_FLOAT_EQ(target->pushes[0].first, static_cast<float>(c.push * 10));
    EXPECT_FLOAT_EQ(target->pushes[0].second, 3.0f);
    // Takes this round's target out of the battle, so the next blow meets only its own.
    game()->getEnemys().clear();
  }
}

TEST_F(UserRoleMeleeTest, ABlowFacingLeftComesFromTheLeftAndMissesWhatItDoesNotReach) {
  placeRole(300.0f, false);
  // Facing left from 300, the target at 420 stands 120 behind and the one at 200 stands 100 ahead.
  TargetRole* behind = targetAt(420.0f, kGroundTop);
  TargetRole* ahead = targetAt(200.0f, kGroundTop);
  role->knifeBlow(knifeBone(), "onCollision");
  EXPECT_TRUE(behind->hits.empty());
  ASSERT_EQ(ahead->hits.size(), 1u);
  EXPECT_EQ(ahead->hits[0].angle, 180.0f);
  ASSERT_EQ(ahead->pushes.size(), 1u);
  EXPECT_LT(ahead->pushes[0].first, 0.0f);
}

TEST_F(UserRoleMeleeTest, ObstaclesTheBlowMeetsTakeTheWholeKnifeDamage) {
  ObstaclesBase* crate = crateAt(role->getX() + 20.0f, kGroundTop);
  ASSERT_NE(crate, nullptr);
  role->knifeBlow(knifeBone(), "onCollision_1");
  // An enemy would take a quarter of the damage from onCollision_1, but an obstacle loses the full
  // knife attack whatever the event's share.
  EXPECT_EQ(crate->getHp(), 100000 - role->getKnifeAtt());
}

TEST_F(UserRoleMeleeTest, AHitMendsArmourByBuffTwoHundred) {
  UserSkinService::getInstance()->setMaxArmor(200);
  role->setArmor(50);
  role->getBuffHelper()->addBuff(200, 10);
  role->knifeBlow(knifeBone(), "onCollision");
  // The first blow comes before any target is placed, which proves that the swing alone does not
  // mend.
  EXPECT_EQ(role->getArmor(), 50) << "a blow that hit nothing mends nothing";
  targetAt(role->getX() + 20.0f, kGroundTop);
  role->knifeBlow(knifeBone(), "onCollision");
  // The figures fit a buff that mends its percent of the maximum armour: 10 percent of 200 is 20,
  // and 50 + 20 = 70.
  EXPECT_EQ(role->getArmor(), 70);
}

}  // namespace
