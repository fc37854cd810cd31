// The friendly character made from an enemy kind of the sample package: what it shows, the
// side it fights on, that it stays out of the enemies' list and pool, its movement step, and
// its death and revival.
#include "GameUI/Sprite/Enemy/Npc.h"

#include <gtest/gtest.h>

#include "Service/Game/GameService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

class NpcTest : public ::testing::Test {
 protected:
  void TearDown() override {
    game()->getAddEnemys().clear();
    game()->getRemoveArray().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GameService* game() { return GameService::getInstance(); }
  static RefPtr<Npc> make(int kind, int x = 260, int y = 64) {
    testing_support::LogCapture quiet;
    return RefPtr<Npc>(Npc::create(x, y, kind));
  }
  static void hit(Npc& npc, int damage) {
    npc.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
};

TEST_F(NpcTest, ShowsItsKindOnThePlayersSideOutsideTheEnemiesListAndPool) {
  struct Case {
    int kind;
    bool armature;
  };
  for (const Case& c : {Case{1001, true}, Case{2001, false}}) {
    SCOPED_TRACE(c.kind);
    const RefPtr<Npc> npc = make(c.kind);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->getEnemyInfo()->getId(), c.kind);
    EXPECT_EQ(npc->getArmature() != nullptr, c.armature);
    if (!c.armature) {
      ASSERT_GE(npc->getChildrenCount(), 1u);
      EXPECT_NE(dynamic_cast<engine::Sprite*>(npc->getChildren()[0]), nullptr) << "a labelled box";
    }
    EXPECT_EQ(npc->getPosition(), engine::Vec2(260, 64));
    EXPECT_EQ(npc->getX(), 260);
    EXPECT_EQ(npc->getDtype(), 1);
    EXPECT_EQ(npc->getHp(), npc->getEnemyInfo()->getHp());
    EXPECT_TRUE(game()->getAddEnemys().empty()) << "it never joins the enemies";
    EXPECT_EQ(Enemy::pool().getIdleCount(npc->getClassName()), -1) << "nor their pool";
  }
}

TEST_F(NpcTest, ItsMovementKeepsItOnItsLogicalPosition) {
  const RefPtr<Npc> npc = make(1001);
  npc->setX(300);
  npc->setY(80);
  npc->AI(0.5f);
  npc->move(1.0f / 60.0f);
  EXPECT_EQ(npc->getPosition(), engine::Vec2(300, 80));
}

TEST_F(NpcTest, ItDiesWhereItStandsAndReliveStartsItAgain) {
  const RefPtr<engine::Node> mapLayer(engine::Node::create());
  const RefPtr<Npc> npc = make(2001);  // 800 health
  mapLayer->addChild(npc.get());
  const int index = npc->getIndex();
  hit(*npc, 300);
  // The damage spreads: 300 takes 219 to 401.
  EXPECT_LE(npc->getHp(), 581);
  EXPECT_GE(npc->getHp(), 399);
  hit(*npc, 1600);
  EXPECT_TRUE(npc->isDead());
  EXPECT_EQ(npc->getParent(), mapLayer.get()) << "the dead character stays on the map";
  EXPECT_TRUE(game()->getRemoveArray().empty());
  EXPECT_EQ(Enemy::pool().getIdleCount(npc->getClassName()), -1);

  npc->setX(330);
  npc->relive();
  EXPECT_FALSE(npc->isDead());
  EXPECT_EQ(npc->getHp(), 800);
  EXPECT_EQ(npc->getState(), 0);
  EXPECT_EQ(npc->getDtype(), 1);
  EXPECT_GT(npc->getIndex(), index);
  EXPECT_EQ(npc->getPosition(), engine::Vec2(330, 64)) << "it starts again where it stands";
  EXPECT_TRUE(game()->getAddEnemys().empty());
}

TEST_F(NpcTest, AKindWithoutARowIsNotMade) {
  testing_support::LogCapture log;
  EXPECT_EQ(Npc::create(260, 64, 9999), nullptr);
  EXPECT_TRUE(log.contains("friendly character 9999 has no EnemyInfo row"));
}

}  // namespace
