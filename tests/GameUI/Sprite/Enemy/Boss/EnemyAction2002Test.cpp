// The fleeing treasure enemy's run: it always wants to run a little, and once started it walks
// left for good, one hit from death, whatever its movement does.
#include "GameUI/Sprite/Enemy/Boss/EnemyAction2002.h"

#include <gtest/gtest.h>

#include "BossFixture.h"

namespace {

using boss_testing::BossFixture;
using engine::RefPtr;

class EnemyAction2002Test : public BossFixture {};

TEST_F(EnemyAction2002Test, RunsLeftForGoodOneHitFromDeath) {
  const RefPtr<Enemy> runner = enemyAt(boss_testing::kSoldier, 600.0f);
  ASSERT_TRUE(runner);
  runner->setScaleX(1.0f);
  const RefPtr<EnemyAction2002> flight = make<EnemyAction2002>(*runner);
  ASSERT_TRUE(flight);
  flight->AI(0.5f);
  EXPECT_EQ(flight->getActionValue(), EnemyAction2002::kStartValue);

  ASSERT_TRUE(flight->actionStart());
  EXPECT_EQ(playing(*runner), EnemyAction2002::kMovement);
  EXPECT_EQ(runner->getState(), 1);
  EXPECT_FLOAT_EQ(runner->getScaleX(), -1.0f);
  EXPECT_EQ(runner->getHp(), 1);
  EXPECT_EQ(runner->getMaxHp(), 1);

  flight->animationEvent(runner->getMain(), engine::MovementEventType::COMPLETE,
                         EnemyAction2002::kMovement);
  flight->AI(0.5f);
  EXPECT_TRUE(flight->getActioning());
  EXPECT_EQ(flight->getActionValue(), EnemyAction2002::kStartValue);
}

}  // namespace
