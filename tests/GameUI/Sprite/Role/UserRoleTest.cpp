// The player's character shows the skin armature of the package standing, and its guns are
// found among its children beside it; an enemy bullet meets it only while a battle runs and it
// is on screen, and its shield and reflecting buff are its own; the battle puts it at a point
// and hands it out by its face and its node.
#include "GameUI/Sprite/Role/UserRole.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// The RefPtr holds the character through the whole test, so clearing the autorelease pool at the
// end releases only what the pool itself still keeps.
TEST(UserRoleTest, ShowsTheSkinArmatureStandingBesideItsGuns) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  engine::Armature* skin = role->getArmature();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->getName(), "hero_1110") << "the armature of the worn skin 1110";
  EXPECT_EQ(skin->getParent(), role.get());
  EXPECT_EQ(skin->getAnimation()->getCurrentMovementID(), UserRole::kStandingMovement);
  // The character takes the armature's size, the armature standing at half its width.
  EXPECT_EQ(role->getContentSize(), skin->getBoundingBox().size);
  // The armature stands at half the character's width and at height 0, so its feet are on the
  // character's lower edge.
  EXPECT_EQ(skin->getPosition(), engine::Vec2(role->getContentSize().width / 2.0f, 0.0f));

  // Gun 11 is added by hand, so the lookup is checked against a known pointer; id 12 was not added
  // and must give null, not some other gun.
  BaseGunSprite* gun = BaseGunSprite::create(11);
  role->addGun(gun);
  EXPECT_EQ(role->getGunbyId(11), gun);
  EXPECT_EQ(role->getGunbyId(12), nullptr);
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(UserRoleTest, ANewCharacterHasTheWornSkinsFullHealth) {
  UserSkinService* skins = UserSkinService::getInstance();
  // The skin service is shared by the tests, so its value is kept here and put back below. The new
  // value has to be set before the character is created, because nothing hands the health to the
  // character afterwards.
  const int saved = skins->getMaxHp();
  skins->setMaxHp(480);
  const engine::RefPtr<UserRole> role(UserRole::create());
  EXPECT_EQ(role->getMaxHp(), 480);
  EXPECT_EQ(role->getHp(), 480);
  skins->setMaxHp(saved);
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(UserRoleTest, ABulletBoxMeetsItOnlyInARunningBattleWhileOnScreen) {
  GameService* game = GameService::getInstance();
  const auto cross = engine::makeRef<CrossInfo>();
  cross->setCrossType(CROSS_TYPE_GUARD);
  game->setCrossInfo(cross.get());
  const engine::RefPtr<UserRole> role(UserRole::create());
  // A fixed size replaces the armature's, so the edges in the table are known: at x 100 the
  // character reaches from 100 to 140. A box starting at 140 touches it and still counts, while
  // one starting at 141 misses by a single unit.
  role->setContentSize(engine::Size(40, 80));
  struct Case {
    const char* what;
    bool battleRuns;
    engine::Vec2 at;
    engine::Rect box;
    bool meets;
  };
  // Map scale 0.8: the screen shows map x 0 to 1000.
  const Case cases[] = {
      {"on it", true, engine::Vec2(100, 60), engine::Rect(110, 100, 10, 10), true},
      {"touching its side", true, engine::Vec2(100, 60), engine::Rect(140, 100, 10, 10), true},
      {"beside it", true, engine::Vec2(100, 60), engine::Rect(141, 100, 10, 10), false},
      {"on it, off screen", true, engine::Vec2(1100, 60), engine::Rect(1110, 100, 10, 10), false},
      {"on it, no battle", false, engine::Vec2(100, 60), engine::Rect(110, 100, 10, 10), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last row skips both calls. Every row ends with destroy(true), so no battle is left over
    // from the row before, and the same overlap that meets in the first row must now fail.
    if (c.battleRuns) {
      game->startGame(false);
      game->dataLoaded(1.0f);
    }
    role->setPosition(c.at);
    EXPECT_EQ(role->collisionCheck(c.box, 0.0f, engine::Vec2()), c.meets);
    game->destroy(true);
  }
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(UserRoleTest, ItsShieldIsAFlagAndItsReflectingChanceItsBuffSixteen) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  EXPECT_FALSE(role->getShielding());
  role->setShielding(true);
  EXPECT_TRUE(role->getShielding());

  // The attack buff of 70 is there to be ignored: the chance must stay 30, not become 100. Without
  // a buff helper the chance is 0, so the getter has to cope with a null helper.
  EXPECT_EQ(role->getReflectChance(), 0);
  role->getBuffHelper()->addBuff(RoleBaseSprite::kReflectBuff, 30);
  role->getBuffHelper()->addBuff(RoleBaseSprite::kAttackBuff, 70);
  EXPECT_EQ(role->getReflectChance(), 30);
  role->setBuffHelper(nullptr);
  EXPECT_EQ(role->getReflectChance(), 0);
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(UserRoleTest, APointOfTheMapIsItsPositionAndItsStartingPoint) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  // One call has to set three things together: the node's position, the character's own x and y,
  // and its origin. It also leaves the character neither jumping nor skilling.
  role->initPoint(engine::Vec2(120.0f, 64.0f));
  EXPECT_EQ(role->getPosition(), engine::Vec2(120.0f, 64.0f));
  EXPECT_EQ(engine::Vec2(role->getX(), role->getY()), engine::Vec2(120.0f, 64.0f));
  EXPECT_EQ(role->getOrigin(), engine::Vec2(120.0f, 64.0f));
  EXPECT_FALSE(role->getJumping());
  EXPECT_FALSE(role->getSkilling());
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(UserRoleTest, TheBattleHandsOutItsCharacterByFaceAndNodeAndLetsItGo) {
  GameService* game = GameService::getInstance();
  // This holds only if earlier tests left no character in the shared service, which is why a test
  // that sets one must also take it out again.
  EXPECT_EQ(UserRole::inBattle(), nullptr) << "no battle, no character";
  const engine::RefPtr<UserRole> role(UserRole::create());
  role->initPoint(engine::Vec2(40.0f, 90.0f));
  game->setUserRole(role.get());
  EXPECT_EQ(UserRole::inBattle(), role.get());
  EXPECT_EQ(game->getUserRoleNode(), role.get());
  ASSERT_EQ(game->getUserRole(), role.get());
  EXPECT_EQ(game->getUserRole()->getX(), 40.0f) << "the face reads the character's own place";
  EXPECT_EQ(game->getUserRole()->getY(), 90.0f);
  EXPECT_EQ(game->getUserRole()->getBuffHelper(), role->getBuffHelper());

  // Passing null must empty all three ways to the character at once, and it leaves the service as
  // the first check of this test expects to find it.
  game->setUserRole(nullptr);
  EXPECT_EQ(UserRole::inBattle(), nullptr);
  EXPECT_EQ(game->getUserRole(), nullptr);
  EXPECT_EQ(game->getUserRoleNode(), nullptr);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
