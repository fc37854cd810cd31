// The hit description: its start values, the four fields the level scripts reach by name, and
// copies that keep their own registrations.
#include "Model/Data/AttackNature.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

class AttackNatureTest : public ::testing::Test {
 protected:
  // Clears what a test left in the autorelease pool, so that nothing carries over into the next
  // one.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(AttackNatureTest, StartsAsAPlainProtectableHitAtFullDamage) {
  const AttackNature nature;
  EXPECT_EQ(nature.getWeaponType(), AttackNature::WEAPON_NONE);
  EXPECT_EQ(nature.getNatureType(), AttackNature::NATURE_NONE);
  EXPECT_EQ(nature.getDamagePercent(), 100);
  EXPECT_FALSE(nature.getIsAcrossCutting());
  EXPECT_FALSE(nature.getIsHitKill());
  EXPECT_TRUE(nature.getIsProtectable());
  EXPECT_EQ(nature.getHitRate(), 0);
  EXPECT_EQ(nature.getHitPoint().x, 0.0f);
  EXPECT_EQ(nature.getHitPoint().y, 0.0f);
  // The count guards the set of names open to scripts: registering a fifth field, or dropping one,
  // fails here.
  EXPECT_EQ(nature.getReflectMap().size(), 4u) << "only the four script fields are registered";
}

TEST_F(AttackNatureTest, AScriptSettingAFieldByNameChangesWhatTheDamageRulesRead) {
  AttackNature nature;
  // The value is assigned through the reference that getValue returns, so the write lands in the
  // field itself and the plain getter sees it without any further call.
  nature.getCondition("natureType")->getValue<int>() = AttackNature::NATURE_ICE;
  nature.getCondition("weaponType")->getValue<int>() = AttackNature::WEAPON_KNIFE;
  nature.getCondition("isAcrossCutting")->getValue<bool>() = true;
  nature.getCondition("isHitKill")->getValue<bool>() = true;
  EXPECT_EQ(nature.getNatureType(), AttackNature::NATURE_ICE);
  EXPECT_EQ(nature.getWeaponType(), AttackNature::WEAPON_KNIFE);
  EXPECT_TRUE(nature.getIsAcrossCutting());
  EXPECT_TRUE(nature.getIsHitKill());
  // These two fields have getters and setters but no registration, so looking them up by name
  // answers null.
  EXPECT_EQ(nature.getCondition("isProtectable"), nullptr);
  EXPECT_EQ(nature.getCondition("damagePercent"), nullptr);
}

TEST_F(AttackNatureTest, ACopyCarriesTheValuesAndReachesItsOwnFields) {
  AttackNature original;
  original.setNatureType(AttackNature::NATURE_FIRE);
  original.setDamagePercent(40);
  original.setIsProtectable(false);
  original.setHitPoint(engine::Vec2(3, 4));
  // A registration leads to a field of one particular object. Had the copy taken over the
  // original's registrations, the write by name below would change the original from fire to life
  // steal; instead it must reach the copy alone.
  AttackNature copy(original);
  copy.getCondition("natureType")->getValue<int>() = AttackNature::NATURE_LIFE_STEAL;
  EXPECT_EQ(original.getNatureType(), AttackNature::NATURE_FIRE);
  EXPECT_EQ(copy.getNatureType(), AttackNature::NATURE_LIFE_STEAL);
  EXPECT_EQ(copy.getDamagePercent(), 40);
  EXPECT_FALSE(copy.getIsProtectable());
  EXPECT_EQ(copy.getHitPoint().y, 4.0f);

  // Assignment is a separate path from the copy constructor: the target already has registrations
  // of its own and must keep them while taking the values, here the 40 percent.
  AttackNature assigned;
  assigned = original;
  assigned.getCondition("natureType")->getValue<int>() = AttackNature::NATURE_ICE;
  EXPECT_EQ(original.getNatureType(), AttackNature::NATURE_FIRE);
  EXPECT_EQ(assigned.getDamagePercent(), 40);
}

}  // namespace
