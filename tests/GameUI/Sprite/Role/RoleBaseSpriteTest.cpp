// A character's attack for every weapon kind: its own attack raised by buff 1 in percent.
#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <gtest/gtest.h>

#include <limits>

#include "GameUI/Sprite/Role/UserRole.h"
#include "engine/base/AutoreleasePool.h"

namespace {

TEST(RoleBaseSpriteTest, AttackIsRaisedByBuffOneInPercentAndCutTowardZero) {
  struct Case {
    int att;
    int buff;
    int expected;
  };
  const Case cases[] = {{10, 0, 10},
                        {10, 50, 15},
                        {7, 15, 8},  // 8.05
                        {10, -150, -5},
                        {std::numeric_limits<int>::max(), 100, std::numeric_limits<int>::max()}};
  engine::RefPtr<UserRole> role = UserRole::create();
  for (const Case& c : cases) {
    role->setAtt(c.att);
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(RoleBaseSprite::kAttackBuff, c.buff);
    for (auto weapon : {AttackNature::WEAPON_GUN, AttackNature::WEAPON_GRENADE})
      EXPECT_EQ(role->getAtt(weapon), c.expected) << c.att << " with buff " << c.buff;
  }
  role->setBuffHelper(nullptr);
  EXPECT_EQ(role->getAtt(AttackNature::WEAPON_NONE), std::numeric_limits<int>::max());
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
