// An enemy made from a placement of the sample package: what it shows, where it stands, which
// bullets meet it, the hits that wear it down and take it out of the battle, the pool it is
// taken from and goes back to, and the handle each of its lives has.
#include "GameUI/Sprite/Enemy/Enemy.h"

#include <gtest/gtest.h>

#include <string>

#include "../ActorTestBullet.h"
#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/ActorLife.h"
#include "Service/Game/CollisionShape.h"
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

// A running battle on stage 11's map, so that bullets are tested against the enemies' bones.
class EnemyTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    RoleBaseSprite::nowIndex = 0;
  }
  void TearDown() override {
    game()->getAddEnemys().clear();
    game()->getRemoveArray().clear();
    Enemy::pool().setWantedCounts({});
    Enemy::initPool();
    DebrisFixture::TearDown();
    engine::AutoreleasePool::getInstance()->clear();
  }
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
    return enemy.collisionCheck({bullet, bullet, bullet.getBoundingBox(), enemy.getBoundingBox()});
  }
  static void hit(Enemy& enemy, int damage) {
    enemy.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
};

TEST_F(EnemyTest, ShowsItsKindsArmatureOrALabelledBox) {
  struct Case {
    int kind;
    const char* armature;  // empty: the package has none
  };
  for (const Case& c : {Case{1001, "enemy_soldier"}, Case{1501, "boss_tank"}, Case{2002, ""}}) {
    SCOPED_TRACE(c.kind);
    const RefPtr<Enemy> enemy = spawn(c.kind);
    ASSERT_TRUE(enemy);
    engine::Node* display = enemy->getChildren()[0];
    if (*c.armature) {
      ASSERT_EQ(enemy->getArmature(), display);
      EXPECT_EQ(enemy->getArmature()->getName(), c.armature);
      EXPECT_GT(enemy->getContentSize().width, 0.0f);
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

TEST_F(EnemyTest, AVisibleBulletMeetsItsBonesNotItsBox) {
  const RefPtr<Enemy> rifleman = spawn(1001);
  const RefPtr<Enemy> boxOnly = spawn(2002, 600, 64);
  const Rect box = rifleman->getBoundingBox();
  const Rect body(box.getMidX() - 2, box.getMinY() + 20, 4, 4);
  struct Case {
    const char* what;
    Enemy* enemy;
    Rect bullet;
    bool visible;
    bool meets;
  };
  const RefPtr<Enemy> dead = spawn(1001, 300, 64);
  dead->underAttack(100000, nullptr, AttackNature(), 0, 0, 0.0f);
  const Case cases[] = {
      {"on its body", rifleman.get(), body, true, true},
      {"an invisible bullet", rifleman.get(), body, false, false},
      {"a kind without bones", boxOnly.get(),
       Rect(boxOnly->getBoundingBox().getMidX(), boxOnly->getBoundingBox().getMidY(), 4, 4), true,
       false},
      {"a dead enemy", dead.get(), body, true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(meets(*c.enemy, c.bullet, c.visible), c.meets) << c.what;
}

// The aim and the homing bullets reach the characters of the enemy list by their fighter face:
// an enemy as itself and as an enemy, another character only as a character, a plain node not.
TEST_F(EnemyTest, TheEnemyListReachesEachCharacterByItsFighterFace) {
  const RefPtr<Enemy> enemy = spawn(1003);
  const RefPtr<UserRole> character(UserRole::create());
  const RefPtr<engine::Node> plain(engine::Node::create());
  EnemyList& queue = game()->getAddEnemys();
  queue.pushBack(static_cast<engine::Node*>(character.get()));
  queue.pushBack(plain.get());
  ASSERT_EQ(queue.size(), 3);
  RoleBaseSprite* first = RoleBaseSprite::ofFighter(queue.face<BattleFighter>(0));
  EXPECT_EQ(first, enemy.get());
  EXPECT_EQ(first->asEnemy(), enemy.get());
  RoleBaseSprite* second = RoleBaseSprite::ofFighter(queue.face<BattleFighter>(1));
  EXPECT_EQ(second, character.get());
  EXPECT_EQ(second->asEnemy(), nullptr);
  EXPECT_EQ(queue.face<BattleFighter>(2), nullptr);
  EXPECT_EQ(RoleBaseSprite::ofFighter(nullptr), nullptr);
}

TEST_F(EnemyTest, HitsWearItDownAndTheLastKillsIt) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Enemy> enemy = spawn(1003);  // 80 health
  mapLayer->addChild(enemy.get());
  hit(*enemy, 30);
  // The damage spreads: 30 takes 22 to 41.
  EXPECT_LE(enemy->getHp(), 58);
  EXPECT_GE(enemy->getHp(), 39);
  EXPECT_FALSE(enemy->isDead());
  EXPECT_TRUE(game()->getRemoveArray().empty());

  hit(*enemy, 200);
  EXPECT_LT(enemy->getHp(), 1);
  EXPECT_TRUE(enemy->isDead());
  // It leaves the battle once its death has played (see EnemyHitTest); a dead enemy is not hit
  // again.
  EXPECT_FALSE(meets(*enemy, Rect(310, 90, 8, 4)));
  const int health = enemy->getHp();
  hit(*enemy, 10);
  EXPECT_EQ(enemy->getHp(), health);
}

TEST_F(EnemyTest, AKindWithoutARowIsNotMade) {
  testing_support::expectErrorLog("getClassByName error Enemy_9999");
  testing_support::LogCapture log;
  RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(9999);
  EXPECT_EQ(Enemy::create(placement.get()), nullptr);
  EXPECT_TRUE(log.contains("Enemy_9999 names no enemy kind"));
  placement->setId(0);
  EXPECT_EQ(Enemy::create(placement.get()), nullptr);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_0"), -1) << "kind 0 never reaches the pool";
  EXPECT_EQ(Enemy::create(nullptr), nullptr);
  EXPECT_FALSE(Enemy::loadTex(9999));
  EXPECT_TRUE(Enemy::loadTex(1001));
  EXPECT_TRUE(game()->getAddEnemys().empty());
}

TEST_F(EnemyTest, ThePoolMakesEnemiesOnlyFromTheirClassNames) {
  struct Case {
    const char* name;
    int kind;  // 0: none made
  };
  testing_support::LogCapture quiet;
  for (const Case& c :
       {Case{"Enemy_1001", 1001}, Case{"Enemy_1003", 1003}, Case{"Enemy_9999", 0},
        Case{"Enemy_", 0}, Case{"Enemy_10x", 0}, Case{"Bullet_1001", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.name);
    const RefPtr<Enemy> enemy(Enemy::create(std::string(c.name)));
    if (c.kind == 0) {
      EXPECT_EQ(enemy, nullptr);
      continue;
    }
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->getEnemyInfo()->getId(), c.kind);
    EXPECT_EQ(enemy->getClassName(), c.name);
    EXPECT_EQ(enemy->getCondition("id")->getValue<int>(), c.kind);
    EXPECT_NE(enemy->getChildrenCount(), 0u) << "its display is made with the object";
    EXPECT_TRUE(game()->getAddEnemys().empty()) << "a pooled enemy is in no battle yet";
  }
}

TEST_F(EnemyTest, InitPoolFillsEachKindToItsCountAtMostTen) {
  testing_support::LogCapture quiet;
  Enemy::initPool({{"Enemy_1001", 3}, {"Enemy_1002", 25}, {"Enemy_1003", 0}});
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 3);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1002"), Enemy::kMostIdlePerKind);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1003"), 0);
  EXPECT_TRUE(game()->getAddEnemys().empty());

  // A later map's counts trim the stock and drop the kinds it does not name.
  Enemy::initPool({{"Enemy_1001", 1}});
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1002"), -1);

  // Releasing frees the idle enemies and keeps the counts, which fill the pool again.
  Enemy::releasePool();
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), -1);
  Enemy::initPool();
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
}

