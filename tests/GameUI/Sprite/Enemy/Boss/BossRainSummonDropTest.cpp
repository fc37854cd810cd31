// The warlord's attacks at their frame events: the bullet rain fires two or three bullets from
// 800 above it over the character, the summon sends runners to the battle's waiting enemies
// left of it, and the rock drop raises three obstacles in a row to its left; a runner or rock
// whose row is gone is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "BossFixture.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1020.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1040_1.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1040_2.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameRandom.h"
#include "support/TestEnvironment.h"

namespace {

using boss_testing::BossFixture;
using engine::MovementEventType;
using engine::RefPtr;

// Drives each attack by calling its frame events directly, then reads the battle's waiting lists
// to see what was made.
class BossRainSummonDropTest : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    warlord = enemyAt(boss_testing::kWarlord, 600.0f);
    ASSERT_TRUE(warlord);
    // The character is the target, so placeAtDx measures from it and the rain's range check has a
    // distance to work with.
    warlord->setAttTarget(role.get());
  }
  // The bullets of the rain fired since the last call.
  std::vector<BulletBaseSprite*> newBullets() {
    // A node that is not a bullet stays in the result as null instead of being dropped, so the
    // test's null check catches anything else that was fired.
    std::vector<BulletBaseSprite*> bullets;
    for (engine::Node* node : battle->getAddMoves())
      bullets.push_back(dynamic_cast<BulletBaseSprite*>(node));
    // Emptying the list is what makes the next call return only newer bullets.
    battle->getAddMoves().clear();
    return bullets;
  }
  // Only rocks of the drop's kind are taken, so other obstacles of the stage do not count. The
  // battle's order is kept, so new rocks follow the old ones.
  std::vector<ObstaclesBase*> obstacles() {
    std::vector<ObstaclesBase*> found;
    for (engine::Node* node : battle->getObstacles()) {
      auto* obstacle = dynamic_cast<ObstaclesBase*>(node);
      if (obstacle && obstacle->getObstInfo()->getId() == EnemyAction1040_2::kObstacleKind)
        found.push_back(obstacle);
    }
    return found;
  }

  RefPtr<Enemy> warlord;
};

