// The player's character shows the skin armature of the package standing, and its guns are
// found among its children beside it.
#include "GameUI/Sprite/Role/UserRole.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

TEST(UserRoleTest, ShowsTheSkinArmatureStandingBesideItsGuns) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  engine::Armature* skin = role->getArmature();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->getName(), UserRole::kSkinArmature);
  EXPECT_EQ(skin->getParent(), role.get());
  EXPECT_EQ(skin->getAnimation()->getCurrentMovementID(), UserRole::kStandingMovement);
  // The character's own size is left to its set-up.
  EXPECT_EQ(skin->getPosition(), engine::Vec2());
  EXPECT_EQ(role->getContentSize(), engine::Size());

  BaseGunSprite* gun = BaseGunSprite::create(10);
  role->addGun(gun);
  EXPECT_EQ(role->getGunbyId(10), gun);
  EXPECT_EQ(role->getGunbyId(11), nullptr);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