TEST_F(EnemyTest, ASpawnTakesAnIdleEnemyOfItsKindBeforeMakingOne) {
  testing_support::LogCapture quiet;
  Enemy::initPool({{"Enemy_1001", 2}});
  const RefPtr<Enemy> first = spawn(1001);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
  const RefPtr<Enemy> second = spawn(1001);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 0);
  const RefPtr<Enemy> third = spawn(1001);  // beyond the stock: made new
  ASSERT_TRUE(third);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(third->getIndex(), 3);
  // Each joins the battle's queue once.
  EXPECT_EQ(game()->getAddEnemys().size(), 3u);
}

TEST_F(EnemyTest, AnEnemyThatLeftTheBattleIsReusedForANewLife) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Enemy> enemy = spawn(1001, 300, 64, 2);  // 100 health
  engine::Node* display = enemy->getChildren()[0];
  mapLayer->addChild(enemy.get());
  hit(*enemy, 30);
  enemy->setState(4);
  enemy->setVisible(false);
  hit(*enemy, 200);
  ASSERT_TRUE(enemy->isDead());
  // The end of its death takes it out of the battle.
  Enemy::destroy(enemy.get());
  EXPECT_EQ(enemy->getParent(), nullptr);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1) << "it went back to the pool";
  game()->getAddEnemys().clear();

  const RefPtr<Enemy> again = spawn(1001, 520, 96);
  EXPECT_EQ(again, enemy) << "the same object, taken from the pool";
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 0);
  EXPECT_FALSE(again->isDead());
  EXPECT_EQ(again->getHp(), 100);
  EXPECT_EQ(again->getMaxHp(), 100);
  EXPECT_EQ(again->getState(), 0);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(again->getIndex(), 2) << "a new life has a new sprite index";
  EXPECT_EQ(again->getEnd(), 0);
  EXPECT_EQ(again->getMapInfo()->getX(), 520);
  EXPECT_EQ(again->getPosition(), engine::Vec2(520, 96));
  const Rect box = again->getBoundingBox();
  EXPECT_TRUE(meets(*again, Rect(box.getMidX() - 2, box.getMinY() + 20, 4, 4)));
  ASSERT_EQ(game()->getAddEnemys().size(), 1u);
  EXPECT_EQ(game()->getAddEnemys().at(0), again.get());
  EXPECT_EQ(again->getChildren()[0], display) << "its display is not made again";
}

