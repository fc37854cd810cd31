// Knives: the kind and picture of every weapon id, ids that make no knife, the knife shown on a
// bone of the character's armature, and the gate between blows with and without the buffs that
// quicken them.
#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "GameUI/Sprite/Knife/AxeKnife.h"
#include "GameUI/Sprite/Knife/DragonKnife.h"
#include "GameUI/Sprite/Knife/FireKnife.h"
#include "GameUI/Sprite/Knife/IceKnife.h"
#include "GameUI/Sprite/Knife/ShadowKnife.h"
#include "GameUI/Sprite/Knife/SoulKnife.h"
#include "GameUI/Sprite/Knife/SteelKnife.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/WeaponInfo.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int64_t kNow = 1800000000000;  // a date in 2027

class KnifeTest : public engine_testing::RunningScene {
 protected:
  // The search paths come first because the atlas below is named by a relative path. If it fails
  // to load, the fatal assertion keeps the test body from running, while TearDown still does.
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir(), "Resources/"});
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        "armature/effects/knife/knife_skins.plist"));
    // With the clock pinned, time moves only through advanceMillis, so a gap of 999 ms can be told
    // from one of 1000.
    GameClock::setFixedMillis(kNow);
    role = UserRole::create();
    GameService::getInstance()->setUserRole(role.get());
  }
  void TearDown() override {
    // The service is a singleton that outlives the fixture, so the character is taken out of it
    // before `role` lets go, and the next test does not inherit it.
    GameService::getInstance()->setUserRole(nullptr);
    GameClock::useSystemClock();
  }

  engine::RefPtr<UserRole> role;
};

struct KnifeKind {
  int weaponId;
  // A reference, because type_info cannot be copied; the objects typeid yields live until the
  // program ends.
  const std::type_info& kind;
  const char* frame;
};

TEST_F(KnifeTest, EachWeaponIdMakesItsKindWithItsRowAndPicture) {
  // Ids 230, 251 and 252 share one picture, so the frame alone cannot tell them apart and the
  // class has to be compared too.
  const KnifeKind kinds[] = {
      {210, typeid(SteelKnife), "knife_skin_10.png"},
      {220, typeid(IceKnife), "knife_skin_20.png"},
      {230, typeid(FireKnife), "knife_skin_30.png"},
      {240, typeid(ShadowKnife), "knife_skin_40.png"},
      {250, typeid(SoulKnife), "knife_skin_50.png"},
      {251, typeid(DragonKnife), "knife_skin_30.png"},
      {252, typeid(AxeKnife), "knife_skin_30.png"},
  };
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  for (const KnifeKind& expected : kinds) {
    engine::RefPtr<BaseKnifeSprite> knife =
        BaseKnifeSprite::createGunById(expected.weaponId, role.get());
    ASSERT_NE(knife, nullptr) << expected.weaponId;
    // typeid of the dereferenced knife gives its run-time class, so a class derived from the
    // expected one would not match. The null check above has to stay ahead of it.
    EXPECT_EQ(typeid(*knife), expected.kind) << expected.weaponId;
    ASSERT_NE(knife->getWeaponInfo(), nullptr);
    EXPECT_EQ(knife->getWeaponInfo()->getId(), expected.weaponId);
    EXPECT_EQ(knife->getWeaponInfo()->getName(), "KNIFE_" + std::to_string(expected.weaponId));
    EXPECT_TRUE(knife->isFrameDisplayed(frames->getSpriteFrameByName(expected.frame)))
        << expected.weaponId;
    EXPECT_EQ(knife->getHolder(), role.get());
    ASSERT_NE(knife->getBuffHelper(), nullptr);
    EXPECT_EQ(knife->getBuffHelper()->getBuffValue(BaseKnifeSprite::kBlowRateBuff), 0);
    EXPECT_EQ(knife->getLastAttackTime(), 0);
  }
}

TEST_F(KnifeTest, IdsOutsideTheSevenKindsMakeNoKnife) {
  // 211 has a WeaponInfo row but no kind; the others have neither.
  for (int weaponId : {211, 0, -1, 209, 253, 110}) {
    EXPECT_EQ(BaseKnifeSprite::createGunById(weaponId, role.get()), nullptr) << weaponId;
  }
}

