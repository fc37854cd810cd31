// The character's tear-down as the battle runs it: ending a section leaves it standing, no
// longer reacting and still holding its guns; the end of the battle lets the guns go; a tried
// gun keeps its bullets for the next battle.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

class UserRoleTearDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerService* player = PlayerService::getInstance();
    player->setEquipmentWeaponId(UserRole::kFirstGunSlot, 10);
    player->setEquipmentWeaponId(UserRole::kLastGunSlot, 110);
    player->setCurrnetWeapon(10);
  }
  void TearDown() override {
    UserRole::resetTrialGun();
    GameService::getInstance()->setUserRole(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(UserRoleTearDownTest, ASectionsEndStopsTheCharacterAndOnlyTheBattlesEndTakesItsGuns) {
  GameService* game = GameService::getInstance();
  const engine::RefPtr<UserRole> role(UserRole::create());
  game->setUserRole(role.get());
  ASSERT_FALSE(role->getSkilling());

  game->destroy(false);
  EXPECT_TRUE(role->getSkilling()) << "it reacts no more until it is placed again";
  ASSERT_NE(role->getGun(), nullptr) << "the next section goes on with the same guns";
  EXPECT_NE(role->getGunbyId(110), nullptr);

  game->destroy(true);
  EXPECT_EQ(role->getGun(), nullptr);
  EXPECT_EQ(role->getGunbyId(10), nullptr);
  EXPECT_EQ(role->getGunbyId(110), nullptr);
}

TEST_F(UserRoleTearDownTest, ATriedGunKeepsItsBulletsForTheNextBattle) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  BaseGunSprite* tried = role->getGunbyId(110);
  ASSERT_NE(tried, nullptr);
  ASSERT_NE(tried->getPlayerWeapon(), nullptr);
  ASSERT_EQ(UserRole::getTryBulletNum(), -1);
  UserRole::setTryID(110);
  role->destroy(false);
  EXPECT_EQ(UserRole::getTryBulletNum(), tried->getPlayerWeapon()->getBulletNum());
}

}  // namespace
