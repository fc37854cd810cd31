// The allied character made from an enemy kind of the sample package, in stage 11's battle: what
// it shows, the side it fights on, that it stays out of the enemies' list and pool, its walk on
// the ground with its green bar, its hits (no digits, no push), its death (events 300 and 1000)
// and revival, its transformation and the target it keeps through both.
#include "GameUI/Sprite/Enemy/Npc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EnemyFixture.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;

constexpr int kHostage = 2001;  // the sample allied kind: 800 health, walks ahead
constexpr int kSoldier = 1001;  // 100 health
constexpr int kBoxed = 2002;    // a kind the package has no armature for
constexpr int kNoKind = 9999;

class NpcTest : public enemy_testing::EnemyFixture {
 protected:
  // A new allied character of the kind at x on the ground, made the battle's and shown on the
  // map layer as the battle does.
  RefPtr<Npc> ally(int kind, float x = 260.0f) {
    testing_support::LogCapture quiet;
    RefPtr<Npc> npc(Npc::create(static_cast<int>(x), static_cast<int>(kGround), kind));
    if (npc) {
      battle->setNpc(npc.get());
      mapLayer->addChild(npc.get());
    }
    return npc;
  }
  static Npc* battleNpc() { return dynamic_cast<Npc*>(GameService::getInstance()->getNpc()); }
  static void hit(Enemy& fighter, int damage) {
    fighter.underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
  int digitsShown() const {
    int count = 0;
    for (engine::Node* child : mapLayer->getChildren())
      count += dynamic_cast<GoneDigitalSprite*>(child) != nullptr ? 1 : 0;
    return count;
  }
  // The bar's fill: the progress timer inside the background picture.
  static engine::ProgressTimer* barOf(const Npc& npc) {
    for (engine::Node* child : npc.getChildren()) {
      auto* back = dynamic_cast<engine::Sprite*>(child);
      if (!back || back->getLocalZOrder() != Npc::kHpBarZOrder)
        continue;
      for (engine::Node* inner : back->getChildren())
        if (auto* bar = dynamic_cast<engine::ProgressTimer*>(inner))
          return bar;
    }
    return nullptr;
  }
};

TEST_F(NpcTest, ShowsItsKindOnThePlayersSideOutsideTheEnemiesListAndPool) {
  struct Case {
    int kind;
    bool armature;
  };
  for (const Case& c : {Case{kHostage, true}, Case{kBoxed, false}}) {
    SCOPED_TRACE(c.kind);
    // Earlier spawns of the kind may have left idle enemies in the pool.
    const int idle = Enemy::pool().getIdleCount(Enemy::getClassNameById(c.kind));
    const RefPtr<Npc> npc = ally(c.kind);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->getEnemyInfo()->getId(), c.kind);
    EXPECT_EQ(npc->getArmature() != nullptr, c.armature);
    EXPECT_EQ(npc->getPosition(), engine::Vec2(260, kGround));
    EXPECT_EQ(npc->getDtype(), 1);
    EXPECT_EQ(npc->getHp(), npc->getMaxHp());
    EXPECT_EQ(npc->getAttTarget(), role.get()) << "the player's character, not itself";
    EXPECT_TRUE(battle->getAddEnemys().empty()) << "it never joins the enemies";
    EXPECT_EQ(Enemy::pool().getIdleCount(npc->getClassName()), idle) << "nor their pool";
  }
}

TEST_F(NpcTest, ItLeadsTheWayOnTheGroundUnderItsFullGreenBar) {
  const RefPtr<Npc> npc = ally(kHostage);
  ASSERT_TRUE(npc);
  run(1.0f);
  EXPECT_GT(npc->getX(), 300.0f) << "the battle's frames let it choose its walk";
  EXPECT_EQ(npc->getCollidingTypeY(), TerrainContact::kStanding);
  EXPECT_NEAR(npc->getY(), kGround, 1.0f) << "it stands on the ground, not falling through";
  EXPECT_EQ(npc->getState(), 2);
  EXPECT_EQ(npc->getAttTarget(), role.get());
  engine::ProgressTimer* bar = barOf(*npc);
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
  EXPECT_EQ(bar->getParent()->getPosition(),
            engine::Vec2(npc->getContentSize().width / 2.0f, npc->getContentSize().height));
}

TEST_F(NpcTest, AHitShowsNoDigitsPushesItNotAndSetsItsBarAtOnce) {
  const RefPtr<Npc> npc = ally(kHostage, 500.0f);
  const RefPtr<Enemy> enemy = spawn(kHostage, 700.0f);
  ASSERT_TRUE(npc && enemy);
  struct Case {
    Enemy* fighter;
    bool digits;
    float push;
  };
  for (const Case& c : {Case{enemy.get(), true, 12.0f}, Case{npc.get(), false, 0.0f}}) {
    SCOPED_TRACE(c.digits ? "the enemy" : "the allied character");
    const int before = digitsShown();
    hit(*c.fighter, 100);
    EXPECT_EQ(digitsShown() > before, c.digits);
    EXPECT_LT(c.fighter->getHp(), 800);
    EXPECT_TRUE(c.fighter->getBattling());
    (void)c.fighter->repulsed(12.0f, 6.0f);
    EXPECT_FLOAT_EQ(c.fighter->getRepulse(), c.push);
  }
  engine::ProgressTimer* bar = barOf(*npc);
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getPercentage(), npc->getHp() * 100.0f / 800.0f) << "no run to it";
}