TEST_F(BossRainSummonDropTest, TheRainFiresTwoOrThreeBulletsFrom800AboveOverTheCharacter) {
  const RefPtr<EnemyAction1020> rain = make<EnemyAction1020>(*warlord);
  ASSERT_TRUE(rain);
  ASSERT_TRUE(rain->actionStart());
  // Throws away whatever was waiting before the first event, so that it does not enter the counts.
  newBullets();
  const float middle = role->getBoundingBox().getMidX();
  // Collects the different volley sizes. Over twelve events both 2 and 3 must turn up, and no
  // other size.
  std::set<std::size_t> counts;
  for (int event = 0; event < 12; ++event) {
    SCOPED_TRACE(event);
    rain->onFrameEvent(nullptr, "attBullet", 0, 0);
    const std::vector<BulletBaseSprite*> bullets = newBullets();
    counts.insert(bullets.size());
    for (const BulletBaseSprite* bullet : bullets) {
      ASSERT_NE(bullet, nullptr);
      EXPECT_EQ(bullet->getBulletInfo()->getId(), EnemyAction1020::kBulletId);
      EXPECT_FLOAT_EQ(bullet->getStartY(), warlord->getY() + 800.0f);
      // The spread is uneven, from 300 left of the character's middle to just under 400 right of
      // it. With the middle at 120, that is from -180 up to, but not including, 520.
      EXPECT_GE(bullet->getStartX(), middle - 300.0f);
      EXPECT_LT(bullet->getStartX(), middle + 400.0f);
    }
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
  rain->onFrameEvent(nullptr, "onShake", 0, 0);
  EXPECT_TRUE(newBullets().empty()) << "a shake fires nothing";
}

TEST_F(BossRainSummonDropTest, TheRainWantsToRunWithItsTargetWithin800) {
  const RefPtr<EnemyAction1020> rain = make<EnemyAction1020>(*warlord);
  ASSERT_TRUE(rain);
  EXPECT_FLOAT_EQ(rain->getAttackRange(), 800.0f);
  // One unit past the range, then exactly on it. The far case comes first, while the value is
  // still -10, so no reset is needed between them.
  placeAtDx(*warlord, -801.0f);
  rain->AI(0.1f);
  EXPECT_EQ(rain->getActionValue(), -10);
  placeAtDx(*warlord, -800.0f);
  rain->AI(0.1f);
  EXPECT_GE(rain->getActionValue(), 90);
  EXPECT_LE(rain->getActionValue(), 99);
}

// A number in front of the event name moves the runner that much further left: attBullet places it
// 120 left of the warlord's middle, 30attBullet 150.
TEST_F(BossRainSummonDropTest, TheSummonSendsARunnerLeftOfItByTheEventsNumber) {
  const RefPtr<EnemyAction1040_1> summon = make<EnemyAction1040_1>(*warlord);
  ASSERT_TRUE(summon);
  ASSERT_TRUE(summon->actionStart());
  const engine::Rect box = warlord->getBoundingBox();
  const struct {
    const char* event;
    float further;
  } cases[] = {{"attBullet", 0.0f}, {"30attBullet", 30.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // The stage may have waiting enemies of its own, so the test looks for growth by one and takes
    // the last entry as the new runner.
    const std::size_t before = battle->getLevelSpawner()->getWaitingEnemies().size();
    summon->onFrameEvent(nullptr, c.event, 0, 0);
    const auto& waiting = battle->getLevelSpawner()->getWaitingEnemies();
    ASSERT_EQ(waiting.size(), before + 1);
    const EnemyMapInfo& placement = *waiting.back();
    EXPECT_EQ(placement.getId(), EnemyAction1040_1::kSummonedEnemy);
    EXPECT_FLOAT_EQ(placement.getX(), box.getMidX() - 120.0f - c.further);
    EXPECT_FLOAT_EQ(placement.getY(), box.getMidY());
    EXPECT_EQ(placement.getWarnRep(), EnemyAction1040_1::kSummonedWarnRep);
  }
  // The runner it makes sees as far as the summon says, whatever its kind's row.
  RefPtr<EnemyMapInfo> placement = battle->getLevelSpawner()->getWaitingEnemies().back();
  // Makes the enemy from the placement, as the battle would later, to show that the sight range
  // set on the placement wins over the one in the kind's row.
  const RefPtr<Enemy> runner(Enemy::create(placement.get()));
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->getEnemyInfo()->getWarnRep(), EnemyAction1040_1::kSummonedWarnRep);
  // This attack ends when its movement completes a loop, so no COMPLETE event is needed.
  summon->animationEvent(warlord->getMain(), MovementEventType::LOOP_COMPLETE, "attack_2");
  EXPECT_FALSE(summon->getActioning());
}

TEST_F(BossRainSummonDropTest, TheDropRaisesThreeRocksEach80To279FurtherLeft) {
  const RefPtr<EnemyAction1040_2> drop = make<EnemyAction1040_2>(*warlord);
  ASSERT_TRUE(drop);
  ASSERT_TRUE(drop->actionStart());
  const engine::Rect box = warlord->getBoundingBox();
  // Fixed seeds make the random gaps repeatable, so a failure can be run again from the seed in
  // the trace.
  for (uint32_t seed : {1u, 2u, 3u, 20261227u}) {
    SCOPED_TRACE(seed);
    GameRandom::seed(seed);
    const std::size_t before = obstacles().size();
    drop->onFrameEvent(nullptr, "appear", 0, 0);
    const std::vector<ObstaclesBase*> all = obstacles();
    ASSERT_EQ(all.size(), before + 3);
    // Starts at the warlord's left side and moves on to each rock in turn, so each gap is measured
    // from the rock before. Three gaps of 80 to 279 put the last rock 240 to 837 to the left.
    float edge = box.getMinX();
    for (std::size_t i = before; i < all.size(); ++i) {
      const ObstaclesBase& rock = *all[i];
      EXPECT_GE(edge - rock.getX(), 80.0f);
      EXPECT_LE(edge - rock.getX(), 279.0f);
      EXPECT_FLOAT_EQ(rock.getY(), box.getMinY());
      // The node and the logical position must agree, or the rock would be drawn away from where
      // the game takes it to be.
      EXPECT_FLOAT_EQ(rock.getPositionX(), rock.getX());
      EXPECT_EQ(rock.getParent(), mapLayer) << "in the battle's background";
      edge = rock.getX();
    }
  }
}

TEST_F(BossRainSummonDropTest, ARunnerOrRockWithoutItsRowIsSkipped) {
  // Both behaviours are made while the rows still exist, so the failure can only come up at the
  // frame event, when the runner or rock is looked up.
  const RefPtr<EnemyAction1040_1> summon = make<EnemyAction1040_1>(*warlord);
  const RefPtr<EnemyAction1040_2> drop = make<EnemyAction1040_2>(*warlord);
  ASSERT_TRUE(summon && drop);
  const struct {
    const char* table;
    int kind;
    EnemyAction* action;
    const char* event;
    const char* logged;
  } cases[] = {
      {"EnemyInfo", EnemyAction1040_1::kSummonedEnemy, summon.get(), "attBullet",
       "cannot be summoned"},
      {"ObstaclesInfo", EnemyAction1040_2::kObstacleKind, drop.get(), "appear", "not placed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // The row goes from the package and from the records read so far.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        std::string("DELETE FROM ") + c.table + " WHERE id = ?1", {SqlValue(std::int64_t{c.kind})},
        true, false));
    DataBaseCache::getInstance()->dropTable(c.table);
    const std::size_t waiting = battle->getLevelSpawner()->getWaitingEnemies().size();
    const std::size_t rocks = obstacles().size();
    testing_support::LogCapture log;
    c.action->onFrameEvent(nullptr, c.event, 0, 0);
    EXPECT_TRUE(log.contains(c.logged));
    // Both counts are checked in both cases, so a failed summon may not leave a rock behind
    // either, nor a failed drop a runner.
    EXPECT_EQ(battle->getLevelSpawner()->getWaitingEnemies().size(), waiting);
    EXPECT_EQ(obstacles().size(), rocks);
  }
}

}  // namespace
