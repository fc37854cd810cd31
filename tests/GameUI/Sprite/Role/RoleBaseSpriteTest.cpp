// A character's attack for every weapon kind: its own attack raised by buff 1 in percent; and
// the terrain contact it hands to the battle and takes back.
#include "GameUI/Sprite/Role/RoleBaseSprite.h"

#include <gtest/gtest.h>

#include <limits>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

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

TEST(RoleBaseSpriteTest, HandsItsContactToTheTerrainAndTakesTheResultBack) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  role->setContentSize(engine::Size(40, 80));
  role->setPosition(engine::Vec2(100, 60));
  // A new character falls, in the air, on nothing.
  TerrainContact contact = role->getTerrainContact();
  EXPECT_EQ(contact.box, engine::Rect(100, 60, 40, 80));
  EXPECT_EQ(contact.box, role->getShapeBoundingBox());
  EXPECT_EQ(contact.directionY, TerrainContact::kFalling);
  EXPECT_EQ(contact.collidingTypeX, TerrainContact::kFree);
  EXPECT_EQ(contact.collidingTypeY, TerrainContact::kInAir);
  EXPECT_EQ(contact.nowOnShape, nullptr);

  CollisionShape* ground = CollisionShape::create(1, 0, 0, 3200, 64, CollisionShape::kBox, 1);
  contact.directionY = 1;  // the terrain never tells the direction
  contact.collidingTypeX = TerrainContact::kBlockedRight;
  contact.collidingTypeY = TerrainContact::kStanding;
  contact.nowOnShape = ground;
  role->setTerrainContact(contact);
  EXPECT_EQ(role->getDirectionY(), TerrainContact::kFalling);
  EXPECT_EQ(role->getCollidingTypeX(), TerrainContact::kBlockedRight);
  EXPECT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
  ASSERT_EQ(role->getNowOnShape(), ground);
  // The shape stood on outlives its section's last reference.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(role->getNowOnShape()->getId(), 1);
  EXPECT_EQ(role->getTerrainContact().nowOnShape, ground);
}

}  // namespace
