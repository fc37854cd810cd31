// A gun made for its holder reads its configuration, the player's save row of it (or a fresh
// one with a clip in reserve), the buffs its skills give at its star level and its look, whose
// movements follow the tier of the star and the gun's strengthening.
#include "GameUI/Sprite/Gun/BaseGunSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

// The skin most of the tests wear. A gun needs a look row for the worn skin, so the gun 14 added
// below gets one for 1110 too.
constexpr int kSkin = 1110;

class BaseGunSpriteTest : public ::testing::Test {
 protected:
  // No main loop runs in these tests, so nothing else would empty the pool of the objects a test
  // left in it.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The gun has no holder here. The reference keeps it alive beyond the pool, and it is empty when
  // createById refuses the gun, which is why the tests assert it before use.
  static engine::RefPtr<BaseGunSprite> make(int gunId, int star, int skinId = kSkin) {
    return engine::RefPtr<BaseGunSprite>(
        BaseGunSprite::createById(gunId, nullptr, skinId, star, false));
  }
};

TEST_F(BaseGunSpriteTest, ItsSkillsAtItsStarFillItsBuffTable) {
  // Rifle 110: one skill line gives buff 2 +5 from star 1 and +10 from star 3; the other gives
  // buff 5 +10 from star 2.
  struct Case {
    int star, buff2, buff5;
  };
  // A higher step replaces the lower one of the same line: at star 3 buff 2 is 10, not 5 + 10 =
  // 15. A star between steps keeps the last step reached, so star 2 still has 5 and star 5 still
  // has 10.
  const Case cases[] = {{0, 0, 0}, {1, 5, 0}, {2, 5, 10}, {3, 10, 10}, {5, 10, 10}};
  for (const Case& c : cases) {
    // The buff table is filled when the gun is made, so each star needs a gun of its own.
    const engine::RefPtr<BaseGunSprite> gun = make(110, c.star);
    ASSERT_TRUE(gun) << "star " << c.star;
    EXPECT_EQ(gun->getBuffHelper()->getBuffValue(2), c.buff2) << "star " << c.star;
    EXPECT_EQ(gun->getBuffHelper()->getBuffValue(5), c.buff5) << "star " << c.star;
  }
}

TEST_F(BaseGunSpriteTest, TheStarsTierAndTheStrengtheningNameItsMovements) {
  struct Case {
    int star, ssLevel;
    const char* wait;
    const char* attack;
  };
  // The first number is the tier: star 2 gives 1, stars 3 and 4 give 2, star 5 gives 3. The second
  // turns to 1 only for star 5 with strengthening 5; star 3 with 5 and star 5 with 4 both keep 0.
  const Case cases[] = {{2, 0, "1_0_wait", "1_0_attack"},
                        {3, 5, "2_0_wait", "2_0_attack"},
                        {4, 0, "2_0_wait", "2_0_attack"},
                        {5, 4, "3_0_wait", "3_0_attack"},
                        {5, 5, "3_1_wait", "3_1_attack"}};
  for (const Case& c : cases) {
    // The strengthening is kept in the save row, which the gun reads, and not passed to make, so
    // it is set before the gun is made.
    WeaponsDao::getInstance()->findPlayerWeaponsById(10)->setSSLevel(c.ssLevel);
    const engine::RefPtr<BaseGunSprite> gun = make(10, c.star);
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->getPlayName(false), c.wait) << c.star << ", " << c.ssLevel;
    EXPECT_EQ(gun->getPlayName(true), c.attack) << c.star << ", " << c.ssLevel;
  }
}

