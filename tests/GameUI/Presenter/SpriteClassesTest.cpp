// The battle's sprite classes as a whole: a new battle starts the trial gun and the sprite
// indices again, and forgetting the loaded kinds makes an enemy kind load again.
#include "GameUI/Presenter/SpriteClasses.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

// The sample drone (enemy 1003) names an armature the package lacks: each read of the kind
// says so.
constexpr int kDrone = 1003;
constexpr const char* kDroneRead = "the package has no armature enemy_drone";

class SpriteClassesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameService::getInstance()->getAddEnemys().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static SpriteClasses* classes() { return SpriteClasses::getInstance(); }
  static int reads(const testing_support::LogCapture& log) {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find(kDroneRead) != std::string::npos;
    return count;
  }
};

TEST_F(SpriteClassesTest, ANewBattleHasNoTrialGunAndCountsSpriteIndicesFromOne) {
  UserRole::setTryID(141);
  UserRole::setTryBulletNum(30);
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(1001);
  RefPtr<Enemy> first(Enemy::create(placement.get()));
  ASSERT_TRUE(first);

  classes()->resetForNewBattle();
  EXPECT_EQ(UserRole::getTryID(), 0);
  EXPECT_EQ(UserRole::getTryBulletNum(), -1) << "no bullets kept for a trial";
  RefPtr<Enemy> next(Enemy::create(placement.get()));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->getIndex(), 1);
  EXPECT_EQ(RoleBaseSprite::nowIndex, 1) << "the count of role identities is the roles' own";
}

TEST_F(SpriteClassesTest, AKindLoadsOnceUntilTheLoadedKindsAreForgotten) {
  classes()->forgetLoadedKinds();
  testing_support::LogCapture log;
  EXPECT_TRUE(Enemy::loadTex(kDrone));
  EXPECT_TRUE(Enemy::loadTex(kDrone));
  EXPECT_EQ(reads(log), 1) << "a kind read in this stage is not read again";
  classes()->forgetLoadedKinds();
  EXPECT_TRUE(Enemy::loadTex(kDrone));
  EXPECT_EQ(reads(log), 2);
}

}  // namespace