// The battle torn down while a body lies fading: its scene's clean-up cancels the timed return,
// so the clean-up itself ends the life in the pool, and the idle enemy keeps nothing of the
// battle's terrain (the shape, and the minimap marker it holds, go with their battle).
TEST_F(EnemyTest, ADeathCutShortByItsScenesCleanUpStillEndsInThePool) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Enemy> enemy = spawn(1001, 300, 64, 2);
  mapLayer->addChild(enemy.get());
  const RefPtr<CollisionShape> ground(CollisionShape::create(7, 0, 0, 800, 64, 0, 1));
  enemy->setNowOnShape(ground.get());
  hit(*enemy, 200);
  ASSERT_TRUE(enemy->isDead());
  ASSERT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 0) << "no idle one yet";
  engine::AutoreleasePool::getInstance()->clear();
  const unsigned int groundHolders = ground->getReferenceCount();
  mapLayer->cleanup();
  EXPECT_EQ(enemy->getParent(), nullptr);
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
  EXPECT_EQ(ground->getReferenceCount(), groundHolders - 1) << "the ground is let go of";
  enemy->cleanup();  // a second clean-up finds it idle: nothing happens twice
  EXPECT_EQ(Enemy::pool().getIdleCount("Enemy_1001"), 1);
}

TEST_F(EnemyTest, EachLifeFromThePoolHasItsOwnHandleAndAnIdleEnemyHasNone) {
  testing_support::LogCapture quiet;
  Enemy::initPool({{"Enemy_1003", 1}});
  const ActorHandles& handles = ActorHandles::getInstance();
  const RefPtr<Enemy> enemy = spawn(1003);
  const engine::Handle<Enemy> firstLife = handleOf(enemy.get());
  EXPECT_EQ(handles.resolve(firstLife), enemy.get());

  enemy->leaveBattle();
  EXPECT_TRUE(enemy->getActorHandle().isNull()) << "idle in the pool";
  EXPECT_EQ(handles.resolve(firstLife), nullptr);

  const RefPtr<Enemy> again = spawn(1003);
  ASSERT_EQ(again, enemy) << "the pool hands the same enemy to the next spawn";
  const engine::Handle<Enemy> secondLife = handleOf(again.get());
  EXPECT_NE(secondLife, firstLife);
  EXPECT_EQ(handles.resolve(secondLife), again.get());
  EXPECT_EQ(handles.resolve(firstLife), nullptr) << "the old life never reaches the new one";
}

}  // namespace
