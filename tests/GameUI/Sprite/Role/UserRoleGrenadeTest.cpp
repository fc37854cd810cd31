// The character's grenades: the hold, the throw by the hold's length and the grenade's speed
// and range as it leaves the hand.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/SkillBattle.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/BulletInfoFinder.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using skill_battle::SkillBattleTest;

class UserRoleGrenadeTest : public SkillBattleTest {
 protected:
  std::string movement() const {
    return role->getArmature()->getAnimation()->getCurrentMovementID();
  }
  // Holds the grenade for that long and lets go.
  void holdFor(int64_t millis) {
    // A failed ASSERT here leaves only this helper, not the test that called it. The clock moves
    // by hand, so the hold lasts exactly the given time.
    ASSERT_TRUE(role->throwGrenade());
    GameClock::advanceMillis(millis);
    role->throwGrenadeOut();
  }
};

TEST_F(UserRoleGrenadeTest, TheHoldsLengthPicksTheThrow) {
  // The limits belong to the shorter throw: 200 ms still gives the first and 500 ms still the
  // second, while 300 and 600 give the next one up.
  const struct {
    int64_t held;
    const char* movement;
  } cases[] = {{150, "throwGrenade1"},
               {200, "throwGrenade1"},
               {300, "throwGrenade2"},
               {500, "throwGrenade2"},
               {600, "throwGrenade3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    // The throw leaves the character busy, and a busy character is refused a new hold, so each
    // round clears the flag first.
    role->setSkilling(false);
    holdFor(c.held);
    EXPECT_EQ(movement(), c.movement);
    EXPECT_EQ(role->getGrenadeXuliTime(), c.held);
    // The release clears the start time but keeps the hold's length, which the shot needs later
    // for its speed.
    EXPECT_EQ(role->getGrenadeStartTime(), 0);
    EXPECT_TRUE(role->getSkilling());
  }
  // The counts run on through all five rounds: one grenade and one change of the count for each
  // throw.
  EXPECT_EQ(screen.grenadesUsed, 5);
  EXPECT_EQ(screen.countsChanged.size(), 5u);
}

TEST_F(UserRoleGrenadeTest, TheHoldPlaysItsPoseAndIsRefusedWhileBusy) {
  ASSERT_TRUE(role->throwGrenade());
  // The movement's full name only has to contain the hold's name, hence the search instead of a
  // comparison.
  EXPECT_NE(movement().find(UserRole::kGrenadeHoldMovement), std::string::npos);
  EXPECT_TRUE(role->getSkilling());
  EXPECT_FALSE(role->throwGrenade()) << "a second hold while the first runs";
  role->throwGrenadeOut();
  // The busy flag is cleared so that the next refusal can only come from charging; charging is
  // cleared in turn before the death.
  role->setSkilling(false);
  role->setXuliing(true);
  EXPECT_FALSE(role->throwGrenade());
  role->setXuliing(false);
  role->onDead();
  EXPECT_FALSE(role->throwGrenade());
}

TEST_F(UserRoleGrenadeTest, AReleaseWithoutAHeldGrenadeOnlyForgetsTheHold) {
  holdFor(400);
  ASSERT_EQ(role->getGrenadeXuliTime(), 400);
  const std::string thrown = movement();
  // This second release finds no hold running. It sets the kept length back to 0 but starts no
  // movement and uses no grenade.
  role->throwGrenadeOut();
  EXPECT_EQ(role->getGrenadeXuliTime(), 0);
  EXPECT_EQ(movement(), thrown);
  EXPECT_EQ(screen.grenadesUsed, 1);
}

TEST_F(UserRoleGrenadeTest, TheSpeedGrowsWithTheHoldAndStopsAtTwenty) {
  UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  ASSERT_NE(image, nullptr);
  // With these values the speed is 10 plus 5 for each second held: 600 ms give 10 + 3 = 13. At
  // 2000 ms it reaches 20, and 5000 ms, which would come to 35, is held there.
  image->setGrenadeSpeed(10);
  image->setGrenadeAirdropSpeed(5);
  const struct {
    int64_t held;
    double speed;
  } cases[] = {{0, 10.0}, {600, 13.0}, {1000, 15.0}, {2000, 20.0}, {5000, 20.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(role->grenadeSpeed(c.held), c.speed) << c.held;
}

TEST_F(UserRoleGrenadeTest, TheShotFliesAtTheSkinsAngleMirroredFacingLeft) {
  UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  ASSERT_NE(image, nullptr);
  image->setGrenadeAngle(45);
  const int skinId = UserSkinService::getInstance()->getUsingSkinId();
  for (bool right : {true, false}) {
    placeRole(100.0f, right);
    holdFor(600);
    // The shot is built from the length kept by the release, so its speed must match that of a 600
    // ms hold.
    const engine::RefPtr<BulletVO> shot = role->grenadeShot();
    ASSERT_NE(shot, nullptr);
    // Facing left mirrors the angle about the vertical: 180 - 45 = 135.
    EXPECT_FLOAT_EQ(shot->getAngle(), right ? 45.0f : 135.0f);
    EXPECT_FLOAT_EQ(shot->getSpeed(), static_cast<float>(role->grenadeSpeed(600)));
    EXPECT_FLOAT_EQ(shot->getRange(), 1200.0f);
    EXPECT_EQ(shot->getBulletId(), skinId);
    EXPECT_EQ(shot->getOwner(), role.get());
    role->setSkilling(false);
  }
}

// The neighbouring skin 1161 keeps the fixed 1200, so the rule must match one id and not a range.
// For 1160, 8 more units of speed add 200 of range.
TEST(UserRoleGrenadeRangeTest, OnlyTheSkinElevenSixtyThrowsByItsSpeed) {
  EXPECT_FLOAT_EQ(UserRole::grenadeRange(1110, 12.0f), 1200.0f);
  EXPECT_FLOAT_EQ(UserRole::grenadeRange(1161, 20.0f), 1200.0f);
  EXPECT_FLOAT_EQ(UserRole::grenadeRange(1160, 12.0f), 220.0f);
  EXPECT_FLOAT_EQ(UserRole::grenadeRange(1160, 20.0f), 420.0f);
}

// A thrown grenade is the bullet kind of the skin worn: every skin of the package has that
// bullet's row, or its grenade would not leave the hand (found by the soak of seed 4).
TEST(UserRoleGrenadeKindsTest, EverySkinOfThePackageHasItsGrenadesBullet) {
  for (ModelBase* row : DataBaseService::getInstance()->findAll(UserSkinInfo::CLAZZ)) {
    const int skinId = static_cast<UserSkinInfo*>(row)->getId();
    // EXPECT lets the loop go on after a failure, so one run names every skin that lacks its row.
    EXPECT_TRUE(BulletInfoFinder::byId(skinId).found()) << "skin " << skinId;
  }
}

TEST_F(UserRoleGrenadeTest, TheGrenadeLeavesFromTheHand) {
  const engine::Vec2 hand = role->getGrenadePos();
  // A default Vec2 is the origin, which here counts as no hand position found.
  EXPECT_NE(hand, engine::Vec2()) << "the sample hero's hand has its collider";
}

}  // namespace