TEST_F(NpcTest, ItsDeathRaises300UnlessTheStageIsWonAnd1000Always) {
  enemy_testing::listenTo(GameEventTypes::kEnemyDead);
  enemy_testing::listenTo(GameEventTypes::kNpcDead);
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "not won");
    EnemyEventProbe::heard().clear();
    battle->setIswin(won);
    const RefPtr<Npc> npc = ally(kHostage);
    ASSERT_TRUE(npc);
    const int idle = Enemy::pool().getIdleCount(npc->getClassName());
    hit(*npc, 5000);
    EXPECT_TRUE(npc->isDead());
    // Counted by how often they were heard: a process running several enemy tests holds a
    // listener of each of them.
    EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyDead, npc.get()) > 0, !won);
    const int deaths = EnemyEventProbe::count(GameEventTypes::kNpcDead, npc.get());
    EXPECT_GT(deaths, 0);
    npc->onDead();
    hit(*npc, 100);
    EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kNpcDead), deaths) << "it dies once";
    EXPECT_EQ(npc->getParent(), mapLayer) << "the dead character stays on the map";
    EXPECT_EQ(Enemy::pool().getIdleCount(npc->getClassName()), idle);
  }
  battle->setIswin(false);
}

TEST_F(NpcTest, TheBattlesRevivalStartsItAgainWhereItStandsAimedAtThePlayer) {
  const RefPtr<Npc> npc = ally(kHostage);
  ASSERT_TRUE(npc);
  const int index = npc->getIndex();
  hit(*npc, 5000);
  ASSERT_TRUE(npc->isDead());
  npc->setX(330);
  // At its revival the battle's allied character is itself, which must not become its target.
  ASSERT_EQ(battle->getNpc(), npc.get());
  battle->reLive(0);
  EXPECT_FALSE(npc->isDead());
  EXPECT_EQ(npc->getHp(), 800);
  EXPECT_EQ(npc->getState(), 0);
  EXPECT_EQ(npc->getDtype(), 1);
  EXPECT_GT(npc->getIndex(), index);
  EXPECT_EQ(npc->getPosition(), engine::Vec2(330, kGround));
  EXPECT_EQ(npc->getAttTarget(), role.get());
  EXPECT_TRUE(battle->getAddEnemys().empty());
  // Thinking with its target gone, it takes the player's character again, not itself.
  npc->setAttTarget(nullptr);
  npc->AI(6.0f);
  EXPECT_EQ(npc->getAttTarget(), role.get());
}

TEST_F(NpcTest, ATransformedCharacterTakesOverAndReliveBringsBackItsFirstForm) {
  const RefPtr<Npc> first = ally(kHostage);
  ASSERT_TRUE(first);
  const RefPtr<Enemy> enemy = spawn(kSoldier, 700.0f);
  ASSERT_TRUE(enemy);
  enemy->setAttTarget(first.get());
  // 1.5e9 of 2e9 health: the new maximum times this health needs 64 bits.
  first->setMaxHp(2000000000);
  first->setHp(1500000000);
  first->setAnger(42.0f);
  const int index = first->getIndex();
  first->transform(kSoldier);

  const RefPtr<Npc> second(battleNpc());
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->getEnemyId(), kSoldier);
  EXPECT_EQ(second->getHp(), second->getMaxHp() * 3 / 4);
  EXPECT_FLOAT_EQ(second->getAnger(), 42.0f);
  EXPECT_EQ(second->getIndex(), index);
  EXPECT_EQ(second->getFirstFormId(), kHostage);
  EXPECT_EQ(second->getDtype(), 1);
  EXPECT_EQ(second->getParent(), mapLayer);
  EXPECT_EQ(second->getAttTarget(), role.get()) << "not its old form";
  EXPECT_EQ(enemy->getAttTarget(), second.get()) << "the enemies aim at the new form";
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_FALSE(first->isVisible());

  second->relive();
  const RefPtr<Npc> again(battleNpc());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getEnemyId(), kHostage);
  EXPECT_EQ(again->getHp(), 800);
  EXPECT_EQ(again->getMaxHp(), 800);
  EXPECT_EQ(again->getFirstFormId(), 0) << "back in its first form";
  EXPECT_EQ(again->getAttTarget(), role.get());
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(NpcTest, ItsOldFormNeverEntersTheEnemyPool) {
  const RefPtr<Npc> npc = ally(kHostage);
  ASSERT_TRUE(npc);
  const int idleBefore = Enemy::pool().getIdleCount(Enemy::getClassNameById(kHostage));
  npc->transform(kSoldier);
  EXPECT_EQ(Enemy::pool().getIdleCount(Enemy::getClassNameById(kHostage)), idleBefore);
  // A later spawn of that kind is an enemy of its own, not the old allied character.
  const RefPtr<Enemy> spawned = spawn(kHostage, 600.0f);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(dynamic_cast<Npc*>(spawned.get()), nullptr);
  EXPECT_NE(spawned.get(), npc.get());
  EXPECT_EQ(spawned->getDtype(), -1);
}

TEST_F(NpcTest, AKindThatCannotBeMadeLeavesItAsItWas) {
  const RefPtr<Npc> npc = ally(kHostage);
  ASSERT_TRUE(npc);
  testing_support::LogCapture log;
  npc->transform(kNoKind);
  EXPECT_EQ(battle->getNpc(), npc.get());
  EXPECT_EQ(npc->getParent(), mapLayer);
  EXPECT_TRUE(npc->isVisible());
  EXPECT_EQ(npc->getFirstFormId(), 0);
  EXPECT_TRUE(log.contains("cannot turn into 9999: it stays"));

  EXPECT_EQ(Npc::create(260, 64, kNoKind), nullptr);
  EXPECT_TRUE(log.contains("friendly character 9999 has no EnemyInfo row"));
}

}  // namespace
