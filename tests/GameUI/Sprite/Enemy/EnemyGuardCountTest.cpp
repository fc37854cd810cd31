// The battle's count of guards left: the section's guard placements when its map is read, one
// less for each guard that dies (once), none less for any other enemy.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyFixture.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

using engine::RefPtr;

constexpr int kSoldier = 1001;
// The placement type of a guard.
constexpr int kGuardPlacement = 20;

class EnemyGuardCountTest : public enemy_testing::EnemyFixture {
 protected:
  RefPtr<Enemy> placed(int placementType) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kSoldier);
    placement->setX(600.0f);
    placement->setY(kGround);
    placement->setType(placementType);
    RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    if (enemy)
      mapLayer->addChild(enemy.get());
    return enemy;
  }
};

TEST_F(EnemyGuardCountTest, EachGuardsDeathTakesOneGuardOnce) {
  battle->setShouWeiNum(2);
  const RefPtr<Enemy> guard = placed(kGuardPlacement);
  const RefPtr<Enemy> soldier = placed(0);
  ASSERT_TRUE(guard && soldier);
  ASSERT_TRUE(guard->getIsShouWei());
  ASSERT_FALSE(soldier->getIsShouWei());

  soldier->onDead();
  EXPECT_EQ(battle->getShouWeiNum(), 2);
  guard->onDead();
  EXPECT_EQ(battle->getShouWeiNum(), 1);
  guard->onDead();
  EXPECT_EQ(battle->getShouWeiNum(), 1) << "a death counts once";
}

TEST_F(EnemyGuardCountTest, ReadingASectionsMapCountsItsGuardsAnew) {
  battle->setShouWeiNum(5);
  const RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create("map/map_11.tmx");
  ASSERT_TRUE(map && battle->initMapData(map.get()));
  EXPECT_EQ(battle->getShouWeiNum(), 0) << "stage 11 in normal mode places no guards";
}

}  // namespace
