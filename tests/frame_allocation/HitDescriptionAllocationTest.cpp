// A hit's description is made for every hit and copied by the target that takes it: neither
// allocates while nobody reads its fields by name, and a lookup by name still finds every one of
// them, in the original and in a copy.
#include <gtest/gtest.h>

#include "Model/Data/AttackNature.h"
#include "engine/base/AutoreleasePool.h"
#include "support/AllocationCount.h"

namespace {

TEST(HitDescriptionAllocationTest, MakingAndCopyingAHitsDescriptionAllocatesNothing) {
  const long before = counting_new::allocations.load();
  for (int i = 0; i < 100; ++i) {
    AttackNature nature;
    nature.setWeaponType(AttackNature::WEAPON_KNIFE);
    AttackNature copy(nature);
    copy.setNatureType(AttackNature::NATURE_ICE);
    nature = copy;
  }
  const long made = counting_new::allocations.load() - before;
  EXPECT_EQ(made, 0) << made << " allocations for 100 hits";
}

TEST(HitDescriptionAllocationTest, ALookupByNameAfterwardsFindsTheFieldsOfItsOwnObject) {
  AttackNature nature;
  nature.setWeaponType(AttackNature::WEAPON_GRENADE);
  AttackNature copy(nature);
  copy.setWeaponType(AttackNature::WEAPON_KNIFE);
  ASSERT_NE(copy.getCondition("weaponType"), nullptr);
  EXPECT_EQ(copy.getCondition("weaponType")->getValue<int>(), AttackNature::WEAPON_KNIFE);
  EXPECT_EQ(nature.getReflectMap().size(), 4u);
  nature.getCondition("isHitKill")->getValue<bool>() = true;
  EXPECT_TRUE(nature.getIsHitKill());
  EXPECT_FALSE(copy.getIsHitKill());
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
