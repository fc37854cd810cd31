// The battle's pools over the sprite classes: the enemy counts fill the enemy pool, the drop
// counts the drop pool (names of kinds it cannot make yet are kept unfilled), the bullet counts
// the bullet pool, and a sprite let go of goes back to its pool when it has one.
#include "GameUI/Presenter/SpritePools.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/Npc.h"
#include "Service/Game/GameService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

class SpritePoolsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    pools()->initPools({}, {}, {});
    GameService::getInstance()->getAddEnemys().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static SpritePools* pools() { return SpritePools::getInstance(); }
  static RefPtr<Enemy> spawn(int kind) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    return RefPtr<Enemy>(Enemy::create(placement.get()));
  }
};

TEST_F(SpritePoolsTest, TheCountsFillTheirPoolsAndTheDropCountsAreKept) {
  const BattlePools::Counts enemies = {{"Enemy_1001", 2}, {"Enemy_1002", 12}};
  const BattlePools::Counts drops = {
      {"Prop_1", 10}, {"ElementShellSprite", 3}, {"ElementBloodSprite_beiji_xue_1", 12}};
  const BattlePools::Counts bullets = {{"Bullet_1", 4}};
  pools()->initPools(enemies, drops, bullets);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 2);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1002"), Enemy::kMostIdlePerKind);
  ObjecPool<DropElementSprite>& dropPool = *DropElementSprite::_objecPool;
  EXPECT_EQ(dropPool.getIdleCount("ElementShellSprite"), 3);
  EXPECT_EQ(dropPool.getIdleCount("ElementBloodSprite_beiji_xue_1"), 12);
  EXPECT_EQ(dropPool.getIdleCount("Prop_1"), 10);
  EXPECT_EQ(pools()->getDropCounts(), drops);
  EXPECT_EQ(BulletBaseSprite::_objecPool->getIdleCount("Bullet_1"), 4);

  pools()->releasePools();
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), -1);
  EXPECT_EQ(dropPool.getIdleCount("ElementShellSprite"), -1);
  EXPECT_EQ(BulletBaseSprite::_objecPool->getIdleCount("Bullet_1"), -1);
  EXPECT_EQ(pools()->getDropCounts(), drops);
}

TEST_F(SpritePoolsTest, ASpriteLetGoOfGoesBackToItsPoolWhenItHasOne) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Enemy> enemy = spawn(1001);
  const RefPtr<Npc> npc(Npc::create(200, 64, 1001));
  const RefPtr<engine::Node> other(engine::Node::create());
  const RefPtr<DropElementSprite> casing(DropElementSprite::getDropForPool(
      DropElementVO("ElementShellSprite", 0, 0, 0, 0, 0, 0, 0, 0.0f, "")));
  ASSERT_TRUE(casing);
  for (engine::Node* sprite :
       {static_cast<engine::Node*>(enemy.get()), static_cast<engine::Node*>(npc.get()), other.get(),
        static_cast<engine::Node*>(casing.get())}) {
    mapLayer->addChild(sprite);
    pools()->putBack(sprite);
    EXPECT_EQ(sprite->getParent(), nullptr);
  }
  // Only the enemy and the casing are idle: the friendly character and a plain node have no
  // pool.
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
  EXPECT_EQ(DropElementSprite::_objecPool->getIdleCount("ElementShellSprite"), 1);
  EXPECT_EQ(spawn(1001), enemy);
  pools()->putBack(nullptr);
}

// An enemy still in the battle when it ends goes back with its life ended: a healer kept its
// ally as its target, so the ally outlived the battle and its pool (found by the soak of seed 3).
TEST_F(SpritePoolsTest, AnEnemyLetGoOfLetsGoOfItsTarget) {
  const RefPtr<Enemy> healer = spawn(1001);
  const RefPtr<Enemy> ally = spawn(1002);
  healer->setAttTarget(ally.get());
  const unsigned heldByOthers = ally->getReferenceCount() - 1;
  pools()->putBack(healer.get());
  EXPECT_EQ(healer->getAttTarget(), nullptr);
  EXPECT_EQ(ally->getReferenceCount(), heldByOthers);
}

}  // namespace
