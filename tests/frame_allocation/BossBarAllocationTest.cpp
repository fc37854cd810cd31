// A boss fight's bar allocates nothing once it has played its first step: the hits drain it
// layer by layer and a heal fills it back, every step animated to its end by the director's
// loop, as each hit on the boss reports its health to the bar.
#include <gtest/gtest.h>

#include "GameUI/Layer/Battle/EnemyHpBar.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/AllocationCount.h"

namespace {

constexpr int kMaxHp = 1000;
constexpr int kLayers = 5;
constexpr int kHit = 30;
constexpr int kFramesAHit = 25;

class BossBarAllocationTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    bar = EnemyHpBar::create(engine::Sprite::create(), engine::Sprite::create(),
                             engine::Vec2(0.0f, 0.0f));
    ASSERT_NE(bar, nullptr);
    show(bar.get());
  }

  // Hits the boss down to `until`, one hit every kFramesAHit frames.
  void hitDownTo(int until) {
    for (; hp - kHit >= until; hp -= kHit) {
      bar->addHp(kMaxHp, hp - kHit, -kHit, kLayers);
      frames(kFramesAHit);
    }
  }

  engine::RefPtr<EnemyHpBar> bar;
  int hp = kMaxHp;
};

TEST_F(BossBarAllocationTest, StepsAfterTheFirstAllocateNothing) {
  hitDownTo(kMaxHp - kHit);
  const long before = counting_new::allocations.load();
  hitDownTo(kMaxHp / 4);
  bar->addHp(kMaxHp, hp + 300, 300, kLayers);
  hp += 300;
  frames(3 * kFramesAHit);
  hitDownTo(kHit);
  const long made = counting_new::allocations.load() - before;
  EXPECT_EQ(made, 0) << made << " allocations over the fight";
  EXPECT_LE(bar->getCurrentLayer(), 1) << "the hits drained the bar layer by layer";
  EXPECT_FALSE(bar->isAnimating());
}

}  // namespace