TEST_F(KnifeTest, TheKnifeIsShownByABoneOfTheCharactersArmature) {
  engine::RefPtr<engine::Bone> hand = engine::Bone::create("dao");
  BaseKnifeSprite* knife = BaseKnifeSprite::createGunById(230, role.get());
  ASSERT_NE(knife, nullptr);
  hand->addDisplay(knife, 0);
  hand->changeDisplayWithIndex(0, true);
  frame();
  EXPECT_EQ(hand->getDisplayRenderNode(), knife);
  // The knife hangs under the bone's slot node, not directly under the bone.
  EXPECT_EQ(knife->getParent(), hand->getSlot());
}

TEST_F(KnifeTest, AKnifeWhosePictureIsMissingKeepsItsRules) {
  // Emptying the shared cache before the knife is made leaves its picture lookup with nothing to
  // find; SetUp loads the frames again for the next test.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  BaseKnifeSprite* knife = BaseKnifeSprite::createGunById(240, role.get());
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->getSpriteFrame(), nullptr);
  EXPECT_EQ(knife->getWeaponInfo()->getId(), 240);
  EXPECT_TRUE(knife->attack(0));
}

// Two blows `gap` ms apart with the buffs 11 of the character and of the knife.
struct BlowCase {
  int roleBuff;
  int knifeBuff;
  int64_t gap;
  bool secondAllowed;
};

TEST_F(KnifeTest, TheFirstBlowIsAllowedAndTheNextWaitsOneSecondLessTheBuffs) {
  // The cases fit a wait of 1000 * 100 / (100 + both buffs added): none gives 1000 ms, 100 gives
  // 500, 300 gives 250. The split does not matter, as 50 and 50 wait as long as 100 on one side.
  // Pairs such as 499 and 500 pin the limit itself as allowed.
  const BlowCase cases[] = {
      {0, 0, 600, false},   {0, 0, 999, false},   {0, 0, 1000, true},  {100, 0, 600, true},
      {100, 0, 499, false}, {100, 0, 500, true},  {0, 100, 500, true}, {50, 50, 499, false},
      {50, 50, 500, true},  {300, 0, 249, false}, {300, 0, 250, true},
  };
  for (const BlowCase& c : cases) {
    // The character is shared by all the cases, so the previous case's buff must go first or the
    // values could mix. The knife needs no such reset, being made anew.
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(BaseKnifeSprite::kBlowRateBuff, c.roleBuff);
    engine::RefPtr<BaseKnifeSprite> knife = BaseKnifeSprite::createGunById(210, role.get());
    knife->getBuffHelper()->addBuff(BaseKnifeSprite::kBlowRateBuff, c.knifeBuff);
    // Takes back the previous case's advance, so that the first blow lands on kNow again.
    GameClock::setFixedMillis(kNow);
    EXPECT_TRUE(knife->attack(0));
    EXPECT_EQ(knife->getLastAttackTime(), kNow);
    GameClock::advanceMillis(c.gap);
    EXPECT_EQ(knife->attack(0), c.secondAllowed)
        << c.roleBuff << " " << c.knifeBuff << " " << c.gap;
    // A refused blow leaves the stored time alone: after 600 ms without buffs it is still kNow,
    // while a blow allowed at 1000 ms moves it to kNow + 1000.
    EXPECT_EQ(knife->getLastAttackTime(), c.secondAllowed ? kNow + c.gap : kNow);
  }
}

TEST_F(KnifeTest, ARefusedBlowDoesNotStartTheWaitAgain) {
  BaseKnifeSprite* knife = BaseKnifeSprite::createGunById(250, role.get());
  ASSERT_TRUE(knife->attack(0));
  GameClock::advanceMillis(600);
  EXPECT_FALSE(knife->attack(0));
  // 600 + 400 makes 1000 ms since the first blow. Had the refused one restarted the wait, only 400
  // ms would have passed and this blow would fail.
  GameClock::advanceMillis(400);
  EXPECT_TRUE(knife->attack(0));
}

TEST_F(KnifeTest, WithoutABattleCharacterOnlyTheKnifesBuffCounts) {
  // The knife still gets its holder below; only the service's character is gone, and attack has to
  // cope with that null.
  GameService::getInstance()->setUserRole(nullptr);
  BaseKnifeSprite* knife = BaseKnifeSprite::createGunById(220, role.get());
  knife->getBuffHelper()->addBuff(BaseKnifeSprite::kBlowRateBuff, 100);
  ASSERT_TRUE(knife->attack(0));
  // The knife's own 100 halves the 1000 ms wait, so 500 is just enough.
  GameClock::advanceMillis(500);
  EXPECT_TRUE(knife->attack(0));
}

}  // namespace