TEST_F(BaseGunSpriteTest, ItDrawsTheLookOfTheWornSkinsFamilyPlayingItsWait) {
  // Skin 1113 is a quality step of family 1110 and wears its looks.
  for (int skinId : {1110, 1113}) {
    const engine::RefPtr<BaseGunSprite> gun = make(10, 0, skinId);
    ASSERT_TRUE(gun);
    ASSERT_NE(gun->getSkinGunInfo(), nullptr) << skinId;
    // Both skins must lead to the same resource, which shows that 1113 was resolved to its family
    // before the look was searched.
    EXPECT_EQ(gun->getSkinGunInfo()->getRes(), "gun_10");
    ASSERT_NE(gun->getMainArmature(), nullptr) << skinId;
    EXPECT_EQ(gun->getMainArmature()->getAnimation()->getCurrentMovementID(), "1_0_wait");
  }
}

TEST_F(BaseGunSpriteTest, AGunThePlayerHasNoRowOfGetsAFreshRowWithOneClip) {
  // Copying through a temporary table takes over each column without naming it, so only the id has
  // to change. The table is dropped at the end so that its name is free for the next copy.
  economy_test::runConfig("CREATE TEMP TABLE copied AS SELECT * FROM GunInfo WHERE id = 10");
  economy_test::runConfig("UPDATE copied SET id = 14");
  economy_test::runConfig("INSERT INTO GunInfo SELECT * FROM copied");
  economy_test::runConfig("DROP TABLE copied");
  // Without a look for the skin the gun would not be made at all, and the test could not reach its
  // save row.
  economy_test::runConfig(
      "INSERT INTO UserSkinGunInfo (id, gunId, skinImageId, res) VALUES (1014, 14, 1110, "
      "'gun_10')");
  const engine::RefPtr<BaseGunSprite> owned = make(10, 0);
  const engine::RefPtr<BaseGunSprite> fresh = make(14, 0);
  ASSERT_TRUE(owned && fresh);
  EXPECT_EQ(owned->getPlayerWeapon()->getId(), 10) << "the save row of pistol 10";
  PlayerWeapons* row = fresh->getPlayerWeapon();
  ASSERT_NE(row, nullptr);
  // An id of -1 tells the fresh row from one that belongs to the save.
  EXPECT_EQ(row->getId(), -1);
  EXPECT_EQ(row->getBulletNum(), fresh->getGunInfo()->getClip());
  // One below the save level 5 from which a gun reloads without a reserve, so the single clip of a
  // fresh gun does run out.
  EXPECT_EQ(row->getLevel(), 4);
  // The fresh row points to the gun's own configuration object, not to a second copy of it.
  EXPECT_EQ(row->getGunInfo(), fresh->getGunInfo());
}

TEST_F(BaseGunSpriteTest, AGunWithoutItsConfigurationVolleyOrLookIsNotMade) {
  // Gun 15: pistol 10 without a volley row; gun 16: pistol 10 without a look in any skin.
  economy_test::runConfig("CREATE TEMP TABLE copied AS SELECT * FROM GunInfo WHERE id = 10");
  // Gun 16 is inserted while the copy still has its volley, so that the look is all it lacks; the
  // volley is taken away only afterwards, for gun 15.
  economy_test::runConfig("UPDATE copied SET id = 16");
  economy_test::runConfig("INSERT INTO GunInfo SELECT * FROM copied");
  economy_test::runConfig("UPDATE copied SET id = 15, firedBulletsInfo_id = 0");
  economy_test::runConfig("INSERT INTO GunInfo SELECT * FROM copied");
  economy_test::runConfig("DROP TABLE copied");
  struct Case {
    const char* what;
    int gunId;
    const char* logged;
  };
  // Gun 15 has no look row either, so its expected message also shows that the volley is checked
  // before the look.
  const Case cases[] = {{"no configuration row", 9999, "no configuration row"},
                        {"no volley row", 15, "no volley row"},
                        {"no look", 16, "no look for skin"}};
  for (const Case& c : cases) {
    // A new capture for each case, so that a message from an earlier case can't satisfy this one.
    testing_support::LogCapture log;
    EXPECT_EQ(BaseGunSprite::createById(c.gunId, nullptr, kSkin, 0, false), nullptr) << c.what;
    EXPECT_TRUE(log.contains(c.logged)) << c.what;
  }
}

}  // namespace
