// An enemy made from a placement of the sample package: what it shows, where it stands, which
// bullets meet it, and the hits that wear it down and take it out of the battle.
#include "GameUI/Sprite/Enemy/Enemy.h"

#include <gtest/gtest.h>

#include <string>

#include "../ActorTestBullet.h"
#include "Service/Game/GameService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Rect;
using engine::RefPtr;

class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override { Enemy::resetSpriteIndex(); }
  void TearDown() override {
    game()->getAddEnemys().clear();
    game()->getRemoveArray().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GameService* game() { return GameService::getInstance(); }
  static RefPtr<Enemy> spawn(int kind, float x = 300, float y = 64, int stop = 0) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(x);
    placement->setY(y);
    placement->setIsEnd(stop);
    testing_support::LogCapture quiet;
    return RefPtr<Enemy>(Enemy::create(placement.get()));
  }
  static bool meets(Enemy& enemy, const Rect& box, bool visible = true) {
    ActorTestBullet bullet(box);
    bullet.setVisible(visible);
    return enemy.collisionCheck(bullet);
  }
  static void hit(Enemy& enemy, int damage) {
    enemy.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
};

TEST_F(EnemyTest, ShowsItsKindsArmatureStandingOrALabelledBox) {
  struct Case {
    int kind;
    const char* armature;  // empty: the package has none
  };
  for (const Case& c : {Case{1001, "enemy_soldier"}, Case{1002, "enemy_gunner"}, Case{1003, ""}}) {
    SCOPED_TRACE(c.kind);
    const RefPtr<Enemy> enemy = spawn(c.kind);
    ASSERT_TRUE(enemy);
    ASSERT_EQ(enemy->getChildrenCount(), 1u);
    engine::Node* display = enemy->getChildren()[0];
    if (*c.armature) {
      ASSERT_EQ(enemy->getArmature(), display);
      EXPECT_EQ(enemy->getArmature()->getName(), c.armature);
      EXPECT_EQ(enemy->getArmature()->getAnimation()->getCurrentMovementID(), "wait");
      EXPECT_EQ(enemy->getContentSize(), display->getContentSize());
      // The drawing covers the enemy's box.
      EXPECT_EQ(display->getBoundingBox(), Rect(engine::Vec2(), enemy->getContentSize()));
    } else {
      EXPECT_EQ(enemy->getArmature(), nullptr);
      auto* box = dynamic_cast<engine::Sprite*>(display);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->getTexture()->isMissing());
      EXPECT_EQ(enemy->getContentSize(), engine::Size(Enemy::kDefaultWidth, Enemy::kDefaultHeight));
    }
  }
}

TEST_F(EnemyTest, StandsOnThePlacementAndJoinsTheBattlesQueue) {
  const RefPtr<Enemy> first = spawn(1003, 300, 64, 2);
  const RefPtr<Enemy> second = spawn(1003, 520, 96);
  EXPECT_EQ(first->getIndex(), 1);
  EXPECT_EQ(second->getIndex(), 2);
  EXPECT_EQ(first->getEnd(), 2);
  EXPECT_EQ(first->getDtype(), -1);
  ASSERT_NE(first->getCondition("id"), nullptr);
  EXPECT_EQ(first->getCondition("id")->getValue<int>(), 1003);
  EXPECT_EQ(first->getHp(), first->getEnemyInfo()->getHp());
  EXPECT_EQ(second->getPosition(), engine::Vec2(520, 96));
  ASSERT_EQ(game()->getAddEnemys().size(), 2u);
  EXPECT_EQ(game()->getAddEnemys().at(0), first.get());

  // Its frame steps leave it standing where its logical position is.
  second->setX(530);
  second->AI(0.5f);
  second->move(1.0f / 60.0f);
  EXPECT_EQ(second->getPosition(), engine::Vec2(530, 96));
}

TEST_F(EnemyTest, AVisibleBulletMeetsItsBox) {
  // The box without an armature: 300..340 by 64..124.
  const RefPtr<Enemy> enemy = spawn(1003);
  struct Case {
    Rect bullet;
    bool visible;
    bool meets;
  };
  for (const Case& c :
       {Case{Rect(310, 90, 8, 4), true, true},
        Case{Rect(290, 60, 10, 4), true, true},  // touching its corner
        Case{Rect(345, 90, 8, 4), true, false}, Case{Rect(310, 130, 8, 4), true, false},
        Case{Rect(310, 90, 8, 4), false, false}}) {
    SCOPED_TRACE(c.bullet.origin.x + c.bullet.origin.y);
    EXPECT_EQ(meets(*enemy, c.bullet, c.visible), c.meets);
  }
}

TEST_F(EnemyTest, HitsWearItDownAndTheLastTakesItOutOfTheBattle) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Enemy> enemy = spawn(1003);  // 80 health
  mapLayer->addChild(enemy.get());
  hit(*enemy, 30);
  EXPECT_EQ(enemy->getHp(), 50);
  EXPECT_FALSE(enemy->isDead());
  EXPECT_TRUE(game()->getRemoveArray().empty());

  hit(*enemy, 50);
  EXPECT_EQ(enemy->getHp(), 0);
  EXPECT_TRUE(enemy->isDead());
  EXPECT_EQ(enemy->getParent(), nullptr);
  ASSERT_EQ(game()->getRemoveArray().size(), 1u);
  EXPECT_EQ(game()->getRemoveArray().at(0), enemy.get());
  // A dead enemy is not hit again and is not queued twice.
  EXPECT_FALSE(meets(*enemy, Rect(310, 90, 8, 4)));
  hit(*enemy, 10);
  EXPECT_EQ(game()->getRemoveArray().size(), 1u);
}

TEST_F(EnemyTest, AKindWithoutARowIsNotMade) {
  testing_support::LogCapture log;
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(9999);
  EXPECT_EQ(Enemy::create(placement.get()), nullptr);
  EXPECT_EQ(Enemy::create(nullptr), nullptr);
  EXPECT_FALSE(Enemy::loadTex(9999));
  EXPECT_TRUE(Enemy::loadTex(1001));
  EXPECT_TRUE(game()->getAddEnemys().empty());
}

}  // namespace
